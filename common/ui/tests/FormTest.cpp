// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/Form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include "common/ui/Look.h"
#include "common/ui/Program.h"
#include "common/ui/testing/Contrast.h"
#include "common/ui/testing/Driving.h"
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
  // clicks counts command1, the default button, and exitClicks counts command2.
  int clicks = 0;
  int exitClicks = 0;
};

// Each window class passes itself as T, so each has an events of its own and the counts of FormA
// and FormB cannot mix. The Form_ overrides do nothing but count, which lets a test read how often
// the base class called them.
template <typename T>
class ProbeForm : public common::Form<T> {
 public:
  static inline Events events;
  QLineEdit *text1;
  QPushButton *command1;  // the default button
  QPushButton *command2;
  QRadioButton *option1;

 protected:
  // The name is passed to Form twice. 3000 by 1500 is the size of the client area in twips, which
  // the layout test checks again, so change both together.
  ProbeForm(const QString &name, common::WindowKind kind)
      : common::Form<T>(name, name, 3000, 1500, kind),
        text1(new QLineEdit(this->Client())),
        command1(new QPushButton(QStringLiteral("OK"), this->Client())),
        command2(new QPushButton(QStringLiteral("Exit"), this->Client())) {
    // Left, top, width and height, in twips; the layout test repeats these four numbers for text1.
    common::Place(text1, QStringLiteral("Text1"), 120, 120, 2000, 285);
    common::Place(command1, QStringLiteral("Command1"), 120, 600, 1200, 375);
    common::Place(command2, QStringLiteral("Command2"), 1440, 600, 1200, 375);
    auto *frame = new QGroupBox(QStringLiteral("Frame"), this->Client());
    common::Place(frame, QStringLiteral("Frame1"), 120, 1000, 2000, 495);
    // A child of the frame and not of the client area, so the Enter test also covers a control
    // nested one level deeper.
    option1 = new QRadioButton(QStringLiteral("Option"), frame);
    common::Place(option1, QStringLiteral("Option1"), 120, 240, 1200, 255);
    // Only command1 is made the default. The Enter test relies on command2 being neither default
    // nor autoDefault.
    command1->setDefault(true);
    QObject::connect(command1, &QPushButton::clicked, this, [] { ++events.clicks; });
    QObject::connect(command2, &QPushButton::clicked, this, [] { ++events.exitClicks; });
  }
  void Form_Load() override { ++events.loads; }
  void Form_Activate() override { ++events.activations; }
  void Form_Unload() override { ++events.unloads; }
};

// The main window of these tests, which FormB is expected to be transient for.
class FormA : public ProbeForm<FormA> {
 public:
  FormA() : ProbeForm(QStringLiteral("FormA"), common::WindowKind::Main) {}
};

class FormB : public ProbeForm<FormB> {
 public:
  FormB() : ProbeForm(QStringLiteral("FormB"), common::WindowKind::Secondary) {}
};

// A window with a menu bar.
class FormC : public ProbeForm<FormC> {
 public:
  FormC() : ProbeForm(QStringLiteral("FormC"), common::WindowKind::Secondary) {
    AddMenu(QStringLiteral("&File"), QStringLiteral("f"))->addAction(QStringLiteral("&Exit"));
  }
};

// The counts are static and outlive the windows, so they are cleared before each test; destroying
// the windows at the end of the last one may have added to them. The observer is a member, so its
// destructor destroys the windows after the test body. FormC's counts are not cleared: it is used
// only in a child process.
class FormTest : public testing::Test {
 protected:
  FormTest() { FormA::events = {}, FormB::events = {}; }
  ProgramObserver observer;
};

// Sends the event straight to the widget, past the window system, so that a test can play a switch
// between windows or applications in a fixed order, whatever the platform does.
void SendActivation(QWidget *w, QEvent::Type type) {
  QEvent e(type);
  QCoreApplication::sendEvent(w, &e);
}

