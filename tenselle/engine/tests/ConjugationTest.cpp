// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tenselle/engine/Conjugation.h"

#include <gtest/gtest.h>

#include <string>

namespace tenselle {
namespace {

using enum Tense;
using enum Voice;
using enum Conjugation;


// Checks ConjugateVerb through the overload that returns an optional, from three sides: a
// parameterized table compares the six forms in full, a second test lists parts that must be
// rejected, and a third runs odd text under every selection and looks only at the stem. The table
// comparison passes both sides through this helper, which keeps ASCII and turns each other UTF-16
// unit into a question mark. The expected forms hold neither non-ASCII characters nor question
// marks, so a stray character still shows as a mismatch.
std::string Utf8(const common::Text &s) {
  std::string out;
  for (char16_t c : s) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

// One table row. The name also becomes the suffix of the generated test's name, so it must be
// unique and hold only letters, digits and underscores. The part is the raw typed text: CAPIO
// under Present Passive Third loses only its O, giving CAPIor and CAPIeris, while capio loses io
// and gives capior and caperis.
struct FormsCase {
  const char *name;
  common::Text part;
  Tense tense;
  Voice voice;
  Conjugation conjugation;
  // Compared index by index, so the order matters: first to third person singular, then plural, as
  // in amo, amas, amat, amamus, amatis, amant.
  PersonForms expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormsCase; without it a failing parameter is printed as raw bytes.
void PrintTo(const FormsCase &c, std::ostream *os) { *os << c.name; }

class ConjugateVerbForms : public testing::TestWithParam<FormsCase> {};

TEST_P(ConjugateVerbForms, GivesTheSixPersonForms) {
  const FormsCase &c = GetParam();
  const auto forms = ConjugateVerb(c.part, c.tense, c.voice, c.conjugation);
  // Has to be an ASSERT: it leaves the test on a rejection, where dereferencing the empty optional
  // below would be undefined behavior.
  ASSERT_TRUE(forms.has_value());
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE("person " + std::to_string(i));
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): checked by the ASSERT above
    EXPECT_EQ(Utf8((*forms)[i]), Utf8(c.expected[i]));
  }
}

// One row for every line of the rule table, plus the edges a user meets.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    RuleTable, ConjugateVerbForms,
    testing::Values(
        FormsCase{"PresentActive1", u"amo", Present, Active, First,
                  {u"amo", u"amas", u"amat", u"amamus", u"amatis", u"amant"}},
        FormsCase{"PresentActive2", u"moneo", Present, Active, Second,
                  {u"moneo", u"mones", u"monet", u"monemus", u"monetis", u"monent"}},
        FormsCase{"PresentActive3", u"rego", Present, Active, Third,
                  {u"rego", u"regis", u"regit", u"regimus", u"regitis", u"regunt"}},
        FormsCase{"PresentActive3Io", u"capio", Present, Active, Third,
                  {u"capio", u"capis", u"capit", u"capimus", u"capitis", u"capiunt"}},
        FormsCase{"PresentActive4Io", u"audio", Present, Active, Fourth,
                  {u"audio", u"audis", u"audit", u"audimus", u"auditis", u"audiunt"}},
        FormsCase{"PresentActive4NoIo", u"vinco", Present, Active, Fourth,
                  {u"vinco", u"vincis", u"vincit", u"vincimus", u"vincitis", u"vincunt"}},
        FormsCase{"PresentPassive1", u"amo", Present, Passive, First,
                  {u"amor", u"amaris", u"amatur", u"amamur", u"amamini", u"amantur"}},
        FormsCase{"PresentPassive2", u"moneo", Present, Passive, Second,
                  {u"moneor", u"moneris", u"monetur", u"monemur", u"monemini", u"monentur"}},
        FormsCase{"PresentPassive3", u"rego", Present, Passive, Third,
                  {u"regor", u"regeris", u"regitur", u"regimur", u"regimini", u"reguntur"}},
        FormsCase{"PresentPassive3Io", u"capio", Present, Passive, Third,
                  {u"capior", u"caperis", u"capitur", u"capimur", u"capimini", u"capiuntur"}},
        FormsCase{"PresentPassive4IoCutsOne", u"audio", Present, Passive, Fourth,
                  {u"audior", u"audiris", u"auditur", u"audimur", u"audimini", u"audiuntur"}},
        FormsCase{"PastActive1", u"amare", Past, Active, First,
                  {u"amabam", u"amabas", u"amabat", u"amabamus", u"amabatis", u"amabant"}},
        FormsCase{"PastActive3", u"rego", Past, Active, Third,
                  {u"regebam", u"regebas", u"regebat", u"regebamus", u"regebatis", u"regebant"}},
        FormsCase{"PastPassive1", u"amare", Past, Passive, First,
                  {u"amabar", u"amabaris", u"amabatur", u"amabamur", u"amabamini", u"amabantur"}},
        FormsCase{"PastPassive4", u"audio", Past, Passive, Fourth,
                  {u"audiebar", u"audiebaris", u"audiebatur", u"audiebamur", u"audiebamini",
                   u"audiebantur"}},
        FormsCase{"FutureActive2", u"monere", Future, Active, Second,
                  {u"monebo", u"monebis", u"monebit", u"monebimus", u"monebitis", u"monebunt"}},
        FormsCase{"FutureActive3", u"rego", Future, Active, Third,
                  {u"regam", u"reges", u"reget", u"regemus", u"regetis", u"regent"}},
        FormsCase{"FuturePassive1", u"amare", Future, Passive, First,
                  {u"amabor", u"amaberis", u"amabitur", u"amabimur", u"amabimini",
                   u"amabuntur"}},
        FormsCase{"FuturePassive3", u"rego", Future, Passive, Third,
                  {u"regar", u"regeris", u"regetur", u"regemur", u"regemini", u"regentur"}},
        FormsCase{"PerfectActive", u"amavi", Perfect, Active, Third,
                  {u"amavi", u"amavisti", u"amavit", u"amavimus", u"amavistis", u"amaverunt"}},
        FormsCase{"PerfectPassiveSupine", u"amatum", Perfect, Passive, First,
                  {u"amatus sum", u"amatus es", u"amatus est", u"amati sumus", u"amati estis",
                   u"amati sunt"}},
        FormsCase{"PerfectPassiveParticiple", u"amatus", Perfect, Passive, Fourth,
                  {u"amatus sum", u"amatus es", u"amatus est", u"amati sumus", u"amati estis",
                   u"amati sunt"}},
        FormsCase{"PluperfectActive", u"amavi", Pluperfect, Active, First,
                  {u"amaveram", u"amaveras", u"amaverat", u"amaveramus", u"amaveratis",
                   u"amaverant"}},
        FormsCase{"PluperfectPassive", u"amatus", Pluperfect, Passive, Second,
                  {u"amatus eram", u"amatus eras", u"amatus erat", u"amati eramus",
                   u"amati eratis", u"amati erant"}},
        FormsCase{"FuturePerfectActive", u"amavi", FuturePerfect, Active, First,
                  {u"amavero", u"amaveris", u"amaverit", u"amaverimus", u"amaveritis",
                   u"amaverint"}},
        FormsCase{"FuturePerfectPassive", u"amatus", FuturePerfect, Passive, First,
                  {u"amatus ero", u"amatus eris", u"amatus erit", u"amati erimus",
                   u"amati eritis", u"amati erunt"}},
        FormsCase{"TrailingSpacesTrimmed", u"amo  ", Present, Active, First,
                  {u"amo", u"amas", u"amat", u"amamus", u"amatis", u"amant"}},
        FormsCase{"LeadingSpaceKept", u" amo", Present, Active, First,
                  {u" amo", u" amas", u" amat", u" amamus", u" amatis", u" amant"}},
        FormsCase{"CapitalIoIsNotIo", u"CAPIO", Present, Passive, Third,
                  {u"CAPIor", u"CAPIeris", u"CAPIitur", u"CAPIimur", u"CAPIimini",
                   u"CAPIuntur"}},
        FormsCase{"IoBeforeTrailingSpace", u"capio ", Present, Passive, Third,
                  {u"capior", u"caperis", u"capitur", u"capimur", u"capimini", u"capiuntur"}},
        FormsCase{"TwoCharactersShortest", u"ab", Present, Active, First,
                  {u"ao", u"aas", u"aat", u"aamus", u"aatis", u"aant"}},
        FormsCase{"CutLeavesEmptyStem", u"a ", Present, Active, First,
                  {u"o", u"as", u"at", u"amus", u"atis", u"ant"}},
        FormsCase{"TabIsNotTrimmed", u"amo\t", Perfect, Active, First,
                  {u"amoi", u"amoisti", u"amoit", u"amoimus", u"amoistis", u"amoerunt"}}),
    [](const testing::TestParamInfo<FormsCase> &p) { return std::string(p.param.name); });
// clang-format on

TEST(ConjugateVerbTest, RejectsWhatCannotBeCut) {
  // The untrimmed length counts too: a lone "a" is rejected in the Present, while the table above
  // accepts "a" with a space after it and gives o, as, at. After trimming, the cut must still fit:
  // the Past takes two characters off (amare gives amabam), so that same "a" with a space fails
  // there.
  const struct {
    const char *reason;
    common::Text part;
    Tense tense;
  } cases[] = {
      {"empty", u"", Present},
      {"one character", u"a", Present},
      {"one space", u" ", Present},
      {"spaces only, cut 1", u"  ", Present},
      {"many spaces, cut 1", u"      ", Perfect},
      {"one letter left after trimming, cut 2", u"a ", Past},
      {"one letter left after trimming, perfect passive", u"a     ", Perfect},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.reason);
    // The Perfect cases run in the Passive, where amatus becomes amati sumus and so loses two
    // characters; one letter left after trimming cannot cover that. The other cases run in the
    // Active.
    const Voice voice = c.tense == Perfect ? Passive : Active;
    EXPECT_FALSE(ConjugateVerb(c.part, c.tense, voice, First).has_value());
  }
}

