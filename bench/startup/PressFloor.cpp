// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of a press: a prebuilt window with COUNT labels (6 or 10),
// shown once and hidden, is given new texts and shown again; counted from
// the new texts to its first paint.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QWidget>
#include <cstdlib>
#include <vector>

#include "bench/startup/Press.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 6;
  QWidget main;
  main.resize(200, 100);
  QDialog result;
  result.setObjectName(QStringLiteral("result"));
  std::vector<QLabel *> labels;
  for (int i = 0; i < count; ++i) {
    labels.push_back(new QLabel(QStringLiteral("amamus"), &result));
    labels.back()->setGeometry(8 + 128 * (i / 5), 8 + 24 * (i % 5), 113, 17);
  }
  result.resize(265, 160);
  int round = 0;
  bench::MeasurePress({&main,
                       [&] {
                         ++round;
                         for (QLabel *label : labels)
                           label->setText(QStringLiteral("am%1").arg(round));
                         result.show();
                       },
                       QStringLiteral("result"), [&] { result.hide(); }},
                      /*again=*/true);
  main.show();
  return QApplication::exec();
}
