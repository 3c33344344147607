// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tenselle's windows driven as a user drives them: clicks, typing, Enter,
// menu commands and title-bar closes, under the offscreen platform.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <functional>
#include <utility>

#include "WebDesign.h"
#include "common/ui/HighContrast.h"
#include "common/ui/QtText.h"
#include "common/ui/testing/Contrast.h"
#include "common/ui/testing/ContrastSwitch.h"
#include "common/ui/testing/Design.h"
#include "common/ui/testing/Driving.h"
#include "common/ui/testing/Keyboard.h"
#include "common/ui/testing/Layout.h"
#include "common/ui/testing/NoticeWatcher.h"
#include "common/ui/testing/ProgramObserver.h"
#include "common/ui/testing/QtPrinters.h"
#include "tenselle/ui/Form1.h"
#include "tenselle/ui/Form2.h"
#include "tenselle/ui/Form3.h"
#include "tenselle/ui/Module1.h"

namespace tenselle {
namespace {

using common::testing::ChooseMenu;
using common::testing::Click;
using common::testing::CloseFromTitleBar;
using common::testing::Control;
using common::testing::SettleEvents;

const QString kWarning = QStringLiteral("A verb part must consist of at least 2 letters.");
const QString kFirst = QStringLiteral("Enter the first part of the verb:");
const QString kSecond = QStringLiteral("Enter the second part of the verb (infinitve):");
const QString kThird = QStringLiteral("Enter the third part of the verb:");
const QString kFourth = QStringLiteral("Enter the fourth part of the verb:");

void ClickOption(const QString &name) { common::testing::ClickOption(Form1::Instance(), name); }

QLineEdit *Text1() { return Control<QLineEdit>(Form1::Instance(), QStringLiteral("Text1")); }

QStringList InflectionsShown() {
  QStringList shown;
  for (int i = 0; i < 6; ++i)
    shown << Control<QLabel>(Form2::Instance(), QStringLiteral("Label1_%1").arg(i))->text();
  return shown;
}

void TypePart(const QString &part) {
  Text1()->clear();
  QTest::keyClicks(Text1(), part);
}

// A window as the look checks see it: up and active, or disabled under the
// window that is up.
struct WindowUp {
  QWidget *window;
  bool active;
};

// Brings up every window of the program in turn, the main window also
// disabled under the Conjugation window, and runs `check` on each.
void VisitEveryWindow(const std::function<void(const WindowUp &)> &check) {
  using common::testing::WaitUntilActive;
  Form1 *form1 = Form1::Instance();
  const auto visit = [&](QWidget *window, bool active) {
    SCOPED_TRACE(
        (window->objectName() + (active ? QString() : QStringLiteral(", disabled"))).toStdString());
    check({window, active});
  };
  ASSERT_TRUE(WaitUntilActive(form1));
  visit(form1, true);
  TypePart(QStringLiteral("amo"));
  QTest::keyClick(Text1(), Qt::Key_Return);
  ASSERT_TRUE(WaitUntilActive(Form2::Instance()));
  ASSERT_FALSE(form1->isEnabled());
  visit(form1, false);
  visit(Form2::Instance(), true);
  Click(Form2::Instance(), QStringLiteral("Command1"));
  ChooseMenu(form1, Qt::Key_H, Qt::Key_A);
  ASSERT_TRUE(WaitUntilActive(Form3::Instance()));
  visit(Form3::Instance(), true);
}

class TenselleTest : public testing::Test {
 protected:
  TenselleTest() {
    Module1::State() = {};
    Form1::Instance()->Show();
    SettleEvents();
  }
  common::testing::ProgramObserver observer;
};

TEST_F(TenselleTest, StartsWithTheStartSelectionPromptAndFocus) {
  Form1 *form1 = Form1::Instance();
  EXPECT_EQ(form1->windowTitle(), QStringLiteral("Tenselle"));
  for (const char *name : {"Option1", "Option7", "Option9"})
    EXPECT_TRUE(Control<QRadioButton>(form1, QString::fromLatin1(name))->isChecked()) << name;
  EXPECT_EQ(Control<QLabel>(form1, QStringLiteral("Label1"))->text(), kFirst);
  EXPECT_TRUE(Text1()->text().isEmpty());
  EXPECT_EQ(form1->focusWidget(), Text1());
  EXPECT_TRUE(Control<QPushButton>(form1, QStringLiteral("Command1"))->isDefault());
  EXPECT_FALSE(Control<QPushButton>(form1, QStringLiteral("Command2"))->isDefault());
  EXPECT_EQ(Control<QMenu>(form1, QStringLiteral("f"))->title(), QStringLiteral("&File"));
  EXPECT_EQ(Control<QMenu>(form1, QStringLiteral("h"))->title(), QStringLiteral("&Help"));
  EXPECT_EQ(Control<QAction>(form1, QStringLiteral("e"))->text(), QStringLiteral("&Exit"));
  EXPECT_EQ(Control<QAction>(form1, QStringLiteral("a"))->text(), QStringLiteral("&About..."));
  const ConjugatorState &state = Module1::State();
  EXPECT_EQ(state.tense, Tense::Present);
  EXPECT_EQ(state.voice, Voice::Active);
  EXPECT_EQ(state.conjugation, Conjugation::First);
}

TEST_F(TenselleTest, LaysOutTheMainWindowAsDesigned) {
  // Fut. Perfect, designed 195 twips tall (64 and 13 pixels), is as tall as
  // the other options about the same middle, so that its indicator is whole.
  const struct {
    const char *name;
    const char *caption;
    int left, top, width, height;  // pixels at 96 DPI (15 twips each)
  } controls[] = {
      {"Frame1", "Tense", 8, 8, 201, 89},          {"Option1", "Present", 8, 16, 65, 17},
      {"Option2", "Past", 8, 40, 65, 17},          {"Option3", "Future", 8, 64, 65, 17},
      {"Option4", "Perfect", 96, 16, 89, 17},      {"Option5", "Pluperfect", 96, 40, 89, 17},
      {"Option6", "Fut. Perfect", 96, 62, 97, 17}, {"Frame2", "Voice", 8, 104, 201, 41},
      {"Option7", "Active", 8, 16, 81, 17},        {"Option8", "Passive", 96, 16, 89, 17},
      {"Frame3", "Conjugation", 8, 152, 201, 41},  {"Option9", "1st", 8, 16, 41, 17},
      {"Option10", "2nd", 56, 16, 49, 17},         {"Option11", "3rd", 104, 16, 41, 17},
      {"Option12", "4th", 152, 16, 41, 17},        {"Label1", nullptr, 8, 200, 169, 33},
      {"Text1", nullptr, 8, 232, 201, 19},         {"Command1", "Conjugate", 16, 256, 81, 25},
      {"Command2", "Exit", 120, 256, 81, 25},
  };
  Form1 *form1 = Form1::Instance();
  for (const auto &c : controls) {
    SCOPED_TRACE(c.name);
    common::testing::ExpectControl(form1, QString::fromLatin1(c.name),
                                   c.caption ? QString::fromLatin1(c.caption) : QString(),
                                   QRect(c.left, c.top, c.width, c.height));
  }
  common::testing::ExpectClientArea(form1, QSize(217, 289));
}

// The indicator of Fut. Perfect, the one option designed shorter than the
// others, as drawn: the same, pixel for pixel, as Perfect's above it, chosen
// and not, in every look and at every scale the look tests run at.
TEST_F(TenselleTest, FutPerfectLooksLikeEveryOtherOption) {
  Form1 *form1 = Form1::Instance();
  SettleEvents();
  const auto indicator = [form1](const char *name) {
    auto *option = Control<QRadioButton>(form1, QString::fromLatin1(name));
    QStyleOptionButton opt;
    opt.initFrom(option);
    const QRect r = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, option);
    EXPECT_TRUE(option->rect().contains(r)) << name << "'s indicator is cut off";
    const QImage image = option->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    return image.copy(QRect(r.topLeft() * ratio, r.size() * ratio));
  };
  for (const bool chosen : {false, true}) {
    SCOPED_TRACE(chosen ? "chosen" : "not chosen");
    if (chosen) ClickOption(QStringLiteral("Option4"));
    const QImage perfect = indicator("Option4");
    if (chosen) ClickOption(QStringLiteral("Option6"));
    const QImage futurePerfect = indicator("Option6");
    EXPECT_FALSE(perfect.isNull());
    EXPECT_TRUE(futurePerfect == perfect) << "Fut. Perfect's indicator is drawn otherwise";
  }
}

TEST_F(TenselleTest, PromptAndSelectionFollowEveryOptionClick) {
  const struct {
    const char *click;
    QString prompt;
    Tense tense;
    Voice voice;
    Conjugation conjugation;
  } steps[] = {
      {"Option4", kThird, Tense::Perfect, Voice::Active, Conjugation::First},
      {"Option8", kFourth, Tense::Perfect, Voice::Passive, Conjugation::First},
      {"Option12", kFourth, Tense::Perfect, Voice::Passive, Conjugation::Fourth},
      {"Option2", kFirst, Tense::Past, Voice::Passive, Conjugation::Fourth},
      {"Option10", kSecond, Tense::Past, Voice::Passive, Conjugation::Second},
      {"Option3", kSecond, Tense::Future, Voice::Passive, Conjugation::Second},
      {"Option11", kFirst, Tense::Future, Voice::Passive, Conjugation::Third},
      {"Option5", kFourth, Tense::Pluperfect, Voice::Passive, Conjugation::Third},
      {"Option7", kThird, Tense::Pluperfect, Voice::Active, Conjugation::Third},
      {"Option6", kThird, Tense::FuturePerfect, Voice::Active, Conjugation::Third},
      {"Option9", kThird, Tense::FuturePerfect, Voice::Active, Conjugation::First},
      {"Option1", kFirst, Tense::Present, Voice::Active, Conjugation::First},
  };
  const QLabel *prompt = Control<QLabel>(Form1::Instance(), QStringLiteral("Label1"));
  for (const auto &s : steps) {
    SCOPED_TRACE(s.click);
    ClickOption(QString::fromLatin1(s.click));
    EXPECT_TRUE(
        Control<QRadioButton>(Form1::Instance(), QString::fromLatin1(s.click))->isChecked());
    EXPECT_EQ(prompt->text(), s.prompt);
    EXPECT_EQ(Module1::State().tense, s.tense);
    EXPECT_EQ(Module1::State().voice, s.voice);
    EXPECT_EQ(Module1::State().conjugation, s.conjugation);
  }
}

TEST_F(TenselleTest, ConjugateByButtonOrEnterShowsTheSixForms) {
  for (bool byEnter : {false, true}) {
    SCOPED_TRACE(byEnter ? "Enter" : "button");
    TypePart(QStringLiteral("amo"));
    if (byEnter)
      QTest::keyClick(Text1(), Qt::Key_Return);
    else
      Click(Form1::Instance(), QStringLiteral("Command1"));
    EXPECT_FALSE(Form1::Instance()->isEnabled());
    ASSERT_TRUE(Form2::Exists());
    EXPECT_TRUE(Form2::Instance()->isVisible());
    EXPECT_EQ(InflectionsShown(),
              QStringList({"amo", "amas", "amat", "amamus", "amatis", "amant"}));
    EXPECT_TRUE(observer.messages().empty());
    Click(Form2::Instance(), QStringLiteral("Command1"));
  }
}

TEST_F(TenselleTest, ConjugateUsesTheSelectedRowWhateverTheTextHolds) {
  ClickOption(QStringLiteral("Option4"));
  ClickOption(QStringLiteral("Option8"));
  TypePart(QStringLiteral("amo"));
  QTest::keyClick(Text1(), Qt::Key_Return);
  EXPECT_EQ(InflectionsShown(),
            QStringList({"aus sum", "aus es", "aus est", "ai sumus", "ai estis", "ai sunt"}));
}

TEST_F(TenselleTest, ConjugationWindowHasItsDesignedControls) {
  TypePart(QStringLiteral("amo"));
  QTest::keyClick(Text1(), Qt::Key_Return);
  Form2 *form2 = Form2::Instance();
  EXPECT_EQ(form2->windowTitle(), QStringLiteral("Conjugation"));
  const int lefts[] = {8, 8, 8, 136, 136, 136};
  const int tops[] = {8, 32, 56, 8, 32, 56};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(Control<QLabel>(form2, QStringLiteral("Label1_%1").arg(i))->geometry(),
              QRect(lefts[i], tops[i], 113, 17));
  common::testing::ExpectClientArea(form2, QSize(265, 113));
  auto *another = Control<QPushButton>(form2, QStringLiteral("Command1"));
  auto *exit = Control<QPushButton>(form2, QStringLiteral("Command2"));
  EXPECT_EQ(another->text(), QStringLiteral("Conjugate Another"));
  EXPECT_EQ(exit->text(), QStringLiteral("Exit"));
  // Neither is the window's default button: Enter clicks the focused one.
  ASSERT_TRUE(common::testing::WaitUntilActive(form2));
  exit->setFocus();
  QTest::keyClick(exit, Qt::Key_Return);
  EXPECT_EQ(observer.endRequests(), 1);
  EXPECT_EQ(another->geometry(), QRect(8, 80, 121, 25));
}

// The web edition builds its windows and its warning from the same design
// (tenselle/web/design.json): every window, as built, is that design.
TEST_F(TenselleTest, WindowsAreTheWebEditionsDesign) {
  using common::testing::ExpectMatchesDesign;
  using common::testing::WindowDesign;
  ExpectMatchesDesign(Form1::Instance(), WindowDesign(kWebDesign, QStringLiteral("Form1")));
  ExpectMatchesDesign(Form2::Instance(), WindowDesign(kWebDesign, QStringLiteral("Form2")));
  ExpectMatchesDesign(Form3::Instance(), WindowDesign(kWebDesign, QStringLiteral("Form3")));
  const QJsonObject warning =
      common::testing::MessageDesign(kWebDesign, QStringLiteral("tooShort"));
  TypePart(QStringLiteral("a"));
  QTest::keyClick(Text1(), Qt::Key_Return);
  ASSERT_FALSE(observer.messages().empty());
  EXPECT_EQ(observer.messages().back().text, warning.value(QStringLiteral("text")).toString());
  EXPECT_EQ(warning.value(QStringLiteral("icon")).toString(), QStringLiteral("exclamation"));
  EXPECT_EQ(observer.messages().back().icon, common::MessageIcon::Exclamation);
}

// Whatever a user can type or paste ends in six forms or in the warning,
// with nothing else changed.
TEST_F(TenselleTest, AnyTextEndsInSixFormsOrTheWarning) {
  const struct {
    const char *name;
    QString part;
    const char *options;  // clicked before Conjugate, separated by spaces
    bool warns;
  } cases[] = {
      {"one letter", QStringLiteral("a"), "Option1", true},
      {"empty", QString(), "Option1", true},
      {"one space", QStringLiteral(" "), "Option1", true},
      {"spaces only, two of them", QStringLiteral("  "), "Option1", true},
      {"a and a space: two characters, cut to an empty stem", QStringLiteral("a "), "Option1",
       false},
      {"a and a space, shorter than the cut of two", QStringLiteral("a "), "Option4 Option8", true},
      {"tab kept as a letter", QStringLiteral("amo\t"), "Option1", false},
      {"NUL inside", QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("o"), "Option1",
       false},
      {"lone surrogate", QString(QChar(0xD800)) + QStringLiteral("o"), "Option1", false},
      {"markup, shown as typed", QStringLiteral("<i>amo</i>o"), "Option1", false},
      {"longest text a text box holds", QString(32767, QLatin1Char('m')), "Option1", false},
  };
  // Forms of an earlier conjugation, which a warning leaves in place.
  TypePart(QStringLiteral("amo"));
  QTest::keyClick(Text1(), Qt::Key_Return);
  Click(Form2::Instance(), QStringLiteral("Command1"));

  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    for (const QString &option : QString::fromLatin1(c.options).split(QLatin1Char(' ')))
      ClickOption(option);
    Text1()->clear();
    Text1()->insert(c.part);  // as typed or pasted
    ASSERT_EQ(Text1()->text(), c.part);
    const size_t warningsBefore = observer.messages().size();
    const PersonForms earlier = Module1::State().forms;
    QTest::keyClick(Text1(), Qt::Key_Return);
    if (c.warns) {
      ASSERT_EQ(observer.messages().size(), warningsBefore + 1);
      const auto &shown = observer.messages().back();
      EXPECT_EQ(shown.text, kWarning);
      EXPECT_EQ(shown.icon, common::MessageIcon::Exclamation);
      EXPECT_EQ(shown.owner, QStringLiteral("Form1"));
      EXPECT_TRUE(Form1::Instance()->isEnabled());
      EXPECT_FALSE(Form2::Instance()->isVisible());
      EXPECT_EQ(Module1::State().forms, earlier);
      EXPECT_EQ(Text1()->text(), c.part) << "the text box keeps what was typed";
    } else {
      EXPECT_EQ(observer.messages().size(), warningsBefore);
      EXPECT_FALSE(Form1::Instance()->isEnabled());
      ASSERT_TRUE(Form2::Instance()->isVisible());
      const QStringList shown = InflectionsShown();
      for (const QString &form : shown) EXPECT_FALSE(form.isEmpty());
      for (size_t i = 0; i < 6; ++i)
        common::testing::ExpectShowsForm(
            Control<QLabel>(Form2::Instance(), QStringLiteral("Label1_%1").arg(i)),
            common::ToQString(Module1::State().forms[i]));
      Click(Form2::Instance(), QStringLiteral("Command1"));
    }
    ClickOption(QStringLiteral("Option1"));
    ClickOption(QStringLiteral("Option7"));
  }
}

