// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Casora's module: the process-wide DeclinerState, and the step from one
// decision of the question flow to the window that takes it up.
#pragma once

#include "casora/engine/Classification.h"

namespace casora::Module1 {

DeclinerState &State();

// Shows the window a decision names next: the result window (Form4) for
// ShowCases, the Declension (Form2), Gender (Form3) or Genitive Singular
// (Form5) question for the Ask steps. RejectGenitive names no window; the
// Genitive Singular window handles it itself.
void ShowStep(NextStep step);

// Enables the main window and empties its text box: the word under way, if
// any, is abandoned.
void StartOver();

}  // namespace casora::Module1
