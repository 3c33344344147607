// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Making a program's QApplication, and what a program without a display
// does.
//
// A program started where no display can be opened (no DISPLAY nor
// WAYLAND_DISPLAY, or only ones whose server is gone) says so in one line
// on standard error and ends with status 1, instead of Qt's advice to
// reinstall and an abort. Where one display fails and the next works (a
// stale DISPLAY on a desktop that has only Wayland), the failed attempt
// prints nothing.
#pragma once

#include <memory>

class QApplication;

namespace common {

// Chooses the platform (ChoosePlatform) and makes the QApplication over
// `argc` and `argv`, which must outlive it. Where no display can be opened,
// writes "`programName`: no display could be opened (…)", naming what was
// tried, on standard error and ends the process with status 1: the call
// does not return. Messages that the toolkit gives while it starts, other
// than those of its search for a platform, are passed on once it has
// started.
std::unique_ptr<QApplication> OpenApplication(int &argc, char **argv, const char *programName);

}  // namespace common
