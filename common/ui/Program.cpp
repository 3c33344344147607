// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/Program.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLatin1String>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "common/ui/Look.h"
#include "common/ui/workarounds/EarlyActivation.h"

namespace common {

namespace {

// Sets up the application's name, icon and look, and routes message boxes and program exit through
// two replaceable handlers. ShowMessageBox and EndProgram call whatever their slot holds, which is
// the real handler until a setter swaps it. StartProgram needs the application object to exist
// already, since it builds pixmaps.
void RealMessageBox(QWidget *owner, const QString &text, MessageIcon icon) {
  QMessageBox box(owner);
  box.setWindowTitle(QGuiApplication::applicationDisplayName());
  box.setText(text);
  switch (icon) {
    case MessageIcon::Exclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case MessageIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  // Hand the keyboard back to the window that asked, also where no window
  // manager does it (its access keys work only while it is active).
  if (owner && owner->isVisible()) owner->activateWindow();
}

void RealEndProgram() {
  // _Exit runs no destructors or atexit handlers and need not flush stdio, so buffered output is
  // written out first.
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

// Returned by reference so that the setter can assign through it.
MessageBoxHandler &MessageBoxSlot() {
  static MessageBoxHandler handler = RealMessageBox;
  return handler;
}

EndProgramHandler &EndProgramSlot() {
  static EndProgramHandler handler = RealEndProgram;
  return handler;
}

}  // namespace

void ShowMessageBox(QWidget *owner, const QString &text, MessageIcon icon) {
  MessageBoxSlot()(owner, text, icon);
}

void EndProgram() { EndProgramSlot()(); }

void StartProgram(const QString &name, const QString &appId, std::span<const IconImage> icon) {
  // Also titles the message boxes: the display name falls back to this name while none is set.
  QGuiApplication::setApplicationName(name);
  QGuiApplication::setDesktopFileName(appId);
  QIcon windowIcon;
  // QImage only wraps the compiled-in pixels, with rows of size * 4 bytes (64 for a 16-pixel
  // icon); fromImage then makes the pixmap.
  for (const IconImage &image : icon)
    windowIcon.addPixmap(
        QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(image.pixels), image.size,
                                  image.size, QImage::Format_ARGB32_Premultiplied)));
  QGuiApplication::setWindowIcon(windowIcon);
  UseDesignLook();
  AnnounceEarlyActivation();
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
  // An empty handler puts the real one back, so the slot can always be called.
  MessageBoxSlot() = handler ? std::move(handler) : RealMessageBox;
}

void SetEndProgramHandler(EndProgramHandler handler) {
  EndProgramSlot() = handler ? std::move(handler) : RealEndProgram;
}

}  // namespace common
