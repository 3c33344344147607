// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys the program's windows take before the focused control does,
// and whether the user is working by keyboard.
//   Enter: presses the focused push button, and anywhere else in the window
//   clicks the window's default button, the one made so with setDefault
//   (some platform themes, GTK's among them, would have it press the
//   focused option button instead).
//   Tab and Shift+Tab: into an option group at its selected option, and out
//   of the group past its other options, as the platform convention has it.
//   The arrow keys, in an option group: Up and Left to the option before the
//   focused one, Down and Right to the one after it (round from the last to
//   the first), which they select; the desktop style's own choice goes by
//   the options' positions, which are not quite in a grid.
// Only the program's windows (FormBase) are served; message boxes keep
// their own keys.
#pragma once

namespace common {

// Has every window of the program take these keys from now on. Idempotent.
void InstallWindowKeys();

// Whether the user's last input was a key (rather than a mouse button).
bool LastInputWasKey();

}  // namespace common
