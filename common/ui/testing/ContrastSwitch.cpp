// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/testing/ContrastSwitch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPoint>
#include <QPointF>
#include <QPushButton>
#include <QRect>
#include <QRegion>
#include <QSaveFile>
#include <QSizeF>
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

// A way of asking for high contrast: a Qt palette of pure black and white
// where `gnomeOn` is null, otherwise GNOME's settings as their keyfile holds
// them with the request on and off.
struct ContrastChange {
  const char *name;
  // The state CurrentContrast() must report while the request is on. On the palette route it also
  // chooses which colours Ask writes.
  DesktopContrast contrast;
  // Set both or neither: Ask tests only `gnomeOn` and then writes whichever of the two the request
  // needs.
  const char *gnomeOn = nullptr, *gnomeOff = nullptr;
};

// Every entry is turned on and off again before the next one starts, so each begins from normal
// contrast.
const ContrastChange kChanges[] = {
    {"a black-on-white Qt palette", DesktopContrast::High},
    {"a white-on-black Qt palette", DesktopContrast::HighInverse},
    {"GNOME's high-contrast switch", DesktopContrast::High,
     "[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n",
     "[org/gnome/desktop/a11y/interface]\nhigh-contrast=false\n"},
    {"GNOME's HighContrastInverse theme", DesktopContrast::HighInverse,
     "[org/gnome/desktop/interface]\ngtk-theme='HighContrastInverse'\n",
     "[org/gnome/desktop/interface]\ngtk-theme='Adwaita'\n"},
};

// Empty when the variable is unset, which makes ExpectFollowsContrastChanges skip the GNOME
// entries.
QByteArray GnomeKeyfile() { return qgetenv("LATIN_GNOME_SETTINGS"); }

// Asks for high contrast the way `change` does (`on`), or for none.
void Ask(const ContrastChange &change, bool on, const QPalette &desktop) {
  if (change.gnomeOn) {
    // QSaveFile writes to a temporary file and puts it in place on commit, so a program watching
    // the keyfile finds the old settings or the new ones, not a half-written file. The whole
    // content is replaced, not just the one key.
    QSaveFile keyfile(QString::fromLocal8Bit(GnomeKeyfile()));
    // A failure here leaves Ask only. The caller goes on to wait for the change and reports that
    // too.
    ASSERT_TRUE(keyfile.open(QIODevice::WriteOnly) &&
                keyfile.write(on ? change.gnomeOn : change.gnomeOff) >= 0 && keyfile.commit())
        << GnomeKeyfile().constData();
    return;
  }
  // Starting from the saved desktop palette, not the current one, makes a request for none restore
  // exactly what was there before.
  QPalette palette = desktop;
  if (on) {
    const bool inverse = change.contrast == DesktopContrast::HighInverse;
    palette.setColor(QPalette::Window, inverse ? Qt::black : Qt::white);
    palette.setColor(QPalette::WindowText, inverse ? Qt::white : Qt::black);
  }
  QApplication::setPalette(palette);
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
  // Reached only by a value outside the enumeration. The invalid colour matches no real
  // background.
  return {};
}

// The share of a rendered window's own surface that is `colour`: its
// pixels outside the push buttons, text boxes and menu bar, whose faces some
// styles draw in a theme's colours, not the palette's.
double ShareOf(QWidget *window, const QColor &colour) {
  // The grabbed image is in device pixels while widget geometry is in logical ones, so the
  // rectangles below are scaled by this ratio.
  const QImage image = window->grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  QRegion faces;
  for (QWidget *w : window->findChildren<QWidget *>()) {
    if (!w->isVisible() || !(qobject_cast<QPushButton *>(w) || qobject_cast<QLineEdit *>(w) ||
                             qobject_cast<QMenuBar *>(w)))
      continue;
    // A control may sit inside a frame, so its position is mapped to the window rather than taken
    // from its parent.
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    // At a ratio of 2, a button at (10, 20) of 80 by 30 leaves out the 160 by 60 pixels from (20,
    // 40).
    faces += QRect((QPointF(r.topLeft()) * ratio).toPoint(), (QSizeF(r.size()) * ratio).toSize());
  }
  qsizetype same = 0, surface = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (faces.contains(QPoint(x, y))) continue;
      ++surface;
      // Only exact matches count, so the blended pixels at the edges of letters are surface but
      // not background.
      same += image.pixelColor(x, y) == colour;
    }
  // With no surface left the share is 0, which fails the check for more than half instead of
  // dividing by zero.
  return surface ? static_cast<double>(same) / static_cast<double>(surface) : 0;
}

// Hidden windows are judged by their palettes alone, since only visible ones are rendered. The
// edges are measured only in the active window, and only under high contrast.
void ExpectShown(DesktopContrast contrast, const QPalette &desktop) {
  EXPECT_EQ(CurrentContrast(), contrast);
  const QColor background = Background(contrast);
  const bool high = contrast != DesktopContrast::Normal;
  for (QWidget *top : QApplication::topLevelWidgets()) {
    if (!dynamic_cast<FormBase *>(top)) continue;
    SCOPED_TRACE(top->objectName().toStdString() + (top->isVisible() ? ", up" : ", hidden"));
    EXPECT_EQ(top->palette().color(QPalette::Window), background);
    // Without high contrast a menu keeps the desktop's colour, not the design's grey that its
    // window has.
    for (const QMenu *menu : top->findChildren<QMenu *>())
      EXPECT_EQ(menu->palette().color(QPalette::Window),
                high ? background : desktop.color(QPalette::Window))
          << menu->objectName().toStdString();
    if (!top->isVisible()) continue;
    // Most of what is drawn is the window's background.
    EXPECT_GT(ShareOf(top, background), 0.5);
    if (high && top == QApplication::activeWindow()) ExpectVisibleEdges(top);
  }
  // Built only now, after the change, so it shows what a new message box gets. It is never shown;
  // its palette is enough.
  const QMessageBox box;
  EXPECT_EQ(box.palette().color(QPalette::Window),
            high ? background : desktop.color(QPalette::Window))
      << "a message box";
}

}  // namespace

void ExpectFollowsContrastChanges() {
  ASSERT_EQ(CurrentContrast(), DesktopContrast::Normal) << "the run asks for high contrast";
  // Saved before the first change: it is both what turning off restores and what menus and message
  // boxes are compared with.
  const QPalette desktop = QApplication::palette();
  for (const ContrastChange &change : kChanges) {
    SCOPED_TRACE(change.name);
    if (change.gnomeOn && GnomeKeyfile().isEmpty()) continue;
    for (const DesktopContrast asked : {change.contrast, DesktopContrast::Normal}) {
      SCOPED_TRACE(asked == DesktopContrast::Normal ? "and off again" : "turned on");
      Ask(change, asked != DesktopContrast::Normal, desktop);
      // The wait runs the event loop, which lets the program notice the change, and ends as soon
      // as the state matches. A timeout does not stop the loop, so the request is still turned off
      // again.
      EXPECT_TRUE(QTest::qWaitFor([&] { return CurrentContrast() == asked; }, 1000))
          << "not followed within a second";
      // The wait can end with events still queued, so they are handled before the windows are
      // examined.
      QApplication::processEvents();
      ExpectShown(asked, desktop);
    }
  }
}

}  // namespace common::testing
