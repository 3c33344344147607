// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks a window's layout against its design, written out in pixels at
// 96 DPI (15 twips to the pixel) rather than converted by the code under
// test: where each control is, what it says, and that what it says fits.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

namespace common::testing {

// Checks that the control `name` of `window` sits at `pixels` within its
// parent and shows `caption` (unless empty), and that the caption fits
// whole: beside an option button's indicator, within a push button's
// bevel and margins, in a frame's caption gap, within a label. An option
// button in a frame must lie inside the frame's line, below its caption.
void ExpectControl(const QWidget *window, const QString &name, const QString &caption,
                   const QRect &pixels);

// Checks that `window`'s client area (below any menu bar) is `pixels` and
// that the window is exactly that plus its menu bar.
void ExpectClientArea(const QWidget *window, const QSize &pixels);

// Checks that the form label `label` stands for `form`: it shows the whole
// form where that fits, and otherwise a visibly elided one (the form's
// start, "…", the form's end) that fits, with the whole form as its
// tooltip; either way the whole form is in its accessible name and is what
// copying takes.
void ExpectShowsForm(const QLabel *label, const QString &form);

}  // namespace common::testing
