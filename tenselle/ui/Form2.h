// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tenselle's Conjugation window: the six forms of the last conjugation,
// singular on the left and plural on the right, refilled from
// ConjugatorState each time the window is activated.
#pragma once

#include <array>

#include "common/ui/Form.h"

class QLabel;
class QPushButton;

namespace tenselle {

class Form2 : public common::Form<Form2> {
  Q_OBJECT

 public:
  Form2();

  void Command1_Click();

 protected:
  void Form_Activate() override;
  void Form_Unload() override;

 private:
  std::array<QLabel *, 6> label1_;  // the control array Label1(0) ... Label1(5)
  QPushButton *command1_;
};

}  // namespace tenselle
