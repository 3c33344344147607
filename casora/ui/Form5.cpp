// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "casora/ui/Form5.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "casora/ui/Module1.h"
#include "common/ui/Look.h"
#include "common/ui/Program.h"
#include "common/ui/QtText.h"
#include "common/ui/workarounds/TextBoxAccessible.h"

namespace casora {

Form5::Form5()
    : Form(QStringLiteral("Form5"), QStringLiteral("Genitive Singular"), 3255, 1215,
           common::WindowKind::Secondary) {
  auto *label1 = new QLabel(QStringLiteral("Please enter the genitive singular:"), Client());
  common::Place(label1, QStringLiteral("Label1"), 120, 120, 3015, 255);
  text1_ = new QLineEdit(Client());
  common::Place(text1_, QStringLiteral("Text1"), 120, 360, 3015, 285);
  // The question names the text box but is not its label: a screen reader
  // reads a window's unattached text with the window, as the Declension and
  // Gender questions are read, and so the question is heard also where the
  // reader moves to the text box without a word (Orca 48 does, when the key
  // that opened the window reaches it after the window is up).
  text1_->setAccessibleName(label1->text());
  command1_ = new QPushButton(QStringLiteral("OK"), Client());
  common::Place(command1_, QStringLiteral("Command1"), 120, 720, 1455, 375);
  command1_->setDefault(true);
  AddExitButton(1680, 720, 1455, 375);

  connect(command1_, &QPushButton::clicked, this, &Form5::Command1_Click);
}

void Form5::Form_Activate() {
  text1_->clear();
  text1_->setFocus();
}

void Form5::Command1_Click() {
  const NextStep step = AcceptGenitive(Module1::State(), common::FromQString(text1_->text()));
  if (step == NextStep::RejectGenitive) {
    common::ShowMessageBox(this, QStringLiteral("Gen. sing. must be at lest three letters."),
                           common::MessageIcon::Question);
    return;
  }
  Module1::ShowStep(step);
  Hide();
}

void Form5::Form_Unload() { Module1::StartOver(); }

}  // namespace casora
