// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the desktop's high contrast on and off under a running program, the
// ways a desktop does it, and checks that every window follows.
//
// A Qt palette of pure black and white (as a high-contrast Qt theme gives)
// is set here in every run. GNOME's switch and its GTK theme are changed in
// the GSettings keyfile that LATIN_GNOME_SETTINGS names, in the runs that
// read GNOME's settings from there (XDG_CURRENT_DESKTOP=GNOME,
// GSETTINGS_BACKEND=keyfile); the program sees that change only through
// the file, as it sees one that the desktop's settings make.
#pragma once

namespace common::testing {

// With every window of the program built (some up, some hidden): each way
// of asking in turn turns high contrast on and then off again, and after
// each change, within a second, every window up or hidden, its menus, and
// a message box opened then, take the colours asked for: black on white or
// white on black, every push button's and text box's edge in the active
// window at 3:1, and the design's grey again afterwards.
void ExpectFollowsContrastChanges();

}  // namespace common::testing
