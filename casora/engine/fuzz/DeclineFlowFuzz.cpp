// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes Casora's whole question flow: any typed nominative, any answers a
// question window offers and any genitive, through to the ten case forms.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "casora/engine/Classification.h"
#include "common/fuzzing/FuzzInput.h"

using casora::Declension;
using casora::Gender;
using casora::NextStep;
using common::fuzzing::Check;

namespace {

// Turns one byte string into one pass through the question flow and checks the state on the way
// and the forms at the end. Two bytes steer the answers and the place where the text is cut, and
// the text supplies both nominative and genitive. A single DeclinerState is carried along while
// each returned NextStep picks the next call, until ShowCases lets the forms be read. The helpers
// serve the last check, which declines the noun with its macrons and without them and compares the
// two endings.
bool IsPlainVowel(char16_t c) {
  return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u';
}

// `text` with every lower-case vowel's macron taken off: a precomposed vowel
// becomes its plain vowel, and a combining macron after a plain vowel goes.
common::Text WithoutMacrons(common::TextView text) {
  // The two strings run in parallel: the index found in the first picks the plain vowel in the
  // second, so U+0113 at 1 gives "e".
  constexpr std::u16string_view kWithMacron = u"\u0101\u0113\u012B\u014D\u016B";
  constexpr std::u16string_view kPlain = u"aeiou";
  common::Text out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Looks back at the input, not at `out`: U+0101 followed by U+0304 comes out as "a" with
    // U+0304, which a second pass would shorten again.
    if (text[i] == u'\u0304' && i > 0 && IsPlainVowel(text[i - 1])) continue;
    const size_t vowel = kWithMacron.find(text[i]);
    out += vowel == std::u16string_view::npos ? text[i] : kPlain[vowel];
  }
  return out;
}

// The ending of the third-declension genitive plural, after its stem.
common::Text GenitivePluralEnding(common::TextView nominative, common::TextView genitive,
                                  Gender gender) {
  const casora::CaseForms forms =
      casora::DeclineNoun(nominative, genitive, Declension::Third, gender);
  // The stem is the genitive less two units, so "regis" gives "regum" from index 3, "um". The
  // genitive must have at least two units, or the subtraction wraps round.
  return forms[6].substr(genitive.size() - 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  common::fuzzing::FuzzInput input(data, size);
  const uint8_t answers = input.TakeByte();
  const uint8_t split = input.TakeByte();
  const common::Text typed = input.TakeText();
  // 0 leaves the nominative empty and 255 leaves the genitive empty; 10 units with a split of 128
  // give 1280 / 255 = 5.
  const size_t nominativeSize = typed.size() * split / 255;
  const common::TextView typedNominative = common::TextView(typed).substr(0, nominativeSize);
  const common::TextView typedGenitive = common::TextView(typed).substr(nominativeSize);

  casora::DeclinerState state;
  NextStep step = casora::ClassifyNominative(state, typedNominative);
  Check(state.nominative == common::TrimTrailingSpaces(typedNominative),
        "the nominative is stored without its trailing spaces");
  Check(state.nominative.empty() || state.nominative.back() != u' ',
        "a stored nominative never ends in a space");

  int questions = 0;
  while (step != NextStep::ShowCases) {
    // The longest path is declension, gender, genitive and one refusal, so a fifth turn means that
    // the flow is looping.
    Check(++questions <= 4, "the flow asks at most three questions and one retry");
    switch (step) {
      case NextStep::AskDeclension:
        step = casora::ResolveAfterDeclension(state,
                                              answers & 1 ? Declension::Second : Declension::Third);
        break;
      case NextStep::AskGender: {
        const auto choices = casora::GenderChoicesFor(state.declension);
        Check(!choices.empty(), "the gender question offers a gender");
        // Bit 0 has chosen the declension, so the gender takes the bits above it; the remainder
        // keeps the index within the choices offered.
        step = casora::ResolveAfterGender(state, choices[(answers >> 1) % choices.size()]);
        break;
      }
      case NextStep::AskGenitive:
        step = casora::AcceptGenitive(state, typedGenitive);
        Check(state.genitive == typedGenitive, "the genitive is stored as typed");
        break;
      case NextStep::RejectGenitive:
        Check(common::CharCount(typedGenitive) < casora::kShortestGenitive,
              "only a genitive shorter than the shortest allowed is refused");
        // Three more letters make even an empty genitive long enough. From here state.genitive
        // differs from typedGenitive, so the later checks read the state.
        step = casora::AcceptGenitive(state, common::Text(typedGenitive) + u"xyz");
        break;
      case NextStep::ShowCases:
        break;
    }
  }

  const casora::CaseForms forms = casora::CasesOf(state);
  Check(forms.size() == 10, "ten forms whenever the flow reaches its result");
  Check(forms[0] == state.nominative, "the nominative singular is the nominative");
  if (state.declension == Declension::Third)
    Check(forms[1] == state.genitive, "the third-declension genitive is as typed");
  const common::TextView cutFrom =
      state.declension == Declension::Third ? common::TextView(state.genitive) : state.nominative;
  const size_t cut = state.declension == Declension::First ? 1 : 2;
  if (cutFrom.size() >= cut && state.nominative != u"vir") {
    const common::TextView stem = cutFrom.substr(0, cutFrom.size() - cut);
    // Starts at 1 because the nominative need not share the stem: "rex" stands beside "reg". A
    // neuter accusative such as "nomen" beside "nomin" passes by equalling the nominative.
    for (size_t i = 1; i < forms.size(); ++i)
      Check(common::TextView(forms[i]).substr(0, stem.size()) == stem ||
                forms[i] == state.nominative || forms[i] == state.genitive,
            "every built form begins with the stem");
  }
  // Macrons over lower-case vowels never change the choice of "um" or "ium".
  // (A macron over a macron is left out: taking one off can make another.)
  const common::Text plainGenitive = WithoutMacrons(state.genitive);
  if (state.declension == Declension::Third && state.genitive.size() >= 2 &&
      plainGenitive.size() >= 2 && state.nominative != state.genitive &&
      state.nominative != plainGenitive && WithoutMacrons(plainGenitive) == plainGenitive)
    Check(GenitivePluralEnding(state.nominative, state.genitive, state.gender) ==
              GenitivePluralEnding(state.nominative, plainGenitive, state.gender),
          "macrons over lower-case vowels leave the genitive plural's ending as it is");
  return 0;
}
