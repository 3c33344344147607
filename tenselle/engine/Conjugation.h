// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tenselle's conjugation engine.
//
// The main window hands ConjugateVerb the principal part exactly as typed and
// the selected tense, voice and conjugation; the engine trims trailing spaces,
// cuts one or two characters off the end, appends an optional infix and six
// fixed endings from the rule table, and returns the six person forms or a
// rejection. The caller stores accepted forms in ConjugatorState, which the
// Conjugation window reads. No Qt, no I/O, no side effects.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/text/Text.h"

namespace tenselle {

enum class Tense : int32_t {
  Present = 1,
  Past = 2,
  Future = 3,
  Perfect = 4,
  Pluperfect = 5,
  FuturePerfect = 6,
};

enum class Voice : int32_t { Active = 1, Passive = 2 };

enum class Conjugation : int32_t { First = 1, Second = 2, Third = 3, Fourth = 4 };

// Every code of each choice, in code order; a code is its index here plus 1.
inline constexpr std::array kTenses = {Tense::Present, Tense::Past,       Tense::Future,
                                       Tense::Perfect, Tense::Pluperfect, Tense::FuturePerfect};
inline constexpr std::array kVoices = {Voice::Active, Voice::Passive};
inline constexpr std::array kConjugations = {Conjugation::First, Conjugation::Second,
                                             Conjugation::Third, Conjugation::Fourth};

// One tense, voice and conjugation.
struct Selection {
  Tense tense;
  Voice voice;
  Conjugation conjugation;
};

// The number of selections, and each one's index below it: the tense's
// code counts most, then the voice's, then the conjugation's, each from 0
// (Present Active First is 0, Present Active Second 1, Present Passive First
// 4). Fuzz inputs name their selection by this index, in their first byte.
inline constexpr size_t kSelectionCount = kTenses.size() * kVoices.size() * kConjugations.size();

constexpr size_t SelectionIndex(Selection s) {
  return ((static_cast<size_t>(s.tense) - 1) * kVoices.size() +
          (static_cast<size_t>(s.voice) - 1)) *
             kConjugations.size() +
         (static_cast<size_t>(s.conjugation) - 1);
}

// The selection at `index`, which must be below kSelectionCount.
constexpr Selection SelectionAt(size_t index) {
  return {kTenses[index / kConjugations.size() / kVoices.size()],
          kVoices[index / kConjugations.size() % kVoices.size()],
          kConjugations[index % kConjugations.size()]};
}

// First, second and third person singular, then the same three plural.
using PersonForms = std::array<common::Text, 6>;

// The program-wide selection and the forms of the last accepted conjugation.
struct ConjugatorState {
  Tense tense = Tense::Present;
  Voice voice = Voice::Active;
  Conjugation conjugation = Conjugation::First;
  PersonForms forms{};
};

// Which rows of the rule table a trimmed part's "io" ending selects.
enum class IoEnding : uint8_t { Any, No, Yes };

// One line of the rule table: the cells it serves, how many characters it
// cuts off the trimmed part, the infix put after the stem, and the six
// endings in PersonForms order.
struct ConjugationRule {
  Tense tense;
  Voice voice;
  uint8_t conjugations;  // bit (1 << code) for each Conjugation code served
  IoEnding io;
  int32_t cut;
  std::u16string_view infix;
  std::array<std::u16string_view, 6> endings;
};

// Writes the six forms of `part` under the selection into `forms` and returns
// true, or returns false for a rejection and leaves `forms` as it was.
// Reusing one `forms` across calls reuses its storage; `part` must not refer
// into `forms`.
//
// Rejects a part of fewer than two characters, counted before trimming (so
// "a " is counted as two), and a part whose trimmed text is shorter than its
// row's cut ("a " under a cut of 2; spaces only under any row). Otherwise the
// stem is the trimmed part less the row's cut, plus the infix, and each form
// is the stem followed by its ending; a leading space therefore begins every
// form. The "io" test is exact and case-sensitive: "CAPIO" does not end with
// "io". The selection codes must be valid enumerators.
bool ConjugateVerb(common::TextView part, Tense tense, Voice voice, Conjugation conjugation,
                   PersonForms &forms);

// The same, returning the six forms or nullopt for a rejection.
std::optional<PersonForms> ConjugateVerb(common::TextView part, Tense tense, Voice voice,
                                         Conjugation conjugation);

}  // namespace tenselle
