// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "casora/ui/Form2.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "casora/ui/Module1.h"
#include "common/ui/Look.h"

namespace casora {

// Asks for the declension and passes the answer on to the flow. OK hands the choice and the state
// shared through Module1 to ResolveAfterDeclension, hides this window and shows whatever the
// returned step calls for. Each activation puts the default answer back, and unloading the window
// starts over.
Form2::Form2()
    : Form(QStringLiteral("Form2"), QStringLiteral("Declension"), 2295, 1815,
           common::WindowKind::Secondary) {
  auto *label1 = new QLabel(QStringLiteral("To which declension does this noun belong?"), Client());
  common::Place(label1, QStringLiteral("Label1"), 120, 120, 2055, 495);
  label1->setWordWrap(true);
  label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto *frame1 = new QGroupBox(QStringLiteral("Declension"), Client());
  common::Place(frame1, QStringLiteral("Frame1"), 120, 600, 2055, 615);
  // Both options have the frame as parent, which makes Qt treat them as one exclusive group.
  option1_ = new QRadioButton(QStringLiteral("2nd"), frame1);
  common::Place(option1_, QStringLiteral("Option1"), 120, 240, 855, 255);
  option2_ = new QRadioButton(QStringLiteral("3rd"), frame1);
  common::Place(option2_, QStringLiteral("Option2"), 1080, 240, 735, 255);
  option2_->setChecked(true);

  command1_ = new QPushButton(QStringLiteral("OK"), Client());
  common::Place(command1_, QStringLiteral("Command1"), 120, 1320, 975, 375);
  command1_->setDefault(true);
  AddExitButton(1200, 1320, 975, 375);

  connect(command1_, &QPushButton::clicked, this, &Form2::Command1_Click);
}

// The keyboard starts on the selected option, where the arrow keys change
// the answer.
void Form2::Form_Activate() {
  // Also clears "2nd", through the exclusive group, so an answer to an earlier word does not carry
  // over.
  option2_->setChecked(true);
  option2_->setFocus();
}

void Form2::Command1_Click() {
  // One button is enough to read, because exactly one of the two is checked.
  const Declension choice = option1_->isChecked() ? Declension::Second : Declension::Third;
  const NextStep step = ResolveAfterDeclension(Module1::State(), choice);
  Hide();
  Module1::ShowStep(step);
}

void Form2::Form_Unload() { Module1::StartOver(); }

}  // namespace casora
