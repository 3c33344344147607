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
