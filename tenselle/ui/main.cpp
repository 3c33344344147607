// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tenselle: starts by showing the main window and runs the event loop; every
// way out ends the process from a handler.
#include <QApplication>
#include <memory>

#include "common/ui/Application.h"
#include "common/ui/Program.h"
#include "tenselle/ui/Form1.h"

int main(int argc, char **argv) {
  const std::unique_ptr<QApplication> app = common::OpenApplication(argc, argv, "Tenselle");
  common::StartProgram(QStringLiteral("Tenselle"), QStringLiteral("org.latinaids.Tenselle"),
                       common::ProgramIcon());
  tenselle::Form1::Instance()->Show();
  return QApplication::exec();
}
