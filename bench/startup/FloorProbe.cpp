// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor: the least a Qt Widgets program does to show one empty window.
#include <QApplication>
#include <QWidget>

#include "bench/startup/FirstPaint.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  bench::ExitOnFirstPaint probe;
  QWidget window;
  window.show();
  return QApplication::exec();
}
