// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A line of a window that only a screen reader shows: each notice put on it
// is read out as it appears, without moving the keyboard focus. It is never
// drawn and takes no input.
//
// It stands as a status bar holding one notification, which Orca reads out
// whole, without a role name, each time the notification appears. (Qt 6.4
// sends the changes of a control's name or description to the screen reader
// without their new text, so the focused control cannot carry a notice.)
//
// Would be replaced by: QAccessibleAnnouncementEvent, which Qt 6.8 brings
// (Debian 13) and which has the screen reader say a text without a control
// to carry it. Until Orca has been heard reading it there, the notice line
// stands on every version.
#pragma once

#include <QWidget>

class QString;

namespace common {

class SpokenNotice : public QWidget {
  Q_OBJECT

 public:
  // A notice line of `window`, placed at its top left corner, with no size.
  explicit SpokenNotice(QWidget *window);

  // Has a screen reader read `text` now; the same text again is read again.
  void Say(const QString &text);

 private:
  QWidget *notice_;
};

}  // namespace common
