// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// From an OK press in Casora's started main window (for puella, which is
// declined at once) to the first paint of the result window: the first
// press ("first") or the next one, after New Word ("again").
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>

#include "bench/startup/Press.h"
#include "casora/ui/Form1.h"
#include "casora/ui/Form4.h"
#include "common/ui/Program.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  common::StartProgram(QStringLiteral("Casora"), QStringLiteral("org.latinaids.Casora"),
                       common::ProgramIcon());
  casora::Form1 *form1 = casora::Form1::Instance();
  form1->Text1()->setText(QStringLiteral("puella"));
  const auto click = [](QWidget *window) {
    window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
  };
  bench::MeasurePress({form1, [=] { click(form1); }, QStringLiteral("Form4"),
                       [=] {
                         click(casora::Form4::Instance());
                         form1->Text1()->setText(QStringLiteral("puella"));
                       }},
                      argc > 1 && std::strcmp(argv[1], "again") == 0);
  form1->Show();
  return QApplication::exec();
}
