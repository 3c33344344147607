// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Casora's About window: the program's name, a credit line and the date,
// with an OK that returns to the main window as it was left.
#pragma once

#include "common/ui/Form.h"

class QPushButton;

namespace casora {

class Form6 : public common::Form<Form6> {
  Q_OBJECT

 public:
  Form6();

  void Command1_Click();

 protected:
  void Form_Unload() override;

 private:
  QPushButton *command1_;
};

}  // namespace casora
