// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/Form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <cassert>
#include <vector>

#include "common/ui/Look.h"
#include "common/ui/Placement.h"
#include "common/ui/Program.h"
#include "common/ui/WindowKeys.h"
#include "common/ui/workarounds/OptionAccessible.h"
#include "common/ui/workarounds/TextBoxAccessible.h"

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

// The most recently active window other than `except` that is visible and
// enabled, or null.
FormBase *MostRecentOther(const FormBase *except) {
  const auto &history = ActivationHistory();
  for (auto it = history.rbegin(); it != history.rend(); ++it) {
    FormBase *form = it->data();
    if (form && form != except && form->isVisible() && form->isEnabled()) return form;
  }
  return nullptr;
}

// The program's main window, once it has been built.
QPointer<FormBase> &MainForm() {
  static QPointer<FormBase> main;
  return main;
}

// The main window is a window to a screen reader, as it is to the window
// system, although it is built on QDialog, whose account Qt gives the
// dialog role. (A screen reader also reads a dialog's name before any
// notice shown in it, where it reads a window's notice alone.)
QAccessibleInterface *MainWindowFactory(const QString &, QObject *object) {
  auto *form = qobject_cast<FormBase *>(object);
  if (!form || form->Kind() != WindowKind::Main) return nullptr;
  return new QAccessibleWidget(form, QAccessible::Window);
}

// Secondary windows are dialogs to the window system, which is what lets it
// tie them to the main window.
Qt::WindowFlags FlagsFor(WindowKind kind) {
  const Qt::WindowFlags title = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  switch (kind) {
    case WindowKind::Main:
      return Qt::Window | title | Qt::WindowMinimizeButtonHint;
    case WindowKind::Secondary:
      return Qt::Dialog | title | Qt::WindowMinimizeButtonHint;
    case WindowKind::About:
      return Qt::Dialog | title;
  }
  return Qt::Dialog | title;
}

}  // namespace

FormBase::FormBase(const QString &formName, const QString &caption, int clientWidth,
                   int clientHeight, WindowKind kind)
    : QDialog(nullptr, FlagsFor(kind)), kind_(kind), client_(new QWidget(this)) {
  InstallWindowKeys();
  TextBoxAccessible::InstallOnce();
  OptionAccessible::InstallOnce();
  static const bool mainWindowAccount = [] {
    QAccessible::installFactory(MainWindowFactory);
    return true;
  }();
  (void)mainWindowAccount;
  if (kind == WindowKind::Main) MainForm() = this;
  setObjectName(formName);
  setWindowTitle(caption);
  setFont(DesignFont());
  setPalette(WindowPalette(QApplication::palette()));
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
    // The desktop's font, as the menus have it, rather than the window's.
    bar->setFont(QApplication::font("QMenuBar"));
    layout()->setMenuBar(bar);
  }
  auto *menu = bar->addMenu(title);
  menu->setObjectName(name);
  menu->setAccessibleName(QString(title).remove(QLatin1Char('&')));
  menu->setPalette(MenuPalette(QApplication::palette()));
  return menu;
}

QPushButton *FormBase::AddExitButton(int left, int top, int width, int height) {
  auto *button = new QPushButton(QStringLiteral("Exit"), client_);
  Place(button, QStringLiteral("Command2"), left, top, width, height);
  connect(button, &QPushButton::clicked, this, &FormBase::Command2_Click);
  return button;
}

void FormBase::Command2_Click() { EndProgram(); }

void FormBase::EnableMain() {
  if (FormBase *main = MainForm()) main->setEnabled(true);
}

void FormBase::ReturnToMain() {
  FormBase *main = MainForm();
  assert(main && main != this && "a secondary window returns to a main window that is built");
  main->setEnabled(true);
  main->SetFocus();
  Hide();
}

void FormBase::FinishControls() {
  for (QPushButton *button : findChildren<QPushButton *>()) button->setAutoDefault(false);
  for (QLineEdit *box : findChildren<QLineEdit *>()) box->installEventFilter(this);
  layout()->activate();  // the window has its fixed size from the start
}

void FormBase::Show() {
  const bool wasActive = isVisible() && LastActive() == this;
  PlaceBeforeShowing();
  show();
  // Opened from the keyboard, the window shows where the focus is at once
  // (showing a window clears what this sets).
  if (LastInputWasKey()) setAttribute(Qt::WA_KeyboardFocusChange);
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
  if (LastInputWasKey()) setAttribute(Qt::WA_KeyboardFocusChange);
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  activateWindow();
  if (LastActive() != this) NoteActivation();
  if (QWidget *w = focusWidget()) w->setFocus();
}

void FormBase::PlaceBeforeShowing() {
  FormBase *main = MainForm();
  if (kind_ == WindowKind::Main || !main || main == this) return;
  // The window system ties the window to the main one; Qt parenting would
  // disable it together with the main window.
  winId();
  main->winId();
  windowHandle()->setTransientParent(main->windowHandle());
  if (isVisible()) return;
  // Placed once, centred over the main window; after that every showing
  // finds it where it was hidden, since a moved window keeps its place.
  if (placed_ || !main->isVisible()) return;
  placed_ = true;
  CentreOver(this, main);
}

bool FormBase::event(QEvent *e) {
  // The desktop's theme or contrast changed: take the new colours, kept
  // readable. (QWidget hands this event to no handler of its own.)
  if (e->type() == QEvent::ApplicationPaletteChange) {
    setPalette(WindowPalette(QApplication::palette()));
    for (QMenu *menu : findChildren<QMenu *>())
      menu->setPalette(MenuPalette(QApplication::palette()));
  }
  // The window system reports activation late: by the time it arrives the
  // window may have been hidden again or disabled, and then it no longer
  // counts. A disabled window that is activated hands on to the window that
  // is up.
  if (e->type() == QEvent::WindowActivate && isVisible()) {
    if (!isEnabled())
      BringUpOther();
    else if (LastActive() != this)
      NoteActivation();
  }
  return QDialog::event(e);
}

bool FormBase::eventFilter(QObject *watched, QEvent *e) {
  // A text box that loses the focus because its window is disabled keeps
  // its selection, as it does when another window takes the keyboard; the
  // line edit would drop it, and a screen reader would say so ("Text
  // unselected.") on the way to the window that is put up.
  if (e->type() == QEvent::FocusOut && !static_cast<QWidget *>(watched)->isEnabled() &&
      static_cast<QFocusEvent *>(e)->reason() != Qt::ActiveWindowFocusReason) {
    QFocusEvent kept(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(watched, &kept);
    return true;
  }
  return QDialog::eventFilter(watched, e);
}

void FormBase::closeEvent(QCloseEvent *e) {
  // A window behind a message box takes no input, also where the window
  // system hands its close request straight to the window (Wayland).
  const QWidget *modal = QApplication::activeModalWidget();
  if (!isEnabled() || (modal && modal != this)) {
    e->ignore();
    BringUpOther();
    return;
  }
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
  if (FormBase *form = MostRecentOther(this)) {
    form->activateWindow();
    form->NoteActivation();
  }
}

void FormBase::BringUpOther() {
  QWidget *up = QApplication::activeModalWidget();
  if (!up) up = MostRecentOther(this);
  if (!up) return;
  up->raise();
  up->activateWindow();
}

}  // namespace common
