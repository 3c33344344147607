// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The programs' style over the desktop's: frames drawn the classic way (an
// etched line around the options with the caption set into its top edge,
// the line running through the caption's middle and broken where the
// caption stands), and the menu bar's overflow arrow, which these menu bars
// never show, loaded only if it is ever drawn (loading it would load every
// installed image-format plugin at start-up), and a focus frame that stands
// out: a solid line in the text colour around the focused option's caption
// and inside the focused push button's bevel, where the desktop's style
// draws a faint tint or, on a default button, nothing that differs from its
// default look; an option's indicator drawn in the text colour where the
// desktop asks for high contrast, as are then the edges of text boxes and
// push buttons. Everything else is the desktop's style.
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

class FrameStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // The program-wide instance, owned by the application.
  static FrameStyle *Instance();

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
  FrameStyle();
};

}  // namespace common
