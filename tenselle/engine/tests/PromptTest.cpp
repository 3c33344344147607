// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tenselle/engine/Prompt.h"

#include <gtest/gtest.h>

namespace tenselle {
namespace {

using enum Tense;
using enum Voice;
using enum Conjugation;

// Checks PromptFor against the four prompt constants: a table of sample selections, a loop showing
// that the conjugation has no say in the Perfect, and the prompt for a default-constructed
// ConjugatorState. The tests share no state, so their order does not matter.
TEST(PromptForTest, NamesThePartTheRuleTableCuts) {
  const struct {
    Tense tense;
    Voice voice;
    Conjugation conjugation;
    std::u16string_view expected;
  } cases[] = {
      {Present, Active, First, kFirstPartPrompt},
      {Present, Passive, First, kFirstPartPrompt},
      {Present, Passive, Fourth, kFirstPartPrompt},
      {Past, Active, First, kSecondPartPrompt},
      {Past, Passive, Second, kSecondPartPrompt},
      {Past, Active, Third, kFirstPartPrompt},
      {Future, Passive, Fourth, kFirstPartPrompt},
      {Future, Active, Second, kSecondPartPrompt},
      {Perfect, Active, Fourth, kThirdPartPrompt},
      {Perfect, Passive, Fourth, kFourthPartPrompt},
      {Pluperfect, Active, Second, kThirdPartPrompt},
      {Pluperfect, Passive, Third, kFourthPartPrompt},
      {FuturePerfect, Active, First, kThirdPartPrompt},
      {FuturePerfect, Passive, First, kFourthPartPrompt},
  };
  for (const auto &c : cases) {
    // Scoped enums have no stream output, hence the casts. Codes count from 1, so tense 2 voice 1
    // conjugation 1 is the Past Active First row.
    SCOPED_TRACE(testing::Message()
                 << "tense " << static_cast<int>(c.tense) << " voice " << static_cast<int>(c.voice)
                 << " conjugation " << static_cast<int>(c.conjugation));
    EXPECT_TRUE(PromptFor(c.tense, c.voice, c.conjugation) == c.expected);
  }
}

TEST(PromptForTest, PerfectPromptIgnoresTheConjugation) {
  for (Conjugation c : {First, Second, Third, Fourth}) {
    EXPECT_TRUE(PromptFor(Perfect, Active, c) == kThirdPartPrompt);
    EXPECT_TRUE(PromptFor(Perfect, Passive, c) == kFourthPartPrompt);
  }
}

TEST(PromptForTest, StartSelectionAsksForTheFirstPart) {
  // The expected texts below are literals, not the constants, so a changed wording fails here,
  // while the table above, which compares constant with constant, would still pass.
  const ConjugatorState start;
  EXPECT_TRUE(PromptFor(start.tense, start.voice, start.conjugation) ==
              u"Enter the first part of the verb:");
  EXPECT_TRUE(kSecondPartPrompt == u"Enter the second part of the verb (infinitve):")
      << "the program's own spelling";
}

}  // namespace
}  // namespace tenselle
