// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/testing/Keyboard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "common/ui/testing/Driving.h"

namespace common::testing {

namespace {

// Moves the focus through a live window with real key presses and compares where it lands with the
// order of the window's option buttons. Both checks wait for the window to be active, then send
// each key to whatever has the focus at that moment, so every step builds on where the last one
// ended. A group here is the auto-exclusive option buttons that share a direct parent. FocusShows
// presses no keys but compares two renderings of the focused control.
std::string Name(const QWidget *w) { return w ? w->objectName().toStdString() : "nothing"; }

// The auto-exclusive options beside `option` in its frame, in their order.
std::vector<QRadioButton *> Group(const QRadioButton *option) {
  std::vector<QRadioButton *> group;
  for (QRadioButton *r :
       option->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
    if (r->autoExclusive()) group.push_back(r);
  return group;
}

// A null pointer or a widget that is no option button gives false. An option is in the same group
// as itself.
bool SameGroup(const QWidget *a, const QWidget *b) {
  const auto *ra = qobject_cast<const QRadioButton *>(a);
  const auto *rb = qobject_cast<const QRadioButton *>(b);
  return ra && rb && ra->autoExclusive() && rb->autoExclusive() &&
         ra->parentWidget() == rb->parentWidget();
}

// The controls Tab reaches from the focused one, round to it again.
std::vector<QWidget *> TabCycle(QWidget *window) {
  std::vector<QWidget *> cycle;
  QWidget *start = QApplication::focusWidget();
  // The limit ends the walk when the focus gets stuck in a loop that leaves out the starting
  // control.
  for (int i = 0; i < 50; ++i) {
    // Recorded before the key is pressed, so with controls A, B and C the result is A, B, C, with
    // the start first and not repeated.
    cycle.push_back(QApplication::focusWidget());
    PressKey(window, Qt::Key_Tab);
    if (QApplication::focusWidget() == start) return cycle;
  }
  ADD_FAILURE() << "Tab does not come round to " << Name(start);
  return cycle;
}

}  // namespace

void ExpectTabEntersGroupsAtTheirSelection(QWidget *window) {
  ASSERT_TRUE(WaitUntilActive(window));
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  for (QWidget *from : TabCycle(window)) {
    SCOPED_TRACE("from " + Name(from));
    for (const bool forward : {true, false}) {
      SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
      // The focus is set directly so that both directions start from the same control, wherever
      // the previous pass ended.
      from->setFocus(Qt::OtherFocusReason);
      // Qt reports Shift+Tab as the separate key Backtab.
      PressKey(window, forward ? Qt::Key_Tab : Qt::Key_Backtab);
      QWidget *to = QApplication::focusWidget();
      ASSERT_NE(to, nullptr);
      EXPECT_NE(to, from);
      EXPECT_FALSE(SameGroup(from, to)) << "stayed in its group, on " << Name(to);
      if (const auto *option = qobject_cast<const QRadioButton *>(to)) {
        EXPECT_TRUE(option->isChecked()) << "entered its group on " << Name(to);
      }
      PressKey(window, forward ? Qt::Key_Backtab : Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), from) << "the other way led to " << Name(to);
    }
  }
}

void ExpectArrowsMoveAndSelectInEveryGroup(QWidget *window) {
  ASSERT_TRUE(WaitUntilActive(window));
  std::vector<std::vector<QRadioButton *>> groups;
  // Every member would yield the same group, so it is added only when the loop reaches its first
  // button.
  for (QRadioButton *r : window->findChildren<QRadioButton *>())
    if (r->isVisible() && r->autoExclusive() && Group(r).front() == r) groups.push_back(Group(r));
  for (const std::vector<QRadioButton *> &group : groups) {
    std::vector<QRadioButton *> usable;
    QRadioButton *selected = nullptr;
    for (QRadioButton *r : group) {
      // Arrows should skip hidden and disabled options, so only these count as stops. The
      // selection is sought in the whole group and must then prove to be one of them.
      if (r->isVisible() && r->isEnabled()) usable.push_back(r);
      if (r->isChecked()) selected = r;
    }
    if (usable.size() < 2) continue;
    SCOPED_TRACE("the group of " + Name(group.front()));
    ASSERT_NE(selected, nullptr);
    const auto start = std::ranges::find(usable, selected);
    ASSERT_NE(start, usable.end());
    const size_t n = usable.size();
    const size_t first = static_cast<size_t>(start - usable.begin());
    const struct {
      const char *name;
      Qt::Key key;
      bool forward;
    } keys[] = {{"Down", Qt::Key_Down, true},
                {"Right", Qt::Key_Right, true},
                {"Up", Qt::Key_Up, false},
                {"Left", Qt::Key_Left, false}};
    for (const auto &k : keys) {
      selected->setFocus(Qt::TabFocusReason);
      for (size_t step = 1; step <= n; ++step) {
        // Adding n before going back keeps the unsigned index from dropping below zero. With n = 3
        // and first = 1, Down expects 2, 0, 1 and Up expects 0, 2, 1.
        QRadioButton *expected = usable[(first + (k.forward ? step : n - step % n)) % n];
        SCOPED_TRACE(std::string(k.name) + " " + std::to_string(step) + " times");
        PressKey(window, k.key);
        EXPECT_EQ(QApplication::focusWidget(), expected)
            << "focus on " << Name(QApplication::focusWidget());
        EXPECT_TRUE(expected->isChecked()) << Name(expected) << " not selected";
      }
      // After n presses the selection is back where it began, which the next key relies on as its
      // starting point.
      EXPECT_TRUE(selected->isChecked()) << "round to where it started";
    }
  }
}

bool FocusShows(QWidget *window) {
  QWidget *focus = window->focusWidget();
  if (!focus) return false;
  const QImage focused = focus->grab().toImage();
  // The focused picture must be taken before this line and the other after it. The focus is then
  // given back before the result is known, so the window keeps it either way.
  focus->clearFocus();
  const QImage unfocused = focus->grab().toImage();
  focus->setFocus(Qt::OtherFocusReason);
  return focused != unfocused;
}

}  // namespace common::testing
