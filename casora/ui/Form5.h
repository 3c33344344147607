// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Casora's Genitive Singular question: the box is emptied whenever the
// window is activated; a genitive shorter than the engine allows
// (kShortestGenitive) is refused with a warning and the window stays up
// with its text.
#pragma once

#include "common/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace casora {

class Form5 : public common::Form<Form5> {
  Q_OBJECT

 public:
  Form5();

  QLineEdit *Text1() const { return text1_; }

  void Command1_Click();

 protected:
  void Form_Activate() override;
  void Form_Unload() override;

 private:
  QLineEdit *text1_;
  QPushButton *command1_;
};

}  // namespace casora
