#include "common/ui/testing/ProgramObserver.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "common/ui/Form.h"

namespace common::testing {

ProgramObserver::ProgramObserver() {
  SetMessageBoxHandler([this](QWidget *owner, const QString &text, MessageIcon icon) {
    messages_.push_back({owner ? owner->window()->objectName() : QString(), text, icon});
  });
  SetEndProgramHandler([this] { ++endRequests_; });
}

ProgramObserver::~ProgramObserver() {
  SetMessageBoxHandler({});
  SetEndProgramHandler({});
  std::vector<QPointer<FormBase>> forms;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *form = qobject_cast<FormBase *>(w)) forms.emplace_back(form);
  for (const QPointer<FormBase> &form : forms) delete form.data();
  SettleEvents();
}

void CloseFromTitleBar(QWidget *window) {
  QCloseEvent close;
  QCoreApplication::sendEvent(window, &close);
}

void SettleEvents() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace common::testing
