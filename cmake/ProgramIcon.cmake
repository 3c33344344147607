# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# latin_add_program_icon(TARGET APP): compiles the icon of APP
# (packaging/icons/SIZExSIZE/org.latinaids.APP.png) into TARGET as pixels,
# common::ProgramIcon() (common/ui/IconImage.h), so that the program has
# its window icon when it runs from the build tree and needs no image
# decoder to show it.
function(latin_add_program_icon target app)
  set(icons)
  foreach(size IN ITEMS 16 24 32 48 64)
    list(APPEND icons ${PROJECT_SOURCE_DIR}/packaging/icons/${size}x${size}/org.latinaids.${app}.png)
  endforeach()
  add_custom_command(OUTPUT ${app}IconPixels.cpp
                     COMMAND icon-pixels ${app}IconPixels.cpp ${icons}
                     DEPENDS icon-pixels ${icons} VERBATIM)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${app}IconPixels.cpp)
endfunction()

# latin_add_windows_resources(TARGET APP DESCRIPTION): on Windows, makes
# TARGET a window program (no console) carrying APP's icon, made from the
# drawn icon's images at 16 to 256 pixels, and its version information.
# Nothing elsewhere.
function(latin_add_windows_resources target app description)
  if(NOT WIN32)
    return()
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(images)
  foreach(size IN ITEMS 16 24 32 48 64 128 256)
    list(APPEND images ${PROJECT_SOURCE_DIR}/packaging/icons/${size}x${size}/org.latinaids.${app}.png)
  endforeach()
  set(ICON ${CMAKE_CURRENT_BINARY_DIR}/${app}.ico)
  add_custom_command(OUTPUT ${ICON}
                     COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/icons/make-ico.py ${ICON} ${images}
                     DEPENDS ${PROJECT_SOURCE_DIR}/tools/icons/make-ico.py ${images} VERBATIM)
  set(APP ${app})
  set(PROGRAM ${target})
  set(DESCRIPTION ${description})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/ProgramResource.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${app}.rc @ONLY)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${app}.rc PROPERTIES OBJECT_DEPENDS ${ICON})
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${app}.rc)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()