TEST_F(FormTest, InstanceIsCreatedOnFirstUseAndLoadedOnce) {
  EXPECT_FALSE(FormA::Exists());
  // The first call builds the window and runs Form_Load; the second must return the same window,
  // so loads stays at 1.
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

  // A window rebuilt by the second Show() would come back with an empty text box and an enabled
  // button, so these two changes tell hiding from unloading.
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

  // FormB was shown last and is the active one, so this is a move within the program, and FormA's
  // count goes from 1 to 2.
  SendActivation(a, QEvent::WindowActivate);
  EXPECT_EQ(FormA::events.activations, 2) << "activation moved from FormB to FormA";

  // The user switches to another application and back to FormA.
  SendActivation(a, QEvent::WindowDeactivate);
  // FormA was also the last active window before the program lost the activation, so its return
  // adds nothing and both counts stay as they were.
  SendActivation(a, QEvent::WindowActivate);
  EXPECT_EQ(FormA::events.activations, 2);
  EXPECT_EQ(FormB::events.activations, 1);
}

TEST_F(FormTest, DismissedMessageBoxLeavesActivateAndTextAlone) {
  // The observer's handler only records the message and opens nothing, so the poll below would
  // have no box to find.
  common::SetMessageBoxHandler({});  // the real, modal box
  QApplication::setApplicationName(QStringLiteral("Probe Program"));
  FormA *a = FormA::Instance();
  a->Show();
  a->text1->setText(QStringLiteral("is"));
  SettleEvents();
  // Taken after the events have settled, so that activations still queued from Show() are not
  // blamed on the box.
  const int before = FormA::events.activations;

  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  // ShowMessageBox returns only when the box is closed, so the answer has to come from a timer
  // that runs in the box's own event loop. Every 10 ms it looks for an active modal box, does
  // nothing while there is none, and otherwise notes what the box shows before Return closes it.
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
  // The window may be deleted from here on, so `a` must not be used again. Exists() is asked
  // before SettleEvents(), which means the instance has to be given up during the close itself and
  // not when a deferred deletion runs.
  CloseFromTitleBar(a);
  EXPECT_EQ(FormA::events.unloads, 1);
  EXPECT_FALSE(FormA::Exists()) << "the instance is gone at once";
  SettleEvents();

  // Form_Load runs again for the new window, which takes loads to 2, and the "amo" typed into the
  // old one is gone.
  FormA *fresh = FormA::Instance();
  EXPECT_EQ(FormA::events.loads, 2);
  EXPECT_TRUE(fresh->text1->text().isEmpty());
  fresh->Hide();
  EXPECT_EQ(FormA::events.unloads, 1) << "hiding is not unloading";
}

