// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "casora/engine/Declension.h"

#include <algorithm>
#include <cassert>
#include <string_view>

namespace casora {

namespace {

// Where a form comes from: the stem plus an ending, or one of the texts the
// user typed.
enum class Source : uint8_t { Stem, Nominative, Genitive, ThirdGenitivePlural };

struct Cell {
  Source source;
  std::u16string_view ending;
};

// The columns of the endings table.
enum Column : size_t { kFirst, kSecondMasculine, kSecondNeuter, kThirdCommon, kThirdNeuter };

constexpr Cell N{Source::Nominative, u""};
constexpr Cell G{Source::Genitive, u""};
constexpr Cell GenPl3{Source::ThirdGenitivePlural, u""};
constexpr Cell S(std::u16string_view ending) { return {Source::Stem, ending}; }

// clang-format off
constexpr std::array<std::array<Cell, 5>, 10> kEndings = {{
  //             First        2nd Masc    2nd Neuter  3rd M/F       3rd Neuter
  /* nom sg */ {{N,           N,          N,          N,            N}},
  /* gen sg */ {{S(u"ae"),    S(u"i"),    S(u"i"),    G,            G}},
  /* dat sg */ {{S(u"ae"),    S(u"o"),    S(u"o"),    S(u"i"),      S(u"i")}},
  /* acc sg */ {{S(u"am"),    S(u"um"),   S(u"um"),   S(u"em"),     N}},
  /* abl sg */ {{S(u"a"),     S(u"o"),    S(u"o"),    S(u"e"),      S(u"e")}},
  /* nom pl */ {{S(u"ae"),    S(u"i"),    S(u"a"),    S(u"es"),     S(u"a")}},
  /* gen pl */ {{S(u"arum"),  S(u"orum"), S(u"orum"), GenPl3,       GenPl3}},
  /* dat pl */ {{S(u"is"),    S(u"is"),   S(u"is"),   S(u"ibus"),   S(u"ibus")}},
  /* acc pl */ {{S(u"as"),    S(u"os"),   S(u"a"),    S(u"es"),     S(u"a")}},
  /* abl pl */ {{S(u"is"),    S(u"is"),   S(u"is"),   S(u"ibus"),   S(u"ibus")}},
}};
// clang-format on

Column ColumnFor(Declension declension, Gender gender) {
  const bool neuter = gender == Gender::Neuter;
  switch (declension) {
    case Declension::First:
      return kFirst;
    case Declension::Second:
      return neuter ? kSecondNeuter : kSecondMasculine;
    case Declension::Third:
      return neuter ? kThirdNeuter : kThirdCommon;
  }
  assert(false && "declension code out of range");
  return kFirst;
}

constexpr char16_t kCombiningMacron = u'\u0304';

bool IsPlainVowel(char16_t c) { return common::FindChar(u"aeiou", c) != 0; }

// A lower-case vowel with a macron, precomposed (\u0101 and so on), stands for
// its plain vowel; any other character stands for itself.
char16_t WithoutMacron(char16_t c) {
  switch (c) {
    case u'\u0101':
      return u'a';
    case u'\u0113':
      return u'e';
    case u'\u012B':
      return u'i';
    case u'\u014D':
      return u'o';
    case u'\u016B':
      return u'u';
    default:
      return c;
  }
}

// "um" after a vowel before the consonant that precedes "is" (regis), "ium"
// after two consonants (urbis) or when nominative and genitive agree (civis).
// A vowel written with a macron, precomposed or as a plain vowel followed by
// a combining macron, is one character here and counts as its vowel, so that
// "r\u0113gis" and "re\u0304gis" choose as "regis" does.
std::u16string_view ThirdGenitivePluralEnding(common::TextView nominative,
                                              common::TextView genitive) {
  if (nominative == genitive) return u"ium";
  // The genitive's last four characters, the last first, macrons taken off.
  std::array<char16_t, 4> last{};
  size_t seen = 0;
  for (size_t end = genitive.size(); end > 0 && seen < last.size(); ++seen) {
    const char16_t c = genitive[--end];
    if (c == kCombiningMacron && end > 0 && IsPlainVowel(genitive[end - 1]))
      last[seen] = genitive[--end];
    else
      last[seen] = WithoutMacron(c);
  }
  if (seen == 0) return u"ium";
  // The fourth- and third-last characters, or the first where it is shorter.
  const bool vowelBefore = IsPlainVowel(last[std::min<size_t>(3, seen - 1)]) ||
                           IsPlainVowel(last[std::min<size_t>(2, seen - 1)]);
  return vowelBefore ? u"um" : u"ium";
}

}  // namespace

void DeclineNoun(common::TextView nominative, common::TextView genitive, Declension declension,
                 Gender gender, CaseForms &forms) {
  const Column column = ColumnFor(declension, gender);
  const bool third = declension == Declension::Third;
  const common::TextView cutFrom = third ? genitive : nominative;
  const int32_t cut = declension == Declension::First ? 1 : 2;

  const int32_t kept = common::CharCount(cutFrom) - cut;
  if (kept < 0) {
    forms[0].assign(nominative);
    for (size_t i = 1; i < forms.size(); ++i) forms[i].clear();
    return;
  }

  const bool keepsWholeNominative =
      declension == Declension::Second && gender == Gender::Masculine && nominative == u"vir";
  const common::TextView stem =
      keepsWholeNominative ? nominative : common::LeftChars(cutFrom, kept);

  for (size_t i = 0; i < forms.size(); ++i) {
    const Cell &cell = kEndings[i][column];
    switch (cell.source) {
      case Source::Nominative:
        forms[i].assign(nominative);
        break;
      case Source::Genitive:
        forms[i].assign(genitive);
        break;
      case Source::Stem:
        common::AssignJoined(forms[i], stem, cell.ending, {});
        break;
      case Source::ThirdGenitivePlural:
        common::AssignJoined(forms[i], stem, ThirdGenitivePluralEnding(nominative, genitive), {});
        break;
    }
  }
}

CaseForms DeclineNoun(common::TextView nominative, common::TextView genitive, Declension declension,
                      Gender gender) {
  CaseForms forms;
  DeclineNoun(nominative, genitive, declension, gender, forms);
  return forms;
}

}  // namespace casora