// A form wider than its label is shortened in the middle, visibly, never cut
// off at the label's edge; the whole form stays in the tooltip, the
// accessible name and what Ctrl+C copies.
TEST_F(TenselleTest, LongFormsAreElidedVisiblyAndCopiedWhole) {
  const struct {
    const char *name;
    QString part;
    const char *options;
    int elided;  // how many of the six labels must be elided
  } cases[] = {
      {"circumnavigatum, pluperfect passive", QStringLiteral("circumnavigatum"), "Option5 Option8",
       2},
      {"a sixty-letter first part", QString(58, QLatin1Char('m')) + QStringLiteral("mo"),
       "Option1 Option7", 6},
      {"amo fits", QStringLiteral("amo"), "Option1 Option7", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    for (const QString &option : QString::fromLatin1(c.options).split(QLatin1Char(' ')))
      ClickOption(option);
    TypePart(c.part);
    QTest::keyClick(Text1(), Qt::Key_Return);
    ASSERT_TRUE(Form2::Instance()->isVisible());
    const PersonForms &forms = Module1::State().forms;
    int elided = 0;
    for (size_t i = 0; i < 6; ++i) {
      const auto *label = Control<QLabel>(Form2::Instance(), QStringLiteral("Label1_%1").arg(i));
      common::testing::ExpectShowsForm(label, common::ToQString(forms[i]));
      elided += label->text() != common::ToQString(forms[i]);
    }
    EXPECT_EQ(elided, c.elided);
    QApplication::clipboard()->clear();
    common::testing::PressKey(Form2::Instance(), Qt::Key_C, Qt::ControlModifier);
    QString grid;
    for (size_t row = 0; row < 3; ++row)
      grid += common::ToQString(forms[row]) + QLatin1Char('\t') +
              common::ToQString(forms[row + 3]) + QLatin1Char('\n');
    EXPECT_EQ(QApplication::clipboard()->text(), grid);
    Click(Form2::Instance(), QStringLiteral("Command1"));
  }
}

TEST_F(TenselleTest, ConjugateAnotherReturnsToTheTextBoxAsItWas) {
  TypePart(QStringLiteral("amo"));
  QTest::keyClick(Text1(), Qt::Key_Return);
  Form2 *form2 = Form2::Instance();
  Click(form2, QStringLiteral("Command1"));
  SettleEvents();
  EXPECT_TRUE(Form1::Instance()->isEnabled());
  EXPECT_FALSE(form2->isVisible());
  EXPECT_EQ(Text1()->text(), QStringLiteral("amo"));
  EXPECT_EQ(Form1::Instance()->focusWidget(), Text1());

  ClickOption(QStringLiteral("Option2"));
  TypePart(QStringLiteral("amare"));
  QTest::keyClick(Text1(), Qt::Key_Return);
  EXPECT_EQ(Form2::Instance(), form2) << "hidden, not destroyed";
  EXPECT_EQ(InflectionsShown(),
            QStringList({"amabam", "amabas", "amabat", "amabamus", "amabatis", "amabant"}));

  // Entered by Shift+Tab, the text box has its text selected; it keeps the
  // selection while its window is disabled, and has it on the way back.
  Click(form2, QStringLiteral("Command1"));
  SettleEvents();
  Control<QPushButton>(Form1::Instance(), QStringLiteral("Command1"))->setFocus();
  Text1()->setFocus(Qt::BacktabFocusReason);
  ASSERT_EQ(Text1()->selectedText(), QStringLiteral("amare"));
  QTest::keyClick(Text1(), Qt::Key_Return);
  ASSERT_TRUE(common::testing::WaitUntilActive(form2));
  EXPECT_EQ(Text1()->selectedText(), QStringLiteral("amare"))
      << "dropped as the window was disabled";
  Click(form2, QStringLiteral("Command1"));
  SettleEvents();
  EXPECT_EQ(Text1()->selectedText(), QStringLiteral("amare"));
}

TEST_F(TenselleTest, TitleBarCloseOfTheConjugationWindowReturnsAndRebuildsIt) {
  TypePart(QStringLiteral("amo"));
  QTest::keyClick(Text1(), Qt::Key_Return);
  CloseFromTitleBar(Form2::Instance());
  EXPECT_TRUE(Form1::Instance()->isEnabled()) << "closable while the main window is disabled";
  EXPECT_FALSE(Form2::Exists());
  EXPECT_EQ(observer.endRequests(), 0);
  SettleEvents();

  ClickOption(QStringLiteral("Option4"));
  TypePart(QStringLiteral("amavi"));
  QTest::keyClick(Text1(), Qt::Key_Return);
  EXPECT_EQ(InflectionsShown(),
            QStringList({"amavi", "amavisti", "amavit", "amavimus", "amavistis", "amaverunt"}));
}

TEST_F(TenselleTest, AboutWindowOpensFromTheHelpMenuAndItsOkReturns) {
  ChooseMenu(Form1::Instance(), Qt::Key_H, Qt::Key_A);
  ASSERT_TRUE(Form3::Exists());
  Form3 *form3 = Form3::Instance();
  EXPECT_TRUE(form3->isVisible());
  EXPECT_FALSE(Form1::Instance()->isEnabled());
  EXPECT_EQ(form3->windowTitle(), QStringLiteral("About Tenselle"));
  EXPECT_FALSE(form3->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(form3->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(Control<QLabel>(form3, QStringLiteral("Label1"))->text(), QStringLiteral("Tenselle"));
  EXPECT_EQ(Control<QLabel>(form3, QStringLiteral("Label2"))->text(),
            QStringLiteral("December 1997"));
  EXPECT_FALSE(Control<QLabel>(form3, QStringLiteral("Label3"))->text().isEmpty());
  EXPECT_EQ(Control<QLabel>(form3, QStringLiteral("Label1"))->accessibleName(),
            QStringLiteral("Program name: Tenselle"));
  EXPECT_EQ(Control<QLabel>(form3, QStringLiteral("Label2"))->accessibleName(),
            QStringLiteral("Release date: December 1997"));

  Click(form3, QStringLiteral("Command1"));
  EXPECT_TRUE(Form1::Instance()->isEnabled());
  EXPECT_FALSE(form3->isVisible());
  ChooseMenu(Form1::Instance(), Qt::Key_H, Qt::Key_A);
  EXPECT_EQ(Form3::Instance(), form3) << "the same instance again";

  CloseFromTitleBar(form3);
  EXPECT_TRUE(Form1::Instance()->isEnabled());
  EXPECT_FALSE(Form3::Exists());
}

TEST_F(TenselleTest, EveryExitEndsTheProgram) {
  const struct {
    const char *name;
    void (*exit)();
  } exits[] = {
      {"Exit button", [] { Click(Form1::Instance(), QStringLiteral("Command2")); }},
      {"File, Exit", [] { ChooseMenu(Form1::Instance(), Qt::Key_F, Qt::Key_E); }},
      {"main window's title bar", [] { CloseFromTitleBar(Form1::Instance()); }},
      {"Conjugation window's Exit",
       [] {
         TypePart(QStringLiteral("amo"));
         QTest::keyClick(Text1(), Qt::Key_Return);
         Click(Form2::Instance(), QStringLiteral("Command2"));
       }},
  };
  for (const auto &e : exits) {
    SCOPED_TRACE(e.name);
    common::testing::ProgramObserver watch;
    Module1::State() = {};
    Form1::Instance()->Show();
    e.exit();
    EXPECT_EQ(watch.endRequests(), 1);
  }
}

TEST_F(TenselleTest, CtrlCCopiesTheFormsAsAGridAndNothingVisibleChanges) {
  TypePart(QStringLiteral("amo"));
  QTest::keyClick(Text1(), Qt::Key_Return);
  const QStringList before = InflectionsShown();
  QApplication::clipboard()->clear();
  common::testing::PressKey(Form2::Instance(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("amo\tamamus\namas\tamatis\namat\tamant\n"));
  EXPECT_EQ(InflectionsShown(), before);
  EXPECT_TRUE(Form2::Instance()->isVisible());
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(Control<QLabel>(Form2::Instance(), QStringLiteral("Label1_%1").arg(i))
                    ->textInteractionFlags() &
                Qt::TextSelectableByMouse);
}

TEST_F(TenselleTest, AScreenReaderHearsThePromptAndEachFormsPerson) {
  QAccessibleInterface *box = QAccessible::queryAccessibleInterface(Text1());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(QAccessible::Name), kFirst) << "the text box is named by its prompt";
  ClickOption(QStringLiteral("Option4"));
  EXPECT_EQ(box->text(QAccessible::Name), kThird);
  // The option that changed the prompt carries it for the screen reader;
  // one that leaves the prompt as it was carries nothing to repeat.
  const auto description = [](const char *option) {
    return QAccessible::queryAccessibleInterface(
               Control<QRadioButton>(Form1::Instance(), QString::fromLatin1(option)))
        ->text(QAccessible::Description);
  };
  EXPECT_EQ(description("Option4"), kThird);
  ClickOption(QStringLiteral("Option8"));
  EXPECT_EQ(description("Option8"), kFourth);
  EXPECT_EQ(description("Option4"), QString());
  ClickOption(QStringLiteral("Option10"));
  EXPECT_EQ(description("Option10"), QString()) << "the prompt stayed the fourth part";
  ClickOption(QStringLiteral("Option7"));
  ClickOption(QStringLiteral("Option9"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(
                Control<QRadioButton>(Form1::Instance(), QStringLiteral("Option6")))
                ->text(QAccessible::Name),
            QStringLiteral("Future perfect"));

  TypePart(QStringLiteral("amavi"));
  QTest::keyClick(Text1(), Qt::Key_Return);
  const char *persons[] = {"1st person singular", "2nd person singular", "3rd person singular",
                           "1st person plural",   "2nd person plural",   "3rd person plural"};
  const QStringList forms = InflectionsShown();
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(persons[i]);
    QAccessibleInterface *label = QAccessible::queryAccessibleInterface(
        Control<QLabel>(Form2::Instance(), QStringLiteral("Label1_%1").arg(i)));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(QAccessible::Name),
              QString::fromLatin1(persons[i]) + QStringLiteral(": ") + forms[i]);
  }
}

// The main window is a window to a screen reader and the others dialogs;
// an option is an option that no frame labels, whose toggling selects it;
// each menu is named by its title.
TEST_F(TenselleTest, AScreenReaderFindsWindowsOptionsAndMenusForWhatTheyAre) {
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Form1::Instance())->role(), QAccessible::Window);
  QAccessibleInterface *past = QAccessible::queryAccessibleInterface(
      Control<QRadioButton>(Form1::Instance(), QStringLiteral("Option2")));
  EXPECT_EQ(past->role(), QAccessible::RadioButton);
  EXPECT_EQ(past->text(QAccessible::Name), QStringLiteral("Past"));
  EXPECT_TRUE(past->state().checkable);
  EXPECT_FALSE(past->state().checked);
  EXPECT_TRUE(past->relations(QAccessible::Label).isEmpty()) << "the Tense frame labels it";
  ASSERT_TRUE(
      past->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  past->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(past->state().checked);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Text1())->text(QAccessible::Name), kSecond);
  for (const auto &[menu, title] : {std::pair{"f", "File"}, std::pair{"h", "Help"}})
    EXPECT_EQ(Form1::Instance()->findChild<QMenu *>(QString::fromLatin1(menu))->accessibleName(),
              QString::fromLatin1(title));

  TypePart(QStringLiteral("amo"));
  QTest::keyClick(Text1(), Qt::Key_Return);
  ASSERT_TRUE(common::testing::WaitUntilActive(Form2::Instance()));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Form2::Instance())->role(), QAccessible::Dialog);
}

