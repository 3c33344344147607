// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks of a window's keyboard conventions on the real widgets, for the
// window tests: Tab and Shift+Tab against option groups, the arrow keys
// within them, and a focus that shows.
#pragma once

class QWidget;

namespace common::testing {

// From every control of `window` that Tab reaches (`window` must be shown
// and active), Tab and Shift+Tab land on a control outside the control's own
// option group, on the selected option where they enter a group, and each
// undoes the other.
void ExpectTabEntersGroupsAtTheirSelection(QWidget *window);

// In every option group of `window` with options to choose between, Down
// and Right from the selected option focus and select the next enabled one
// in the group's order, round to the first, and Up and Left go back the same
// way; the group's selection is left as it was.
void ExpectArrowsMoveAndSelectInEveryGroup(QWidget *window);

// Whether the focused control of `window` looks different with the focus
// than without it, as rendered now: whether its focus shows.
bool FocusShows(QWidget *window);

}  // namespace common::testing
