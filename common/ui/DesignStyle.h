// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The programs' style: the desktop's style, with what the design and its
// readers need drawn over it, and nothing else changed.
//   Frames: drawn the classic way, an etched line around the options with
//   the caption set into its top edge, the line running through the
//   caption's middle and broken where the caption stands.
//   Focus: a solid line in the text colour around the focused option's
//   caption and inside the focused push button's bevel, where the desktop's
//   style draws a faint tint or, on a default button, nothing that differs
//   from its default look; and a line in the highlight colour on the
//   focused text box's edge, where the platform's style only tints it.
//   High contrast, where the desktop asks for it: an option's indicator,
//   and the edges of text boxes and push buttons, in the text colour.
//   Start-up: the menu bar's overflow arrow, which these menu bars never
//   show, is loaded only if it is ever drawn (loading it would load every
//   installed image-format plugin at start-up).
#pragma once

#include <QProxyStyle>

class QColor;
class QPainter;
class QRect;

namespace common {

// A one-pixel outline of `rect` in `color`, pixel for pixel as a one-pixel
// pen draws it, broken where `gap` stands and kept within `bounds`.
void DrawOutline(QPainter *painter, const QRect &rect, const QRect &bounds, const QRect &gap,
                 const QColor &color);

// Whether the platform's own style marks a focused text box with no more
// than a tint of its edge; one file a platform gives the answer
// (platform/TextBoxFocus*.cpp).
bool NativeStyleTintsTextBoxFocus();

class DesignStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // The program-wide instance, owned by the application.
  static DesignStyle *Instance();

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                       SubControl subControl, const QWidget *widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                          QPainter *painter, const QWidget *widget) const override;
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                     const QWidget *widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
  void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                   const QWidget *widget) const override;

 private:
  DesignStyle();
};

}  // namespace common
