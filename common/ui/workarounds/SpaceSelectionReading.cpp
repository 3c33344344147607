// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/workarounds/SpaceSelectionReading.h"

#include <QAbstractButton>
#include <QString>

#include "common/ui/WindowKeys.h"
#include "common/ui/workarounds/SpokenNotice.h"

namespace common {

// Hands the text to a SpokenNotice looked up among the direct children of the option's window. The
// first reading makes that notice with the window as its parent, so later readings find and reuse
// it.
void ReadAfterSpaceSelection(QAbstractButton *option, const QString &text) {
  if (!LastInputWasKey() || !option->hasFocus() || text.isEmpty()) return;
  QWidget *window = option->window();
  auto *notice = window->findChild<SpokenNotice *>(QString(), Qt::FindDirectChildrenOnly);
  if (!notice) notice = new SpokenNotice(window);
  notice->Say(text);
}

}  // namespace common
