// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/testing/ProgramObserver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "common/ui/Form.h"

namespace common::testing {

ProgramObserver::ProgramObserver() {
  // Both handlers capture this, so they must not stay installed once the observer is gone; the
  // destructor clears them before it deletes the windows. A null owner is recorded as an empty
  // name.
  SetMessageBoxHandler([this](QWidget *owner, const QString &text, MessageIcon icon) {
    messages_.push_back({owner ? owner->window()->objectName() : QString(), text, icon});
  });
  SetEndProgramHandler([this] { ++endRequests_; });
}

ProgramObserver::~ProgramObserver() {
  SetMessageBoxHandler({});
  SetEndProgramHandler({});
  // Held by QPointer, since destroying one form may take another with it: that entry is then null,
  // and deleting null does nothing.
  std::vector<QPointer<FormBase>> forms;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *form = qobject_cast<FormBase *>(w)) forms.emplace_back(form);
  for (const QPointer<FormBase> &form : forms) delete form.data();
  SettleEvents();
}

void CloseFromTitleBar(QWidget *window) {
  // QWindow::close() goes the way of a close request from the window system.
  ASSERT_NE(window->windowHandle(), nullptr) << "the window was never shown";
  window->windowHandle()->close();
}

// processEvents() can leave deferred deletions waiting, so they are sent by hand; the last pass
// runs what the destructors posted.
void SettleEvents() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace common::testing
