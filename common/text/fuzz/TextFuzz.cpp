// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the text operations with any text and count, checking each against
// its contract.
#include <cstddef>
#include <cstdint>

#include "common/fuzzing/FuzzInput.h"
#include "common/text/Text.h"

using common::fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  common::fuzzing::FuzzInput input(data, size);
  // Read as signed, one byte gives counts from -128 to 127: 0xFF becomes -1 and takes the throwing
  // branch below. The needle, unsigned, stays within 0 to 255.
  const auto count = static_cast<int8_t>(input.TakeByte());
  const char16_t needle = static_cast<char16_t>(input.TakeByte());
  const common::Text s = input.TakeText();
  const common::TextView v = s;
  const auto length = static_cast<size_t>(common::CharCount(s));
  Check(length == s.size(), "CharCount counts the 16-bit units");

  if (count < 0) {
    bool leftThrew = false, rightThrew = false;
    try {
      (void)common::LeftChars(s, count);
    } catch (const common::TextError &) {
      leftThrew = true;
    }
    try {
      (void)common::RightChars(s, count);
    } catch (const common::TextError &) {
      rightThrew = true;
    }
    Check(leftThrew && rightThrew, "a negative count fails with TextError");
  } else {
    // Clamped here by the same rule, so the expected views can be cut with substr; n never exceeds
    // length, which keeps length - n from wrapping below zero.
    const size_t n = std::min(static_cast<size_t>(count), length);
    Check(common::LeftChars(s, count) == v.substr(0, n), "LeftChars is the clamped prefix");
    Check(common::RightChars(s, count) == v.substr(length - n), "RightChars is the clamped suffix");
  }

  const common::TextView trimmed = common::TrimTrailingSpaces(s);
  Check(v.substr(0, trimmed.size()) == trimmed, "trimming keeps a prefix");
  Check(trimmed.empty() || trimmed.back() != u' ', "a trimmed text never ends in a space");
  // The prefix check above would already have aborted if trimmed were longer than v, so this
  // substr cannot start past the end and throw.
  Check(v.substr(trimmed.size()).find_first_not_of(u' ') == common::TextView::npos,
        "only spaces are trimmed");

  const int32_t at = common::FindChar(s, needle);
  const size_t first = v.find(needle);
  Check(first == common::TextView::npos ? at == 0 : static_cast<size_t>(at) == first + 1,
        "FindChar is the 1-based first occurrence, or 0");

  // A length of 5 gives the last 3 units; an empty text gives an empty ending, which must match
  // too.
  const common::TextView ending = v.substr(length / 2);
  Check(common::EndsWith(s, ending), "a text ends with its own second half");
  // A text of one unit makes RightChars return that unit alone, so both sides are false.
  Check(common::EndsWith(s, u"io") == (common::RightChars(s, 2) == u"io"),
        "EndsWith agrees with RightChars");
  return 0;
}
