// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMargins>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "common/ui/FrameStyle.h"
#include "common/ui/Look.h"
#include "common/ui/Program.h"
#include "common/ui/SpokenNotice.h"
#include "common/ui/TextBoxAccessible.h"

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

// Whether the user's last input was a key (rather than the mouse).
bool &LastInputWasKey() {
  static bool key = false;
  return key;
}

// The option buttons of the group `option` belongs to, the auto-exclusive
// ones beside it in its frame, in the order they were built, which is the
// order of their numbers and the order they are read in (down a column of
// tenses, then down the next).
std::vector<QRadioButton *> GroupOf(QRadioButton *option) {
  std::vector<QRadioButton *> group;
  if (!option->autoExclusive() || !option->parentWidget()) return {option};
  for (QRadioButton *r :
       option->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
    if (r->autoExclusive()) group.push_back(r);
  return group;
}

bool TakesKeys(const QWidget *w) { return w->isVisible() && w->isEnabled(); }

// Where Tab (forward) or Shift+Tab (back) moves the focus from `from` in its
// window: the next control in the focus chain that takes Tab, passing over
// the rest of `from`'s option group; a group is entered at its selected
// option (at its first one in reading order while none is selected).
QWidget *TabTarget(QWidget *from, bool forward) {
  QWidget *window = from->window();
  auto *fromOption = qobject_cast<QRadioButton *>(from);
  const std::vector<QRadioButton *> fromGroup =
      fromOption ? GroupOf(fromOption) : std::vector<QRadioButton *>();
  for (QWidget *w = forward ? from->nextInFocusChain() : from->previousInFocusChain();
       w && w != from; w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
    if (w->window() != window || !TakesKeys(w) || !(w->focusPolicy() & Qt::TabFocus) ||
        w->focusProxy())
      continue;
    auto *option = qobject_cast<QRadioButton *>(w);
    if (!option) return w;
    if (std::ranges::find(fromGroup, option) != fromGroup.end()) continue;
    const std::vector<QRadioButton *> group = GroupOf(option);
    const auto selected = std::ranges::find_if(
        group, [](const QRadioButton *r) { return r->isChecked() && TakesKeys(r); });
    if (selected != group.end()) return *selected;
    const auto first = std::ranges::find_if(group, TakesKeys);
    return first != group.end() ? *first : w;
  }
  return nullptr;
}

// The keys the windows take before the focused control does.
//   Enter: some platform themes (GTK's among them) make it press the focused
//   option button, which would keep it from the window's default button.
//   Tab and Shift+Tab: into an option group at its selected option, and out
//   of the group past its other options, as the platform convention has it.
//   The arrow keys, in an option group: Up and Left to the option before the
//   focused one, Down and Right to the one after it (round from the last to
//   the first), which they select; the desktop style's own choice goes by
//   the options' positions, which are not quite in a grid.
class Keys : public QObject {
 public:
  static void InstallOnce() {
    static Keys *const filter = [] {
      auto *f = new Keys;
      f->setParent(qApp);
      qApp->installEventFilter(f);
      return f;
    }();
    (void)filter;
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        LastInputWasKey() = false;
        return false;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        break;
      default:
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !qobject_cast<FormBase *>(widget->window())) return false;
    const auto *key = static_cast<QKeyEvent *>(e);
    const bool press = e->type() == QEvent::KeyPress;
    if (press) LastInputWasKey() = true;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return !modifiers && Enter(widget, press && !key->isAutoRepeat());
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        if (modifiers & ~Qt::ShiftModifier) return false;
        return Tab(widget, press, key->key() == Qt::Key_Tab && !modifiers);
      case Qt::Key_Up:
      case Qt::Key_Left:
      case Qt::Key_Down:
      case Qt::Key_Right:
        return !modifiers &&
               Arrow(widget, press, key->key() == Qt::Key_Down || key->key() == Qt::Key_Right);
      default:
        return false;
    }
  }

 private:
  // Presses the focused push button or the window's default one; false
  // (the key left alone) where there is neither.
  static bool Enter(QWidget *widget, bool click) {
    QAbstractButton *target = qobject_cast<QPushButton *>(widget);
    if (!target) {
      const auto buttons = widget->window()->findChildren<QPushButton *>();
      const auto isDefault = [](QPushButton *b) { return b->isDefault() && b->isVisible(); };
      const auto it = std::ranges::find_if(buttons, isDefault);
      if (it == buttons.end()) return false;
      target = *it;
    }
    if (click && target->isEnabled()) target->click();
    return true;
  }

  static bool Tab(QWidget *widget, bool press, bool forward) {
    QWidget *focus = widget->window()->focusWidget();
    if (!focus) return false;
    if (press)
      if (QWidget *target = TabTarget(focus, forward))
        target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }

  static bool Arrow(QWidget *widget, bool press, bool forward) {
    auto *option = qobject_cast<QRadioButton *>(widget);
    if (!option) return false;
    const std::vector<QRadioButton *> group = GroupOf(option);
    const auto at = std::ranges::find(group, option);
    if (group.size() < 2 || at == group.end()) return false;
    if (!press) return true;
    const size_t n = group.size();
    const size_t i = static_cast<size_t>(at - group.begin());
    for (size_t step = 1; step < n; ++step) {
      QRadioButton *next = group[(i + (forward ? step : n - step)) % n];
      if (!TakesKeys(next)) continue;
      // Selected, as a click selects it, before the focus comes, so that a
      // screen reader reads it once: selected, and with what the click set
      // (Tenselle's new prompt).
      next->click();
      next->setFocus(Qt::TabFocusReason);
      break;
    }
    return true;
  }
};

}  // namespace