// Enter answers the window from wherever the focus is, also where the
// platform theme would have the focused option button take it; a focused
// push button takes it itself. Buttons are default only where made so.
TEST_F(FormTest, EnterClicksTheDefaultOrFocusedButtonAndEscapeDoesNothing) {
  FormA *a = FormA::Instance();
  a->Show();
  // A widget gets the keyboard focus only in an active window, and the cases below depend on the
  // focus, so the test stops here if the window does not become active.
  ASSERT_TRUE(common::testing::WaitUntilActive(a));
  // A plain QDialog closes on Escape; this window has to stay open and loaded.
  QTest::keyClick(a->text1, Qt::Key_Escape);
  EXPECT_TRUE(a->isVisible());
  EXPECT_EQ(FormA::events.unloads, 0);
  EXPECT_FALSE(a->command2->isDefault());
  // Qt turns autoDefault on for push buttons in a QDialog, and such a button becomes the default
  // while it has the focus.
  EXPECT_FALSE(a->command2->autoDefault()) << "a dialog's buttons are not default by focus";

  const struct {
    const char *name;
    QWidget *focus;
    Qt::KeyboardModifiers modifiers;
    int clicks, exitClicks;
  } cases[] = {
      {"text box", a->text1, {}, 1, 0},
      {"option button", a->option1, {}, 1, 0},
      {"option button, keypad Enter", a->option1, Qt::KeypadModifier, 1, 0},
      {"focused non-default button", a->command2, {}, 0, 1},
      {"focused default button", a->command1, {}, 1, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so the table holds the clicks of one key press and not a running
    // total.
    FormA::events.clicks = FormA::events.exitClicks = 0;
    c.focus->setFocus();
    // The keypad's key is Key_Enter and the main one Key_Return. The keypad row is the only one
    // with a modifier, so the modifier also picks the key.
    const Qt::Key key = c.modifiers ? Qt::Key_Enter : Qt::Key_Return;
    QTest::keyClick(c.focus, key, c.modifiers);
    EXPECT_EQ(FormA::events.clicks, c.clicks);
    EXPECT_EQ(FormA::events.exitClicks, c.exitClicks);
  }

  FormA::events.clicks = 0;
  // The last argument marks the press as an auto-repeat. keyClick() sends ordinary presses, so
  // this event is built by hand.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(a->text1, &repeat);
  EXPECT_EQ(FormA::events.clicks, 0) << "a held key does not repeat the command";
  a->command1->setEnabled(false);
  QTest::keyClick(a->text1, Qt::Key_Return);
  EXPECT_EQ(FormA::events.clicks, 0) << "a disabled default button is not clicked";
}

TEST_F(FormTest, DisabledWindowTakesNoInputAndLeavesTheOthersUsable) {
  FormA *a = FormA::Instance();
  FormB *b = FormB::Instance();
  a->Show();
  a->setEnabled(false);
  b->Show();
  // `a` must be on screen before a click is sent to its native window.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(a));
  EXPECT_TRUE(b->isEnabled());

  // The click goes to the QWindow, as one from the platform would, and not to the button, so Qt
  // itself finds the widget under the point and applies the disabled state. For that the button's
  // centre is mapped to the window's coordinates.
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
  // FormA was activated once when shown; with FormB hidden it is the only window left, which makes
  // two.
  b->Hide();
  EXPECT_EQ(FormA::events.activations, 2);

  b->Show();
  a->setEnabled(false);
  // The only other window is disabled now, so none is activated and FormA's count stays at 2.
  b->Hide();
  EXPECT_EQ(FormA::events.activations, 2) << "a disabled window is not activated";

  a->setEnabled(true);
  b->Show();
  // Closing hands the activation on just as hiding does: FormA is enabled again and reaches 3.
  CloseFromTitleBar(b);
  EXPECT_EQ(FormA::events.activations, 3);
}

TEST_F(FormTest, CloseRequestToADisabledWindowIsRefusedAndBringsUpTheOther) {
  FormA *a = FormA::Instance();
  FormB *b = FormB::Instance();
  a->Show();
  a->setEnabled(false);
  b->Show();
  ASSERT_TRUE(common::testing::WaitUntilActive(b));
  SendActivation(a, QEvent::WindowActivate);  // the user clicks the disabled window
  // The disabled window must not keep the front: FormB has to become active again by itself,
  // without a call from the test.
  EXPECT_TRUE(common::testing::WaitUntilActive(b));
  EXPECT_EQ(FormB::events.activations, 1) << "coming back to the front is no new activation";

  CloseFromTitleBar(a);
  // Settled before the checks, so that a deletion queued by a wrongly accepted close would have
  // run by then.
  SettleEvents();
  EXPECT_TRUE(FormA::Exists());
  EXPECT_TRUE(a->isVisible());
  EXPECT_EQ(FormA::events.unloads, 0);
  EXPECT_TRUE(common::testing::WaitUntilActive(b));

  a->setEnabled(true);
  CloseFromTitleBar(a);
  EXPECT_EQ(FormA::events.unloads, 1) << "an enabled window still closes";
}

TEST_F(FormTest, CloseRequestBehindAMessageBoxIsRefusedAndBringsUpTheBox) {
  FormA *a = FormA::Instance();
  a->Show();
  // Owned by the window, as the programs' boxes are: it goes if the window does.
  QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Warning, QStringLiteral("FormA"),
                                              QStringLiteral("up"), QMessageBox::Ok, a);
  // open() shows the box and returns, where ShowMessageBox would block, so the close request can
  // be sent while the box is up.
  box->open();
  ASSERT_TRUE(common::testing::WaitUntilActive(box));
  CloseFromTitleBar(a);
  SettleEvents();
  ASSERT_TRUE(FormA::Exists());
  EXPECT_EQ(FormA::events.unloads, 0);
  // The QPointer is null if the box was destroyed, and the lines below use it.
  ASSERT_TRUE(box);
  EXPECT_TRUE(common::testing::WaitUntilActive(box));

  box->done(QMessageBox::Ok);
  CloseFromTitleBar(a);
  EXPECT_EQ(FormA::events.unloads, 1) << "with the box gone the window closes";
}