// Space on an option that is not selected (the focus put there as a screen
// reader can) selects it and has the prompt it changed to read out, as a
// notice that appears; an arrow, a click or a prompt that stays the same
// put up no notice.
TEST_F(TenselleTest, SpaceHasThePromptItChangedReadOut) {
  using common::testing::PressKey;
  Form1 *form1 = Form1::Instance();
  ASSERT_TRUE(common::testing::WaitUntilActive(form1));
  QStringList notices;
  common::testing::NoticeWatcher watcher(form1,
                                         [&notices](const QString &text) { notices << text; });
  auto *perfect = Control<QRadioButton>(form1, QStringLiteral("Option4"));
  perfect->setFocus();
  PressKey(form1, Qt::Key_Space);
  EXPECT_TRUE(perfect->isChecked());
  EXPECT_TRUE(perfect->hasFocus()) << "the notice took the focus";
  PressKey(form1, Qt::Key_Down);  // Pluperfect, which keeps the prompt
  PressKey(form1, Qt::Key_Down);  // Fut. Perfect
  PressKey(form1, Qt::Key_Down);  // Present, a new prompt, by an arrow
  Control<QRadioButton>(form1, QStringLiteral("Option5"))->setFocus();
  PressKey(form1, Qt::Key_Space);  // Pluperfect: the third part again
  Control<QRadioButton>(form1, QStringLiteral("Option6"))->setFocus();
  PressKey(form1, Qt::Key_Space);  // Fut. Perfect, after Pluperfect: no change
  Control<QRadioButton>(form1, QStringLiteral("Option8"))->setFocus();
  PressKey(form1, Qt::Key_Space);          // Passive: the fourth part
  ClickOption(QStringLiteral("Option7"));  // Active by the mouse
  EXPECT_EQ(notices, QStringList({kThird, kThird, kFourth}));
}

