# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the engines to WebAssembly with Debian's emscripten, for the web
# edition; its own platform file does the work. Node.js runs what it builds
# for the tests.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
