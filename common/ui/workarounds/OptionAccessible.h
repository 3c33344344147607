// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of an option button, in place of the
// toolkit's own account of a radio button: the same name, role, states and
// actions, but the frame around the option does not label it.
//
// Qt labels every control inside a titled group box by the box, and exposes
// no relation for the group an option belongs to (AT-SPI's member-of). A
// screen reader then takes every move between two options of one group for
// a move into a new group, and says the group's name again before each
// option (Orca 43: "Tense." "Past."), on top of naming the frame on the way
// in ("Tense panel."). Without the label the frame is named once, on the way
// in. Orca 48 names the enclosing frame before every option all the same,
// as it does for any Qt group box: only a member-of relation would stop it.
//
// Would be replaced by: Qt's own account of a radio button (through the
// public QAccessible factory it is made by), once Qt exposes the group an
// option belongs to.
#pragma once

#include <QAccessibleWidget>

class QRadioButton;

namespace common {

class OptionAccessible : public QAccessibleWidget {
 public:
  explicit OptionAccessible(QRadioButton *option);

  // Makes this the account of every QRadioButton the program builds from
  // now on. Idempotent.
  static void InstallOnce();

  // The caption without its access-key marks, unless the option has an
  // accessible name of its own.
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  // Qt's relations, less the label of the frame the option sits in.
  QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;
  // Toggling selects the option, as a click on it does.
  QStringList actionNames() const override;
  void doAction(const QString &actionName) override;

 private:
  QRadioButton *Option() const;
};

}  // namespace common
