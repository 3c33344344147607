// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A real program started where no display can be opened: one line naming
// what it tried, and status 1, never Qt's abort. The program and its name
// come from LATIN_PROGRAM and LATIN_PROGRAM_NAME.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <optional>

namespace {

struct NoDisplayCase {
  const char *name;
  std::optional<QString> x11;      // DISPLAY
  std::optional<QString> wayland;  // WAYLAND_DISPLAY, a name in the runtime directory
  bool sessionIsWayland;           // XDG_SESSION_TYPE=wayland
  bool runtimeDirectory;           // XDG_RUNTIME_DIR set
  const char *tried;               // what the line names
};

// No test starts an X server on display 4999 (Xvfb -displayfd takes the
// lowest free number), and no compositor listens on "gone".
const NoDisplayCase kCases[] = {
    {"nothing_set", {}, {}, false, true, "DISPLAY is not set, WAYLAND_DISPLAY is not set"},
    {"x_server_gone", ":4999", {}, false, true, "DISPLAY=\":4999\", WAYLAND_DISPLAY is not set"},
    {"compositor_gone", {}, "gone", true, true, "DISPLAY is not set, WAYLAND_DISPLAY=\"gone\""},
    // ChoosePlatform tries X11 and then Wayland here.
    {"both_gone", ":4999", "gone", true, true, "DISPLAY=\":4999\", WAYLAND_DISPLAY=\"gone\""},
    // libwayland-client says this itself, below Qt.
    {"no_runtime_directory", ":4999", "gone", true, false,
     "DISPLAY=\":4999\", WAYLAND_DISPLAY=\"gone\""},
};

TEST(NoDisplayTest, SaysSoInOneLineAndEndsWithStatusOne) {
  const QString program = qEnvironmentVariable("LATIN_PROGRAM");
  const QString name = qEnvironmentVariable("LATIN_PROGRAM_NAME");
  ASSERT_FALSE(program.isEmpty()) << "LATIN_PROGRAM names the program to start";
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  for (const NoDisplayCase &c : kCases) {
    SCOPED_TRACE(c.name);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable :
         {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
      environment.remove(QString::fromLatin1(variable));
    if (const std::optional<QString> x11 = c.x11)
      environment.insert(QStringLiteral("DISPLAY"), *x11);
    if (const std::optional<QString> wayland = c.wayland)
      environment.insert(QStringLiteral("WAYLAND_DISPLAY"), *wayland);
    if (c.sessionIsWayland)
      environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    if (c.runtimeDirectory) environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, {});
    ASSERT_TRUE(process.waitForFinished(30000)) << "the program is still running";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "the program was killed by a signal";
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(process.readAllStandardError().toStdString(),
              QStringLiteral("%1: no display could be opened (%2).\n")
                  .arg(name, QString::fromLatin1(c.tried))
                  .toStdString());
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
  }
}

}  // namespace

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
