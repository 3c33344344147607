// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/workarounds/SpokenNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

namespace common {

namespace {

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

SpokenNotice::SpokenNotice(QWidget *window) : QWidget(window), notice_(new QWidget(this)) {
  static const bool installed = [] {
    QAccessible::installFactory(NoticeFactory);
    return true;
  }();
  (void)installed;
  setObjectName(QStringLiteral("spokenNotice"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 0, 0);
  notice_->setGeometry(0, 0, 0, 0);
  notice_->hide();
  show();  // shown with the window from now on, its notice only when put up
}

void SpokenNotice::Say(const QString &text) {
  notice_->hide();
  notice_->setAccessibleName(text);
  notice_->show();
}

}  // namespace common
