// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/HighContrast.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdlib>

#include "common/ui/Look.h"

namespace {

using common::DesktopContrast;

// A desktop as the program finds it at start: the GTK theme named in
// GTK_THEME, the desktop named in XDG_CURRENT_DESKTOP, and GNOME's settings.
struct ContrastCase {
  const char *name;
  const char *gtkTheme;  // unset where null
  const char *desktop;   // unset where null
  const char *settings;  // GNOME's settings, as a GSettings keyfile
  DesktopContrast expected;
  QRgb window = 0, text = 0;  // the application palette's, where set
};

const ContrastCase kCases[] = {
    {"nothing_asks", nullptr, nullptr, "", DesktopContrast::Normal},
    {"gtk_theme_high_contrast", "HighContrast", nullptr, "", DesktopContrast::High},
    {"gtk_theme_inverse", "HighContrastInverse", nullptr, "", DesktopContrast::HighInverse},
    {"gtk_theme_with_a_variant", "HighContrast:dark", nullptr, "", DesktopContrast::High},
    {"gtk_theme_adwaita_dark", "Adwaita:dark", nullptr, "", DesktopContrast::Normal},
    // A name only like the theme's is not it.
    {"gtk_theme_lower_case", "highcontrast", nullptr, "", DesktopContrast::Normal},
    {"gnome_switch_on", nullptr, "GNOME",
     "[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n", DesktopContrast::High},
    {"gnome_switch_off", nullptr, "GNOME",
     "[org/gnome/desktop/a11y/interface]\nhigh-contrast=false\n", DesktopContrast::Normal},
    {"gnome_among_desktops", nullptr, "ubuntu:GNOME",
     "[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n", DesktopContrast::High},
    {"gnome_interface_theme", nullptr, "GNOME",
     "[org/gnome/desktop/interface]\ngtk-theme='HighContrastInverse'\n",
     DesktopContrast::HighInverse},
    // Only GNOME's own settings are read, and only on GNOME.
    {"switch_on_another_desktop", nullptr, "XFCE",
     "[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n", DesktopContrast::Normal},
    // A Qt palette of pure black and white, either way round; an ordinary
    // light or dark one is not high contrast, however readable.
    {"qt_palette_black_on_white", nullptr, nullptr, "", DesktopContrast::High, 0xFFFFFF, 0x000000},
    {"qt_palette_white_on_black", nullptr, nullptr, "", DesktopContrast::HighInverse, 0x000000,
     0xFFFFFF},
    {"qt_palette_light", nullptr, nullptr, "", DesktopContrast::Normal, 0xEFEFEF, 0x000000},
    {"qt_palette_dark", nullptr, nullptr, "", DesktopContrast::Normal, 0x2A2A2A, 0xFFFFFF},
    // The theme the user named for GTK comes first.
    {"gtk_theme_before_the_switch", "Adwaita", "GNOME",
     "[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n", DesktopContrast::High},
};

void Set(const char *variable, const char *value) {
  if (value)
    qputenv(variable, value);
  else
    qunsetenv(variable);
}

// In a child process, since GIO picks its settings' store once per process.
[[noreturn]] void ExitWithDesktopContrast(const ContrastCase &c, const QString &home) {
  QDir(home).mkpath(QStringLiteral("glib-2.0/settings"));
  QFile keyfile(home + QStringLiteral("/glib-2.0/settings/keyfile"));
  if (!keyfile.open(QIODevice::WriteOnly) || keyfile.write(c.settings) < 0) std::_Exit(100);
  keyfile.close();
  Set("GTK_THEME", c.gtkTheme);
  Set("XDG_CURRENT_DESKTOP", c.desktop);
  qputenv("GSETTINGS_BACKEND", "keyfile");
  qputenv("XDG_CONFIG_HOME", home.toLocal8Bit());
  if (c.window != c.text) {
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, QColor(c.window));
    palette.setColor(QPalette::WindowText, QColor(c.text));
    QGuiApplication::setPalette(palette);
  }
  std::_Exit(static_cast<int>(common::ReadDesktopContrast()));
}

TEST(ReadDesktopContrastTest, ReadsWhereTheDesktopAsks) {
  for (const ContrastCase &c : kCases) {
    SCOPED_TRACE(c.name);
    // GNOME's settings are read by the Linux build only.
    if (c.desktop && !LATIN_READS_GNOME_SETTINGS) continue;
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    EXPECT_EXIT(ExitWithDesktopContrast(c, home.path()),
                testing::ExitedWithCode(static_cast<int>(c.expected)), "");
  }
}

TEST(HighContrastPaletteTest, EveryTextReadsAtSevenToOne) {
  for (const auto contrast : {DesktopContrast::High, DesktopContrast::HighInverse}) {
    SCOPED_TRACE(static_cast<int>(contrast));
    const QPalette palette = common::HighContrastPalette(contrast);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      const QColor window = palette.color(group, QPalette::Window);
      EXPECT_GE(common::ContrastRatio(palette.color(group, QPalette::WindowText), window), 7.0);
      EXPECT_GE(common::ContrastRatio(palette.color(group, QPalette::ButtonText),
                                      palette.color(group, QPalette::Button)),
                7.0);
      EXPECT_GE(common::ContrastRatio(palette.color(group, QPalette::Text),
                                      palette.color(group, QPalette::Base)),
                7.0);
    }
    EXPECT_GE(common::ContrastRatio(palette.color(QPalette::Active, QPalette::HighlightedText),
                                    palette.color(QPalette::Active, QPalette::Highlight)),
              7.0);
  }
}

}  // namespace
