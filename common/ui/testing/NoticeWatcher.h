// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told through a window's SpokenNotice.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace common::testing {

// For its lifetime, calls `said` with the text of each notice that `window`
// has a screen reader read, as it is said, and fails the test where a
// notice reaches the reader otherwise than as SpokenNotice promises (it
// takes the focus, say).
class NoticeWatcher : public QObject {
 public:
  NoticeWatcher(QWidget *window, std::function<void(const QString &text)> said);
  ~NoticeWatcher() override;

 protected:
  bool eventFilter(QObject *watched, QEvent *e) override;

 private:
  QWidget *window_;
  std::function<void(const QString &)> said_;
};

}  // namespace common::testing
