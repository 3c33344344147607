// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/testing/NoticeWatcher.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "common/ui/workarounds/SpokenNotice.h"

namespace common::testing {

// Filters the whole application's events for a child widget of a SpokenNotice being shown in one
// window, checks how accessibility presents it, and hands its accessible name to the callback. The
// filter lasts as long as the watcher, so the application object must outlive it. It returns false
// on every path, so the events still reach their targets.
NoticeWatcher::NoticeWatcher(QWidget *window, std::function<void(const QString &)> said)
    : window_(window), said_(std::move(said)) {
  QApplication::instance()->installEventFilter(this);
}

NoticeWatcher::~NoticeWatcher() { QApplication::instance()->removeEventFilter(this); }

bool NoticeWatcher::eventFilter(QObject *watched, QEvent *e) {
  auto *widget = qobject_cast<QWidget *>(watched);
  // The null test must come before the parent is asked for, since the filter also sees objects
  // that are not widgets.
  if (e->type() != QEvent::Show || !widget || !qobject_cast<SpokenNotice *>(widget->parent()) ||
      widget->window() != window_)
    return false;
  // What a screen reader is told: the notification that appears, and its
  // name.
  QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(iface, nullptr);
  // The expectation above only records the failure, so a null interface has to stop here before it
  // is used.
  if (!iface) return false;
  EXPECT_EQ(iface->role(), QAccessible::Notification);
  EXPECT_EQ(iface->parent()->role(), QAccessible::StatusBar);
  EXPECT_FALSE(widget->hasFocus());
  said_(iface->text(QAccessible::Name));
  return false;
}

}  // namespace common::testing
