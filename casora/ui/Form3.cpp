// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "casora/ui/Form3.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "casora/ui/Module1.h"
#include "common/ui/Look.h"

namespace casora {

// Asks for the gender, offering what the declension already in the shared state allows. That
// declension therefore has to be stored before the window is activated. OK passes the choice to
// ResolveAfterGender, hides the window and shows the next step; unloading the window starts over.
Form3::Form3()
    : Form(QStringLiteral("Form3"), QStringLiteral("Gender"), 2535, 2295,
           common::WindowKind::Secondary) {
  auto *label1 = new QLabel(QStringLiteral("What gender is this word?"), Client());
  common::Place(label1, QStringLiteral("Label1"), 120, 120, 2535, 255);

  auto *frame1 = new QGroupBox(QStringLiteral("Gender"), Client());
  common::Place(frame1, QStringLiteral("Frame1"), 120, 360, 2295, 1335);
  // The frame is the parent of all three options, so Qt keeps at most one of them checked.
  option1_ = new QRadioButton(QStringLiteral("Masculine"), frame1);
  common::Place(option1_, QStringLiteral("Option1"), 360, 240, 1575, 255);
  option2_ = new QRadioButton(QStringLiteral("Feminine"), frame1);
  common::Place(option2_, QStringLiteral("Option2"), 360, 600, 1575, 255);
  option3_ = new QRadioButton(QStringLiteral("Neuter"), frame1);
  common::Place(option3_, QStringLiteral("Option3"), 360, 960, 1335, 255);
  option1_->setChecked(true);

  command1_ = new QPushButton(QStringLiteral("OK"), Client());
  common::Place(command1_, QStringLiteral("Command1"), 120, 1800, 1095, 375);
  command1_->setDefault(true);
  AddExitButton(1320, 1800, 1095, 375);

  connect(command1_, &QPushButton::clicked, this, &Form3::Command1_Click);
}

void Form3::Form_Activate() {
  const auto choices = GenderChoicesFor(Module1::State().declension);
  // Set afresh in both directions, since the same window may serve a Second noun and then a Third
  // one.
  option2_->setEnabled(std::ranges::find(choices, Gender::Feminine) != choices.end());
  // Disabling a button does not uncheck it. Without this, a "Feminine" left from an earlier word
  // would stay checked while disabled, and Command1_Click would still read it.
  option1_->setChecked(true);
  option1_->setFocus();
}

void Form3::Command1_Click() {
  // Masculine is what remains when neither of the others is checked.
  const Gender choice = option2_->isChecked()   ? Gender::Feminine
                        : option3_->isChecked() ? Gender::Neuter
                                                : Gender::Masculine;
  const NextStep step = ResolveAfterGender(Module1::State(), choice);
  Hide();
  Module1::ShowStep(step);
}

void Form3::Form_Unload() { Module1::StartOver(); }

}  // namespace casora
