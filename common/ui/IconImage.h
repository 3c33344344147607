// A program icon as pixels compiled into the program, so that starting needs
// no image decoder (which would first load every installed image-format
// plugin). tools/icon-pixels.cpp writes them from the icon's PNGs at build
// time.
#pragma once

#include <cstdint>

namespace common {

struct IconImage {
  int size;                // width and height in pixels
  const uint32_t *pixels;  // size * size premultiplied ARGB, row by row
};

}  // namespace common
