// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "casora/ui/Module1.h"

#include <cassert>

#include <QLineEdit>

#include "casora/ui/Form1.h"
#include "casora/ui/Form2.h"
#include "casora/ui/Form3.h"
#include "casora/ui/Form4.h"
#include "casora/ui/Form5.h"

namespace casora::Module1 {

// Keeps the one DeclinerState that the windows share and turns each decision into the window to
// show; the caller hides its own window, and StartOver touches the main window but not the state.
DeclinerState &State() {
  static DeclinerState state;
  return state;
}

void ShowStep(NextStep step) {
  switch (step) {
    case NextStep::ShowCases:
      Form4::Instance()->Show();
      return;
    case NextStep::AskDeclension:
      Form2::Instance()->Show();
      return;
    case NextStep::AskGender:
      Form3::Instance()->Show();
      return;
    case NextStep::AskGenitive:
      Form5::Instance()->Show();
      return;
    // Form5 returns before it would pass this value on. With NDEBUG the assertion is gone and no
    // window is shown.
    case NextStep::RejectGenitive:
      assert(false && "a rejected genitive stays in the Genitive Singular window");
      return;
  }
}

void StartOver() {
  common::FormBase::EnableMain();
  Form1::Instance()->Text1()->clear();
}

}  // namespace casora::Module1
