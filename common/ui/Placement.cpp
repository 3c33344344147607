// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/Placement.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace common {

void CentreOver(QWidget *window, const QWidget *main) {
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
  const bool framed = window->frameSize() != window->size();
  QRect frame(QPoint(), framed ? window->frameSize() : window->size().grownBy(decoration));
  frame.moveCenter(mainFrame.center());
  if (const QScreen *screen = main->screen()) {
    const QRect available = screen->availableGeometry();
    frame.moveLeft(std::clamp(frame.left(), available.left(),
                              std::max(available.left(), available.right() - frame.width())));
    frame.moveTop(std::clamp(frame.top(), available.top(),
                             std::max(available.top(), available.bottom() - frame.height())));
  }
  window->move(framed ? frame.topLeft()
                      : frame.topLeft() + QPoint(decoration.left(), decoration.top()));
}

}  // namespace common
