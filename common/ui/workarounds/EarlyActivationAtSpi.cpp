// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/workarounds/EarlyActivation.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace common {

namespace {

using namespace std::chrono_literals;

// Sees the program's first activation; if no bridge heard it, asks every
// tenth of a second whether one is up, and then announces.
class EarlyActivationWatch : public QObject {
 public:
  // The application owns the watch, so one that never sees an activation lives until the
  // application object is destroyed.
  explicit EarlyActivationWatch(QObject *parent) : QObject(parent) {
    poll_.setInterval(100ms);
    connect(&poll_, &QTimer::timeout, this, &EarlyActivationWatch::Poll);
    giveUp_.setSingleShot(true);
    giveUp_.setInterval(10s);
    connect(&giveUp_, &QTimer::timeout, this, &QObject::deleteLater);
    // A filter on the application object sees the events of every object in the main thread, so no
    // window need exist yet.
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    if (e->type() == QEvent::WindowActivate && watched->isWidgetType()) {
      // Only the first activation counts: a later one would start the ten seconds of `giveUp_`
      // again.
      QCoreApplication::instance()->removeEventFilter(this);
      if (QAccessible::isActive()) {
        // Deferred, because the watch is still inside its own event filter here.
        deleteLater();
      } else {
        poll_.start();
        giveUp_.start();
      }
    }
    return false;
  }

 private:
  void Poll() {
    if (!QAccessible::isActive()) return;
    poll_.stop();
    // The deletion below waits for the event loop; with both timers stopped, nothing is announced
    // twice before then.
    giveUp_.stop();
    // Asked afresh, since the active window may have changed while polling; it is null when no
    // window of the program is active, and then nothing is announced.
    if (QWidget *window = QApplication::activeWindow()) {
      QAccessible::State active;
      // In a state change event a set bit means that this state changed, not that it is now on.
      active.active = true;
      QAccessibleStateChangeEvent activated(window, active);
      QAccessible::updateAccessibility(&activated);
      if (QWidget *focus = QApplication::focusWidget()) {
        QAccessibleEvent focused(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
      }
    }
    deleteLater();
  }

  QTimer poll_;
  QTimer giveUp_;
};

}  // namespace

void AnnounceEarlyActivation() { new EarlyActivationWatch(QCoreApplication::instance()); }

}  // namespace common
