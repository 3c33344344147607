// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tenselle/ui/Form3.h"

#include <QPushButton>

#include "common/ui/About.h"

namespace tenselle {

// The size is in twips, 15 to a pixel at 96 DPI: 217 by 113 pixels.
Form3::Form3()
    : Form(QStringLiteral("Form3"), QStringLiteral("About Tenselle"), 3255, 1695,
           common::WindowKind::About) {
  command1_ = common::PlaceAboutContents(
      Client(), {QStringLiteral("Label1"), QStringLiteral("Tenselle")},
      {QStringLiteral("Label3"), QStringLiteral("Written by the Tenselle developers")},
      {QStringLiteral("Label2"), QStringLiteral("December 1997")});
  connect(command1_, &QPushButton::clicked, this, &Form3::Command1_Click);
}

// Hides the window but keeps the instance, so the next About shows the same one.
void Form3::Command1_Click() { ReturnToMain(); }

// A title-bar close destroys this window without passing through Command1_Click, so the main
// window, disabled meanwhile, must be enabled here.
void Form3::Form_Unload() { EnableMain(); }

}  // namespace tenselle
