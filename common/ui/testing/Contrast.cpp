// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/testing/Contrast.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <algorithm>

#include "common/ui/Look.h"

namespace common::testing {

namespace {

// Draws a window's widgets into images and works out contrast ratios from the pixels, so that what
// is judged is what the style really painted. The measuring functions walk the child widgets and
// return figures; the expecting ones hold those figures to a threshold and also fail when nothing
// was measured. Text figures take the commonest colour of a region as its background and the
// strongest contrast against it as the text's. ScopedPalette changes the palette of the whole
// application, so a measurement made during its lifetime sees that palette.
double Measure(const QImage &image, const QRect &region) {
  QHash<QRgb, int> counts;
  const QRect r = region.intersected(image.rect());
  // Alpha is forced to opaque in the key, so pixels that differ only in alpha count as one colour.
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000];
  // A region wholly outside the image gives 0, below every threshold used here, so it fails
  // instead of passing unseen.
  if (counts.isEmpty()) return 0;
  QRgb background = counts.constBegin().key();
  for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
    if (it.value() > counts.value(background)) background = it.key();
  // Smoothed glyph edges lie between text and background, so the maximum finds the core of the
  // strokes: with 900 white pixels, 20 grey and 80 black, white is the background and black gives
  // 21. A region of one colour stays at 1.
  double best = 1;
  for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
    best = std::max(best, ContrastRatio(QColor(background), QColor(it.key())));
  return best;
}

// The part of `w`'s own image that holds its text, leaving out frames,
// bevels and option indicators, which are not text.
QRect TextRegion(QWidget *w) {
  QStyle *style = w->style();
  if (auto *option = qobject_cast<QRadioButton *>(w)) {
    QStyleOptionButton opt;
    opt.initFrom(option);
    opt.text = option->text();
    return style->subElementRect(QStyle::SE_RadioButtonContents, &opt, option);
  }
  if (auto *button = qobject_cast<QPushButton *>(w)) {
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    // With a frame width of 2 the bevel is 3, so a button of 100 by 30 is measured over its inner
    // 94 by 24.
    const int bevel = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, button) + 1;
    return button->rect().adjusted(bevel, bevel, -bevel, -bevel);
  }
  if (auto *frame = qobject_cast<QGroupBox *>(w)) {
    QStyleOptionGroupBox opt;
    opt.initFrom(frame);
    opt.text = frame->title();
    // The style lays the title out in relation to the frame, so both parts are named although only
    // the label's rectangle is wanted.
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame);
  }
  if (qobject_cast<QLineEdit *>(w)) return w->rect().adjusted(3, 3, -3, -3);
  return w->rect();
}

// Widgets without text are left out because a blank region would measure 1 and fail. A text box
// counts by its content, not by its placeholder.
bool ShowsText(QWidget *w) {
  if (auto *label = qobject_cast<QLabel *>(w)) return !label->text().trimmed().isEmpty();
  if (auto *button = qobject_cast<QAbstractButton *>(w)) return !button->text().isEmpty();
  if (auto *frame = qobject_cast<QGroupBox *>(w)) return !frame->title().isEmpty();
  if (auto *box = qobject_cast<QLineEdit *>(w)) return !box->text().isEmpty();
  return false;
}

}  // namespace

std::vector<TextContrast> MeasureTextContrast(QWidget *window) {
  std::vector<TextContrast> measured;
  for (QWidget *w : window->findChildren<QWidget *>()) {
    // Menu titles are actions, not child widgets, so each is cut out of one image of the bar by
    // its action's rectangle.
    if (auto *bar = qobject_cast<QMenuBar *>(w)) {
      const QImage image = bar->grab().toImage();
      const qreal ratio = image.devicePixelRatio();
      for (QAction *menu : bar->actions()) {
        const QRect r = bar->actionGeometry(menu);
        measured.push_back({QStringLiteral("menuBar: ") + menu->text(), bar->isEnabled(),
                            Measure(image, QRect((r.topLeft() * ratio), r.size() * ratio))});
      }
      continue;
    }
    if (!w->isVisible() || !ShowsText(w)) continue;
    const QImage image = w->grab().toImage();
    // Widget geometry is in logical pixels and the grabbed image in device pixels: at a ratio of
    // 2, a region at (10, 5) of 40 by 20 becomes (20, 10) of 80 by 40.
    const qreal ratio = image.devicePixelRatio();
    const QRect r = TextRegion(w);
    measured.push_back({w->objectName(), w->isEnabled(),
                        Measure(image, QRect(r.topLeft() * ratio, r.size() * ratio))});
  }
  return measured;
}

