// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program icon as pixels compiled into the program, so that starting needs
// no image decoder (which would first load every installed image-format
// plugin). tools/icons/icon-pixels.cpp writes them from the icon's PNGs at build
// time.
#pragma once

#include <cstdint>
#include <span>

namespace common {

struct IconImage {
  int size;                // width and height in pixels
  const uint32_t *pixels;  // size * size premultiplied ARGB, row by row
};

// The program's icon at each of its sizes, smallest first. Each program
// defines it in a file that tools/icons/icon-pixels.cpp writes from its PNGs at
// build time (cmake/ProgramIcon.cmake).
std::span<const IconImage> ProgramIcon();

}  // namespace common
