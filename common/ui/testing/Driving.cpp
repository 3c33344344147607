#include "common/ui/testing/Driving.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/ui/Look.h"

namespace common::testing {

bool WaitUntilActive(QWidget *window) {
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window->window(); },
                         1000);
}

void Click(QWidget *window, const QString &button) {
  if (auto *b = Control<QPushButton>(window, button)) QTest::mouseClick(b, Qt::LeftButton);
}

void ClickOption(QWidget *window, const QString &option) {
  auto *o = Control<QRadioButton>(window, option);
  if (!o) return;
  QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(o->height() / 2, o->height() / 2));
}

void ChooseMenu(QWidget *window, Qt::Key menuKey, Qt::Key commandKey) {
  ASSERT_TRUE(WaitUntilActive(window));
  QTest::keyClick(window, menuKey, Qt::AltModifier);
  QWidget *popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr) << "the menu did not open";
  QTest::keyClick(popup, commandKey);
}

namespace {

QWidget *KeyTarget(QWidget *window) {
  EXPECT_TRUE(WaitUntilActive(window)) << window->objectName().toStdString();
  QWidget *focus = QApplication::focusWidget();
  return focus ? focus : window;
}

}  // namespace

void PressKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(KeyTarget(window), key, modifiers);
}

void TypeKeys(QWidget *window, const QString &text) { QTest::keyClicks(KeyTarget(window), text); }

QString FocusName(QWidget *window) {
  EXPECT_TRUE(WaitUntilActive(window)) << window->objectName().toStdString();
  QWidget *focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

int Pixels(const QWidget *window, int twips) { return TwipsToPixels(window, twips); }

}  // namespace common::testing
