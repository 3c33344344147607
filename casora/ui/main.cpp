// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Casora: starts by showing the main window and runs the event loop; every
// way out ends the process from a handler.
#include <QApplication>
#include <memory>

#include "casora/ui/Form1.h"
#include "common/ui/Application.h"
#include "common/ui/Program.h"

int main(int argc, char **argv) {
  const std::unique_ptr<QApplication> app = common::OpenApplication(argc, argv, "Casora");
  common::StartProgram(QStringLiteral("Casora"), QStringLiteral("org.latinaids.Casora"),
                       common::ProgramIcon());
  casora::Form1::Instance()->Show();
  return QApplication::exec();
}
