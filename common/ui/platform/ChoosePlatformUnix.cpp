// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On a Wayland desktop with an X server for X11 programs, the X server
// first (ChoosePlatform in Program.h).
#include <QLatin1String>
#include <QtGlobal>

#include "common/ui/Program.h"

namespace common {

void ChoosePlatform() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
    return;
  if (qEnvironmentVariable("XDG_SESSION_TYPE") != QLatin1String("wayland") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return;
  qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

}  // namespace common
