// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared look of both programs' windows and the twips they are laid out in.
//
// Every window is designed in twips (1/1440 inch) and converted at the
// screen's logical DPI, so 15 twips make one pixel at 96 DPI and the windows
// scale with the desktop's font scaling. The look is a light grey window
// background (red, green and blue 0xC0) with the system's window-text colour
// and a bold 8.25-point "MS Sans Serif"; where that font is missing,
// Liberation Sans stands in, since its widths match the design's closely
// (Qt's own fallback, DejaVu Sans, is about a fifth wider and clips captions).
#pragma once

#include <QString>

class QColor;
class QFont;
class QPalette;
class QWidget;

namespace common {

// Pixels for a length in twips at the logical DPI of `widget`'s screen,
// rounded to the nearest pixel.
int TwipsToPixels(const QWidget *widget, int twips);

// The height of a designed option button, in twips.
inline constexpr int kOptionTwips = 255;

// Names `widget` after its control and places it at left, top, width and
// height in twips within its parent. An option button designed shorter than
// kOptionTwips is placed kOptionTwips tall about the same middle: the
// desktop draws an option's indicator at its own size whatever the
// control's height, so a shorter control cut its circle off, and its
// caption stays centred where the design puts it.
void Place(QWidget *widget, const QString &controlName, int left, int top, int width, int height);

// The design font: bold 8.25 point, "MS Sans Serif" or else Liberation Sans.
QFont DesignFont();

// Makes the programs' style (DesignStyle) the application's style, and the
// design font the application's font, before any window is built, so that
// no control first lays its text out in another font; menus, menu bars,
// message boxes and tooltips keep the fonts they had, unless one comes out
// monospaced (no desktop named a font, and the machine's fonts gave a
// monospaced one for "Sans Serif"), which the design font's family then
// replaces in the same size and weight. From then on the windows follow
// the desktop's contrast (FollowDesktopContrast): where it asks for high
// contrast, its high-contrast colours become the application's, message
// boxes and menus included.
void UseDesignLook();

// The design's window grey, 0xC0C0C0.
QColor DesignGrey();

// `base` with the grey window background of the design and text that stays
// readable on it whatever the desktop's theme: the theme's text colours are
// kept where they reach a contrast of 4.5:1 on the grey (3:1 for disabled
// text), and black (a dark grey when disabled) takes their place where they
// do not, as on a dark theme. The text box and the option indicators keep
// the theme's own colours where the theme is a light one and its text is
// readable on its own background, and are black on white otherwise. The
// bevel colours are derived from the grey. Selections, highlighted menu
// items and the text box's focus ring are navy (with white text), which
// stands out from the grey and from white alike.
QPalette DesignPalette(const QPalette &base);

// The palette of the programs' windows on a desktop whose palette is
// `base`: the design's (DesignPalette), unless the desktop asks for high
// contrast (CurrentContrast), and then the desktop's high-contrast colours.
QPalette WindowPalette(const QPalette &base);

// `base` for a menu, which keeps the desktop's colours, with its highlighted
// item readable: the desktop's highlight where its text reaches 4.5:1 on it,
// the design's navy with white text otherwise.
QPalette MenuPalette(const QPalette &base);

// The contrast ratio of two colours as WCAG defines it, from 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b);

}  // namespace common
