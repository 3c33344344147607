// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/DesignStyle.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>
#include <QTransform>
#include <algorithm>
#include <functional>

#include "common/ui/HighContrast.h"

namespace common {

namespace {

// Where the caption starts within the frame, and the gap the line leaves on
// either side of it, in units of the caption font's average character width.
constexpr double kCaptionIndent = 1.0, kCaptionGap = 0.35;

QRect CaptionRect(const QStyleOptionGroupBox &box) {
  const QFontMetrics &fm = box.fontMetrics;
  const int gap = qRound(fm.averageCharWidth() * kCaptionGap);
  const int left = box.rect.left() + qRound(fm.averageCharWidth() * kCaptionIndent);
  const int width = fm.horizontalAdvance(box.text) + 2 * gap;
  return QRect(left, box.rect.top(), std::min(width, box.rect.right() - left), fm.height());
}

// An icon that is made by `make` the first time it is drawn.
class DeferredIcon : public QIconEngine {
 public:
  explicit DeferredIcon(std::function<QIcon()> make) : make_(std::move(make)) {}

  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QIconEngine *clone() const override { return new DeferredIcon(make_); }

 private:
  const QIcon &Icon() {
    if (!made_) {
      icon_ = make_();
      made_ = true;
    }
    return icon_;
  }

  std::function<QIcon()> make_;
  QIcon icon_;
  bool made_ = false;
};

QRect LineRect(const QStyleOptionGroupBox &box) {
  return box.rect.adjusted(0, box.fontMetrics.height() / 2, 0, 0);
}

// An option's indicator in the text colour on the text-box colour: a ring,
// and a dot in it when the option is selected. The desktop's style draws
// the ring in a shade of the window colour, which a high-contrast palette
// leaves faint or invisible.
void DrawHighContrastIndicator(QPainter *painter, const QStyleOption &option) {
  const QColor ink = option.palette.color(QPalette::Text);
  const QRectF ring = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(ink, 1));
  painter->setBrush(option.palette.base());
  painter->drawEllipse(ring);
  if (option.state & QStyle::State_On) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(ink);
    painter->drawEllipse(ring.center(), ring.width() / 4, ring.height() / 4);
  }
  painter->restore();
}

}  // namespace

// Unscaled, the pen covers the pixels from left() to right() + 1 and from
// top() to bottom() + 1, and filling those side by side costs a fraction of
// stroking through a clip; scaled, where the pen's pixels are its own, the
// pen draws it.
void DrawOutline(QPainter *painter, const QRect &rect, const QRect &bounds, const QRect &gap,
                 const QColor &color) {
  if (painter->deviceTransform().type() > QTransform::TxTranslate) {
    painter->save();
    painter->setClipRegion(QRegion(bounds).subtracted(QRegion(gap)));
    painter->setPen(color);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
    painter->restore();
    return;
  }
  const int left = rect.left(), top = rect.top(), right = rect.right() + 1,
            bottom = rect.bottom() + 1;
  const QRect sides[] = {QRect(QPoint(left, top), QPoint(right, top)),
                         QRect(QPoint(left, bottom), QPoint(right, bottom)),
                         QRect(QPoint(left, top), QPoint(left, bottom)),
                         QRect(QPoint(right, top), QPoint(right, bottom))};
  for (const QRect &side : sides)
    for (const QRect &part : QRegion(side).intersected(QRegion(bounds)).subtracted(QRegion(gap)))
      painter->fillRect(part, color);
}

DesignStyle::DesignStyle() = default;

DesignStyle *DesignStyle::Instance() {
  static DesignStyle *const style = [] {
    auto *s = new DesignStyle;
    s->setParent(qApp);
    return s;
  }();
  return style;
}

QRect DesignStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                  SubControl subControl, const QWidget *widget) const {
  const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
  if (control != CC_GroupBox || !box)
    return QProxyStyle::subControlRect(control, option, subControl, widget);
  if (subControl == SC_GroupBoxLabel) return CaptionRect(*box);
  if (subControl == SC_GroupBoxFrame || subControl == SC_GroupBoxContents) return LineRect(*box);
  return QProxyStyle::subControlRect(control, option, subControl, widget);
}

void DesignStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     QPainter *painter, const QWidget *widget) const {
  const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
  if (control != CC_GroupBox || !box) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const QRect caption = CaptionRect(*box);
  const QRect line = LineRect(*box);
  // An etched line: a dark one with a light one just inside and below it.
  DrawOutline(painter, line.adjusted(0, 0, -2, -2), box->rect, caption,
              box->palette.color(QPalette::Dark));
  DrawOutline(painter, line.adjusted(1, 1, -1, -1), box->rect, caption,
              box->palette.color(QPalette::Light));
  drawItemText(painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
               box->state & State_Enabled, box->text, QPalette::WindowText);
}

void DesignStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const {
  if (CurrentContrast() != DesktopContrast::Normal) {
    if (element == PE_IndicatorRadioButton) {
      DrawHighContrastIndicator(painter, *option);
      return;
    }
    if (element == PE_FrameLineEdit) {
      // The text box's edge in the text colour, twice as thick with the focus.
      const QColor ink = option->palette.color(QPalette::Text);
      DrawOutline(painter, option->rect.adjusted(0, 0, -1, -1), option->rect, QRect(), ink);
      if (option->state & State_HasFocus)
        DrawOutline(painter, option->rect.adjusted(1, 1, -2, -2), option->rect, QRect(), ink);
      return;
    }
  }
  if (element == PE_FrameLineEdit && NativeStyleTintsTextBoxFocus()) {
    // The desktop's edge, and with the focus a line in the highlight colour
    // on it, which the style's tint of the edge alone does not give.
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (option->state & State_HasFocus)
      DrawOutline(painter, option->rect.adjusted(0, 0, -1, -1), option->rect, QRect(),
                  option->palette.color(QPalette::Highlight));
    return;
  }
  if (element != PE_FrameFocusRect) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // As the desktop's style has it, the frame shows once the keyboard has
  // moved the focus in the window.
  if (!(option->state & State_KeyboardFocusChange)) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(QPen(option->palette.color(QPalette::WindowText), 1));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
  painter->restore();
}

void DesignStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element == CE_PushButtonBevel && CurrentContrast() != DesktopContrast::Normal) {
    // The desktop's bevel, edged in the text colour: styles draw a push
    // button's edge in a shade of the window colour, or in a theme's own,
    // faint on white and all but gone on black.
    DrawOutline(painter, option->rect.adjusted(0, 0, -1, -1), option->rect, QRect(),
                option->palette.color(QPalette::ButtonText));
    return;
  }
  if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
  QStyleOptionFocusRect focus;
  focus.QStyleOption::operator=(*option);
  focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
  focus.palette.setColor(QPalette::WindowText, option->palette.color(QPalette::ButtonText));
  drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
}

QIcon DesignStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                const QWidget *widget) const {
  if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
      standardIcon != SP_ToolBarVerticalExtensionButton)
    return QProxyStyle::standardIcon(standardIcon, option, widget);
  return QIcon(new DeferredIcon(
      [this, standardIcon] { return QProxyStyle::standardIcon(standardIcon, nullptr, nullptr); }));
}

}  // namespace common
