// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/HighContrast.h"

#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QWidget>
#include <QtGlobal>

#include <cassert>
#include <optional>
#include <utility>

#include "common/ui/platform/DesktopContrast.h"

namespace common {

std::optional<DesktopContrast> ContrastOfThemeName(QByteArray name) {
  if (const qsizetype variant = name.indexOf(':'); variant >= 0) name.truncate(variant);
  if (name == "HighContrast") return DesktopContrast::High;
  if (name == "HighContrastInverse") return DesktopContrast::HighInverse;
  return std::nullopt;
}

namespace {

// A palette of pure black and white, as a high-contrast desktop gives Qt:
// which way round it is. (A light theme's palette has off-white windows.)
std::optional<DesktopContrast> FromPalette(const QPalette &palette) {
  const QColor window = palette.color(QPalette::Active, QPalette::Window);
  const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
  if (window == QColor(Qt::white) && text == QColor(Qt::black)) return DesktopContrast::High;
  if (window == QColor(Qt::black) && text == QColor(Qt::white)) return DesktopContrast::HighInverse;
  return std::nullopt;
}

// What the desktop asks for, with the application palette counted only
// where it is the desktop's (`palette` set).
DesktopContrast Read(const QPalette *palette) {
  if (const auto theme = ContrastOfThemeName(qgetenv("GTK_THEME"))) return *theme;
  if (palette)
    if (const auto asked = FromPalette(*palette)) return *asked;
  return platform::SettingsContrast().value_or(DesktopContrast::Normal);
}

// The contrast the windows show, and whether the application palette is
// the high-contrast one set here rather than the desktop's.
struct Followed {
  DesktopContrast contrast = DesktopContrast::Normal;
  bool paletteIsOurs = false;
  bool applying = false;  // while the palette set here spreads
};

Followed &State() {
  static Followed followed;
  return followed;
}

void SetApplicationPalette(const QPalette &palette) {
  Followed &followed = State();
  followed.applying = true;
  QApplication::setPalette(palette);
  followed.applying = false;
}

void Follow() {
  Followed &followed = State();
  if (followed.applying) return;
  const DesktopContrast before = followed.contrast;
  const QPalette palette = QApplication::palette();
  const QPalette *desktop = followed.paletteIsOurs ? nullptr : &palette;
  followed.contrast = Read(desktop);
  if (followed.contrast != DesktopContrast::Normal && !(desktop && FromPalette(*desktop))) {
    if (followed.contrast != before || !followed.paletteIsOurs)
      SetApplicationPalette(HighContrastPalette(followed.contrast));
    followed.paletteIsOurs = true;
  } else if (followed.paletteIsOurs) {
    // The platform theme's palette again (a palette that sets no colour),
    // which may itself be a high-contrast one.
    followed.paletteIsOurs = false;
    SetApplicationPalette(QPalette());
    const QPalette theme = QApplication::palette();
    followed.contrast = Read(&theme);
  }
  if (followed.contrast == before) return;
  for (QWidget *window : QApplication::topLevelWidgets()) {
    QEvent event(QEvent::ApplicationPaletteChange);
    QCoreApplication::sendEvent(window, &event);
  }
}

// The application palette as it changes, set by the platform theme or by
// the program.
class PaletteWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange)
      Follow();
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

DesktopContrast ReadDesktopContrast() {
  const QPalette palette = QApplication::palette();
  return Read(&palette);
}

void FollowDesktopContrast() {
  static bool following = false;
  if (std::exchange(following, true)) return;
  QCoreApplication *application = QCoreApplication::instance();
  application->installEventFilter(new PaletteWatch(application));
  platform::WatchSettingsContrast(Follow);
  Follow();
}

DesktopContrast CurrentContrast() { return State().contrast; }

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
