// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the desktop asks for high contrast, and the colours the windows
// take then.
//
// The programs keep their designed grey under every other desktop theme;
// under a high-contrast one they take the desktop's high-contrast colours,
// and they follow the desktop when it turns high contrast on or off while
// they run. Qt 6.4's GTK platform theme gives the same palette under
// GNOME's high-contrast themes as under its default one, so the desktop's
// request is read from where the desktop states it, not only from the
// palette.
#pragma once

#include <QByteArray>
#include <optional>

class QPalette;

namespace common {

enum class DesktopContrast {
  Normal,
  High,         // dark text on a light background
  HighInverse,  // light text on a dark background
};

// What a GTK theme's name asks for: HighContrast or HighContrastInverse,
// with or without a ":variant"; nothing for any other name.
std::optional<DesktopContrast> ContrastOfThemeName(QByteArray name);

// What the desktop asks for now: the GTK theme named in GTK_THEME
// (ContrastOfThemeName); an application palette of pure black and white,
// as a high-contrast Qt theme gives (High for black text on white,
// HighInverse the other way round); the desktop's own setting
// (platform/DesktopContrast.h: on GNOME, its accessibility switch for high
// contrast and the GTK theme of its interface settings, where their schemas
// are installed; on Windows, its high-contrast setting). Normal wherever
// none of these asks.
DesktopContrast ReadDesktopContrast();

// From now on, follows what the desktop asks for (ReadDesktopContrast) as
// the event loop runs: the desktop's own setting as it changes, and the
// application palette as the platform theme or the program sets it. Where
// the desktop asks for high contrast and the application palette is not
// already a high-contrast one, HighContrastPalette becomes the application
// palette, so that message boxes and menus take it too; it gives way to the
// platform theme's palette when the request ends. After each change every
// top-level window gets an ApplicationPaletteChange event, so that a window
// with palettes of its own takes them anew. Called once, before any window
// is built; later calls do nothing.
void FollowDesktopContrast();

// What the windows show now: what the desktop asked for at the last change
// followed (Normal before FollowDesktopContrast).
DesktopContrast CurrentContrast();

// The colours of a high-contrast desktop: black on white (High) or white on
// black (HighInverse) for windows, buttons and text boxes alike, a
// selection in the text colour with the background colour on it, and
// disabled text that still reads at 4.5:1. `contrast` is not Normal.
QPalette HighContrastPalette(DesktopContrast contrast);

}  // namespace common
