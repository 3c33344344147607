# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE_DIR=DIR -DBUILD_DIR=DIR -DSTRIP=TOOL -DSTAGE=DIR -DZIP=FILE
# -P Stage.cmake: stages the build's install in STAGE for the installer and
# writes the ZIP of it, the same bytes from the same commit: installed
# stripped, with the DLLs beside the programs (copied as they were built)
# stripped too; the programs signed where a certificate is named
# (Sign.cmake); every file and folder given the source's time (the
# installer keeps each file's time); the ZIP written by
# tools/release/folder-zip.py. MinGW-w64's strip writes SOURCE_DATE_EPOCH,
# set here to the source's time, into every PE header it rewrites, where it
# would write the time it runs.
include(${SOURCE_DIR}/cmake/SourceDateEpoch.cmake)
latin_source_date_epoch(epoch ${SOURCE_DIR})
if(NOT epoch)
  message(STATUS "The source's date is unknown (no SOURCE_DATE_EPOCH, no git): the files carry the time they are packed")
  string(TIMESTAMP epoch "%s" UTC)
endif()
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE} --strip
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE dlls ${STAGE}/*.dll)
foreach(dll IN LISTS dlls)
  execute_process(COMMAND ${STRIP} --strip-unneeded ${dll} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
foreach(program IN ITEMS tenselle casora)
  execute_process(COMMAND ${CMAKE_COMMAND} -DFILE=${STAGE}/${program}.exe -DSOURCE_DIR=${SOURCE_DIR}
                          -P ${CMAKE_CURRENT_LIST_DIR}/Sign.cmake
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(GLOB_RECURSE paths LIST_DIRECTORIES true ${STAGE}/*)
execute_process(COMMAND touch -h -d @${epoch} ${STAGE} ${paths} COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(name ${STAGE} NAME)
execute_process(COMMAND python3 ${SOURCE_DIR}/tools/release/folder-zip.py ${STAGE} ${name} ${ZIP}
                COMMAND_ERROR_IS_FATAL ANY)
