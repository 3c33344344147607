// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Casora's main window: the nominative singular and OK. OK classifies the
// nominative, disables this window and shows the result window or the
// Declension question; the word's last window enables it again.
#pragma once

#include "common/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace casora {

class Form1 : public common::Form<Form1> {
  Q_OBJECT

 public:
  Form1();

  QLineEdit *Text1() const { return text1_; }

  void Command1_Click();
  void exit_Click();
  void about_Click();

 protected:
  void Form_Unload() override;

 private:
  QLineEdit *text1_;
  QPushButton *command1_;
};

}  // namespace casora
