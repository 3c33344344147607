// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "casora/engine/Classification.h"

namespace casora {

// Decides, one answer at a time, how a noun is declined and which question comes next. Each step
// records its answer in the shared DeclinerState, and later steps read what earlier ones stored,
// so they must run in the order of the flow before CasesOf hands the state to DeclineNoun.
NextStep ClassifyNominative(DeclinerState &state, common::TextView typed) {
  state.nominative = common::TrimTrailingSpaces(typed);
  if (common::EndsWith(state.nominative, u"a")) {
    // Gender may still hold the previous word's value here; the first declension's endings do not
    // depend on it.
    state.declension = Declension::First;
    return NextStep::ShowCases;
  }
  if (common::EndsWith(state.nominative, u"ir")) {
    state.declension = Declension::Second;
    state.gender = Gender::Masculine;
    return NextStep::ShowCases;
  }
  if (common::EndsWith(state.nominative, u"um")) {
    state.declension = Declension::Second;
    state.gender = Gender::Neuter;
    return NextStep::ShowCases;
  }
  return NextStep::AskDeclension;
}

NextStep ResolveAfterDeclension(DeclinerState &state, Declension choice) {
  state.declension = choice;
  // Relies on ClassifyNominative having stored the nominative: "dominus" answered Second skips the
  // gender question.
  if (common::EndsWith(state.nominative, u"us") && choice == Declension::Second) {
    state.gender = Gender::Masculine;
    return NextStep::ShowCases;
  }
  return NextStep::AskGender;
}

NextStep ResolveAfterGender(DeclinerState &state, Gender choice) {
  state.gender = choice;
  return state.declension == Declension::Second ? NextStep::ShowCases : NextStep::AskGenitive;
}

NextStep AcceptGenitive(DeclinerState &state, common::TextView typed) {
  state.genitive = typed;
  return common::CharCount(typed) >= kShortestGenitive ? NextStep::ShowCases
                                                       : NextStep::RejectGenitive;
}

std::span<const Gender> GenderChoicesFor(Declension declension) {
  // Static because the returned span only refers to the array, which must outlive the call.
  static constexpr Gender kSecond[] = {Gender::Masculine, Gender::Neuter};
  static constexpr Gender kAll[] = {Gender::Masculine, Gender::Feminine, Gender::Neuter};
  if (declension == Declension::Second) return kSecond;
  return kAll;
}

CaseForms CasesOf(const DeclinerState &state) {
  return DeclineNoun(state.nominative, state.genitive, state.declension, state.gender);
}

}  // namespace casora
