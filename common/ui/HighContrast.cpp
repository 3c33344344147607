// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/HighContrast.h"

#include <QByteArray>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QtGlobal>

#include <cassert>
#include <optional>

#include "common/ui/workarounds/GnomeSettings.h"

namespace common {

namespace {

std::optional<DesktopContrast> FromThemeName(QByteArray name) {
  if (const qsizetype variant = name.indexOf(':'); variant >= 0) name.truncate(variant);
  if (name == "HighContrast") return DesktopContrast::High;
  if (name == "HighContrastInverse") return DesktopContrast::HighInverse;
  return std::nullopt;
}

// A palette of pure black and white, as a high-contrast desktop gives Qt:
// which way round it is. (A light theme's palette has off-white windows.)
std::optional<DesktopContrast> FromPalette(const QPalette &palette) {
  const QColor window = palette.color(QPalette::Active, QPalette::Window);
  const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
  if (window == QColor(Qt::white) && text == QColor(Qt::black)) return DesktopContrast::High;
  if (window == QColor(Qt::black) && text == QColor(Qt::white)) return DesktopContrast::HighInverse;
  return std::nullopt;
}

}  // namespace

DesktopContrast ReadDesktopContrast() {
  if (const auto theme = FromThemeName(qgetenv("GTK_THEME"))) return *theme;
  if (const auto palette = FromPalette(QGuiApplication::palette())) return *palette;
  if (!qgetenv("XDG_CURRENT_DESKTOP").split(':').contains("GNOME")) return DesktopContrast::Normal;
  if (const auto theme = gnome::String("org.gnome.desktop.interface", "gtk-theme"))
    if (const auto contrast = FromThemeName(*theme)) return *contrast;
  if (gnome::Boolean("org.gnome.desktop.a11y.interface", "high-contrast").value_or(false))
    return DesktopContrast::High;
  return DesktopContrast::Normal;
}

DesktopContrast AskedContrast() {
  static const DesktopContrast asked = ReadDesktopContrast();
  return asked;
}

QPalette HighContrastPalette(DesktopContrast contrast) {
  assert(contrast != DesktopContrast::Normal && "a palette for a high-contrast desktop");
  const bool inverse = contrast == DesktopContrast::HighInverse;
  const QColor background = inverse ? Qt::black : Qt::white;
  const QColor text = inverse ? Qt::white : Qt::black;
  // Disabled text: 8.0:1 on either background, and clearly not enabled text.
  const QColor disabled = inverse ? QColor(0xA0, 0xA0, 0xA0) : QColor(0x50, 0x50, 0x50);
  QPalette palette(text, background, text, text, text, text, background);
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::Button, background);
  palette.setColor(QPalette::AlternateBase, background);
  palette.setColor(QPalette::ToolTipBase, background);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, disabled);
  palette.setColor(QPalette::Highlight, text);
  palette.setColor(QPalette::HighlightedText, background);
  palette.setColor(QPalette::Link, text);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, disabled);
  palette.setColor(QPalette::Disabled, QPalette::Highlight, disabled);
  return palette;
}

}  // namespace common
