// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows itself tells screen readers which window is in the foreground
// (EVENT_SYSTEM_FOREGROUND), and UI Automation clients ask the program for
// what has the focus when they hear it, so no activation goes unheard.
#include "common/ui/workarounds/EarlyActivation.h"

namespace common {

void AnnounceEarlyActivation() {}

}  // namespace common
