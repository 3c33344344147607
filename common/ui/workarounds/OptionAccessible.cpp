// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/workarounds/OptionAccessible.h"

#include <QAccessible>
#include <QGroupBox>
#include <QRadioButton>
#include <QString>

namespace common {

namespace {

// Compares the exact class, not `qobject_cast`, so a subclass with its own meta-object is
// declined; null lets Qt ask the other factories.
QAccessibleInterface *OptionFactory(const QString &, QObject *object) {
  if (!object || object->metaObject() != &QRadioButton::staticMetaObject) return nullptr;
  return new OptionAccessible(static_cast<QRadioButton *>(object));
}

// `caption` as a screen reader reads it: "&&" is an ampersand, a lone "&"
// marks the access key and is not read.
QString WithoutAccessKeyMarks(const QString &caption) {
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Skips the mark and takes the next character as it is: "R&&D &Go" gives "R&D Go". An "&" that
    // ends the caption has nothing to mark and is kept.
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

}  // namespace

OptionAccessible::OptionAccessible(QRadioButton *option)
    : QAccessibleWidget(option, QAccessible::RadioButton) {}

// The static's initialiser runs on the first call alone, so further calls install nothing.
void OptionAccessible::InstallOnce() {
  static const bool installed = [] {
    QAccessible::installFactory(OptionFactory);
    return true;
  }();
  (void)installed;
}

// The cast holds because the constructor accepts nothing but a QRadioButton.
QRadioButton *OptionAccessible::Option() const { return static_cast<QRadioButton *>(widget()); }

QString OptionAccessible::text(QAccessible::Text t) const {
  // A name set with setAccessibleName() goes before the caption, and the base class returns it
  // unaltered.
  if (t == QAccessible::Name && Option()->accessibleName().isEmpty())
    return WithoutAccessKeyMarks(Option()->text());
  return QAccessibleWidget::text(t);
}

QAccessible::State OptionAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.checkable = true;
  state.checked = Option()->isChecked();
  return state;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>> OptionAccessible::relations(
    QAccessible::Relation match) const {
  auto relations = QAccessibleWidget::relations(match);
  const QObject *frame = qobject_cast<const QGroupBox *>(Option()->parentWidget());
  // The base class names a surrounding group box as the option's label. Only that relation is
  // dropped; with a parent that is no group box, `frame` is null and all stay.
  relations.removeIf([frame](const QPair<QAccessibleInterface *, QAccessible::Relation> &r) {
    return frame && r.second == QAccessible::Label && r.first->object() == frame;
  });
  return relations;
}

QStringList OptionAccessible::actionNames() const {
  QStringList names;
  if (Option()->isEnabled()) names << toggleAction();
  return names + QAccessibleWidget::actionNames();
}

void OptionAccessible::doAction(const QString &actionName) {
  if (actionName == toggleAction()) {
    // click() rather than setChecked(), so that clicked() is emitted as for a user's press. A
    // disabled option swallows the action, in keeping with actionNames(), which doesn't offer it
    // then.
    if (Option()->isEnabled()) Option()->click();
    return;
  }
  QAccessibleWidget::doAction(actionName);
}

}  // namespace common
