// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Casora's Gender question: "Masculine" selected and "Feminine" offered
// only where the declension has it, reset whenever the window is activated.
#pragma once

#include "common/ui/Form.h"

class QPushButton;
class QRadioButton;

namespace casora {

class Form3 : public common::Form<Form3> {
  Q_OBJECT

 public:
  Form3();

  void Command1_Click();

 protected:
  void Form_Activate() override;
  void Form_Unload() override;

 private:
  QRadioButton *option1_;
  QRadioButton *option2_;
  QRadioButton *option3_;
  QPushButton *command1_;
};

}  // namespace casora
