// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/Look.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPalette>
#include <QRadioButton>
#include <QStringList>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/ui/DesignStyle.h"
#include "common/ui/HighContrast.h"

namespace common {

namespace {

constexpr long long kTwipsPerInch = 1440;

// The contrast that enabled and disabled text must reach on its background.
constexpr double kEnabledContrast = 4.5, kDisabledContrast = 3.0;

// Disabled text where the theme's is unreadable: 3.8:1 on the grey, clearly
// lighter than the enabled black.
constexpr QRgb kDisabledGrey = 0x595959;

// The selection, the highlighted menu item and the text box's focus ring:
// navy, 8.8:1 on the grey and 16:1 on white, with white text on it.
constexpr QRgb kHighlight = 0x000080;

double Luminance(const QColor &c) {
  const auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// `text` if it reaches `minimum` on `background`, otherwise `fallback`.
QColor Readable(const QColor &text, const QColor &background, double minimum,
                const QColor &fallback) {
  return ContrastRatio(text, background) >= minimum ? text : fallback;
}

}  // namespace

int TwipsToPixels(const QWidget *widget, int twips) {
  // Rounded half away from zero, in whole numbers: integer division cuts
  // towards zero.
  const long long scaled = static_cast<long long>(twips) * widget->logicalDpiX();
  return static_cast<int>((scaled + (scaled < 0 ? -kTwipsPerInch : kTwipsPerInch) / 2) /
                          kTwipsPerInch);
}

void Place(QWidget *widget, const QString &controlName, int left, int top, int width, int height) {
  if (qobject_cast<QRadioButton *>(widget) && height < kOptionTwips) {
    top -= (kOptionTwips - height) / 2;
    height = kOptionTwips;
  }
  widget->setObjectName(controlName);
  widget->setGeometry(TwipsToPixels(widget, left), TwipsToPixels(widget, top),
                      TwipsToPixels(widget, width), TwipsToPixels(widget, height));
}

QFont DesignFont() {
  // Naming only a family that is installed spares the font matcher its
  // search for substitutes of a missing one, a noticeable part of start-up;
  // one look at the installed families (hasFamily would resolve each name
  // as an alias first) answers for both.
  static const QFont font = [] {
    const QString design = QStringLiteral("MS Sans Serif");
    const QString fallback = QStringLiteral("Liberation Sans");
    const QStringList installed = QFontDatabase::families();
    QFont f;
    if (installed.contains(design))
      f.setFamily(design);
    else if (installed.contains(fallback))
      f.setFamily(fallback);
    else
      f.setFamilies({design, fallback});
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
  }();
  return font;
}

namespace {

// `desktop`, unless it comes out monospaced, and then the design font's
// family in its size and weight. Where no desktop names a font, Qt asks for
// "Sans Serif", and fontconfig, with no sans font of the usual ones
// installed (only the package's Liberation fonts, say), may give Liberation
// Mono for it.
QFont Proportional(const QFont &desktop) {
  if (!QFontInfo(desktop).fixedPitch()) return desktop;
  QFont sans = desktop;
  sans.setFamilies(DesignFont().families());
  return sans;
}

}  // namespace

void UseDesignLook() {
  QApplication::setStyle(DesignStyle::Instance());
  static constexpr const char *kKeep[] = {"QMenu", "QMenuBar", "QMessageBox"};
  std::vector<QFont> kept;
  for (const char *className : kKeep) kept.push_back(Proportional(QApplication::font(className)));
  const QFont tooltips = Proportional(QToolTip::font());
  QApplication::setFont(DesignFont());
  for (size_t i = 0; i < kept.size(); ++i) QApplication::setFont(kept[i], kKeep[i]);
  QToolTip::setFont(tooltips);
  FollowDesktopContrast();
}

QPalette WindowPalette(const QPalette &base) {
  const DesktopContrast shown = CurrentContrast();
  return shown == DesktopContrast::Normal ? DesignPalette(base) : HighContrastPalette(shown);
}

QColor DesignGrey() { return QColor(0xC0, 0xC0, 0xC0); }

double ContrastRatio(const QColor &a, const QColor &b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette MenuPalette(const QPalette &base) {
  QPalette palette = base;
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    if (ContrastRatio(base.color(group, QPalette::HighlightedText),
                      base.color(group, QPalette::Highlight)) >= kEnabledContrast)
      continue;
    palette.setColor(group, QPalette::Highlight, QColor(kHighlight));
    palette.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  return palette;
}

QPalette DesignPalette(const QPalette &base) {
  QPalette palette = base;
  const QColor grey = DesignGrey();
  const QPalette bevels(grey);
  // A theme whose text is unreadable on the grey is a dark one; its dark
  // text box and option indicators would sit oddly in the grey window, so
  // they take the design's white with black text too.
  const bool darkTheme =
      ContrastRatio(base.color(QPalette::Active, QPalette::WindowText), grey) < kEnabledContrast;
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = group == QPalette::Disabled;
    const double minimum = disabled ? kDisabledContrast : kEnabledContrast;
    const QColor fallback = disabled ? QColor(kDisabledGrey) : QColor(Qt::black);
    palette.setColor(group, QPalette::Window, grey);
    palette.setColor(group, QPalette::Button, grey);
    palette.setColor(group, QPalette::Highlight, QColor(kHighlight));
    palette.setColor(group, QPalette::HighlightedText, Qt::white);
    for (const auto role :
         {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
      palette.setColor(group, role, bevels.color(group, role));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText})
      palette.setColor(group, role, Readable(base.color(group, role), grey, minimum, fallback));
    // Disabled text of this role is also drawn on the window's colour (a
    // disabled menu bar's titles, in some styles).
    const QColor text = base.color(group, QPalette::Text);
    if (darkTheme || ContrastRatio(text, base.color(group, QPalette::Base)) < minimum ||
        (disabled && ContrastRatio(text, grey) < minimum)) {
      palette.setColor(group, QPalette::Base, disabled ? grey : QColor(Qt::white));
      palette.setColor(group, QPalette::Text, fallback);
    }
  }
  return palette;
}

}  // namespace common
