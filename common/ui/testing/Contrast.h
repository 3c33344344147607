// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures, from the rendered pixels of the real widgets, how well every
// text a window shows stands out from what it is drawn on: labels, option
// and frame captions, button captions, the text box's text and the menu
// bar's titles.
#pragma once

#include <QPalette>
#include <QString>
#include <vector>

class QWidget;

namespace common::testing {

struct TextContrast {
  QString control;  // objectName, or "menuBar: &File" for a menu title
  bool enabled;
  double ratio;  // WCAG contrast of the text's strongest pixel on its background
};

// Renders each text-bearing control of `window` (which must be visible) and
// measures the text region of each: the background is the region's most
// common colour, the text the pixel that differs from it most. Controls
// without text are left out.
std::vector<TextContrast> MeasureTextContrast(QWidget *window);

// Fails the test for each text of `window` below 4.5:1 (3:1 when disabled).
void ExpectReadableText(QWidget *window);

// The focus indicator of a control as rendered: the pixels that differ
// between the control with the keyboard focus (shown as after Tab) and
// without it, and how many of them reach 3:1 against the colour they take
// the place of.
struct FocusIndicator {
  QString control;
  int changed;  // pixels
  int strong;   // of those, pixels at 3:1 or more
  int ring;     // pixels of a one-pixel ring around all that changed
};

// The focus indicator of every visible, enabled control of `window` (which
// must be shown and active) that Tab can reach.
std::vector<FocusIndicator> MeasureFocusIndicators(QWidget *window);

// Fails the test for each control of `window` whose focus indicator does
// not stand out: fewer pixels at 3:1 than (nine tenths of) a ring around it.
void ExpectVisibleFocus(QWidget *window);

// Fails the test for each item of each menu of `window`'s menu bar whose
// text is below 4.5:1, highlighted or not.
void ExpectReadableMenus(QWidget *window);

// The strongest contrast, against the window's background colour, that each
// side of a control's outer edge (its outermost two pixels, corners left
// out) shows in the rendered window: where a push button or a text box
// begins, seen by a user who cannot rely on faint bevels.
struct ControlEdge {
  QString control;
  const char *side;  // "top", "bottom", "left" or "right"
  double ratio;
};

std::vector<ControlEdge> MeasureControlEdges(QWidget *window);

// Every side of every visible push button's and text box's edge in
// `window` stands out at 3:1 from the window's background.
void ExpectVisibleEdges(QWidget *window);

// The desktop palettes the windows are tried under: the style's standard
// light one, and a dark one as dark themes have it (near-white text on
// dark grey, mid-grey disabled text).
QPalette LightPalette();
QPalette DarkPalette();

// The palettes by name: "system" (the application's palette as the
// platform theme gave it), "light" or "dark".
QPalette PaletteNamed(const QString &name);

// Gives the application the palette PaletteNamed(`name`) for the life of the
// object, as a change of desktop theme would, and then the one it had.
class ScopedPalette {
 public:
  explicit ScopedPalette(const QString &name);
  ~ScopedPalette();
  ScopedPalette(const ScopedPalette &) = delete;
  ScopedPalette &operator=(const ScopedPalette &) = delete;

 private:
  QPalette original_;
};

}  // namespace common::testing
