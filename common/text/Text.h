// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text operations that every grammar rule is written in.
//
// A text is a sequence of 16-bit characters (std::u16string) with an explicit
// length, possibly empty. Characters compare by numeric value only: no case
// folding, no locale, no normalisation. Counts are signed 32-bit integers.
// The engines of both programs cut characters off the end of a typed word and
// look at its last few characters; the results depend on exactly how these
// operations behave at the edges, which each contract below states.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace common {

using Text = std::u16string;
using TextView = std::u16string_view;

// Thrown by LeftChars and RightChars when given a negative count, their only
// failure. No partial text is produced.
class TextError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// Number of characters in `s`; 0 for the empty text. A text longer than
// INT32_MAX characters is outside the domain of these operations.
int32_t CharCount(TextView s);

// LeftChars, RightChars and TrimTrailingSpaces return views into their
// argument: the result is valid as long as the text it was taken from.

// The first `n` characters of `s`, or all of `s` when `n` exceeds its length.
// Throws TextError when `n` is negative.
TextView LeftChars(TextView s, int32_t n);

// The last `n` characters of `s`, or all of `s` when `n` exceeds its length.
// Throws TextError when `n` is negative.
TextView RightChars(TextView s, int32_t n);

// `s` without its trailing spaces. Only the space character (code 32) is
// removed; tabs and other white space stay, and so do leading and inner
// spaces. A text of spaces only trims to the empty text.
TextView TrimTrailingSpaces(TextView s);

// The 1-based position of the first `needle` in `haystack`, compared by exact
// character value; 0 when it does not occur.
int32_t FindChar(TextView haystack, char16_t needle);

// True when RightChars(s, CharCount(ending)) equals `ending`. A text shorter
// than the ending never ends with it, so "a" does not end with "ia", and the
// empty text ends with no non-empty ending. Case-sensitive: "capIO" does not
// end with "io".
bool EndsWith(TextView s, TextView ending);

// Sets `out` to the concatenation of `a`, `b` and `c`, reusing the storage
// `out` already has. None of the three may refer into `out`.
void AssignJoined(Text &out, TextView a, TextView b, TextView c);

}  // namespace common
