// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "casora/ui/Form4.h"

#include <QLabel>
#include <QPushButton>
#include <span>

#include "casora/ui/Module1.h"
#include "common/ui/Look.h"
#include "common/ui/ParadigmLabels.h"
#include "common/ui/QtText.h"

namespace casora {

namespace {

// What each label shows, read out before its form.
constexpr const char *kCases[10] = {"nominative singular", "genitive singular", "dative singular",
                                    "accusative singular", "ablative singular", "nominative plural",
                                    "genitive plural",     "dative plural",     "accusative plural",
                                    "ablative plural"};

}  // namespace

// The title stays empty here because it contains the noun, which Form_Activate reads from the
// state.
Form4::Form4()
    : Form(QStringLiteral("Form4"), QString(), 3255, 2340, common::WindowKind::Secondary) {
  for (size_t i = 0; i < labels_.size(); ++i) {
    const bool plural = i >= 5;
    auto *label = new QLabel(Client());
    // Two columns of five, singular on the left: index 7 is "Label8" at x 1680 and y 120 + 360 * 2
    // = 840. Names count from 1, indexes from 0.
    common::Place(label, QStringLiteral("Label%1").arg(i + 1), plural ? 1680 : 120,
                  120 + 360 * static_cast<int>(i % 5), 1335, 255);
    label->setAutoFillBackground(true);
    common::MakeParadigmLabel(label, QString::fromLatin1(kCases[i]));
    labels_[i] = label;
  }
  // A view of the member array, not a copy, so the loop above must have filled it before it is
  // split into singular and plural.
  const std::span<QLabel *const> labels(labels_);
  common::MakeParadigmCopyable(this, labels.first(5), labels.last(5));
  command1_ = new QPushButton(QStringLiteral("New Word"), Client());
  common::Place(command1_, QStringLiteral("Command1"), 120, 1920, 1455, 375);
  command1_->setDefault(true);
  AddExitButton(1680, 1920, 1455, 375);

  connect(command1_, &QPushButton::clicked, this, &Form4::Command1_Click);
}

// Rebuilds the title and the forms from the shared state at each activation, so the window can be
// reused for the next word.
void Form4::Form_Activate() {
  const DeclinerState &state = Module1::State();
  setWindowTitle(QStringLiteral("Here is ") + common::ToQString(state.nominative) +
                 QStringLiteral(" declined:"));
  // The order of the forms must match kCases, since the same index gives a label both its spoken
  // case and its text.
  const CaseForms forms = CasesOf(state);
  for (size_t i = 0; i < labels_.size(); ++i)
    common::ShowInflection(labels_[i], common::ToQString(forms[i]));
}

// Does not unload the window, so it has to call StartOver itself, as Form_Unload does when the
// window is closed.
void Form4::Command1_Click() {
  Module1::StartOver();
  ReturnToMain();
}

void Form4::Form_Unload() { Module1::StartOver(); }

}  // namespace casora