FormBase::FormBase(const QString &formName, const QString &caption, int clientWidth,
                   int clientHeight, WindowKind kind)
    : QDialog(nullptr, FlagsFor(kind)), kind_(kind), client_(new QWidget(this)) {
  Keys::InstallOnce();
  TextBoxAccessible::InstallOnce();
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

void FormBase::ReadAfterSpaceSelection(QAbstractButton *option, const QString &text) {
  if (!LastInputWasKey() || !option->hasFocus() || text.isEmpty()) return;
  if (!notice_) notice_ = new SpokenNotice(this);
  notice_->Say(text);
}

void FormBase::FinishControls() {
  for (QPushButton *button : findChildren<QPushButton *>()) button->setAutoDefault(false);
  for (QGroupBox *frame : findChildren<QGroupBox *>()) frame->setStyle(FrameStyle::Instance());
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
  // While the window manager is still putting its frame around the main
  // window, Qt can report a frame that does not even hold the window; the
  // window itself then stands for it. A window never shown has no frame yet:
  // it is taken to get one like the main window's, and it is placed by its
  // own top-left corner, around which the frame is then put.
  QRect mainFrame = main->frameGeometry();
  const QRect mainWindow = main->geometry();
  QMargins decoration;
  if (mainFrame.contains(mainWindow))
    decoration =
        QMargins(mainWindow.left() - mainFrame.left(), mainWindow.top() - mainFrame.top(),
                 mainFrame.right() - mainWindow.right(), mainFrame.bottom() - mainWindow.bottom());
  else
    mainFrame = mainWindow;
  const bool framed = frameSize() != size();
  QRect frame(QPoint(), framed ? frameSize() : size().grownBy(decoration));
  frame.moveCenter(mainFrame.center());
  if (const QScreen *screen = main->screen()) {
    const QRect available = screen->availableGeometry();
    frame.moveLeft(std::clamp(frame.left(), available.left(),
                              std::max(available.left(), available.right() - frame.width())));
    frame.moveTop(std::clamp(frame.top(), available.top(),
                             std::max(available.top(), available.bottom() - frame.height())));
  }
  move(framed ? frame.topLeft() : frame.topLeft() + QPoint(decoration.left(), decoration.top()));
}

bool FormBase::event(QEvent *e) {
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

void FormBase::changeEvent(QEvent *e) {
  // The desktop's theme changed: take its new colours, kept readable.
  if (e->type() == QEvent::ApplicationPaletteChange) {
    setPalette(WindowPalette(QApplication::palette()));
    for (QMenu *menu : findChildren<QMenu *>())
      menu->setPalette(MenuPalette(QApplication::palette()));
  }
  QDialog::changeEvent(e);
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
