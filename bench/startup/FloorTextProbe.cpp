// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A second reference: the minimal window with one line of text, which pays
// the font set-up (fontconfig's first use) that any window with text pays.
// Like any window sized to its text, it resolves its font before it is
// mapped.
#include <QApplication>
#include <QLabel>

#include "bench/startup/FirstPaint.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  bench::ExitOnFirstPaint probe;
  QLabel window(QStringLiteral("Tenselle"));
  window.adjustSize();
  window.show();
  return QApplication::exec();
}
