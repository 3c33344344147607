#include "common/ui/Look.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>
#include <QWidget>
#include <cmath>

namespace common {

namespace {

constexpr double kTwipsPerInch = 1440.0;

}  // namespace

int TwipsToPixels(const QWidget *widget, int twips) {
  return static_cast<int>(std::lround(twips * widget->logicalDpiX() / kTwipsPerInch));
}

void Place(QWidget *widget, const QString &controlName, int left, int top, int width, int height) {
  widget->setObjectName(controlName);
  widget->setGeometry(TwipsToPixels(widget, left), TwipsToPixels(widget, top),
                      TwipsToPixels(widget, width), TwipsToPixels(widget, height));
}

QFont DesignFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
  font.setPointSizeF(8.25);
  font.setBold(true);
  return font;
}

QPalette DesignPalette(const QPalette &base) {
  QPalette palette = base;
  const QColor grey(0xC0, 0xC0, 0xC0);
  palette.setColor(QPalette::Window, grey);
  palette.setColor(QPalette::Button, grey);
  return palette;
}

}  // namespace common
