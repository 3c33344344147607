#include "common/ui/Form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/ui/Look.h"
#include "common/ui/Program.h"
#include "common/ui/testing/ProgramObserver.h"

namespace {

using common::testing::CloseFromTitleBar;
using common::testing::ProgramObserver;
using common::testing::SettleEvents;

// What happened to the windows of one test; kept outside the windows so that
// it outlives a closed one.
struct Events {
  int loads = 0;
  int activations = 0;
  int unloads = 0;
  int clicks = 0;
};

template <typename T>
class ProbeForm : public common::Form<T> {
 public:
  static inline Events events;
  QLineEdit *text1;
  QPushButton *command1;

 protected:
  explicit ProbeForm(const QString &name)
      : common::Form<T>(name, name, 3000, 1500, common::TitleButtons::CloseAndMinimize),
        text1(new QLineEdit(this->Client())),
        command1(new QPushButton(QStringLiteral("OK"), this->Client())) {
    common::Place(text1, QStringLiteral("Text1"), 120, 120, 2000, 285);
    common::Place(command1, QStringLiteral("Command1"), 120, 600, 1200, 375);
    command1->setDefault(true);
    QObject::connect(command1, &QPushButton::clicked, this, [] { ++events.clicks; });
  }
  void Form_Load() override { ++events.loads; }
  void Form_Activate() override { ++events.activations; }
  void Form_Unload() override { ++events.unloads; }
};

class FormA : public ProbeForm<FormA> {
 public:
  FormA() : ProbeForm(QStringLiteral("FormA")) {}
};

class FormB : public ProbeForm<FormB> {
 public:
  FormB() : ProbeForm(QStringLiteral("FormB")) {}
};

class FormTest : public testing::Test {
 protected:
  FormTest() { FormA::events = {}, FormB::events = {}; }
  ProgramObserver observer;
};

void SendActivation(QWidget *w, QEvent::Type type) {
  QEvent e(type);
  QCoreApplication::sendEvent(w, &e);
}

TEST_F(FormTest, InstanceIsCreatedOnFirstUseAndLoadedOnce) {
  EXPECT_FALSE(FormA::Exists());
  FormA *first = FormA::Instance();
  EXPECT_TRUE(FormA::Exists());
  EXPECT_EQ(FormA::Instance(), first);
  EXPECT_EQ(FormA::events.loads, 1);
  EXPECT_FALSE(first->isVisible()) << "created, not shown";
}

TEST_F(FormTest, ShowRaisesActivateAndHideKeepsTheControls) {
  FormA *a = FormA::Instance();
  a->Show();
  EXPECT_TRUE(a->isVisible());
  EXPECT_EQ(FormA::events.activations, 1);
  a->Show();
  EXPECT_EQ(FormA::events.activations, 1) << "already the active window";

  a->text1->setText(QStringLiteral("amo"));
  a->command1->setEnabled(false);
  a->Hide();
  EXPECT_FALSE(a->isVisible());
  a->Show();
  EXPECT_EQ(FormA::events.activations, 2) << "showing a hidden window again";
  EXPECT_EQ(a->text1->text(), QStringLiteral("amo"));
  EXPECT_FALSE(a->command1->isEnabled());
}

TEST_F(FormTest, ActivateFollowsActivationBetweenTheProgramsWindowsOnly) {
  FormA *a = FormA::Instance();
  FormB *b = FormB::Instance();
  a->Show();
  b->Show();
  EXPECT_EQ(FormB::events.activations, 1);

  SendActivation(a, QEvent::WindowActivate);
  EXPECT_EQ(FormA::events.activations, 2) << "activation moved from FormB to FormA";

  // The user switches to another application and back to FormA.
  SendActivation(a, QEvent::WindowDeactivate);
  SendActivation(a, QEvent::WindowActivate);
  EXPECT_EQ(FormA::events.activations, 2);
  EXPECT_EQ(FormB::events.activations, 1);
}

TEST_F(FormTest, DismissedMessageBoxLeavesActivateAndTextAlone) {
  common::SetMessageBoxHandler({});  // the real, modal box
  QApplication::setApplicationName(QStringLiteral("Probe Program"));
  FormA *a = FormA::Instance();
  a->Show();
  a->text1->setText(QStringLiteral("is"));
  SettleEvents();
  const int before = FormA::events.activations;

  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) return;
    title = box->windowTitle();
    icon = box->icon();
    buttons = static_cast<int>(box->findChildren<QPushButton *>().size());
    QTest::keyClick(box, Qt::Key_Return);
  });
  poll.start(10);
  common::ShowMessageBox(a, QStringLiteral("Gen. sing. must be at lest three letters."),
                         common::MessageIcon::Question);
  poll.stop();
  SettleEvents();

  EXPECT_EQ(title, QStringLiteral("Probe Program"));
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(buttons, 1) << "a single OK button";
  EXPECT_EQ(FormA::events.activations, before);
  EXPECT_EQ(a->text1->text(), QStringLiteral("is"));
}

