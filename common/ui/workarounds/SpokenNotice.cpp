// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/workarounds/SpokenNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

namespace common {

namespace {

// Gives the notice widget and its child the status bar and notification roles, then has a text
// read by hiding the child, renaming it and showing it again. The factory returns null for every
// other object, leaving it to Qt's other factories.
QAccessibleInterface *NoticeFactory(const QString &, QObject *object) {
  auto *widget = qobject_cast<QWidget *>(object);
  if (!widget) return nullptr;
  if (qobject_cast<SpokenNotice *>(widget))
    return new QAccessibleWidget(widget, QAccessible::StatusBar);
  if (qobject_cast<SpokenNotice *>(widget->parent()))
    return new QAccessibleWidget(widget, QAccessible::Notification);
  return nullptr;
}

}  // namespace

SpokenNotice::SpokenNotice(QWidget *window) : QWidget(window) {
  static const bool installed = [] {
    QAccessible::installFactory(NoticeFactory);
    return true;
  }();
  (void)installed;
  setObjectName(QStringLiteral("spokenNotice"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 0, 0);
  auto *notification = new QWidget(this);
  notification->setGeometry(0, 0, 0, 0);
  notification->hide();
  show();  // shown with the window from now on, its notification only when put up
}

void SpokenNotice::Say(const QString &text) {
  auto *notification = findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
  // Hidden first, so that show() makes the notification appear anew even while the last one is
  // still up; renamed while hidden, so that the new text is in place when it appears.
  notification->hide();
  notification->setAccessibleName(text);
  notification->show();
}

}  // namespace common
