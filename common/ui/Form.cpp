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

// Enter as the windows take it, seen before the focused control: some
// platform themes (GTK's among them) make Enter press the focused option
// button, which would keep it from the window's default button.
class EnterKey : public QObject {
 public:
  static void InstallOnce() {
    static EnterKey *const filter = [] {
      auto *f = new EnterKey;
      f->setParent(qApp);
      qApp->installEventFilter(f);
      return f;
    }();
    (void)filter;
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    const auto *key = static_cast<QKeyEvent *>(e);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier))
      return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !qobject_cast<FormBase *>(widget->window())) return false;
    QAbstractButton *target = qobject_cast<QPushButton *>(widget);
    if (!target) {
      const auto buttons = widget->window()->findChildren<QPushButton *>();
      const auto isDefault = [](QPushButton *b) { return b->isDefault() && b->isVisible(); };
      const auto it = std::ranges::find_if(buttons, isDefault);
      if (it == buttons.end()) return false;
      target = *it;
    }
    if (e->type() == QEvent::KeyPress && !key->isAutoRepeat() && target->isEnabled())
      target->click();
    return true;
  }
};

}  // namespace

FormBase::FormBase(const QString &formName, const QString &caption, int clientWidth,
                   int clientHeight, WindowKind kind)
    : QDialog(nullptr, FlagsFor(kind)), kind_(kind), client_(new QWidget(this)) {
  EnterKey::InstallOnce();
  if (kind == WindowKind::Main) MainForm() = this;
  setObjectName(formName);
  setWindowTitle(caption);
  setFont(DesignFont());
  setPalette(DesignPalette(QApplication::palette()));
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

QPushButton *FormBase::AddExitButton(int left, int top, int width, int height) {
  auto *button = new QPushButton(QStringLiteral("Exit"), client_);
  Place(button, QStringLiteral("Command2"), left, top, width, height);
  connect(button, &QPushButton::clicked, this, &FormBase::Command2_Click);
  return button;
}

void FormBase::Command2_Click() { EndProgram(); }

void FormBase::FinishControls() {
  for (QPushButton *button : findChildren<QPushButton *>()) button->setAutoDefault(false);
  for (QGroupBox *frame : findChildren<QGroupBox *>()) frame->setStyle(FrameStyle::Instance());
  layout()->activate();  // the window has its fixed size from the start
}

void FormBase::Show() {
  const bool wasActive = isVisible() && LastActive() == this;
  PlaceBeforeShowing();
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
  if (e->type() == QEvent::ApplicationPaletteChange)
    setPalette(DesignPalette(QApplication::palette()));
  QDialog::changeEvent(e);
}

void FormBase::closeEvent(QCloseEvent *e) {
  if (!isEnabled()) {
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
