#include "common/ui/Look.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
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
  // Naming only a family that is installed spares the font matcher its
  // search for substitutes of a missing one, a noticeable part of start-up.
  static const QFont font = [] {
    const QString design = QStringLiteral("MS Sans Serif");
    const QString fallback = QStringLiteral("Liberation Sans");
    QFont f;
    if (QFontDatabase::hasFamily(design))
      f.setFamily(design);
    else if (QFontDatabase::hasFamily(fallback))
      f.setFamily(fallback);
    else
      f.setFamilies({design, fallback});
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
  }();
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
