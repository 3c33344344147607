// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tenselle's main window: the tense, voice and conjugation option groups,
// the prompt naming the principal part to type, the text box and Conjugate.
//
// Every option click re-reads the three groups into ConjugatorState and
// re-prompts. Conjugate hands the typed part to ConjugateVerb; a rejection
// warns and changes nothing, an accepted part stores the six forms, disables
// this window and shows the Conjugation window (Form2).
#pragma once

#include <array>

#include "common/ui/Form.h"
#include "tenselle/engine/Conjugation.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tenselle {

class Form1 : public common::Form<Form1> {
  Q_OBJECT

 public:
  Form1();

  QLineEdit *Text1() const { return text1_; }

  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void Option4_Click();
  void Option5_Click();
  void Option6_Click();
  void Option7_Click();
  void Option8_Click();
  void Option9_Click();
  void Option10_Click();
  void Option11_Click();
  void Option12_Click();
  void Command1_Click();
  void e_Click();
  void a_Click();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload() override;

 private:
  void UpdatePrompt();
  // A screen reader hears the new prompt with the option that changed it
  // from `before` (as its description, and after Space with its name), and
  // nothing more from the others.
  void DescribePromptChange(QRadioButton *option, const QString &before);

  // Option1 ... Option12: the tenses, the voices, then the conjugations,
  // each group in code order.
  std::array<QRadioButton *, kTenses.size() + kVoices.size() + kConjugations.size()> options_;
  QLabel *label1_;
  QLineEdit *text1_;
  QPushButton *command1_;
};

}  // namespace tenselle
