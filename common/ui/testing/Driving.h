// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives a window the way a user does, for the window tests: clicks on
// buttons and option buttons, menu commands by their access keys.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

class QEvent;

namespace common::testing {

// The control of `window` named `name`; a missing one fails the test.
template <typename T>
T *Control(const QWidget *window, const QString &name) {
  T *control = window->findChild<T *>(name);
  EXPECT_NE(control, nullptr) << name.toStdString();
  return control;
}

// Waits until `window` is the application's active window, as the window
// system reports it; false when it does not become active within a second.
// (QTest::qWaitForWindowActive counts a window as active while a window
// transient for it is, and so returns too early for the main window.)
[[nodiscard]] bool WaitUntilActive(QWidget *window);

// Clicks the push button `button` of `window` with the mouse.
void Click(QWidget *window, const QString &button);

// Clicks the option button `option` of `window` on its indicator, which is
// inside the clickable area however wide the button is.
void ClickOption(QWidget *window, const QString &option);

// Chooses a menu command with its access keys: Alt and the menu's key, then
// the command's key in the open menu. Waits for `window` to be active first,
// since access keys reach only the active window.
void ChooseMenu(QWidget *window, Qt::Key menuKey, Qt::Key commandKey);

// Presses `key` with `modifiers`, or types `text`, into whatever has the
// keyboard focus now, as a user at the keyboard does. `window` must be the
// active window, which these wait for first.
void PressKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void TypeKeys(QWidget *window, const QString &text);

// The objectName of the widget with the keyboard focus once `window` is
// active, or "" when none has it.
QString FocusName(QWidget *window);

// Whether the platform theme makes Enter press a focused option button, so
// that a plain dialog never sees it (GTK's theme does, Qt's own does not).
// Tried on a throwaway dialog of plain Qt widgets.
bool ThemeTakesEnterOnOptions();

// Fails the test unless the platform theme is the one the run expects:
// with LATIN_EXPECT_GTK_THEME=1 in the environment, one that takes Enter on
// option buttons and gives the application a dark palette.
void ExpectThemeOfTheRun();

// Fails the test unless `window` and message boxes have the colours the run
// expects: with LATIN_EXPECT_HIGH_CONTRAST=light (or inverse) in the
// environment, the desktop's high-contrast white (black) background;
// otherwise the design's grey in the window.
void ExpectContrastOfTheRun(const QWidget *window);

// Pixels for a length in twips at `window`'s logical DPI.
int Pixels(const QWidget *window, int twips);

}  // namespace common::testing
