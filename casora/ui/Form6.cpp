// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "casora/ui/Form6.h"

#include <QPushButton>

#include "casora/ui/Module1.h"
#include "common/ui/About.h"

namespace casora {

// Puts the contents from PlaceAboutContents in a small window with two ways out: OK goes back
// through ReturnToMain and leaves the word being typed alone, while unloading the window runs
// StartOver, which empties the main window's text box.
Form6::Form6()
    : Form(QStringLiteral("Form6"), QStringLiteral("About Casora"), 3255, 1695,
           common::WindowKind::About) {
  command1_ = common::PlaceAboutContents(
      Client(), {QStringLiteral("Label1"), QStringLiteral("Casora")},
      {QStringLiteral("Label2"), QStringLiteral("Written by the Casora developers")},
      {QStringLiteral("Label3"), QStringLiteral("December 1997")});
  connect(command1_, &QPushButton::clicked, this, &Form6::Command1_Click);
}

void Form6::Command1_Click() { ReturnToMain(); }

void Form6::Form_Unload() { Module1::StartOver(); }

}  // namespace casora
