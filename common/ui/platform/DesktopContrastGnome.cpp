// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include "common/ui/platform/DesktopContrast.h"
#include "common/ui/workarounds/GnomeSettings.h"

namespace common::platform {

namespace {

// Two GNOME settings decide the answer, the GTK theme's name first and the accessibility switch
// after it, and a change to either calls the same callback. Off GNOME, nothing is read or watched.
constexpr const char *kInterface = "org.gnome.desktop.interface";
constexpr const char *kAccessibility = "org.gnome.desktop.a11y.interface";

// The variable is a colon-separated list and a whole entry must match: "ubuntu:GNOME" counts,
// "GNOME-Classic" alone does not.
bool OnGnome() { return qgetenv("XDG_CURRENT_DESKTOP").split(':').contains("GNOME"); }

}  // namespace

std::optional<DesktopContrast> SettingsContrast() {
  if (!OnGnome()) return std::nullopt;
  if (const auto theme = gnome::String(kInterface, "gtk-theme"))
    if (const auto contrast = ContrastOfThemeName(*theme)) return contrast;
  // Reached when the theme name settles nothing; a switch that cannot be read counts as off.
  if (gnome::Boolean(kAccessibility, "high-contrast").value_or(false)) return DesktopContrast::High;
  return std::nullopt;
}

void WatchSettingsContrast(void (*changed)()) {
  if (!OnGnome()) return;
  gnome::Watch(kInterface, "gtk-theme", changed);
  gnome::Watch(kAccessibility, "high-contrast", changed);
}

}  // namespace common::platform
