// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a window asks of the program as a whole: a modal message box, and
// ending the program at once; and the program's icon.
//
// Both go through replaceable handlers so that tests can watch a message box
// or an end of the program without blocking or exiting. The real handlers
// show a QMessageBox and end the process.
#pragma once

#include <QString>
#include <functional>
#include <span>

#include "common/ui/IconImage.h"

class QWidget;

namespace common {

enum class MessageIcon { Exclamation, Question };

// Shows `text` with `icon` and a single OK button in a modal box titled with
// the program's name (QGuiApplication::applicationDisplayName()), centred on
// `owner`; returns when the user dismisses it.
void ShowMessageBox(QWidget *owner, const QString &text, MessageIcon icon);

// Ends the process at once with exit status 0: no further event runs, no
// window is asked whether it may close. Under a test handler the call
// returns, and the caller must do nothing more.
void EndProgram();

// What a program does before it makes its QApplication (the platform's own
// file, platform/ChoosePlatform*.cpp): on Linux, on a Wayland desktop that also runs an X server
// for X11 programs (XWayland), and where the user has not chosen a platform with QT_QPA_PLATFORM,
// the program runs through that X server, falling back to Wayland if it cannot connect. Qt's
// Wayland support cannot give every desktop what these windows need: the
// desktop's own title bars, a secondary window over the main one, bringing
// the window that is up to the front. On Windows, nothing.
void ChoosePlatform();

// What a program does before it builds its first window: names itself
// `name` (the title of its message boxes), ties itself to its desktop entry
// `appId`, makes `icon` the icon of every window, takes the design look
// (UseDesignLook), and has a screen reader told of a first window that
// became active before it could hear (AnnounceEarlyActivation).
void StartProgram(const QString &name, const QString &appId, std::span<const IconImage> icon);

using MessageBoxHandler = std::function<void(QWidget *owner, const QString &, MessageIcon)>;
using EndProgramHandler = std::function<void()>;

// Replace the handlers; an empty function restores the real one.
void SetMessageBoxHandler(MessageBoxHandler handler);
void SetEndProgramHandler(EndProgramHandler handler);

}  // namespace common
