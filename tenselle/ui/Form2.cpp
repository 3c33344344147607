// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tenselle/ui/Form2.h"

#include <QLabel>
#include <QPushButton>
#include <span>

#include "common/ui/Look.h"
#include "common/ui/ParadigmLabels.h"
#include "common/ui/QtText.h"
#include "tenselle/ui/Module1.h"

namespace tenselle {

namespace {

// Shows the six forms held in the shared state, one label for each person. The constructor builds
// the labels blank from two tables and Form_Activate fills them, so whatever opens the window has
// to store the forms first. Form1 disables itself before showing this window, which is why
// Form_Unload calls EnableMain.
struct Position {
  int left, top;
};

// PersonForms order: singular in the left column, plural in the right.
constexpr Position kLabelPositions[6] = {{120, 120},  {120, 480},  {120, 840},
                                         {2040, 120}, {2040, 480}, {2040, 840}};

// What each label shows, read out before its form.
constexpr const char *kPersons[6] = {"1st person singular", "2nd person singular",
                                     "3rd person singular", "1st person plural",
                                     "2nd person plural",   "3rd person plural"};

}  // namespace

Form2::Form2()
    : Form(QStringLiteral("Form2"), QStringLiteral("Conjugation"), 3975, 1695,
           common::WindowKind::Secondary) {
  // One index ties position, spoken person and form together: 4 is the second person plural, in
  // the middle of the right column.
  for (size_t i = 0; i < label1_.size(); ++i) {
    auto *label = new QLabel(QStringLiteral(" "), Client());
    common::Place(label, QStringLiteral("Label1_%1").arg(i), kLabelPositions[i].left,
                  kLabelPositions[i].top, 1695, 255);
    label->setAutoFillBackground(true);
    common::MakeParadigmLabel(label, QString::fromLatin1(kPersons[i]));
    label1_[i] = label;
  }
  const std::span<QLabel *const> labels(label1_);
  // Comes after the loop because it needs all six labels; the halves are the singular and the
  // plural column.
  common::MakeParadigmCopyable(this, labels.first(3), labels.last(3));
  command1_ = new QPushButton(QStringLiteral("Conjugate Another"), Client());
  common::Place(command1_, QStringLiteral("Command1"), 120, 1200, 1815, 375);
  AddExitButton(2040, 1200, 1815, 375);

  connect(command1_, &QPushButton::clicked, this, &Form2::Command1_Click);
}

// Reads the forms again on each activation, so a new conjugation replaces the old text.
void Form2::Form_Activate() {
  const PersonForms &forms = Module1::State().forms;
  for (size_t i = 0; i < label1_.size(); ++i)
    common::ShowInflection(label1_[i], common::ToQString(forms[i]));
}

void Form2::Command1_Click() { ReturnToMain(); }

void Form2::Form_Unload() { EnableMain(); }

}  // namespace tenselle
