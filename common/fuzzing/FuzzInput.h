// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns a fuzzer's raw bytes into what a user can put in a text box: the
// bytes taken two at a time as little-endian 16-bit units (lone surrogates,
// NUL and all), at most 32,767 of them. A few leading bytes can be taken off
// first to choose among options.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/text/Text.h"

namespace common::fuzzing {

class FuzzInput {
 public:
  FuzzInput(const uint8_t *data, size_t size) : data_(data), size_(size) {}

  // The next byte, or 0 when none is left.
  uint8_t TakeByte();

  // All the remaining bytes as text.
  Text TakeText();

 private:
  const uint8_t *data_;
  size_t size_;
};

// Fails the run (abort, which the fuzzer reports as a crash) with `what`
// when `holds` is false.
void Check(bool holds, const char *what);

}  // namespace common::fuzzing
