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
