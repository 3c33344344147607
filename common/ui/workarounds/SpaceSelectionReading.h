// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says when Space selects the focused option: only
// "selected". A selection made with an arrow key comes with the focus and
// is read with the option's description, which is where a window puts what
// the selection changed; Space moves no focus, so the description is not
// read again. This has a SpokenNotice read it instead.
//
// Would be replaced by: the screen reader reading the focused control's
// description again as it changes. Qt 6.4's bridge sends that change
// without its new text; Qt 6.8's sends the text, and Orca 48 reads it, but
// no more often than it reads this notice, so one way serves both.
#pragma once

class QAbstractButton;
class QString;

namespace common {

// Has a screen reader read `text` when the user has just selected `option`
// with a key (Space), the focus on it. Does nothing for a selection made
// with the mouse, for an option without the focus, and for empty text.
void ReadAfterSpaceSelection(QAbstractButton *option, const QString &text);

}  // namespace common
