// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A frame's outline, filled side by side where nothing but a whole-pixel
// shift lies between it and the image, has the pixels a one-pixel pen gives.
#include "common/ui/DesignStyle.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

namespace {

struct OutlineCase {
  const char *name;
  QRect rect, bounds, gap;
  int shift;  // of the painter, in whole pixels
};

QImage Blank() {
  QImage image(120, 80, QImage::Format_RGB32);
  image.fill(0xFFC0C0C0);
  return image;
}

TEST(DesignStyleTest, OutlineHasThePixelsOfAOnePixelPen) {
  const QRect bounds(4, 4, 101, 61);
  const OutlineCase cases[] = {
      {"a frame with its caption gap", QRect(4, 10, 99, 53), bounds, QRect(12, 4, 40, 13), 0},
      {"even sides", QRect(4, 10, 100, 54), bounds, QRect(12, 4, 40, 13), 0},
      {"no gap", QRect(4, 10, 99, 53), bounds, QRect(), 0},
      {"a gap over a corner", QRect(4, 10, 99, 53), bounds, QRect(0, 4, 30, 13), 0},
      {"a gap wider than the frame", QRect(4, 10, 99, 53), bounds, QRect(0, 4, 120, 13), 0},
      {"a gap across a side", QRect(4, 10, 99, 53), bounds, QRect(50, 0, 5, 80), 0},
      {"cut by its bounds", QRect(4, 10, 110, 60), bounds, QRect(12, 4, 40, 13), 0},
      {"one pixel", QRect(20, 20, 1, 1), bounds, QRect(), 0},
      {"shifted by whole pixels", QRect(4, 10, 99, 53), bounds, QRect(12, 4, 40, 13), 7},
  };
  const QColor colour(0x60, 0x60, 0x60);
  for (const OutlineCase &c : cases) {
    SCOPED_TRACE(c.name);
    QImage filled = Blank(), stroked = Blank();
    {
      QPainter painter(&filled);
      painter.translate(c.shift, c.shift);
      common::DrawOutline(&painter, c.rect, c.bounds, c.gap, colour);
    }
    {
      QPainter painter(&stroked);
      painter.translate(c.shift, c.shift);
      painter.setClipRegion(QRegion(c.bounds).subtracted(QRegion(c.gap)));
      painter.setPen(colour);
      painter.drawRect(c.rect);
    }
    EXPECT_EQ(filled, stroked);
    EXPECT_NE(filled, Blank()) << "an outline was drawn";
  }
}

}  // namespace
