// Frames drawn the classic way: an etched line around the options with the
// caption set into its top edge, the line running through the caption's
// middle and broken where the caption stands. Everything else is drawn by
// the application's style, and only frames are given this one.
#pragma once

#include <QProxyStyle>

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

 private:
  FrameStyle();
};

}  // namespace common
