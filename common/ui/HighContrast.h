// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the desktop asks for high contrast, and the colours the windows
// take then.
//
// The programs keep their designed grey under every other desktop theme;
// under a high-contrast one they take the desktop's high-contrast colours.
// Qt 6.4's GTK platform theme gives the same palette under GNOME's
// high-contrast themes as under its default one, so the desktop's request
// is read from where the desktop states it, not from the palette.
#pragma once

class QPalette;

namespace common {

enum class DesktopContrast {
  Normal,
  High,         // dark text on a light background
  HighInverse,  // light text on a dark background
};

// What the desktop asks for now: the GTK theme named in GTK_THEME
// (HighContrast or HighContrastInverse, with or without a ":variant"); an
// application palette of pure black and white, as a high-contrast Qt theme
// gives (High for black text on white, HighInverse the other way round); on
// GNOME (XDG_CURRENT_DESKTOP names it), also its accessibility switch for
// high contrast and the GTK theme of its interface settings, where their
// schemas are installed. Normal wherever none of these asks.
DesktopContrast ReadDesktopContrast();

// What the desktop asked for when the program first asked: the windows keep
// one look for the whole run.
DesktopContrast AskedContrast();

// The colours of a high-contrast desktop: black on white (High) or white on
// black (HighInverse) for windows, buttons and text boxes alike, a
// selection in the text colour with the background colour on it, and
// disabled text that still reads at 4.5:1. `contrast` is not Normal.
QPalette HighContrastPalette(DesktopContrast contrast);

}  // namespace common
