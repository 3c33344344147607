// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The styles the programs take on Linux draw a focused text box's edge in
// the highlight colour themselves (NativeStyleTintsTextBoxFocus in
// DesignStyle.h). No public interface of QStyle says how a style marks the
// focus.
#include "common/ui/DesignStyle.h"

namespace common {

bool NativeStyleTintsTextBoxFocus() { return false; }

}  // namespace common
