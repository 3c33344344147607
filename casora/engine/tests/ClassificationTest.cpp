// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "casora/engine/Classification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace casora {
namespace {

using enum Declension;
using enum Gender;

// A scripted walk through the question flow: what the user types and answers.
struct Walk {
  // Goes into the trace, so a failure names its row of the table.
  const char *name;
  common::Text typed;
  std::optional<Declension> declensionAnswer;  // nullopt: must not be asked
  // As with the declension, nullopt means that the question must not come up, and a value means
  // that it must.
  std::optional<Gender> genderAnswer;
  // Has to be long enough at the first try, since RunWalk stops at a refusal.
  std::optional<common::Text> genitiveAnswer;
  Declension declension;
  // Not compared for First, which asks for no gender and sets none.
  Gender gender;
  // The nominative as stored, so without the trailing spaces of `typed`.
  common::Text nominative;
  // Shows both the stem and, for Third, the choice between "um" and "ium".
  common::Text genitivePlural;
};

// Runs the decisions as the windows do, failing when a question is asked that
// the walk does not expect, or an expected question is skipped.
void RunWalk(const Walk &w, DeclinerState &state) {
  // A failing ASSERT returns from RunWalk alone; the caller's own checks then still run on the
  // state as far as it got.
  NextStep step = ClassifyNominative(state, w.typed);
  bool askedDeclension = false, askedGender = false, askedGenitive = false;
  while (step != NextStep::ShowCases) {
    switch (step) {
      case NextStep::AskDeclension:
        // Has to come before the dereference below, which is undefined for an empty optional.
        ASSERT_TRUE(w.declensionAnswer) << "declension asked";
        askedDeclension = true;
        step = ResolveAfterDeclension(state, *w.declensionAnswer);
        break;
      case NextStep::AskGender:
        ASSERT_TRUE(w.genderAnswer) << "gender asked";
        askedGender = true;
        step = ResolveAfterGender(state, *w.genderAnswer);
        break;
      case NextStep::AskGenitive:
      case NextStep::RejectGenitive:
        ASSERT_TRUE(w.genitiveAnswer) << "genitive asked";
        ASSERT_FALSE(askedGenitive && step == NextStep::AskGenitive);
        askedGenitive = true;
        step = AcceptGenitive(state, *w.genitiveAnswer);
        // The walk holds one genitive, so a refusal would offer the same text again without end.
        // Stopping here also means that the loop does not come back with RejectGenitive.
        ASSERT_EQ(step, NextStep::ShowCases);
        break;
      case NextStep::ShowCases:
        break;
    }
  }
  // The assertions in the loop catch a question too many; these three catch one that was expected
  // but not asked.
  EXPECT_EQ(askedDeclension, w.declensionAnswer.has_value()) << "declension question";
  EXPECT_EQ(askedGender, w.genderAnswer.has_value()) << "gender question";
  EXPECT_EQ(askedGenitive, w.genitiveAnswer.has_value()) << "genitive question";
}

// Several expected forms are not real Latin but follow from cutting two letters. "puer" as Second
// gives "pu" and "orum". "domini" as Third gives "domi" and "um", because its third-last letter is
// a vowel. "PUELLAE" gives "PUELL" and "ium", because capitals do not count as vowels. A tab is
// not trimmed, so "puella\t" no longer ends in "a" and the question is asked.
TEST(QuestionFlowTest, EveryPathAsksOnlyWhatTheEndingLeavesOpen) {
  // clang-format off
  const Walk walks[] = {
      {"ends a", u"puella", {}, {}, {}, First, Masculine, u"puella", u"puellarum"},
      {"ends a, trailing spaces", u"puella  ", {}, {}, {}, First, Masculine, u"puella",
       u"puellarum"},
      {"ends ir", u"vir", {}, {}, {}, Second, Masculine, u"vir", u"virorum"},
      {"ends um", u"bellum", {}, {}, {}, Second, Neuter, u"bellum", u"bellorum"},
      {"ends us, Second", u"dominus", Second, {}, {}, Second, Masculine, u"dominus",
       u"dominorum"},
      {"ends us, Third", u"dominus", Third, Feminine, u"domini", Third, Feminine, u"dominus",
       u"domium"},
      {"opus, Third", u"opus", Third, Neuter, u"operis", Third, Neuter, u"opus", u"operum"},
      {"other, Second", u"puer", Second, Masculine, {}, Second, Masculine, u"puer", u"puorum"},
      {"other, Second Neuter", u"donex", Second, Neuter, {}, Second, Neuter, u"donex",
       u"donorum"},
      {"other, Third", u"rex", Third, Masculine, u"regis", Third, Masculine, u"rex", u"regum"},
      {"capitals are asked", u"PUELLA", Third, Feminine, u"PUELLAE", Third, Feminine,
       u"PUELLA", u"PUELLium"},
      {"empty is asked", u"", Second, Masculine, {}, Second, Masculine, u"", u""},
      {"spaces only are asked", u"   ", Second, Neuter, {}, Second, Neuter, u"", u""},
      {"a before a tab is asked", u"puella\t", Second, Masculine, {}, Second, Masculine,
       u"puella\t", u"puellorum"},
  };
  // clang-format on
  for (const Walk &w : walks) {
    SCOPED_TRACE(w.name);
    // A new state for each row, so no answer from an earlier walk can hide a missing write.
    DeclinerState state;
    RunWalk(w, state);
    EXPECT_EQ(state.declension, w.declension);
    if (w.declension != First) {
      EXPECT_EQ(state.gender, w.gender);
    }
    EXPECT_EQ(state.nominative, w.nominative);
    // Index 6 is the genitive plural. CasesOf needs nothing but the state that the walk has
    // filled.
    EXPECT_EQ(CasesOf(state)[6], w.genitivePlural);
  }
}

// Neuter is set beforehand so that a gender written by the classification would show.
TEST(QuestionFlowTest, FirstDeclensionLeavesTheGenderAsItWas) {
  DeclinerState state;
  state.gender = Neuter;
  EXPECT_EQ(ClassifyNominative(state, u"via"), NextStep::ShowCases);
  EXPECT_EQ(state.gender, Neuter);
}

// The length alone decides here, with no nominative classified first. "ab " is accepted because
// its space is counted, whereas ClassifyNominative trims trailing spaces from the nominative.
TEST(AcceptGenitiveTest, NeedsMoreThanTwoCharactersCountedUntrimmed) {
  const struct {
    const char *reason;
    common::Text typed;
    NextStep expected;
    // clang-format off
  } cases[] = {
      {"two letters are too short", u"is", NextStep::RejectGenitive},
      {"two letters are too short", u"ab", NextStep::RejectGenitive},
      {"empty is too short", u"", NextStep::RejectGenitive},
      {"two spaces are too short", u"  ", NextStep::RejectGenitive},
      {"three letters suffice", u"abc", NextStep::ShowCases},
      {"a trailing space counts", u"ab ", NextStep::ShowCases},
      {"three spaces count", u"   ", NextStep::ShowCases},
  };
  // clang-format on
  for (const auto &c : cases) {
    SCOPED_TRACE(c.reason);
    DeclinerState state;
    EXPECT_EQ(AcceptGenitive(state, c.typed), c.expected);
    EXPECT_EQ(state.genitive, c.typed) << "stored as typed, even when rejected";
  }
}

TEST(GenderChoicesForTest, SecondDeclensionHasNoFeminine) {
  // Searches the choices by value, so the test does not depend on their order.
  const auto has = [](Declension d, Gender g) {
    const auto choices = GenderChoicesFor(d);
    return std::find(choices.begin(), choices.end(), g) != choices.end();
  };
  EXPECT_TRUE(has(Second, Masculine));
  EXPECT_FALSE(has(Second, Feminine));
  EXPECT_TRUE(has(Second, Neuter));
  for (Gender g : {Masculine, Feminine, Neuter}) EXPECT_TRUE(has(Third, g));
}

// One state serves two words with no reset between them, as it may when the windows share theirs.
// The first word leaves Feminine and "regis" behind; the second must set Masculine and build
// "domini" from its own nominative.
TEST(QuestionFlowTest, NextWordOverwritesWhatItsDeclensionUses) {
  DeclinerState state;
  ASSERT_EQ(ClassifyNominative(state, u"rex"), NextStep::AskDeclension);
  ASSERT_EQ(ResolveAfterDeclension(state, Third), NextStep::AskGender);
  ASSERT_EQ(ResolveAfterGender(state, Feminine), NextStep::AskGenitive);
  ASSERT_EQ(AcceptGenitive(state, u"regis"), NextStep::ShowCases);

  ASSERT_EQ(ClassifyNominative(state, u"dominus"), NextStep::AskDeclension);
  ASSERT_EQ(ResolveAfterDeclension(state, Second), NextStep::ShowCases);
  EXPECT_EQ(state.gender, Masculine);
  EXPECT_EQ(CasesOf(state)[1], u"domini");
}

}  // namespace
}  // namespace casora
