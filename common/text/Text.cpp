// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/text/Text.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace common {

namespace {

// The number of characters that a count of `n` takes from a text of `size`
// characters: `n` clamped to the text, or TextError for a negative `n`.
size_t TakenCount(TextView s, int32_t n, const char *operation) {
  if (n < 0) throw TextError(std::string(operation) + " given a negative count");
  return std::min(s.size(), static_cast<size_t>(n));
}

}  // namespace

int32_t CharCount(TextView s) {
  assert(s.size() <= static_cast<size_t>(std::numeric_limits<int32_t>::max()) &&
         "a text longer than INT32_MAX characters has no count");
  return static_cast<int32_t>(s.size());
}

TextView LeftChars(TextView s, int32_t n) { return s.substr(0, TakenCount(s, n, "LeftChars")); }

TextView RightChars(TextView s, int32_t n) {
  return s.substr(s.size() - TakenCount(s, n, "RightChars"));
}

TextView TrimTrailingSpaces(TextView s) {
  const size_t last = s.find_last_not_of(u' ');
  return last == TextView::npos ? TextView() : s.substr(0, last + 1);
}

int32_t FindChar(TextView haystack, char16_t needle) {
  const size_t at = haystack.find(needle);
  return at == TextView::npos ? 0 : CharCount(haystack.substr(0, at + 1));
}

bool EndsWith(TextView s, TextView ending) {
  return s.size() >= ending.size() && s.substr(s.size() - ending.size()) == ending;
}

void AssignJoined(Text &out, TextView a, TextView b, TextView c) {
  out.resize(a.size() + b.size() + c.size());
  char16_t *at = std::copy(a.begin(), a.end(), out.data());
  at = std::copy(b.begin(), b.end(), at);
  std::copy(c.begin(), c.end(), at);
}

}  // namespace common
