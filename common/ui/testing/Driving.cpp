// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/testing/Driving.h"

#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QDialog>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <utility>

#include "common/ui/HighContrast.h"
#include "common/ui/Look.h"

namespace common::testing {

// Finds controls by object name and sends them mouse and key events through QTest, and checks that
// the run has the theme and contrast its environment variables announce. The keyboard helpers wait
// for the window to be active before they ask the application for its focus widget or open menu,
// while the mouse helpers act at once. The wait compares against `window->window()`, so a child
// widget can be passed as well.
bool WaitUntilActive(QWidget *window) {
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window->window(); },
                         1000);
}

void Click(QWidget *window, const QString &button) {
  // Control has already recorded the failure when the button is missing, so a null result only
  // skips the click.
  if (auto *b = Control<QPushButton>(window, button)) QTest::mouseClick(b, Qt::LeftButton);
}

void ClickOption(QWidget *window, const QString &option) {
  auto *o = Control<QRadioButton>(window, option);
  if (!o) return;
  // Half the height from the left and top edges: (10, 10) in an option 20 pixels high, whatever
  // its width.
  QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(o->height() / 2, o->height() / 2));
}

void ChooseMenu(QWidget *window, Qt::Key menuKey, Qt::Key commandKey) {
  ASSERT_TRUE(WaitUntilActive(window));
  QTest::keyClick(window, menuKey, Qt::AltModifier);
  // The open menu is a popup widget of its own, so the command's key is sent to it and not to the
  // window.
  QWidget *popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr) << "the menu did not open";
  QTest::keyClick(popup, commandKey);
}

namespace {

// Falls back to the window when nothing has the focus, so the key is still delivered. A window
// that stays inactive fails the test, but the key is sent all the same.
QWidget *KeyTarget(QWidget *window) {
  EXPECT_TRUE(WaitUntilActive(window)) << window->objectName().toStdString();
  QWidget *focus = QApplication::focusWidget();
  return focus ? focus : window;
}

}  // namespace

void PressKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(KeyTarget(window), key, modifiers);
}

void TypeKeys(QWidget *window, const QString &text) { QTest::keyClicks(KeyTarget(window), text); }

QString FocusName(QWidget *window) {
  EXPECT_TRUE(WaitUntilActive(window)) << window->objectName().toStdString();
  QWidget *focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

// Enter on an option button that ignores it goes on to the dialog, which clicks its default
// button. An OK left unclicked therefore means the theme took the key.
bool ThemeTakesEnterOnOptions() {
  QDialog dialog;
  auto *option = new QRadioButton(QStringLiteral("option"), &dialog);
  auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
  // Both buttons start at the dialog's top left corner, so OK is moved down off the option.
  ok->move(0, 40);
  ok->setDefault(true);
  bool clicked = false;
  QObject::connect(ok, &QPushButton::clicked, [&clicked] { clicked = true; });
  dialog.show();
  option->setFocus();
  QTest::keyClick(option, Qt::Key_Return);
  return !clicked;
}

void ExpectThemeOfTheRun() {
  if (qgetenv("LATIN_EXPECT_GTK_THEME") != "1") return;
  EXPECT_TRUE(ThemeTakesEnterOnOptions()) << "the GTK platform theme is not in use";
  // Lightness runs from 0 to 255, so below 128 is the darker half.
  EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128)
      << "the dark theme is not in use";
}

void ExpectContrastOfTheRun(const QWidget *window) {
  const QByteArray expected = qgetenv("LATIN_EXPECT_HIGH_CONTRAST");
  const QColor background = window->palette().color(QPalette::Window);
  if (expected.isEmpty()) {
    EXPECT_EQ(common::CurrentContrast(), common::DesktopContrast::Normal);
    EXPECT_EQ(background, DesignGrey()) << "the window left the design's grey";
    return;
  }
  // Any other value must stop here, because the lines below treat everything but "light" as
  // inverse.
  ASSERT_TRUE(expected == "light" || expected == "inverse") << expected.constData();
  const QColor desktop = expected == "light" ? QColor(Qt::white) : QColor(Qt::black);
  EXPECT_EQ(common::CurrentContrast(), expected == "light" ? common::DesktopContrast::High
                                                         : common::DesktopContrast::HighInverse);
  EXPECT_EQ(background, desktop) << "the window kept the design's grey";
  const QMessageBox box;
  EXPECT_EQ(box.palette().color(QPalette::Window), desktop) << "a message box";
  // Stricter than the 4.5:1 that ExpectReadableText asks of ordinary text.
  EXPECT_GE(ContrastRatio(box.palette().color(QPalette::WindowText),
                          box.palette().color(QPalette::Window)),
            7.0)
      << "a message box's text";
}

int Pixels(const QWidget *window, int twips) { return TwipsToPixels(window, twips); }

}  // namespace common::testing
