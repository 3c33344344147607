// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// From a Conjugate press in Tenselle's started main window to the first
// paint of the Conjugation window: the first press ("first") or the next
// one, after Conjugate Another ("again").
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>

#include "bench/startup/Press.h"
#include "common/ui/Program.h"
#include "tenselle/ui/Form1.h"
#include "tenselle/ui/Form2.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  common::StartProgram(QStringLiteral("Tenselle"), QStringLiteral("org.latinaids.Tenselle"),
                       common::ProgramIcon());
  tenselle::Form1 *form1 = tenselle::Form1::Instance();
  form1->Text1()->setText(QStringLiteral("amo"));
  const auto click = [](QWidget *window) {
    window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
  };
  bench::MeasurePress({form1, [=] { click(form1); }, QStringLiteral("Form2"),
                       [=] { click(tenselle::Form2::Instance()); }},
                      argc > 1 && std::strcmp(argv[1], "again") == 0);
  form1->Show();
  return QApplication::exec();
}
