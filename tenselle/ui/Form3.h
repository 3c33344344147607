// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tenselle's About window: the program's name, a credit line and the date,
// with an OK that returns to the main window.
#pragma once

#include "common/ui/Form.h"

class QPushButton;

namespace tenselle {

class Form3 : public common::Form<Form3> {
  Q_OBJECT

 public:
  Form3();

  void Command1_Click();

 protected:
  void Form_Unload() override;

 private:
  QPushButton *command1_;
};

}  // namespace tenselle
