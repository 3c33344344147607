// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/fuzzing/FuzzInput.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace common::fuzzing {

namespace {

constexpr size_t kTextBoxUnits = 32767;

}  // namespace

uint8_t FuzzInput::TakeByte() {
  if (size_ == 0) return 0;
  --size_;
  return *data_++;
}

Text FuzzInput::TakeText() {
  // An odd last byte makes no unit: 5 bytes give 2 units.
  const size_t units = std::min(size_ / 2, kTextBoxUnits);
  Text text(units, u'\0');
  for (size_t i = 0; i < units; ++i)
    text[i] = static_cast<char16_t>(data_[2 * i] | (data_[2 * i + 1] << 8));
  // Everything counts as used, also an odd byte or what lies past the cap, so a later TakeByte
  // gives 0 and a later TakeText an empty text.
  data_ += size_;
  size_ = 0;
  return text;
}

void Check(bool holds, const char *what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

}  // namespace common::fuzzing
