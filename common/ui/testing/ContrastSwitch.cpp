// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/testing/ContrastSwitch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QSaveFile>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QtGlobal>

#include "common/ui/Form.h"
#include "common/ui/HighContrast.h"
#include "common/ui/Look.h"
#include "common/ui/testing/Contrast.h"

namespace common::testing {

namespace {

enum class Way { QtPalette, GnomeSwitch, GnomeTheme };

struct ContrastChange {
  const char *name;
  Way way;
  DesktopContrast contrast;
};

const ContrastChange kChanges[] = {
    {"a black-on-white Qt palette", Way::QtPalette, DesktopContrast::High},
    {"a white-on-black Qt palette", Way::QtPalette, DesktopContrast::HighInverse},
    {"GNOME's high-contrast switch", Way::GnomeSwitch, DesktopContrast::High},
    {"GNOME's HighContrastInverse theme", Way::GnomeTheme, DesktopContrast::HighInverse},
};

QByteArray GnomeKeyfile() { return qgetenv("LATIN_GNOME_SETTINGS"); }

bool WriteGnomeSettings(const char *settings) {
  QSaveFile keyfile(QString::fromLocal8Bit(GnomeKeyfile()));
  return keyfile.open(QIODevice::WriteOnly) && keyfile.write(settings) >= 0 && keyfile.commit();
}

// Asks for `contrast` the way `way` does, or for none where it is Normal.
void Ask(Way way, DesktopContrast contrast, const QPalette &desktop) {
  const bool on = contrast != DesktopContrast::Normal;
  switch (way) {
    case Way::QtPalette: {
      QPalette palette = desktop;
      if (on) {
        const bool inverse = contrast == DesktopContrast::HighInverse;
        palette.setColor(QPalette::Window, inverse ? Qt::black : Qt::white);
        palette.setColor(QPalette::WindowText, inverse ? Qt::white : Qt::black);
      }
      QApplication::setPalette(palette);
      return;
    }
    case Way::GnomeSwitch:
      ASSERT_TRUE(
          WriteGnomeSettings(on ? "[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n"
                                : "[org/gnome/desktop/a11y/interface]\nhigh-contrast=false\n"))
          << GnomeKeyfile().constData();
      return;
    case Way::GnomeTheme:
      ASSERT_TRUE(
          WriteGnomeSettings(on ? "[org/gnome/desktop/interface]\ngtk-theme='HighContrastInverse'\n"
                                : "[org/gnome/desktop/interface]\ngtk-theme='Adwaita'\n"))
          << GnomeKeyfile().constData();
      return;
  }
}

QColor Background(DesktopContrast contrast) {
  switch (contrast) {
    case DesktopContrast::Normal:
      return DesignGrey();
    case DesktopContrast::High:
      return Qt::white;
    case DesktopContrast::HighInverse:
      return Qt::black;
  }
  return {};
}

// The share of a rendered window's pixels that are `colour`.
double ShareOf(QWidget *window, const QColor &colour) {
  const QImage image = window->grab().toImage();
  qsizetype same = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) same += image.pixelColor(x, y) == colour;
  return static_cast<double>(same) / static_cast<double>(image.width() * image.height());
}

void ExpectShown(DesktopContrast contrast, const QPalette &desktop) {
  EXPECT_EQ(CurrentContrast(), contrast);
  const QColor background = Background(contrast);
  const bool high = contrast != DesktopContrast::Normal;
  for (QWidget *top : QApplication::topLevelWidgets()) {
    if (!dynamic_cast<FormBase *>(top)) continue;
    SCOPED_TRACE(top->objectName().toStdString() + (top->isVisible() ? ", up" : ", hidden"));
    EXPECT_EQ(top->palette().color(QPalette::Window), background);
    for (const QMenu *menu : top->findChildren<QMenu *>())
      EXPECT_EQ(menu->palette().color(QPalette::Window),
                high ? background : desktop.color(QPalette::Window))
          << menu->objectName().toStdString();
    if (!top->isVisible()) continue;
    // Most of what is drawn is the window's background.
    EXPECT_GT(ShareOf(top, background), 0.5);
    if (high && top == QApplication::activeWindow()) ExpectVisibleEdges(top);
  }
  const QMessageBox box;
  EXPECT_EQ(box.palette().color(QPalette::Window),
            high ? background : desktop.color(QPalette::Window))
      << "a message box";
}

}  // namespace

void ExpectFollowsContrastChanges() {
  ASSERT_EQ(CurrentContrast(), DesktopContrast::Normal) << "the run asks for high contrast";
  const QPalette desktop = QApplication::palette();
  for (const ContrastChange &change : kChanges) {
    SCOPED_TRACE(change.name);
    if (change.way != Way::QtPalette && GnomeKeyfile().isEmpty()) continue;
    for (const DesktopContrast asked : {change.contrast, DesktopContrast::Normal}) {
      SCOPED_TRACE(asked == DesktopContrast::Normal ? "and off again" : "turned on");
      Ask(change.way, asked, desktop);
      EXPECT_TRUE(QTest::qWaitFor([&] { return CurrentContrast() == asked; }, 1000))
          << "not followed within a second";
      QApplication::processEvents();
      ExpectShown(asked, desktop);
    }
  }
}

}  // namespace common::testing
