// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window's notices for a screen reader: each text said is read out at
// once, whole, without moving the keyboard focus. Nothing is drawn and
// nothing takes input.
//
// The notices stand on a status bar of the window's own, with no size,
// holding one notification, which Orca reads out whole, without a role
// name, each time the notification appears. (Qt 6.4 has no announcements,
// and sends the changes of a control's name or description to the screen
// reader without their new text, so the focused control cannot carry a
// notice either.)
//
// Would be replaced by: QAccessibleAnnouncementEvent (Qt 6.8). Tried on
// Debian 13 (Qt 6.8, Orca 48), it has the prompt read after Space twice,
// since Qt 6.8 also sends the option's new description with its text,
// which Orca reads as well; this status line is read once there, as on
// Debian 12, and so stands on both.
#pragma once

#include <QWidget>

class QString;

namespace common {

class SpokenNotice : public QWidget {
  Q_OBJECT

 public:
  // The notices of `window`, a child of it with no size at its top left
  // corner.
  explicit SpokenNotice(QWidget *window);

  // Has a screen reader read `text` now; the same text again is read again.
  void Say(const QString &text);
};

}  // namespace common
