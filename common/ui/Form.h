// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window seam both programs' windows are built on.
//
// Each window class T derives from Form<T> and has one program-wide instance,
// reached through T::Instance(): the first use creates it with its designed
// controls and runs its Form_Load; later uses reach the same instance until
// the user closes it from its title bar, which raises Form_Unload and
// destroys it, so the next use builds a fresh one with the designed defaults.
//
// Show and Hide are modeless and keep every control's state; a hidden window
// comes back where it was. Form_Activate is raised when a window is shown,
// and whenever activation moves to it from another window of the same
// program -- not when the program as a whole comes back from another
// application, and not when a message box the window opened is dismissed
// (message boxes are not windows of the program in this sense), and not for
// a window that is hidden or disabled by the time the window system reports
// its activation. When the active window is hidden or closed, activation
// moves to the most recently active window that is still visible and
// enabled.
//
// Every window is an unparented dialog, so that disabling the main window
// leaves the secondary windows usable; to the window system each secondary
// window is transient for the program's main window, which keeps it above
// the main window and off the task bar, and it first appears centred over
// the main window. A disabled window takes no input: a close request for it
// is refused, and activating it brings the program's window that is up to
// the front instead.
//
// Every window takes the keys of WindowKeys.h (Enter, Tab and the arrows
// in option groups) before its focused control; Escape does nothing. A
// window shown or given the focus after a key shows its focus at once, as
// after a Tab.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QCloseEvent;
class QEvent;
class QMenu;
class QPushButton;
class QWidget;

namespace common {

enum class WindowKind {
  Main,       // the program's start-up window; a close and a minimise button
  Secondary,  // question and result windows; a close and a minimise button
  About,      // About windows; a close button only
};

class FormBase : public QDialog {
  Q_OBJECT

 public:
  // Makes the window visible and active; raises Form_Activate unless it was
  // already the active window.
  void Show();

  // Makes the window invisible, keeping the instance and its controls.
  void Hide();

  // Activates the window (raising Form_Activate if activation moves to it),
  // restoring it first if it is minimised, and gives the focus to its focus
  // widget.
  void SetFocus();

  // The handler of the Exit button that AddExitButton builds: ends the
  // program.
  void Command2_Click();

  // Enables the main window again, where it is built.
  static void EnableMain();

  WindowKind Kind() const { return kind_; }

  // Back from this secondary window to the main window: enables the main
  // window, activates it (raising its Form_Activate once, restoring it if
  // minimised) with the focus on its focus widget, and hides this window.
  void ReturnToMain();

 protected:
  // A window with `caption` whose client area, below any menu bar, is
  // `clientWidth` by `clientHeight` twips. Controls are placed on Client().
  FormBase(const QString &formName, const QString &caption, int clientWidth, int clientHeight,
           WindowKind kind);

  QWidget *Client() const { return client_; }

  // A menu of the menu bar, named `name`, with `title` ("&File").
  QMenu *AddMenu(const QString &title, const QString &name);

  // The window's Exit push button, Command2, at `left`, `top`, `width` and
  // `height` twips on Client(); a click runs Command2_Click.
  QPushButton *AddExitButton(int left, int top, int width, int height);

  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Unload() {}

  bool event(QEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  void reject() override;

 private:
  template <typename T>
  friend class Form;

  virtual void ForgetInstance() = 0;
  // Settles what the controls built by the window's constructor share:
  // push buttons are default only where set so, text boxes keep their
  // selection while the window is disabled, and the window takes its fixed
  // size.
  void FinishControls();
  void NoteActivation();
  void PassActivationOn();
  void BringUpOther();
  void PlaceBeforeShowing();

  WindowKind kind_;
  QWidget *client_;
  bool placed_ = false;
};

template <typename T>
class Form : public FormBase {
 public:
  // The program-wide instance, created (and its Form_Load run) on first use.
  static T *Instance() {
    if (!Slot()) {
      Slot() = new T;
      static_cast<FormBase *>(Slot().data())->FinishControls();
      static_cast<FormBase *>(Slot().data())->Form_Load();
    }
    return Slot().data();
  }

  // Whether the instance exists now, without creating it.
  static bool Exists() { return !Slot().isNull(); }

 protected:
  using FormBase::FormBase;

 private:
  static QPointer<T> &Slot() {
    static QPointer<T> slot;
    return slot;
  }

  void ForgetInstance() override { Slot().clear(); }
};

}  // namespace common
