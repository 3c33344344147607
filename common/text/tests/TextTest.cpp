// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/text/Text.h"

#include <gtest/gtest.h>

namespace common {
namespace {

struct CountCase {
  const char *name;
  Text s;
  int32_t n;
  Text expected;
};

// The NUL row builds its texts with an explicit length, since a Text made from the bare literal
// would stop at the NUL; of its 3 characters, 2 are taken and the NUL must be among them.
TEST(LeftCharsTest, TakesTheFirstCharactersClampedToTheText) {
  // clang-format off
  const CountCase cases[] = {
      {"shorter count", u"amo", 2, u"am"},
      {"exact count", u"amo", 3, u"amo"},
      {"count past the end", u"amo", 7, u"amo"},
      {"zero of empty", u"", 0, u""},
      {"zero of a word", u"amo", 0, u""},
      {"any count of empty", u"", 5, u""},
      {"keeps a leading space", u" amo", 2, u" a"},
      {"NUL is an ordinary character", Text(u"a\0b", 3), 2, Text(u"a\0", 2)},
  };
  // clang-format on
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // The view returned points into c.s, which lives in cases until the test ends, so comparing it
    // is valid.
    EXPECT_EQ(LeftChars(c.s, c.n), c.expected);
  }
}

TEST(RightCharsTest, TakesTheLastCharactersClampedToTheText) {
  // clang-format off
  const CountCase cases[] = {
      {"two of one character", u"a", 2, u"a"},
      {"one of empty", u"", 1, u""},
      {"two of a word", u"capio", 2, u"io"},
      {"zero", u"capio", 0, u""},
      {"count past the end", u"capio", 9, u"capio"},
      {"trailing space counts", u"regis ", 2, u"s "},
  };
  // clang-format on
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RightChars(c.s, c.n), c.expected);
  }
}

// The sign is tested before the count is clamped, so even an empty text throws. Without that test,
// INT32_MIN cast to size_t would be a huge count and clamp to the whole text.
TEST(CountTest, NegativeCountFailsWithTextError) {
  EXPECT_THROW(LeftChars(u"amo", -1), TextError);
  EXPECT_THROW(LeftChars(u"", -1), TextError);
  EXPECT_THROW(RightChars(u"amo", -1), TextError);
  EXPECT_THROW(LeftChars(u"amo", INT32_MIN), TextError);
}

TEST(CharCountTest, CountsSixteenBitCharacters) {
  EXPECT_EQ(CharCount(u""), 0);
  EXPECT_EQ(CharCount(u"  "), 2);
  EXPECT_EQ(CharCount(u"\U0001D400"), 2) << "a character outside the BMP is two units";
  EXPECT_EQ(CharCount(Text(32767, u'a')), 32767);
}

// Trimming stops at the last character that is not code 32: in the row with a space, a tab and a
// space, only the final space goes, because the tab shields the one before it.
TEST(TrimTrailingSpacesTest, RemovesOnlyTrailingCodeThirtyTwo) {
  // clang-format off
  const struct {
    const char *name;
    Text s;
    Text expected;
  } cases[] = {
      {"two trailing spaces", u"amo  ", u"amo"},
      {"spaces only", u"  ", u""},
      {"empty", u"", u""},
      {"leading space stays", u" amo ", u" amo"},
      {"inner space stays", u"amatus sum ", u"amatus sum"},
      {"tab stays", u"amo\t", u"amo\t"},
      {"space before a tab stays", u"amo \t ", u"amo \t"},
      {"no-break space stays", u"amo\u00A0", u"amo\u00A0"},
      {"NUL stays", Text(u"amo\0 ", 5), Text(u"amo\0", 4)},
  };
  // clang-format on
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TrimTrailingSpaces(c.s), c.expected);
  }
}

TEST(FindCharTest, GivesOneBasedPositionOrZero) {
  // The index of i is 2, and the count of the prefix up to and including it gives 3; that leaves 0
  // free to mean absent.
  EXPECT_EQ(FindChar(u"aeiou", u'i'), 3);
  EXPECT_EQ(FindChar(u"aeiou", u'a'), 1);
  EXPECT_EQ(FindChar(u"aeiou", u'u'), 5);
  EXPECT_EQ(FindChar(u"aeiou", u'A'), 0) << "no case folding";
  EXPECT_EQ(FindChar(u"aeiou", u'y'), 0);
  EXPECT_EQ(FindChar(u"", u'a'), 0);
  EXPECT_EQ(FindChar(u"abab", u'b'), 2) << "first occurrence";
}

// The length comparison in EndsWith comes first, so o against io is false before 1 - 2 could wrap
// around as an unsigned offset. An empty ending compares the empty tail and matches.
TEST(EndsWithTest, ComparesTheRightCharactersExactly) {
  // clang-format off
  const struct {
    const char *name;
    Text s;
    Text ending;
    bool expected;
  } cases[] = {
      {"plain", u"capio", u"io", true},
      {"capitals differ", u"capIO", u"io", false},
      {"one character never ends with two", u"o", u"io", false},
      {"empty ends with nothing non-empty", u"", u"a", false},
      {"whole text", u"io", u"io", true},
      {"empty ending", u"amo", u"", true},
      {"trailing space is part of the text", u"puella ", u"a", false},
  };
  // clang-format on
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EndsWith(c.s, c.ending), c.expected);
  }
}

}  // namespace
}  // namespace common
