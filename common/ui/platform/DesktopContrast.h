// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the desktop itself keeps its high-contrast setting, read and
// watched for HighContrast.cpp. The one file each platform gives:
//   DesktopContrastGnome.cpp (Linux): on GNOME (XDG_CURRENT_DESKTOP names
//     it), the GTK theme of its interface settings and its accessibility
//     switch, through GnomeSettings; elsewhere nothing;
//   DesktopContrastWindows.cpp: Windows' high-contrast setting
//     (SPI_GETHIGHCONTRAST), light or dark by the window colour it sets.
// Would be replaced by: QStyleHints::accessibility() (Qt 6.10), which gives
// the desktop's contrast preference on every platform and tells of its
// changes; Debian's Qt (6.4 and 6.8) has none.
#pragma once

#include <optional>

#include "common/ui/HighContrast.h"

namespace common::platform {

// What the desktop's own setting asks for, where it asks for high contrast.
std::optional<DesktopContrast> SettingsContrast();

// Calls `changed` each time that setting may have changed, for the rest of
// the run, from the event loop. Called once.
void WatchSettingsContrast(void (*changed)());

}  // namespace common::platform