// The whole of Tenselle with the keyboard alone: the focus order follows the
// reading order, arrows move within an option group, Enter presses the
// default or focused button, access keys open the menus.
TEST_F(TenselleTest, EverythingCanBeDoneWithTheKeyboard) {
  using common::testing::FocusName;
  using common::testing::PressKey;
  Form1 *form1 = Form1::Instance();
  ASSERT_TRUE(common::testing::WaitUntilActive(form1));
  EXPECT_EQ(FocusName(form1), QStringLiteral("Text1"));
  QStringList order;
  for (int i = 0; i < 6; ++i) {
    PressKey(form1, Qt::Key_Tab);
    order << FocusName(form1);
  }
  EXPECT_EQ(order, QStringList({"Command1", "Command2", "Option1", "Option7", "Option9", "Text1"}));

  PressKey(form1, Qt::Key_Tab, Qt::ShiftModifier);  // back to the conjugation group
  PressKey(form1, Qt::Key_Right);
  EXPECT_TRUE(Control<QRadioButton>(form1, QStringLiteral("Option10"))->isChecked());
  PressKey(form1, Qt::Key_Tab, Qt::ShiftModifier);  // the voice group
  PressKey(form1, Qt::Key_Right);
  EXPECT_TRUE(Control<QRadioButton>(form1, QStringLiteral("Option8"))->isChecked());
  PressKey(form1, Qt::Key_Tab, Qt::ShiftModifier);  // the tense group
  PressKey(form1, Qt::Key_Down);
  EXPECT_TRUE(Control<QRadioButton>(form1, QStringLiteral("Option2"))->isChecked());
  EXPECT_EQ(Control<QLabel>(form1, QStringLiteral("Label1"))->text(), kSecond);

  PressKey(form1, Qt::Key_Tab);
  PressKey(form1, Qt::Key_Tab);
  PressKey(form1, Qt::Key_Tab);
  EXPECT_EQ(FocusName(form1), QStringLiteral("Text1"));
  common::testing::TypeKeys(form1, QStringLiteral("monere"));
  PressKey(form1, Qt::Key_Return);
  ASSERT_TRUE(Form2::Instance()->isVisible());
  EXPECT_EQ(InflectionsShown()[0], QStringLiteral("monebar"));
  PressKey(Form2::Instance(), Qt::Key_Escape);
  EXPECT_TRUE(Form2::Instance()->isVisible()) << "Escape does nothing";
  PressKey(Form2::Instance(), Qt::Key_Return);  // Conjugate Another has the focus
  EXPECT_FALSE(Form2::Instance()->isVisible());
  ASSERT_TRUE(common::testing::WaitUntilActive(form1));
  EXPECT_EQ(FocusName(form1), QStringLiteral("Text1"));

  ChooseMenu(form1, Qt::Key_H, Qt::Key_A);
  ASSERT_TRUE(Form3::Instance()->isVisible());
  PressKey(Form3::Instance(), Qt::Key_Return);  // OK has the focus
  EXPECT_FALSE(Form3::Instance()->isVisible());
  EXPECT_TRUE(form1->isEnabled());
  ChooseMenu(form1, Qt::Key_F, Qt::Key_E);
  EXPECT_EQ(observer.endRequests(), 1);
}

