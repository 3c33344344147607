// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// main() of the window tests: GoogleTest over a QApplication with the
// programs' look. The platform defaults to offscreen, also when
// gtest_discover_tests lists the tests at build time without the tests'
// environment.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

#include "common/ui/Look.h"
#include "common/ui/testing/Contrast.h"

int main(int argc, char **argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  common::testing::PaletteNamed(QStringLiteral("system"));  // as the platform theme gave it
  common::UseDesignLook();                                  // as the programs start
  return RUN_ALL_TESTS();
}
