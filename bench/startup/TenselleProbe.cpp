// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tenselle's start, as its main() does it, up to the main window's first paint.
#include <QApplication>
#include <memory>

#include "bench/startup/FirstPaint.h"
#include "common/ui/Application.h"
#include "common/ui/Program.h"
#include "tenselle/ui/Form1.h"

int main(int argc, char **argv) {
  const std::unique_ptr<QApplication> app = common::OpenApplication(argc, argv, "Tenselle");
  bench::ExitOnFirstPaint probe;
  common::StartProgram(QStringLiteral("Tenselle"), QStringLiteral("org.latinaids.Tenselle"),
                       common::ProgramIcon());
  tenselle::Form1::Instance()->Show();
  return QApplication::exec();
}
