// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a secondary window first appears: centred over the main window,
// frames included, and kept on the main window's screen.
#pragma once

class QWidget;

namespace common {

// Moves `window`, not yet shown, so that its frame's centre is the centre
// of `main`'s frame, then as far back onto the available area of `main`'s
// screen as it takes to fit there (its top-left corner first where it is
// larger). A frame the window system has not put around a window yet is
// taken to be like `main`'s.
void CentreOver(QWidget *window, const QWidget *main);

}  // namespace common
