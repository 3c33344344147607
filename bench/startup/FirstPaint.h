// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up probes: each probe program starts like the real one and, once its
// first window has painted, prints its peak resident set size in KiB and
// ends at once, so that timing the whole process times start to first paint.
#pragma once

#include <QObject>
#include <QTimer>

class QEvent;

namespace bench {

class ExitOnFirstPaint : public QObject {
 public:
  ExitOnFirstPaint();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool painted_ = false;
  QTimer end_;
};

}  // namespace bench
