#include "common/ui/FrameStyle.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QIconEngine>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QStyleOptionGroupBox>
#include <QTransform>
#include <algorithm>
#include <functional>
#include <iterator>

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

// A one-pixel outline of `rect` in `color`, as a one-pixel pen draws it,
// broken where `gap` stands (and, scaled, kept within `bounds`). Unscaled,
// the pen covers the pixels from left() to right() + 1 and from top() to
// bottom() + 1, and filling those side by side costs a fraction of stroking
// through a clip; scaled, where the pen's pixels are its own, the pen draws
// it.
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
    for (const QRect &part : QRegion(side).subtracted(QRegion(gap))) painter->fillRect(part, color);
}

}  // namespace

FrameStyle::FrameStyle() = default;

FrameStyle *FrameStyle::Instance() {
  static FrameStyle *const style = [] {
    auto *s = new FrameStyle;
    s->setParent(qApp);
    return s;
  }();
  return style;
}

QRect FrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                 SubControl subControl, const QWidget *widget) const {
  const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
  if (control != CC_GroupBox || !box)
    return QProxyStyle::subControlRect(control, option, subControl, widget);
  if (subControl == SC_GroupBoxLabel) return CaptionRect(*box);
  if (subControl == SC_GroupBoxFrame || subControl == SC_GroupBoxContents) return LineRect(*box);
  return QProxyStyle::subControlRect(control, option, subControl, widget);
}

void FrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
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

void FrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const {
  if (element == PE_IndicatorRadioButton && DrawCopiedIndicator(option, painter, widget)) return;
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool FrameStyle::DrawCopiedIndicator(const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const {
  // Copying gives the very pixels drawing would only where nothing but a
  // whole-pixel shift lies between the option's coordinates and an image's.
  const QTransform shift = painter->deviceTransform();
  const QPaintEngine *engine = painter->paintEngine();
  if (shift.type() > QTransform::TxTranslate || shift.dx() != int(shift.dx()) ||
      shift.dy() != int(shift.dy()) || !engine || engine->type() != QPaintEngine::Raster ||
      painter->opacity() != 1.0 ||
      painter->compositionMode() != QPainter::CompositionMode_SourceOver)
    return false;
  const auto *image = dynamic_cast<const QImage *>(engine->paintDevice());
  if (!image || image->depth() != 32 || image->devicePixelRatio() != 1.0) return false;

  // The indicator's rectangle with a pixel around it for its antialiasing,
  // in the image; all of it one opaque colour.
  const QRect area = option->rect.adjusted(-1, -1, 1, 1);
  const QRect onImage = area.translated(int(shift.dx()), int(shift.dy()));
  if (!image->rect().contains(onImage)) return false;
  const QRgb background =
      reinterpret_cast<const QRgb *>(image->constScanLine(onImage.top()))[onImage.left()];
  if (image->hasAlphaChannel() && qAlpha(background) != 255) return false;
  for (int y = onImage.top(); y <= onImage.bottom(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(image->constScanLine(y));
    for (int x = onImage.left(); x <= onImage.right(); ++x)
      if (line[x] != background) return false;
  }

  const auto same = [&](const Indicator &i) {
    return i.state == int(option->state) && i.size == area.size() &&
           i.group == option->palette.currentColorGroup() && i.background == background &&
           i.pixels.format() == image->format() && i.palette == option->palette;
  };
  auto found = std::find_if(indicators_.begin(), indicators_.end(), same);
  if (found == indicators_.end()) {
    // A handful of looks are in use at a time; the oldest makes way.
    constexpr size_t kKept = 16;
    if (indicators_.size() == kKept) indicators_.erase(indicators_.begin());
    QImage pixels(area.size(), image->format());
    pixels.fill(background);
    QPainter onCopy(&pixels);
    onCopy.setRenderHints(painter->renderHints());
    onCopy.setPen(painter->pen());
    onCopy.setBrush(painter->brush());
    onCopy.translate(-area.topLeft());
    QProxyStyle::drawPrimitive(PE_IndicatorRadioButton, option, &onCopy, widget);
    onCopy.end();
    indicators_.push_back({int(option->state), area.size(), option->palette,
                           option->palette.currentColorGroup(), background, std::move(pixels)});
    found = std::prev(indicators_.end());
  }
  painter->drawImage(area.topLeft(), found->pixels);
  return true;
}

QIcon FrameStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                               const QWidget *widget) const {
  if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
      standardIcon != SP_ToolBarVerticalExtensionButton)
    return QProxyStyle::standardIcon(standardIcon, option, widget);
  return QIcon(new DeferredIcon(
      [this, standardIcon] { return QProxyStyle::standardIcon(standardIcon, nullptr, nullptr); }));
}

}  // namespace common