TEST_F(FormTest, SecondaryWindowIsTransientForTheMainOneAndComesBackWhereItWas) {
  FormA *a = FormA::Instance();
  a->Show();
  // Moved away from where the platform put it, so that the comparison of centres below does not
  // pass merely because both windows opened in the same place.
  a->move(200, 150);
  FormB *b = FormB::Instance();
  b->Show();
  ASSERT_NE(b->windowHandle(), nullptr);
  EXPECT_EQ(b->windowHandle()->transientParent(), a->windowHandle());
  EXPECT_EQ(b->parentWidget(), nullptr) << "not disabled together with the main window";
  EXPECT_EQ(b->frameGeometry().center(), a->frameGeometry().center()) << "first shown over it";

  // An uneven step away from the centre: a window centred anew at each Show() would lose the 37
  // and 23 pixels.
  b->move(b->pos() + QPoint(37, 23));
  const QPoint moved = b->pos();
  b->Hide();
  b->Show();
  EXPECT_EQ(b->pos(), moved);
}

TEST_F(FormTest, SetFocusRestoresAMinimisedWindow) {
  FormA *a = FormA::Instance();
  a->Show();
  a->showMinimized();
  // On a platform that ignored showMinimized() the checks below would hold without SetFocus()
  // doing anything.
  ASSERT_TRUE(a->isMinimized());
  a->SetFocus();
  EXPECT_FALSE(a->isMinimized());
  EXPECT_TRUE(a->isVisible());
}

// The theme's text colours where they are readable on the grey, black (or,
// disabled, a dark grey) where they are not; the text box keeps its own
// colours where they are readable on its own background.
TEST(DesignPaletteTest, KeepsEveryTextReadableOnTheGrey) {
  const QPalette dark = common::testing::DarkPalette();
  QPalette light = QApplication::style()->standardPalette();
  light.setColor(QPalette::WindowText, QColor(0x10, 0x20, 0x30));  // readable: kept
  light.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE0));        // a light theme's: kept
  const struct {
    const char *name;
    QPalette base;
  } themes[] = {{"light", light}, {"dark", dark}};
  for (const auto &theme : themes) {
    SCOPED_TRACE(theme.name);
    const QPalette p = common::DesignPalette(theme.base);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      // 4.5:1 is the usual accessibility minimum for body text. Disabled text is held to 3:1, so
      // it may look dimmed but must stay legible.
      const double minimum = group == QPalette::Disabled ? 3.0 : 4.5;
      EXPECT_EQ(p.color(group, QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
      // These two roles are drawn on the window's grey, while Text is measured against Base, the
      // text box's own background.
      for (const auto role : {QPalette::WindowText, QPalette::ButtonText})
        EXPECT_GE(common::ContrastRatio(p.color(group, role), p.color(group, QPalette::Window)),
                  minimum)
            << group << " " << role;
      EXPECT_GE(
          common::ContrastRatio(p.color(group, QPalette::Text), p.color(group, QPalette::Base)),
          minimum)
          << group;
    }
  }
  // The ratios above would also pass if every theme colour were replaced by black, so these checks
  // pin which colours are kept and which give way.
  EXPECT_EQ(common::DesignPalette(light).color(QPalette::Active, QPalette::WindowText),
            QColor(0x10, 0x20, 0x30));
  EXPECT_EQ(common::DesignPalette(dark).color(QPalette::Active, QPalette::WindowText),
            QColor(Qt::black));
  EXPECT_EQ(common::DesignPalette(dark).color(QPalette::Active, QPalette::Base), QColor(Qt::white))
      << "a dark theme's text box and indicators take the design's white";
  EXPECT_EQ(common::DesignPalette(light).color(QPalette::Active, QPalette::Base),
            QColor(0xFF, 0xFF, 0xE0));
}

