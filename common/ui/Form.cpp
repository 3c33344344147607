#include "common/ui/Form.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "common/ui/Look.h"

namespace common {

namespace {

// The program's windows, most recently active last. The last one is the
// window that activation last moved to.
std::vector<QPointer<FormBase>> &ActivationHistory() {
  static std::vector<QPointer<FormBase>> history;
  return history;
}

FormBase *LastActive() {
  auto &history = ActivationHistory();
  return history.empty() ? nullptr : history.back().data();
}

void MoveToFront(FormBase *form) {
  auto &history = ActivationHistory();
  std::erase_if(history, [form](const QPointer<FormBase> &f) { return f.isNull() || f == form; });
  history.emplace_back(form);
}

Qt::WindowFlags FlagsFor(TitleButtons buttons) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  switch (buttons) {
    case TitleButtons::CloseAndMinimize:
      return flags | Qt::WindowMinimizeButtonHint;
    case TitleButtons::CloseOnly:
      return flags;
  }
  return flags;
}

}  // namespace

FormBase::FormBase(const QString &formName, const QString &caption, int clientWidth,
                   int clientHeight, TitleButtons buttons)
    : QDialog(nullptr, FlagsFor(buttons)), client_(new QWidget(this)) {
  setObjectName(formName);
  setWindowTitle(caption);
  setFont(DesignFont());
  setPalette(DesignPalette(palette()));
  setAutoFillBackground(true);

  client_->setObjectName(QStringLiteral("client"));
  client_->setFixedSize(TwipsToPixels(this, clientWidth), TwipsToPixels(this, clientHeight));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(client_);
}

QMenu *FormBase::AddMenu(const QString &title, const QString &name) {
  auto *bar = qobject_cast<QMenuBar *>(layout()->menuBar());
  if (!bar) {
    bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    layout()->setMenuBar(bar);
  }
  auto *menu = bar->addMenu(title);
  menu->setObjectName(name);
  return menu;
}

void FormBase::Show() {
  const bool wasActive = isVisible() && LastActive() == this;
  show();
  raise();
  activateWindow();
  if (!wasActive) NoteActivation();
}

void FormBase::Hide() {
  const bool wasActive = LastActive() == this;
  hide();
  if (wasActive) PassActivationOn();
}

void FormBase::SetFocus() {
  activateWindow();
  if (LastActive() != this) NoteActivation();
  if (QWidget *w = focusWidget()) w->setFocus();
}

bool FormBase::event(QEvent *e) {
  // The window system reports activation late: by the time it arrives the
  // window may have been hidden again or disabled, and then it no longer
  // counts.
  if (e->type() == QEvent::WindowActivate && LastActive() != this && isVisible() && isEnabled())
    NoteActivation();
  return QDialog::event(e);
}

void FormBase::closeEvent(QCloseEvent *e) {
  e->accept();
  const bool wasActive = LastActive() == this;
  Form_Unload();
  ForgetInstance();
  hide();
  deleteLater();
  if (wasActive) PassActivationOn();
}

// Escape closes a QDialog through reject(); these windows have no such key.
void FormBase::reject() {}

void FormBase::NoteActivation() {
  MoveToFront(this);
  Form_Activate();
}

void FormBase::PassActivationOn() {
  const auto &history = ActivationHistory();
  for (auto it = history.rbegin(); it != history.rend(); ++it) {
    FormBase *form = it->data();
    if (form && form != this && form->isVisible() && form->isEnabled()) {
      form->activateWindow();
      form->NoteActivation();
      return;
    }
  }
}

}  // namespace common