// Tab and Shift+Tab enter each option group at its selected option from
// every control, whichever options are selected, and the arrow keys move
// through every group in its order, selecting as they go.
TEST_F(TenselleTest, TabEntersOptionGroupsAtTheSelectionAndArrowsSelect) {
  using common::testing::ExpectArrowsMoveAndSelectInEveryGroup;
  using common::testing::ExpectTabEntersGroupsAtTheirSelection;
  Form1 *form1 = Form1::Instance();
  ExpectTabEntersGroupsAtTheirSelection(form1);
  for (const char *option : {"Option5", "Option8", "Option12"})
    ClickOption(QString::fromLatin1(option));
  ExpectTabEntersGroupsAtTheirSelection(form1);
  ExpectArrowsMoveAndSelectInEveryGroup(form1);
  EXPECT_EQ(Control<QLabel>(form1, QStringLiteral("Label1"))->text(), kFourth)
      << "the selection (Pluperfect, Passive) was left as it was";
}

// The Conjugation window, opened with Enter, shows where its focus is at once.
TEST_F(TenselleTest, AWindowOpenedFromTheKeyboardShowsItsFocus) {
  Form1 *form1 = Form1::Instance();
  TypePart(QStringLiteral("amo"));
  common::testing::PressKey(form1, Qt::Key_Return);
  ASSERT_TRUE(common::testing::WaitUntilActive(Form2::Instance()));
  EXPECT_EQ(common::testing::FocusName(Form2::Instance()), QStringLiteral("Command1"));
  EXPECT_TRUE(common::testing::FocusShows(Form2::Instance()));
}

