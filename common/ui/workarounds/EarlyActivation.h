// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window that became active before the screen reader could hear it is
// announced once the screen reader can.
//
// Qt's AT-SPI bridge reaches the accessibility bus some time after the
// program starts (its address comes by a D-Bus call that is answered
// later). A main window that becomes active before then is never
// announced: its activation and its focus were told to no one, and Orca
// says nothing of the program until the focus next moves. On two busy
// cores that was one start in three. Here, if the program's first
// activation came while the bridge was not yet up, the window that is
// active once it is up, and its focused control, are announced as an
// activation would have announced them. Where the platform tells screen
// readers of activations itself (Windows), nothing is done.
//
// Would be replaced by: a bridge that announces the active window once it
// is connected, or a public signal when accessibility becomes active
// (QAccessible::isActive() can only be asked; the activation observer is
// internal). Qt 6.4's AT-SPI bridge has neither.
#pragma once

namespace common {

// Call once, before the program's first window is shown. The watch ends
// at the first activation that the bridge heard, at the announcement, or
// ten seconds after an activation with no bridge (none ever came up).
void AnnounceEarlyActivation();

}  // namespace common