// The ratio is (lighter + 0.05) / (darker + 0.05), with luminances from 0 to 1. Black and white
// give 1.05 / 0.05 = 21; pure blue has a luminance of 0.0722, so white on it gives 1.05 / 0.1222 =
// 8.59.
TEST(ContrastRatioTest, MatchesPublishedReferencePairs) {
  const struct {
    QRgb foreground, background;
    double ratio;
  } pairs[] = {
      {0x000000, 0xFFFFFF, 21.0},   // the largest contrast there is
      {0xFFFFFF, 0xFFFFFF, 1.0},    // none
      {0x767676, 0xFFFFFF, 4.54},   // the lightest grey that passes 4.5:1 on white
      {0x595959, 0xFFFFFF, 7.0},    // the lightest grey that passes 7:1 on white
      {0xFFFFFF, 0x0000FF, 8.59},   // white on pure blue
      {0x000000, 0xC0C0C0, 11.54},  // black on the design grey
  };
  for (const auto &p : pairs) {
    // QColor ignores the alpha of a QRgb and makes the colour opaque, so the table can leave it
    // out.
    SCOPED_TRACE(QColor(p.foreground).name().toStdString() + " on " +
                 QColor(p.background).name().toStdString());
    EXPECT_NEAR(common::ContrastRatio(QColor(p.foreground), QColor(p.background)), p.ratio, 0.01);
    EXPECT_NEAR(common::ContrastRatio(QColor(p.background), QColor(p.foreground)), p.ratio, 0.01)
        << "the order of the colours does not matter";
  }
}

TEST_F(FormTest, WindowsAreLaidOutInTwipsWithTheDesignLook) {
  FormA *a = FormA::Instance();
  a->Show();
  // An inch is 1440 twips, so at 96 dpi a pixel is 15 twips and the client area is 200 by 100
  // pixels.
  const double pixelsPerTwip = a->logicalDpiX() / 1440.0;
  const QWidget *client = a->findChild<QWidget *>(QStringLiteral("client"));
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->width(), qRound(3000 * pixelsPerTwip));
  EXPECT_EQ(client->height(), qRound(1500 * pixelsPerTwip));
  // Each number is rounded on its own: at 96 dpi the width of 2000 twips, 133.33 pixels, becomes
  // 133, and the height of 285 becomes 19.
  EXPECT_EQ(a->text1->geometry(), QRect(qRound(120 * pixelsPerTwip), qRound(120 * pixelsPerTwip),
                                        qRound(2000 * pixelsPerTwip), qRound(285 * pixelsPerTwip)));
  EXPECT_EQ(a->minimumSize(), a->maximumSize()) << "fixed size";
  EXPECT_FALSE(a->windowFlags() & Qt::WindowMaximizeButtonHint);

  EXPECT_EQ(a->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  // QFontInfo describes the font found on this machine and not the one asked for, hence the two
  // families accepted below. The size is checked on the requested font instead.
  const QFontInfo font(a->text1->font());
  EXPECT_TRUE(font.bold());
  EXPECT_DOUBLE_EQ(a->font().pointSizeF(), 8.25);
  EXPECT_TRUE(font.family() == QStringLiteral("MS Sans Serif") ||
              font.family() == QStringLiteral("Liberation Sans"))
      << font.family().toStdString();
}

// Whether UseDesignLook gives the windows the design font and leaves
// menus, menu bars, message boxes and tooltips the desktop's.
bool DesignLookKeepsTheDesktopFontWhereItShould() {
  // Read before the call, to compare with afterwards. The test program's main() has already
  // applied the look once, so this also shows that a second call leaves these fonts alone.
  const QFont menu = QApplication::font("QMenu");
  const QFont menuBar = QApplication::font("QMenuBar");
  const QFont messageBox = QApplication::font("QMessageBox");
  const QFont tooltip = QToolTip::font();
  common::UseDesignLook();
  // The inequalities give the equalities their meaning: if the menus and tooltips had the design
  // font to begin with, finding them unchanged would prove nothing.
  return QApplication::font("QMenu") == menu && QApplication::font("QMenuBar") == menuBar &&
         QApplication::font("QMessageBox") == messageBox && QToolTip::font() == tooltip &&
         menu != common::DesignFont() && tooltip != common::DesignFont() &&
         QApplication::font() == common::DesignFont() &&
         QApplication::font("QLineEdit") == common::DesignFont();
}

