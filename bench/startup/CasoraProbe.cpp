// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Casora's start, as its main() does it, up to the main window's first paint.
#include <QApplication>
#include <memory>

#include "bench/startup/FirstPaint.h"
#include "casora/ui/Form1.h"
#include "common/ui/Application.h"
#include "common/ui/Program.h"

int main(int argc, char **argv) {
  const std::unique_ptr<QApplication> app = common::OpenApplication(argc, argv, "Casora");
  bench::ExitOnFirstPaint probe;
  common::StartProgram(QStringLiteral("Casora"), QStringLiteral("org.latinaids.Casora"),
                       common::ProgramIcon());
  casora::Form1::Instance()->Show();
  return QApplication::exec();
}