// Enter conjugates from every control of the main window, whatever the
// platform theme makes of Enter on an option button; in the Conjugation
// window, which has no default button, it presses only a focused button.
TEST_F(TenselleTest, EnterConjugatesFromEveryControl) {
  common::testing::ExpectThemeOfTheRun();
  Form1 *form1 = Form1::Instance();
  TypePart(QStringLiteral("amo"));
  QStringList controls = {QStringLiteral("Text1")};
  const size_t optionCount = kTenses.size() + kVoices.size() + kConjugations.size();
  for (size_t o = 1; o <= optionCount; ++o) controls << QStringLiteral("Option%1").arg(o);
  for (const QString &name : controls) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(common::testing::WaitUntilActive(form1));
    auto *control = Control<QWidget>(form1, name);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Return);
    ASSERT_TRUE(Form2::Exists() && Form2::Instance()->isVisible()) << "Enter did not conjugate";
    EXPECT_FALSE(form1->isEnabled());
    EXPECT_EQ(observer.messages().size(), 0u);
    Click(Form2::Instance(), QStringLiteral("Command1"));
    ClickOption(QStringLiteral("Option1"));
    ClickOption(QStringLiteral("Option7"));
    ClickOption(QStringLiteral("Option9"));
  }

  QTest::keyClick(Text1(), Qt::Key_Return);
  Form2 *form2 = Form2::Instance();
  ASSERT_TRUE(common::testing::WaitUntilActive(form2));
  for (const char *name : {"Command1", "Command2"})
    EXPECT_FALSE(Control<QPushButton>(form2, QString::fromLatin1(name))->isDefault()) << name;
  Control<QPushButton>(form2, QStringLiteral("Command2"))->setFocus();
  auto *label = Control<QLabel>(form2, QStringLiteral("Label1_0"));
  QTest::mouseClick(label, Qt::LeftButton);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(form2->isVisible()) << "Enter after a click on a form ran Conjugate Another";
  EXPECT_EQ(observer.endRequests(), 0);
}

