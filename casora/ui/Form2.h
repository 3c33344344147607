// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Casora's Declension question: second or third, "3rd" selected whenever
// the window is activated.
#pragma once

#include "common/ui/Form.h"

class QPushButton;
class QRadioButton;

namespace casora {

class Form2 : public common::Form<Form2> {
  Q_OBJECT

 public:
  Form2();

  void Command1_Click();

 protected:
  void Form_Activate() override;
  void Form_Unload() override;

 private:
  QRadioButton *option1_;
  QRadioButton *option2_;
  QPushButton *command1_;
};

}  // namespace casora
