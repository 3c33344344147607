// The frame style's option indicators are the desktop style's, pixel for
// pixel, whether they are copied or drawn: over one colour and unscaled
// (copied), over two colours, scaled, shifted by part of a pixel or clipped.
#include "common/ui/FrameStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionButton>

#include "common/ui/Look.h"

namespace {

struct IndicatorCase {
  const char *name;
  QStyle::State state;
  QRgb themeBase;     // the theme's text-box colour, under the design palette
  QRgb background;    // under both indicators
  QRgb secondColour;  // fills the lower half of the image when not 0
  double scale;       // device pixels per pixel
  double shift;       // of the painter, in pixels
  bool clipped;       // to the top-left quarter of each indicator
};

// Two indicators, at (4, 4) and (30, 20), as `style` draws them.
QImage DrawIndicators(const QStyle *style, const IndicatorCase &c) {
  QImage image(QSize(64, 48) * c.scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(c.scale);
  image.fill(c.background);
  QPainter painter(&image);
  if (c.secondColour) painter.fillRect(QRect(0, 10, 64, 38), QColor(c.secondColour));
  painter.translate(c.shift, 0);
  QPalette theme(Qt::white);
  theme.setColor(QPalette::Base, QColor(c.themeBase));
  const QPalette palette = common::DesignPalette(theme);
  const int side = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
  for (const QPoint at : {QPoint(4, 4), QPoint(30, 20)}) {
    QStyleOptionButton option;
    option.state = c.state;
    option.palette = palette;
    option.palette.setCurrentColorGroup(c.state & QStyle::State_Enabled ? QPalette::Active
                                                                        : QPalette::Disabled);
    option.rect = QRect(at, QSize(side, side));
    painter.save();
    if (c.clipped) painter.setClipRect(QRect(at, QSize(side / 2, side / 2)));
    style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter);
    painter.restore();
  }
  return image;
}

TEST(FrameStyleTest, OptionIndicatorsAreTheDesktopStylesPixelForPixel) {
  constexpr QRgb kGrey = 0xFFC0C0C0, kWhite = 0xFFFFFFFF, kCream = 0xFFFFFFE0;
  const QStyle::State on = QStyle::State_Enabled | QStyle::State_On;
  const QStyle::State off = QStyle::State_Enabled | QStyle::State_Off;
  // Rows alike but for one thing follow each other, so that a copy kept for
  // the wrong look would show.
  const IndicatorCase cases[] = {
      {"unchecked", off, kWhite, kGrey, 0, 1, 0, false},
      {"checked", on, kWhite, kGrey, 0, 1, 0, false},
      {"checked, cream text boxes", on, kCream, kGrey, 0, 1, 0, false},
      {"checked, disabled", QStyle::State_On, kWhite, kGrey, 0, 1, 0, false},
      {"checked, on white", on, kWhite, kWhite, 0, 1, 0, false},
      {"pressed", off | QStyle::State_Sunken, kWhite, kGrey, 0, 1, 0, false},
      {"focused from the keyboard",
       off | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange, kWhite, kGrey, 0, 1, 0,
       false},
      {"under the mouse", on | QStyle::State_MouseOver, kWhite, kGrey, 0, 1, 0, false},
      {"clipped", on, kWhite, kGrey, 0, 1, 0, true},
      // Drawn, not copied:
      {"over two colours", on, kWhite, kGrey, 0xFF808080, 1, 0, false},
      {"at 1.5x", on, kWhite, kGrey, 0, 1.5, 0, false},
      {"at 2x", off, kWhite, kGrey, 0, 2, 0, false},
      {"half a pixel to the right", on, kWhite, kGrey, 0, 1, 0.5, false},
  };
  const QStyle *desktop = common::FrameStyle::Instance()->baseStyle();
  for (const IndicatorCase &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DrawIndicators(common::FrameStyle::Instance(), c), DrawIndicators(desktop, c));
  }
}

}  // namespace
