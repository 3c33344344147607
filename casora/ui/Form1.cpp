// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "casora/ui/Form1.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "casora/ui/Form6.h"
#include "casora/ui/Module1.h"
#include "common/ui/Look.h"
#include "common/ui/Program.h"
#include "common/ui/QtText.h"

namespace casora {

Form1::Form1()
    : Form(QStringLiteral("Form1"), QStringLiteral("Casora"), 3015, 1095,
           common::WindowKind::Main) {
  QMenu *f = AddMenu(QStringLiteral("&File"), QStringLiteral("f"));
  QAction *exit = f->addAction(QStringLiteral("&Exit"));
  exit->setObjectName(QStringLiteral("exit"));
  QMenu *help = AddMenu(QStringLiteral("&Help"), QStringLiteral("help"));
  QAction *about = help->addAction(QStringLiteral("&About"));
  about->setObjectName(QStringLiteral("about"));

  auto *label1 = new QLabel(QStringLiteral("Enter nom. sing.:"), Client());
  common::Place(label1, QStringLiteral("Label1"), 120, 0, 2655, 255);
  text1_ = new QLineEdit(Client());
  common::Place(text1_, QStringLiteral("Text1"), 120, 240, 2775, 285);
  label1->setBuddy(text1_);
  // Read out in full: a screen reader says "nom sing" for the abbreviations.
  label1->setAccessibleName(QStringLiteral("Enter nominative singular:"));
  text1_->setAccessibleName(label1->accessibleName());
  command1_ = new QPushButton(QStringLiteral("OK"), Client());
  common::Place(command1_, QStringLiteral("Command1"), 120, 600, 1335, 375);
  command1_->setDefault(true);
  AddExitButton(1560, 600, 1335, 375);

  connect(command1_, &QPushButton::clicked, this, &Form1::Command1_Click);
  connect(exit, &QAction::triggered, this, &Form1::exit_Click);
  connect(about, &QAction::triggered, this, &Form1::about_Click);
}

void Form1::Command1_Click() {
  const NextStep step = ClassifyNominative(Module1::State(), common::FromQString(text1_->text()));
  // The design's two orders: the cases are shown before this window is
  // disabled, a question after. Either way ends the same, this window
  // disabled and the one shown active, since Show activates it.
  if (step == NextStep::ShowCases) {
    Module1::ShowStep(step);
    setEnabled(false);
  } else {
    setEnabled(false);
    Module1::ShowStep(step);
  }
}

void Form1::exit_Click() { common::EndProgram(); }

void Form1::about_Click() {
  setEnabled(false);
  Form6::Instance()->Show();
}

void Form1::Form_Unload() { common::EndProgram(); }

}  // namespace casora
