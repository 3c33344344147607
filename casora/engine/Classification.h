// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Casora's question flow without windows.
//
// A word's flow fills DeclinerState one decision at a time: the typed
// nominative (ClassifyNominative), then only where its ending leaves them open
// the declension (ResolveAfterDeclension), the gender (ResolveAfterGender) and
// the genitive singular (AcceptGenitive). Each decision names the next step;
// the windows show the matching question, and at ShowCases the result window
// reads CasesOf(state). No field is cleared between words: each flow sets
// every field its declension uses before ShowCases.
#pragma once

#include <cstdint>
#include <span>

#include "casora/engine/Declension.h"
#include "common/text/Text.h"

namespace casora {

struct DeclinerState {
  Declension declension = Declension::First;
  Gender gender = Gender::Masculine;
  common::Text nominative;  // without trailing spaces
  common::Text genitive;    // exactly as typed; used in the third declension only
};

enum class NextStep { ShowCases, AskDeclension, AskGender, AskGenitive, RejectGenitive };

// Stores `typed` without its trailing spaces as the nominative. An ending in
// "a" is First; "ir" is Second Masculine; "um" is Second Neuter; all of these
// give ShowCases. Anything else, the empty nominative and capitals
// ("PUELLA") included, gives AskDeclension.
NextStep ClassifyNominative(DeclinerState &state, common::TextView typed);

// Stores the declension (Second or Third). A nominative in "us" answered
// Second is Masculine and gives ShowCases; everything else, "opus" answered
// Third included, gives AskGender.
NextStep ResolveAfterDeclension(DeclinerState &state, Declension choice);

// Stores the gender; ShowCases in the second declension, AskGenitive in the
// third.
NextStep ResolveAfterGender(DeclinerState &state, Gender choice);

// The fewest characters, spaces included, that a typed genitive singular may
// have.
inline constexpr int32_t kShortestGenitive = 3;

// Stores `typed` as the genitive, untrimmed, even when it is then rejected.
// A genitive of kShortestGenitive characters or more, spaces included
// ("ab "), gives ShowCases; a shorter one gives RejectGenitive.
NextStep AcceptGenitive(DeclinerState &state, common::TextView typed);

// The genders the gender question offers: Masculine and Neuter in the second
// declension, all three otherwise.
std::span<const Gender> GenderChoicesFor(Declension declension);

// DeclineNoun of the state's nominative, genitive, declension and gender.
CaseForms CasesOf(const DeclinerState &state);

}  // namespace casora
