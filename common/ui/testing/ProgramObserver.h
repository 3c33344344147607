// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Watches, for the length of one test, what the windows ask of the program:
// each message box (answered at once, as if its OK were pressed) and each
// request to end the program (which then does not end). On destruction it
// restores the real handlers and destroys every window, so the next test
// starts with no window instances.
#pragma once

#include <QString>
#include <vector>

#include "common/ui/Program.h"

class QWidget;

namespace common::testing {

struct ShownMessage {
  QString owner;  // objectName of the window that opened the box
  QString text;
  MessageIcon icon;
};

class ProgramObserver {
 public:
  ProgramObserver();
  ~ProgramObserver();
  ProgramObserver(const ProgramObserver &) = delete;
  ProgramObserver &operator=(const ProgramObserver &) = delete;

  const std::vector<ShownMessage> &messages() const { return messages_; }
  int endRequests() const { return endRequests_; }

 private:
  std::vector<ShownMessage> messages_;
  int endRequests_ = 0;
};

// Closes `window` as its title bar's close button does, through the window
// system's close request.
void CloseFromTitleBar(QWidget *window);

// Runs the events posted so far, deferred deletions included.
void SettleEvents();

}  // namespace common::testing
