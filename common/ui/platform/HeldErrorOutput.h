// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a program's libraries write to standard error while it opens its
// display, held back until it is known whether a display could be opened.
//
// Below Qt, the display libraries write their own complaints straight to
// the process's standard error (libwayland-client's "XDG_RUNTIME_DIR is
// invalid"), where no Qt message handler sees them. This is the one file
// each platform gives: HeldErrorOutputUnix.cpp holds the descriptor for the
// time being. A platform whose display libraries report through return
// values only needs no holding.
#pragma once

#include <QString>
#include <cstdio>

class QByteArray;

namespace common {

class HeldErrorOutput {
 public:
  // From now on, what is written to standard error is held back.
  HeldErrorOutput();
  // Release() if neither was called.
  ~HeldErrorOutput();

  HeldErrorOutput(const HeldErrorOutput &) = delete;
  HeldErrorOutput &operator=(const HeldErrorOutput &) = delete;

  // Standard error is the process's own again, with what was held written
  // to it (Release) or dropped (Drop). Each does nothing after either.
  void Release();
  void Drop();

 private:
  void Restore(bool writeHeld);

  int saved_ = -1;
  std::FILE *held_ = nullptr;
};

// The displays a program tried, as the user set them: DISPLAY=":5" or
// "DISPLAY is not set", then the same for WAYLAND_DISPLAY, then
// QT_QPA_PLATFORM="…" where the user chose a platform (`chosenPlatform`,
// as the user set it before the program chose one).
QString TriedDisplays(const QByteArray &chosenPlatform);

}  // namespace common
