// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The contents both programs' About windows share: three centred lines one
// under the other and an OK button below them.
#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace common {

struct AboutLine {
  QString controlName;  // the label's control name ("Label1")
  QString caption;
};

// Places the program's name, the credit line and the date as centred labels
// at tops 120, 480 and 840 twips across `client`, and returns the OK button
// (Command1) placed below them; it is not a default button. For screen
// readers, which speak only the longer texts of a window as it opens, the
// name and the date are read as "Program name: ..." and "Release date: ...".
QPushButton *PlaceAboutContents(QWidget *client, const AboutLine &name, const AboutLine &credit,
                                const AboutLine &date);

}  // namespace common
