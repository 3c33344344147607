// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Casora's engine as the web page calls it. The module holds the program's
// DeclinerState, as the desktop's Module1 does; each decision of the
// question flow returns its next step as a NextStep's position in
// kNextSteps below, which the page's script lists in the same order.

#include "casora/engine/Classification.h"
#include "common/web/Boundary.h"

using namespace casora;

namespace {

DeclinerState &State() {
  static DeclinerState state;
  return state;
}

int32_t Code(NextStep step) {
  switch (step) {
    case NextStep::ShowCases:
      return 0;
    case NextStep::AskDeclension:
      return 1;
    case NextStep::AskGender:
      return 2;
    case NextStep::AskGenitive:
      return 3;
    case NextStep::RejectGenitive:
      return 4;
  }
  return -1;
}

}  // namespace

extern "C" {

// The decisions of the flow; ClassifyNominative and AcceptGenitive take the
// input text.
int32_t casora_classify() { return Code(ClassifyNominative(State(), common::web::Input())); }
int32_t casora_after_declension(int32_t choice) {
  return Code(ResolveAfterDeclension(State(), static_cast<Declension>(choice)));
}
int32_t casora_after_gender(int32_t choice) {
  return Code(ResolveAfterGender(State(), static_cast<Gender>(choice)));
}
int32_t casora_accept_genitive() { return Code(AcceptGenitive(State(), common::web::Input())); }

// The gender codes that the Gender window offers for `declension`, one bit
// (1 << code) each.
int32_t casora_gender_choices(int32_t declension) {
  int32_t bits = 0;
  for (Gender g : GenderChoicesFor(static_cast<Declension>(declension)))
    bits |= 1 << static_cast<int32_t>(g);
  return bits;
}

// The declension of the word under way.
int32_t casora_declension() { return static_cast<int32_t>(State().declension); }

// Makes the stored nominative the one output.
void casora_nominative() { common::web::SetOutput(State().nominative); }

// Makes the ten case forms of the stored word the outputs.
void casora_cases() { common::web::SetOutputs(CasesOf(State())); }
}
