// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows has one desktop, which Qt's own platform serves: nothing to
// choose (ChoosePlatform in Program.h).
#include "common/ui/Program.h"

namespace common {

void ChoosePlatform() {}

}  // namespace common
