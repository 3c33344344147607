// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/testing/Layout.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include "common/ui/ParadigmLabels.h"
#include "common/ui/testing/QtPrinters.h"

namespace common::testing {

namespace {

// Compares the geometry, text and style metrics of real widgets with values the tests give in
// pixels. ExpectControl checks a control's place and caption, then passes the caption to
// ExpectCaptionFits, which asks the widget's own style how much room the text has. Both take a
// group box's caption and line from this helper, which must set the title itself because initFrom
// copies only general widget state. Most mismatches let the check go on, so one run reports
// several, but a missing widget ends it.
QRect FrameCaption(const QGroupBox *frame, QStyle::SubControl part) {
  QStyleOptionGroupBox opt;
  opt.initFrom(frame);
  opt.text = frame->title();
  opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  return frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, part, frame);
}

// Handles option buttons, push buttons, frames and labels. Any other kind of widget passes without
// a check.
void ExpectCaptionFits(const QWidget *w, const QString &caption) {
  const QFontMetrics fm = w->fontMetrics();
  const int advance = fm.horizontalAdvance(caption);
  if (const auto *option = qobject_cast<const QRadioButton *>(w)) {
    QStyleOptionButton opt;
    opt.initFrom(option);
    opt.text = caption;
    const QRect text =
        option->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, option);
    // With the text starting at 20 and a caption 70 pixels wide, the option must be at least 90
    // wide.
    EXPECT_LE(text.left() + advance, option->width()) << "clipped beside the indicator";
    const QRect indicator =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, option);
    // An indicator taller than its control would stick out at the top or bottom, which the width
    // test cannot notice.
    EXPECT_TRUE(option->rect().contains(indicator))
        << "indicator " << indicator.y() << "+" << indicator.height() << " cut off in a control "
        << option->height() << " high";
  } else if (const auto *button = qobject_cast<const QPushButton *>(w)) {
    QStyleOptionButton opt;
    opt.initFrom(button);
    const QStyle *style = button->style();
    // The button margin already covers both sides, while the frame width is for one side and is
    // doubled. With a margin of 6 and a frame width of 2, a 50-pixel caption needs a button 60
    // wide.
    const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, &opt, button) +
                        2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, button);
    EXPECT_LE(advance + margins, button->width()) << "clipped by the bevel and margins";
  } else if (const auto *frame = qobject_cast<const QGroupBox *>(w)) {
    const QRect gap = FrameCaption(frame, QStyle::SC_GroupBoxLabel);
    EXPECT_GE(gap.width(), advance) << "clipped in the frame's caption gap";
    EXPECT_LE(gap.right(), frame->width());
  } else if (const auto *label = qobject_cast<const QLabel *>(w)) {
    // A wrapped label runs out of height rather than width, so its lines are measured at its
    // present width.
    if (label->wordWrap())
      EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "lines cut off";
    else
      EXPECT_LE(advance, label->contentsRect().width()) << "clipped";
  }
}

}  // namespace

void ExpectControl(const QWidget *window, const QString &name, const QString &caption,
                   const QRect &pixels) {
  SCOPED_TRACE(name.toStdString());
  // Fatal, since at another DPI every comparison below would fail without telling anything about
  // the layout.
  ASSERT_EQ(window->logicalDpiX(), 96) << "the designed pixels are for 96 DPI";
  const auto *w = window->findChild<QWidget *>(name);
  ASSERT_NE(w, nullptr) << "no control " << name.toStdString();
  EXPECT_EQ(w->geometry(), pixels);
  if (!caption.isEmpty()) {
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
      EXPECT_EQ(label->text(), caption);
    } else if (const auto *frame = qobject_cast<const QGroupBox *>(w)) {
      // A group box is no QAbstractButton and keeps its caption as a title, hence its own branch.
      EXPECT_EQ(frame->title(), caption);
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
      EXPECT_EQ(button->text(), caption);
    }
    ExpectCaptionFits(w, caption);
  }
  // A control's geometry is relative to its direct parent, as are the frame's rectangles, so they
  // compare without mapping.
  if (const auto *frame = qobject_cast<const QGroupBox *>(w->parentWidget())) {
    // Shrinking by one pixel on each side leaves out the line itself: a 200 by 100 frame leaves
    // 198 by 98 from (1, 1).
    const QRect inside = FrameCaption(frame, QStyle::SC_GroupBoxFrame).adjusted(1, 1, -1, -1);
    EXPECT_TRUE(inside.contains(w->geometry()))
        << "outside its frame's line " << ::testing::PrintToString(inside);
    // bottom() is the last row inside the rectangle: for a caption on rows 0 to 12, a control may
    // start at row 12 or below.
    EXPECT_GE(w->geometry().top(), FrameCaption(frame, QStyle::SC_GroupBoxLabel).bottom())
        << "on the frame's caption";
  }
}

void ExpectShowsForm(const QLabel *label, const QString &form) {
  SCOPED_TRACE(label->objectName().toStdString());
  const QString shown = label->text();
  EXPECT_EQ(label->textFormat(), Qt::PlainText) << "markup in a typed word would be rendered";
  EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width())
      << "cut off: " << shown.toStdString();
  // InflectionOf and the accessible name must give the whole form even when the visible text is
  // shortened.
  EXPECT_EQ(InflectionOf(label), form);
  EXPECT_TRUE(label->accessibleName().endsWith(QStringLiteral(": ") + form))
      << label->accessibleName().toStdString();
  // A form shown whole has no ellipsis to examine, and its tooltip is not checked.
  if (shown == form) return;
  const qsizetype ellipsis = shown.indexOf(QChar(0x2026));
  // Fatal because both slices below depend on the position. For "amaveratis" shown as "amav…tis"
  // it is 4, giving the start "amav" and the end "tis".
  ASSERT_GE(ellipsis, 0) << "a cut form shown as if whole: " << shown.toStdString();
  EXPECT_TRUE(form.startsWith(shown.left(ellipsis)));
  EXPECT_TRUE(form.endsWith(shown.mid(ellipsis + 1)));
  EXPECT_EQ(label->toolTip(), form);
}

void ExpectClientArea(const QWidget *window, const QSize &pixels) {
  SCOPED_TRACE(window->objectName().toStdString());
  const auto *client = window->findChild<QWidget *>(QStringLiteral("client"));
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->size(), pixels);
  const auto *bar = window->findChild<QMenuBar *>();
  // A window without a menu bar adds nothing. With a bar 22 high, a client area of 400 by 300
  // needs a window of 400 by 322.
  const int menu = bar ? bar->height() : 0;
  EXPECT_EQ(window->size(), pixels + QSize(0, menu));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
}

}  // namespace common::testing