// Inputs nobody types on purpose but anybody can: every selection gives six
// forms that begin with the stem, or a rejection.
TEST(ConjugateVerbTest, OddInputsGiveSixFormsOrARejection) {
  const common::Text longWord = common::Text(32766, u'x') + u"o";
  // Parts are taken as plain UTF-16 units, so a NUL or half a surrogate pair is an ordinary
  // character. The NUL case passes its length of 4, since a string built from the literal alone
  // would end at "am".
  const struct {
    const char *name;
    common::Text part;
    // One verdict per part covers all selections. That works because each part here has at least
    // two units and no trailing space, so a cut of one or two fits; the two tabs count because
    // tabs are not trimmed.
    bool accepted;
  } cases[] = {
      {"NUL inside", common::Text(u"am\0o", 4), true},
      {"lone high surrogate", u"am\xD800o", true},
      {"lone low surrogate as the cut", u"ama\xDC00", true},
      {"tab only pair", u"\t\t", true},
      {"longest text box content", longWord, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Six tenses, two voices and four conjugations make 48 selections for each part.
    for (Tense t : kTenses)
      for (Voice v : kVoices)
        for (Conjugation conj : kConjugations) {
          const auto forms = ConjugateVerb(c.part, t, v, conj);
          ASSERT_EQ(forms.has_value(), c.accepted);
          if (!forms) continue;                           // a rejection has no forms to look at
          // The subtraction is unsigned, so the part needs at least two units. It must not end in
          // spaces either, as this is the untrimmed size: "amo" with two spaces would give 3, yet
          // amas does not begin with amo.
          const size_t shortestStem = c.part.size() - 2;  // no row cuts more than 2
          // Compares code units directly, so a surrogate half has to match exactly, which the
          // question marks of Utf8 would hide. For the two tabs the length is 0 and the comparison
          // holds for any form, so that case checks only that the part is accepted.
          for (const auto &form : *forms)
            EXPECT_EQ(form.compare(0, shortestStem, c.part, 0, shortestStem), 0)
                << "a form does not begin with the typed part's stem";
        }
  }
}

}  // namespace
}  // namespace tenselle
