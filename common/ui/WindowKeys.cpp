// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/WindowKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "common/ui/Form.h"

namespace common {

namespace {

// Whether the user's last input was a key (rather than the mouse).
bool &LastKey() {
  static bool key = false;
  return key;
}

// The option buttons of the group `option` belongs to, the auto-exclusive
// ones beside it in its frame, in the order they were built, which is the
// order of their numbers and the order they are read in (down one column,
// then down the next).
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

class Keys : public QObject {
 protected:
  bool eventFilter(QObject *watched, QEvent *e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        LastKey() = false;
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
    if (press) LastKey() = true;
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
      // (a prompt that the selection changes, say).
      next->click();
      next->setFocus(Qt::TabFocusReason);
      break;
    }
    return true;
  }
};

}  // namespace

void InstallWindowKeys() {
  static Keys *const filter = [] {
    auto *f = new Keys;
    f->setParent(qApp);
    qApp->installEventFilter(f);
    return f;
  }();
  (void)filter;
}

bool LastInputWasKey() { return LastKey(); }

}  // namespace common
