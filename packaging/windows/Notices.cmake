# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE_DIR=DIR -DARGS=LIST -P Notices.cmake: runs make-notices.py
# with ARGS, the software bill of materials dated with the source's time.
include(${SOURCE_DIR}/cmake/SourceDateEpoch.cmake)
latin_source_date_epoch(epoch ${SOURCE_DIR})
if(NOT epoch)
  string(TIMESTAMP epoch "%s" UTC)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
                        python3 ${SOURCE_DIR}/packaging/windows/make-notices.py ${ARGS}
                COMMAND_ERROR_IS_FATAL ANY)