// Whether, under a desktop font larger than the design's, a window's menu
// bar and menus take the desktop's font while its controls keep the design's.
bool MenuBarTakesTheDesktopFont() {
  QFont desktop = QApplication::font("QMenuBar");
  // 14 points is far from the design's 8.25, so the size alone shows which font a widget took.
  desktop.setPointSizeF(14);
  QApplication::setFont(desktop, "QMenuBar");
  QApplication::setFont(desktop, "QMenu");
  // Created after the fonts are set, as it would be on a desktop that had them from the start.
  FormC *c = FormC::Instance();
  c->Show();
  const auto *bar = c->findChild<QMenuBar *>();
  const auto *menu = c->findChild<QMenu *>();
  return bar && menu && bar->font().pointSizeF() == 14 && menu->font().pointSizeF() == 14 &&
         c->text1->font().pointSizeF() == 8.25;
}

TEST(MenuBarTest, TakesTheDesktopFontAsTheMenusDo) {
  // The child turns the result into its exit status, 0 for true and 1 for false. _Exit skips
  // static destructors and exit handlers, so Qt is not torn down there, and the fonts set by the
  // function are lost with the child and do not reach later tests.
  EXPECT_EXIT(std::_Exit(MenuBarTakesTheDesktopFont() ? 0 : 1), testing::ExitedWithCode(0), "");
}

// In a child process, since the look is the whole application's.
TEST(UseDesignLookTest, DesignFontForWindowsDesktopFontForMenusMessageBoxesAndTooltips) {
  EXPECT_EXIT(std::_Exit(DesignLookKeepsTheDesktopFontWhereItShould() ? 0 : 1),
              testing::ExitedWithCode(0), "");
}

// Whether, under a monospaced desktop font (what fontconfig may give for
// "Sans Serif" where only the Liberation fonts are installed), menus, menu
// bars, message boxes and tooltips take the design's family in the
// desktop's size and weight instead.
bool MonospacedDesktopFontGivesWayToTheDesignFamily() {
  QFont mono(QStringLiteral("Liberation Mono"), 11);
  // Without a fixed-pitch font the situation cannot be set up, so the test fails here and does not
  // pass on nothing.
  if (!QFontInfo(mono).fixedPitch()) return false;
  for (const char *className : {"QMenu", "QMenuBar", "QMessageBox"})
    QApplication::setFont(mono, className);
  QToolTip::setFont(mono);
  common::UseDesignLook();
  for (const QFont &font : {QApplication::font("QMenu"), QApplication::font("QMenuBar"),
                            QApplication::font("QMessageBox"), QToolTip::font()}) {
    // The fonts are compared as drawn, since the family DesignFont() names may itself be
    // substituted. 11 points and not bold are the desktop's values; the design's font is bold at
    // 8.25.
    const QFontInfo drawn(font);
    if (drawn.fixedPitch() || drawn.family() != QFontInfo(common::DesignFont()).family() ||
        drawn.pointSize() != 11 || drawn.bold())
      return false;
  }
  return true;
}

TEST(UseDesignLookTest, MonospacedDesktopFontGivesWayToTheDesignFamily) {
  EXPECT_EXIT(std::_Exit(MonospacedDesktopFontGivesWayToTheDesignFamily() ? 0 : 1),
              testing::ExitedWithCode(0), "");
}

TEST(EndProgramTest, EndsTheProcessAtOnceWithSuccess) {
  // A plain TEST and not the fixture: with a ProgramObserver the request would only be counted,
  // and the child would go on to exit with 3.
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
