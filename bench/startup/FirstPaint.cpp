// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/startup/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "bench/startup/PeakMemory.h"

namespace bench {

namespace {

void ReportAndEnd() {
  std::printf("%ld\n", PeakResidentKiB());
  std::fflush(stdout);
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace

ExitOnFirstPaint::ExitOnFirstPaint() {
  end_.setSingleShot(true);
  connect(&end_, &QTimer::timeout, &ReportAndEnd);
  QCoreApplication::instance()->installEventFilter(this);
}

bool ExitOnFirstPaint::eventFilter(QObject *watched, QEvent *event) {
  if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
    painted_ = true;
    // Let this paint and the flush to the screen finish first.
    end_.start(0);
  }
  return false;
}

}  // namespace bench
