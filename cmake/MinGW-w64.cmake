# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the POSIX
# threads flavour, g++-mingw-w64-x86-64-posix), for Qt's own build and the
# programs' alike. Programs built for Windows run here under Wine, which
# CMAKE_CROSSCOMPILING_EMULATOR names for ctest.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# No link time in the executables' and DLLs' headers: the same source links
# to the same bytes.
foreach(kind IN ITEMS EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-Wl,--no-insert-timestamp")
endforeach()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LATIN_WINDOWS_QT)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(LATIN_WINDOWS_QT)
  # Qt for Windows is found through a link in the build folder, so that
  # the link lines name its libraries by a relative path. The linker orders
  # an executable's table of imported DLLs by the paths of the libraries it
  # took them from: through the link, that order no longer depends on where
  # the builder keeps Qt (before or after /usr, say).
  file(CREATE_LINK "${LATIN_WINDOWS_QT}" "${CMAKE_BINARY_DIR}/windows-qt" SYMBOLIC)
  list(APPEND CMAKE_FIND_ROOT_PATH "${CMAKE_BINARY_DIR}/windows-qt")
  list(APPEND CMAKE_PREFIX_PATH "${CMAKE_BINARY_DIR}/windows-qt")
  # Qt's tools that run during the build (moc, rcc, uic) are the host's.
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR env LATIN_WINE_DLLS=${LATIN_WINDOWS_QT}/bin
                                   ${CMAKE_CURRENT_LIST_DIR}/../tools/windows/wine-run.sh)
