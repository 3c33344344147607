// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "casora/engine/Declension.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

namespace casora {
namespace {

using enum Declension;
using enum Gender;

// Runs DeclineNoun on written-out nouns and on computed ones, and compares the forms by their
// index. The table rows pass through one parameterized test, which checks all ten forms of a noun;
// the two tests after it build their words in code, for great length and for the spellings of a
// long vowel. Each call gets everything it needs as arguments, so the tests share no state and can
// run in any order. Ascii turns the text into something a failure message can print, with "?" for
// each unit outside ASCII.
std::string Ascii(const common::Text &s) {
  std::string out;
  for (char16_t c : s) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

struct DeclineCase {
  // Also becomes the last part of the test's name, so it must be unique in the table and consist
  // of letters, digits or underscores.
  const char *name;
  common::Text nominative;
  // Empty in the First and Second rows, whose forms are built from the nominative.
  common::Text genitive;
  Declension declension;
  Gender gender;
  // Five singular forms and then five plural ones, each five in the order nominative, genitive,
  // dative, accusative, ablative; the genitive plural is therefore at 6.
  CaseForms expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DeclineCase. Without it a failure would print the bytes of the struct.
void PrintTo(const DeclineCase &c, std::ostream *os) { *os << c.name; }

class DeclineNounForms : public testing::TestWithParam<DeclineCase> {};

// First cuts one unit from the nominative, Second cuts two, and Third cuts two from the genitive;
// masculine "vir" is kept whole. In Third the genitive plural takes "um" when the third- or
// fourth-last character of the genitive is a lower-case vowel: "regis" has "e" fourth from the end
// and gives "regum". "urbis" has "r" and "b" there and gives "urbium". A genitive equal to the
// nominative gives "ium" whatever its letters, as "civis" does.
TEST_P(DeclineNounForms, GivesTheTenCaseForms) {
  const DeclineCase &c = GetParam();
  const CaseForms forms = DeclineNoun(c.nominative, c.genitive, c.declension, c.gender);
  for (size_t i = 0; i < forms.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    // EXPECT rather than ASSERT, so one wrong form does not hide the others; the trace gives the
    // index.
    EXPECT_EQ(Ascii(forms[i]), Ascii(c.expected[i]));
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Paths, DeclineNounForms,
    testing::Values(
        DeclineCase{"First", u"puella", u"", First, Masculine,
                    {u"puella", u"puellae", u"puellae", u"puellam", u"puella", u"puellae",
                     u"puellarum", u"puellis", u"puellas", u"puellis"}},
        DeclineCase{"FirstIgnoresGender", u"via", u"", First, Neuter,
                    {u"via", u"viae", u"viae", u"viam", u"via", u"viae", u"viarum", u"viis",
                     u"vias", u"viis"}},
        DeclineCase{"SecondMasculine", u"dominus", u"", Second, Masculine,
                    {u"dominus", u"domini", u"domino", u"dominum", u"domino", u"domini",
                     u"dominorum", u"dominis", u"dominos", u"dominis"}},
        DeclineCase{"SecondVir", u"vir", u"", Second, Masculine,
                    {u"vir", u"viri", u"viro", u"virum", u"viro", u"viri", u"virorum", u"viris",
                     u"viros", u"viris"}},
        DeclineCase{"SecondVirNeuterHasNoException", u"vir", u"", Second, Neuter,
                    {u"vir", u"vi", u"vo", u"vum", u"vo", u"va", u"vorum", u"vis", u"va",
                     u"vis"}},
        DeclineCase{"SecondTriumvirIsNotVir", u"triumvir", u"", Second, Masculine,
                    {u"triumvir", u"triumvi", u"triumvo", u"triumvum", u"triumvo", u"triumvi",
                     u"triumvorum", u"triumvis", u"triumvos", u"triumvis"}},
        DeclineCase{"SecondPuerHasNoException", u"puer", u"", Second, Masculine,
                    {u"puer", u"pui", u"puo", u"puum", u"puo", u"pui", u"puorum", u"puis",
                     u"puos", u"puis"}},
        DeclineCase{"SecondNeuter", u"bellum", u"", Second, Neuter,
                    {u"bellum", u"belli", u"bello", u"bellum", u"bello", u"bella", u"bellorum",
                     u"bellis", u"bella", u"bellis"}},
        DeclineCase{"ThirdMasculine", u"rex", u"regis", Third, Masculine,
                    {u"rex", u"regis", u"regi", u"regem", u"rege", u"reges", u"regum",
                     u"regibus", u"reges", u"regibus"}},
        DeclineCase{"ThirdFeminineTwoConsonants", u"urbs", u"urbis", Third, Feminine,
                    {u"urbs", u"urbis", u"urbi", u"urbem", u"urbe", u"urbes", u"urbium",
                     u"urbibus", u"urbes", u"urbibus"}},
        DeclineCase{"ThirdSameGenitiveOverridesVowel", u"civis", u"civis", Third, Masculine,
                    {u"civis", u"civis", u"civi", u"civem", u"cive", u"cives", u"civium",
                     u"civibus", u"cives", u"civibus"}},
        DeclineCase{"ThirdNeuter", u"nomen", u"nominis", Third, Neuter,
                    {u"nomen", u"nominis", u"nomini", u"nomen", u"nomine", u"nomina",
                     u"nominum", u"nominibus", u"nomina", u"nominibus"}},
        DeclineCase{"ThirdVowelThirdLast", u"sus", u"suis", Third, Feminine,
                    {u"sus", u"suis", u"sui", u"suem", u"sue", u"sues", u"suum", u"suibus",
                     u"sues", u"suibus"}},
        DeclineCase{"ThirdThreeLetterGenitiveLooksAtItsFirst", u"x", u"ais", Third, Masculine,
                    {u"x", u"ais", u"ai", u"aem", u"ae", u"aes", u"aum", u"aibus", u"aes",
                     u"aibus"}},
        DeclineCase{"ThirdGenitiveKeepsTrailingSpace", u"rex", u"regis ", Third, Masculine,
                    {u"rex", u"regis ", u"regii", u"regiem", u"regie", u"regies", u"regium",
                     u"regiibus", u"regies", u"regiibus"}},
        DeclineCase{"ThirdCapitalsHaveNoVowel", u"REX", u"REGIS", Third, Masculine,
                    {u"REX", u"REGIS", u"REGi", u"REGem", u"REGe", u"REGes", u"REGium",
                     u"REGibus", u"REGes", u"REGibus"}},
        // A lower-case vowel with a macron counts as its vowel, precomposed or
        // followed by a combining macron; the forms keep the macrons typed.
        DeclineCase{"ThirdPrecomposedMacronIsAVowel", u"r\u0113x", u"r\u0113gis", Third,
                    Masculine,
                    {u"r\u0113x", u"r\u0113gis", u"r\u0113gi", u"r\u0113gem", u"r\u0113ge",
                     u"r\u0113ges", u"r\u0113gum", u"r\u0113gibus", u"r\u0113ges",
                     u"r\u0113gibus"}},
        DeclineCase{"ThirdCombiningMacronIsAVowel", u"re\u0304x", u"re\u0304gis", Third,
                    Masculine,
                    {u"re\u0304x", u"re\u0304gis", u"re\u0304gi", u"re\u0304gem",
                     u"re\u0304ge", u"re\u0304ges", u"re\u0304gum", u"re\u0304gibus",
                     u"re\u0304ges", u"re\u0304gibus"}},
        // A combining macron over the genitive's "i" is no character of its own:
        // the fourth- and third-last of "urbi\u0304s" are still "r" and "b".
        DeclineCase{"ThirdCombiningMacronDoesNotShiftTheCount", u"urbs", u"urbi\u0304s", Third,
                    Feminine,
                    {u"urbs", u"urbi\u0304s", u"urbii", u"urbiem", u"urbie", u"urbies",
                     u"urbiium", u"urbiibus", u"urbies", u"urbiibus"}},
        DeclineCase{"ThirdCapitalWithMacronIsNoVowel", u"R\u0112X", u"R\u0112GIS", Third,
                    Masculine,
                    {u"R\u0112X", u"R\u0112GIS", u"R\u0112Gi", u"R\u0112Gem", u"R\u0112Ge",
                     u"R\u0112Ges", u"R\u0112Gium", u"R\u0112Gibus", u"R\u0112Ges",
                     u"R\u0112Gibus"}},
        DeclineCase{"SecondTooShortToCut", u"x", u"", Second, Masculine,
                    {u"x", u"", u"", u"", u"", u"", u"", u"", u"", u""}},
        DeclineCase{"SecondEmptyNominative", u"", u"", Second, Neuter,
                    {u"", u"", u"", u"", u"", u"", u"", u"", u"", u""}},
        DeclineCase{"ThirdOneCharacterGenitive", u"rex", u"r", Third, Masculine,
                    {u"rex", u"", u"", u"", u"", u"", u"", u"", u"", u""}}),
    [](const testing::TestParamInfo<DeclineCase> &p) { return std::string(p.param.name); });
// clang-format on

TEST(DeclineNounTest, LongestWordsKeepTheirStem) {
  // 32765 + 2 = 32767 units. Cutting "us" must leave every "q", and the four letters of "orum"
  // then make a form longer than the word typed, 32769 units.
  const common::Text nominative = common::Text(32765, u'q') + u"us";
  const CaseForms second = DeclineNoun(nominative, u"", Second, Masculine);
  EXPECT_EQ(second[6], common::Text(32765, u'q') + u"orum");

  // "q" is no vowel, so the ending is "ium". The nominative "qx" differs from the genitive, which
  // leaves the consonants as the reason for it; Neuter has no effect on this form.
  const common::Text genitive = common::Text(32765, u'q') + u"is";
  const CaseForms third = DeclineNoun(u"qx", genitive, Third, Neuter);
  EXPECT_EQ(third[1], genitive);
  EXPECT_EQ(third[6], common::Text(32765, u'q') + u"ium");
}

TEST(DeclineNounTest, EveryLowerCaseVowelWithAMacronCountsAsItsVowel) {
  // Pairs each plain vowel with its precomposed form, so that the loop can build both spellings
  // from one entry.
  constexpr std::array<std::pair<char16_t, char16_t>, 5> kVowels = {{{u'a', u'\u0101'},
                                                                     {u'e', u'\u0113'},
                                                                     {u'i', u'\u012B'},
                                                                     {u'o', u'\u014D'},
                                                                     {u'u', u'\u016B'}}};
  for (const auto &[plain, precomposed] : kVowels) {
    // The braces make a text of exactly the listed units. Parentheses around two values would mean
    // a count and a character instead.
    for (const common::Text &vowel : {common::Text{precomposed}, common::Text{plain, u'\u0304'}}) {
      SCOPED_TRACE(Ascii(vowel));
      // Puts the vowel fourth from the end with "g" after it, so the vowel alone decides: if it
      // were not recognised, "r" and "g" would bring "ium". The nominative "x" keeps the rule for
      // equal forms out of play.
      const common::Text genitive = u"r" + vowel + u"gis";
      // The expected text is built from the same `vowel`, since the stem must keep the macron in
      // the spelling in which it was given.
      EXPECT_EQ(DeclineNoun(u"x", genitive, Third, Masculine)[6], u"r" + vowel + u"gum");
    }
  }
}

}  // namespace
}  // namespace casora