void ExpectReadableText(QWidget *window) {
  const std::vector<TextContrast> measured = MeasureTextContrast(window);
  EXPECT_FALSE(measured.empty()) << window->objectName().toStdString();
  // EXPECT rather than ASSERT, so one run names every control that falls short.
  for (const TextContrast &m : measured)
    EXPECT_GE(m.ratio, m.enabled ? 4.5 : 3.0)
        << window->objectName().toStdString() << " " << m.control.toStdString()
        << (m.enabled ? " (enabled)" : " (disabled)");
}

// Each control that takes Tab is drawn with and without the focus, and the differing pixels are
// its indicator. The window must be active, since otherwise no control really has the focus and
// the two images match.
std::vector<FocusIndicator> MeasureFocusIndicators(QWidget *window) {
  std::vector<FocusIndicator> measured;
  QWidget *focused = window->focusWidget();
  // Many styles draw a focus mark only once the window is flagged as navigated by keyboard.
  window->setAttribute(Qt::WA_KeyboardFocusChange);
  for (QWidget *w : window->findChildren<QWidget *>()) {
    if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
    w->setFocus(Qt::TabFocusReason);
    // Both images get the same format without alpha, so the comparison sees colours only.
    const QImage with = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    w->clearFocus();
    const QImage without = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    FocusIndicator m{w->objectName(), 0, 0, 0};
    QRect changed;
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x) {
        const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
        if (a == b) continue;
        ++m.changed;
        changed |= QRect(x, y, 1, 1);
        if (ContrastRatio(QColor(a), QColor(b)) >= 3.0) ++m.strong;
      }
    // The outline, one pixel thick, of the box around all changed pixels, with the four corners
    // counted once: 100 by 20 gives 2 * 120 - 4 = 236. Where nothing changed, 1 stands in so that
    // the check fails instead of comparing 0 with 0.
    m.ring = changed.isEmpty() ? 1 : 2 * (changed.width() + changed.height()) - 4;
    measured.push_back(m);
  }
  if (focused) focused->setFocus(Qt::TabFocusReason);
  return measured;
}

void ExpectVisibleFocus(QWidget *window) {
  const std::vector<FocusIndicator> measured = MeasureFocusIndicators(window);
  EXPECT_FALSE(measured.empty()) << window->objectName().toStdString();
  // Nine tenths in whole numbers: a ring of 236 needs 213 strong pixels, as 2130 reaches 2124 and
  // 2120 does not.
  for (const FocusIndicator &m : measured)
    EXPECT_GE(m.strong * 10, m.ring * 9)
        << window->objectName().toStdString() << " " << m.control.toStdString() << ": " << m.strong
        << " of " << m.changed << " changed pixels at 3:1, around them " << m.ring;
}

void ExpectReadableMenus(QWidget *window) {
  auto *bar = window->findChild<QMenuBar *>();
  ASSERT_NE(bar, nullptr) << window->objectName().toStdString();
  for (QAction *title : bar->actions()) {
    QMenu *menu = title->menu();
    ASSERT_NE(menu, nullptr);
    // popup() returns at once, where exec() would wait for the user to choose.
    menu->popup(window->mapToGlobal(QPoint(0, 0)));
    for (QAction *item : menu->actions()) {
      // Highlighting can change both text and background, so every item is measured in both
      // states; a null active action clears the highlight.
      for (const bool highlighted : {true, false}) {
        menu->setActiveAction(highlighted ? item : nullptr);
        const QImage image = menu->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QRect r = menu->actionGeometry(item);
        EXPECT_GE(Measure(image, QRect(r.topLeft() * ratio, r.size() * ratio)), 4.5)
            << window->objectName().toStdString() << " " << item->text().toStdString()
            << (highlighted ? " (highlighted)" : "");
      }
    }
    menu->hide();
  }
}

