// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/About.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "common/ui/Look.h"

namespace common {

QPushButton *PlaceAboutContents(QWidget *client, const AboutLine &name, const AboutLine &credit,
                                const AboutLine &date) {
  int top = 120;
  // Pointers rather than copies, so that the comparisons with &name and &date below tell which
  // line is in hand; the credit line gets no accessible name here.
  for (const AboutLine *line : {&name, &credit, &date}) {
    auto *label = new QLabel(line->caption, client);
    Place(label, line->controlName, 120, top, 3015, 255);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (line == &name) label->setAccessibleName(QStringLiteral("Program name: ") + line->caption);
    if (line == &date) label->setAccessibleName(QStringLiteral("Release date: ") + line->caption);
    // Tops run 120, 480, 840, so the last label ends at 840 + 255 = 1095, above the button's top
    // of 1200.
    top += 360;
  }
  auto *ok = new QPushButton(QStringLiteral("OK"), client);
  Place(ok, QStringLiteral("Command1"), 960, 1200, 1335, 375);
  return ok;
}

}  // namespace common
