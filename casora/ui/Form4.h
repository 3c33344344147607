// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Casora's result window: the ten case forms of the current word, singular
// on the left and plural on the right, under a caption naming the word. All
// of it is recomputed from DeclinerState each time the window is activated.
#pragma once

#include <array>

#include "common/ui/Form.h"

class QLabel;
class QPushButton;

namespace casora {

class Form4 : public common::Form<Form4> {
  Q_OBJECT

 public:
  Form4();

  void Command1_Click();

 protected:
  void Form_Activate() override;
  void Form_Unload() override;

 private:
  std::array<QLabel *, 10> labels_;  // Label1 ... Label10 in CaseForms order
  QPushButton *command1_;
};

}  // namespace casora