// The design's grey, unless the desktop asks for high contrast: then the
// desktop's high-contrast colours, with every text and focus indicator
// measured from the rendered pixels.
TEST_F(TenselleTest, TakesHighContrastColoursOnlyWhereTheDesktopAsks) {
  Form1 *form1 = Form1::Instance();
  ASSERT_TRUE(common::testing::WaitUntilActive(form1));
  common::testing::ExpectContrastOfTheRun(form1);
  common::testing::ExpectReadableText(form1);
  common::testing::ExpectVisibleFocus(form1);
  common::testing::ExpectReadableMenus(form1);
  if (common::CurrentContrast() == common::DesktopContrast::Normal) return;
  // Where a button or text box begins, seen without the grey's bevels.
  VisitEveryWindow([](const WindowUp &up) {
    if (!up.active) return;
    SettleEvents();
    common::testing::ExpectVisibleEdges(up.window);
  });
}

// High contrast turned on and off while the program runs, with every
// window built, the last one up and the others hidden.
TEST_F(TenselleTest, FollowsTheDesktopsContrastWhileRunning) {
  VisitEveryWindow([](const WindowUp &) {});
  common::testing::ExpectFollowsContrastChanges();
}

// Every text of every window, enabled and disabled, read from the rendered
// pixels under the platform's own palette, a light one and a dark one.
class TenselleLookTest : public TenselleTest, public testing::WithParamInterface<const char *> {
 private:
  common::testing::ScopedPalette palette_{QString::fromLatin1(GetParam())};
};

TEST_P(TenselleLookTest, EveryTextIsReadableOnTheGrey) {
  VisitEveryWindow([](const WindowUp &up) {
    SettleEvents();
    common::testing::ExpectReadableText(up.window);
  });
}

// The focus indicator of every control stands out at 3:1 from what it is
// drawn over, and menu text, highlighted or not, reads at 4.5:1.
TEST_P(TenselleLookTest, FocusAndMenusStandOut) {
  VisitEveryWindow([](const WindowUp &up) {
    if (!up.active) return;
    common::testing::ExpectVisibleFocus(up.window);
    if (up.window == Form1::Instance()) common::testing::ExpectReadableMenus(up.window);
  });
}

INSTANTIATE_TEST_SUITE_P(Themes, TenselleLookTest, testing::Values("system", "light", "dark"));

}  // namespace
}  // namespace tenselle
