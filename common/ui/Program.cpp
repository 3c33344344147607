#include "common/ui/Program.h"

#include "common/ui/Look.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace common {

namespace {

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
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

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

void StartProgram(const QString &name, const QString &appId) {
  QGuiApplication::setApplicationName(name);
  QGuiApplication::setDesktopFileName(appId);
  // Read as PNG by name: left to guess, the reader would first load every
  // installed image-format plugin to ask it.
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64})
    icon.addPixmap(QPixmap::fromImage(
        QImage(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(appId), "PNG")));
  QGuiApplication::setWindowIcon(icon);
  UseDesignLook();
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
  MessageBoxSlot() = handler ? std::move(handler) : RealMessageBox;
}

void SetEndProgramHandler(EndProgramHandler handler) {
  EndProgramSlot() = handler ? std::move(handler) : RealEndProgram;
}

}  // namespace common
