// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows' own style (windowsvista) marks a focused text box only by a
// tint of its edge, too faint to see (measured under Wine: 12 of 448 changed
// pixels at 3:1; NativeStyleTintsTextBoxFocus in DesignStyle.h).
// No public interface of QStyle says how a style marks the focus.
#include "common/ui/DesignStyle.h"

namespace common {

bool NativeStyleTintsTextBoxFocus() { return true; }

}  // namespace common