std::vector<ControlEdge> MeasureControlEdges(QWidget *window) {
  std::vector<ControlEdge> measured;
  // The whole window is grabbed, not each control, so that the pixels are those seen against its
  // background.
  const QImage image = window->grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  const QColor background = window->palette().color(QPalette::Window);
  for (QWidget *w : window->findChildren<QWidget *>()) {
    if (!w->isVisible() || !(qobject_cast<QPushButton *>(w) || qobject_cast<QLineEdit *>(w)))
      continue;
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    // Each strip is 2 pixels deep and stops 4 short of the corners, which may be rounded. For a
    // control at (10, 20) of 80 by 24, the right strip starts at (88, 24) and is 2 by 16.
    const int band = 2, corner = 4;
    const struct {
      const char *side;
      QRect pixels;
    } sides[] = {
        {"top", QRect(r.left() + corner, r.top(), r.width() - 2 * corner, band)},
        {"bottom", QRect(r.left() + corner, r.bottom() - band + 1, r.width() - 2 * corner, band)},
        {"left", QRect(r.left(), r.top() + corner, band, r.height() - 2 * corner)},
        {"right", QRect(r.right() - band + 1, r.top() + corner, band, r.height() - 2 * corner)},
    };
    for (const auto &[side, pixels] : sides) {
      const QRect device =
          QRect(pixels.topLeft() * ratio, pixels.size() * ratio).intersected(image.rect());
      // The strongest pixel speaks for its side. A strip with no pixels in the image, as for a
      // control under 8 pixels wide, stays at 1 and fails the check.
      double best = 1;
      for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
          best = std::max(best, ContrastRatio(background, QColor(image.pixel(x, y))));
      measured.push_back({w->objectName(), side, best});
    }
  }
  return measured;
}

void ExpectVisibleEdges(QWidget *window) {
  const std::vector<ControlEdge> measured = MeasureControlEdges(window);
  EXPECT_FALSE(measured.empty()) << window->objectName().toStdString();
  for (const ControlEdge &m : measured)
    EXPECT_GE(m.ratio, 3.0) << window->objectName().toStdString() << " " << m.control.toStdString()
                            << ", " << m.side << " edge";
}

QPalette LightPalette() { return QApplication::style()->standardPalette(); }

QPalette DarkPalette() {
  // Qt derives the remaining roles from this one button colour.
  QPalette dark(QColor(0x35, 0x35, 0x35));
  for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    dark.setColor(role, QColor(0xF0, 0xF0, 0xF0));
  dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
  // A colour set without a group goes to all groups, so the disabled text must come after the loop
  // above or be overwritten by it.
  for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    dark.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
  dark.setColor(QPalette::Disabled, QPalette::Base, QColor(0x35, 0x35, 0x35));
  return dark;
}

QPalette PaletteNamed(const QString &name) {
  // Captured at the first call and kept, so that call must come before anything else replaces the
  // application's palette. Any name but "light" and "dark" gives this one.
  static const QPalette system = QApplication::palette();
  if (name == QStringLiteral("light")) return LightPalette();
  if (name == QStringLiteral("dark")) return DarkPalette();
  return system;
}

// The initialiser saves the palette in force before the body replaces it.
ScopedPalette::ScopedPalette(const QString &name) : original_(QApplication::palette()) {
  QApplication::setPalette(PaletteNamed(name));
}

// Nested scopes unwind correctly only in reverse order of construction, as each puts back what it
// found.
ScopedPalette::~ScopedPalette() { QApplication::setPalette(original_); }

}  // namespace common::testing
