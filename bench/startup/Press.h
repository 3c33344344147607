// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Press probes: the instructions from a press in a program's started main
// window to the first paint of the window the press shows, counted by
// callgrind (run with --collect-atstart=no; outside callgrind nothing is
// counted). The probe ends once that paint has finished.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace bench {

struct PressRound {
  QWidget *main;                // painted first, before anything is pressed
  std::function<void()> press;  // the press that shows the result window
  QString result;               // objectName of the window it shows
  std::function<void()> back;   // what leads from the result back to `main`
};

// Counts one press from the first paint of `round.main`: the first press of
// the program, or with `again` the press after a whole uncounted round.
void MeasurePress(const PressRound &round, bool again);

}  // namespace bench