TEST_F(FormTest, TitleBarCloseUnloadsAndTheNextUseIsFresh) {
  FormA *a = FormA::Instance();
  a->Show();
  a->text1->setText(QStringLiteral("amo"));
  CloseFromTitleBar(a);
  EXPECT_EQ(FormA::events.unloads, 1);
  EXPECT_FALSE(FormA::Exists()) << "the instance is gone at once";
  SettleEvents();

  FormA *fresh = FormA::Instance();
  EXPECT_EQ(FormA::events.loads, 2);
  EXPECT_TRUE(fresh->text1->text().isEmpty());
  fresh->Hide();
  EXPECT_EQ(FormA::events.unloads, 1) << "hiding is not unloading";
}

TEST_F(FormTest, EnterClicksTheDefaultButtonAndEscapeDoesNothing) {
  FormA *a = FormA::Instance();
  a->Show();
  QTest::keyClick(a->text1, Qt::Key_Escape);
  EXPECT_TRUE(a->isVisible());
  EXPECT_EQ(FormA::events.unloads, 0);
  QTest::keyClick(a->text1, Qt::Key_Return);
  EXPECT_EQ(FormA::events.clicks, 1);
}

TEST_F(FormTest, DisabledWindowTakesNoInputAndLeavesTheOthersUsable) {
  FormA *a = FormA::Instance();
  FormB *b = FormB::Instance();
  a->Show();
  a->setEnabled(false);
  b->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(a));
  EXPECT_TRUE(b->isEnabled());

  QWindow *window = a->windowHandle();
  const QPoint centre = a->command1->mapTo(a, a->command1->rect().center());
  QTest::mouseClick(window, Qt::LeftButton, {}, centre);
  EXPECT_EQ(FormA::events.clicks, 0);

  CloseFromTitleBar(b);
  EXPECT_EQ(FormB::events.unloads, 1);
  EXPECT_FALSE(FormB::Exists());
}

TEST_F(FormTest, HidingTheActiveWindowActivatesTheLastVisibleEnabledOne) {
  FormA *a = FormA::Instance();
  FormB *b = FormB::Instance();
  a->Show();
  b->Show();
  b->Hide();
  EXPECT_EQ(FormA::events.activations, 2);

  b->Show();
  a->setEnabled(false);
  b->Hide();
  EXPECT_EQ(FormA::events.activations, 2) << "a disabled window is not activated";

  a->setEnabled(true);
  b->Show();
  CloseFromTitleBar(b);
  EXPECT_EQ(FormA::events.activations, 3);
}

TEST_F(FormTest, WindowsAreLaidOutInTwipsWithTheDesignLook) {
  FormA *a = FormA::Instance();
  a->Show();
  const double pixelsPerTwip = a->logicalDpiX() / 1440.0;
  const QWidget *client = a->findChild<QWidget *>(QStringLiteral("client"));
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->width(), qRound(3000 * pixelsPerTwip));
  EXPECT_EQ(client->height(), qRound(1500 * pixelsPerTwip));
  EXPECT_EQ(a->text1->geometry(), QRect(qRound(120 * pixelsPerTwip), qRound(120 * pixelsPerTwip),
                                        qRound(2000 * pixelsPerTwip), qRound(285 * pixelsPerTwip)));
  EXPECT_EQ(a->minimumSize(), a->maximumSize()) << "fixed size";
  EXPECT_FALSE(a->windowFlags() & Qt::WindowMaximizeButtonHint);

  EXPECT_EQ(a->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  const QFontInfo font(a->text1->font());
  EXPECT_TRUE(font.bold());
  EXPECT_DOUBLE_EQ(a->font().pointSizeF(), 8.25);
  EXPECT_TRUE(font.family() == QStringLiteral("MS Sans Serif") ||
              font.family() == QStringLiteral("Liberation Sans"))
      << font.family().toStdString();
}

TEST(EndProgramTest, EndsTheProcessAtOnceWithSuccess) {
  EXPECT_EXIT(
      {
        FormA::Instance()->Show();
        common::EndProgram();
        std::_Exit(3);  // reached only if EndProgram returned
      },
      testing::ExitedWithCode(0), "");
  EXPECT_FALSE(FormA::Exists()) << "the window lived in the ended child only";
}

}  // namespace
