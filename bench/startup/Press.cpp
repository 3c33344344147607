// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/startup/Press.h"

#include <valgrind/callgrind.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

class PressWatcher : public QObject {
 public:
  PressWatcher(PressRound round, bool again) : round_(std::move(round)), warmUp_(again) {
    step_.setSingleShot(true);
    connect(&step_, &QTimer::timeout, this, &PressWatcher::Step);
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    const QWidget *window = static_cast<QWidget *>(watched)->window();
    switch (state_) {
      case State::Starting:
        if (window == round_.main) Settle();
        break;
      case State::Settling:
        Settle();
        break;
      case State::Showing:
        if (window->objectName() == round_.result) Next(warmUp_ ? State::Back : State::Done);
        break;
      case State::Back:
      case State::Done:
        break;
    }
    return false;
  }

 private:
  enum class State { Starting, Settling, Showing, Back, Done };

  // The press waits until the program has painted nothing for this long,
  // so that no repaint left over from before it (the main window's first
  // activation, or the way back from the last result) is counted with it.
  static constexpr int kQuietMs = 500;

  // Goes on to `next` once the paint under way has finished.
  void Next(State next) {
    state_ = next;
    step_.start(0);
  }

  void Settle() {
    state_ = State::Settling;
    step_.start(kQuietMs);
  }

  void Step() {
    switch (state_) {
      case State::Starting:
      case State::Showing:
        break;
      case State::Settling:
        state_ = State::Showing;
        if (!warmUp_) CALLGRIND_TOGGLE_COLLECT;
        round_.press();
        break;
      case State::Back:
        warmUp_ = false;
        round_.back();
        Settle();
        break;
      case State::Done:
        CALLGRIND_TOGGLE_COLLECT;
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    }
  }

  PressRound round_;
  bool warmUp_;
  State state_ = State::Starting;
  QTimer step_;
};

}  // namespace

void MeasurePress(const PressRound &round, bool again) { new PressWatcher(round, again); }

}  // namespace bench
