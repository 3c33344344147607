// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tenselle's engine as the web page calls it: the prompt for a selection,
// and the six forms of the input text or a rejection. Selections arrive as
// the codes of the page's option groups.

#include "common/web/Boundary.h"
#include "tenselle/engine/Conjugation.h"
#include "tenselle/engine/Prompt.h"

using namespace tenselle;

extern "C" {

// Makes the prompt for the selection the one output.
void tenselle_prompt(int32_t tense, int32_t voice, int32_t conjugation) {
  common::web::SetOutput(PromptFor(static_cast<Tense>(tense), static_cast<Voice>(voice),
                                   static_cast<Conjugation>(conjugation)));
}

// Conjugates the input under the selection: 1 with the six forms as the
// outputs, or 0 for a rejection with no outputs.
int32_t tenselle_conjugate(int32_t tense, int32_t voice, int32_t conjugation) {
  PersonForms forms;
  if (!ConjugateVerb(common::web::Input(), static_cast<Tense>(tense), static_cast<Voice>(voice),
                     static_cast<Conjugation>(conjugation), forms)) {
    common::web::SetOutputs({});
    return 0;
  }
  common::web::SetOutputs(forms);
  return 1;
}
}
