// The programs' style over the desktop's: frames drawn the classic way (an
// etched line around the options with the caption set into its top edge,
// the line running through the caption's middle and broken where the
// caption stands), and the menu bar's overflow arrow, which these menu bars
// never show, loaded only if it is ever drawn (loading it would load every
// installed image-format plugin at start-up). Everything else is the
// desktop's style, pixel for pixel; the option buttons' indicators, which a
// window shows a dozen of alike, are drawn by it once per look and copied.
#pragma once

#include <QImage>
#include <QPalette>
#include <QProxyStyle>
#include <QSize>
#include <vector>

namespace common {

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
  // The option-button indicator as the desktop's style draws it. Unscaled
  // into an image, over a background of one colour, it comes from a copy
  // drawn once for that look, background and size.
  void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;

 private:
  FrameStyle();

  // One indicator as drawn over its background, with what it depends on.
  struct Indicator {
    int state;
    QSize size;
    QPalette palette;
    QPalette::ColorGroup group;
    QRgb background;
    QImage pixels;
  };
  bool DrawCopiedIndicator(const QStyleOption *option, QPainter *painter,
                           const QWidget *widget) const;

  mutable std::vector<Indicator> indicators_;
};

}  // namespace common
