// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Casora's windows driven as a user drives them: typing, Enter, option
// clicks, menu commands and title-bar closes, under the offscreen platform.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "WebDesign.h"
#include "casora/ui/Form1.h"
#include "casora/ui/Form2.h"
#include "casora/ui/Form3.h"
#include "casora/ui/Form4.h"
#include "casora/ui/Form5.h"
#include "casora/ui/Form6.h"
#include "casora/ui/Module1.h"
#include "common/ui/HighContrast.h"
#include "common/ui/Program.h"
#include "common/ui/QtText.h"
#include "common/ui/testing/Contrast.h"
#include "common/ui/testing/ContrastSwitch.h"
#include "common/ui/testing/Design.h"
#include "common/ui/testing/Driving.h"
#include "common/ui/testing/Keyboard.h"
#include "common/ui/testing/Layout.h"
#include "common/ui/testing/ProgramObserver.h"
#include "common/ui/testing/QtPrinters.h"

namespace casora {
namespace {

using common::testing::ChooseMenu;
using common::testing::Click;
using common::testing::ClickOption;
using common::testing::CloseFromTitleBar;
using common::testing::Control;
using common::testing::SettleEvents;

// Asks for the instance on every call instead of keeping the pointer, so the helpers below work on
// whichever main window exists at that moment.
QLineEdit *MainText() { return Form1::Instance()->Text1(); }

// The windows other than the main window that are up now.
QStringList SecondaryWindowsUp() {
  // Returns object names, such as "Form2", for comparison with literal lists. The cast to FormBase
  // leaves out top-level widgets that are no windows of the program, such as menus and message
  // boxes.
  QStringList up;
  // Hidden windows stay in topLevelWidgets() until they are destroyed, and an answered question is
  // only hidden, so visibility has to be checked too.
  for (QWidget *w : QApplication::topLevelWidgets())
    if (qobject_cast<common::FormBase *>(w) && w->isVisible() && w != Form1::Instance())
      up << w->objectName();
  // Qt promises no useful order for top-level widgets; sorting makes the result independent of the
  // order in which the windows were built.
  up.sort();
  return up;
}

// Relies on OK being the main window's default button: Return in the text box presses it. Callers
// look at the next window straight after this returns, so the key has to be handled within the
// call. An empty nominative is accepted as well.
void EnterNominative(const QString &nominative) {
  MainText()->clear();
  // Inserted in one go rather than typed key by key, because some nominatives hold a NUL, a lone
  // surrogate or 32767 characters.
  MainText()->insert(nominative);
  QTest::keyClick(MainText(), Qt::Key_Return);
}

// Answers the question window that is up by pressing Enter on it.
void Answer(QWidget *window) {
  // Works for the result and About windows as well as the questions, since their main button is
  // also named Command1; on the result window it means New Word.
  QTest::keyClick(Control<QPushButton>(window, QStringLiteral("Command1")), Qt::Key_Return);
}

// Reads what the labels show, not what the engine computed, so a form too wide for its label comes
// back shortened. Entry i is Label i+1: entry 6 is Label7, the genitive plural.
QStringList InflectionsShown() {
  QStringList shown;
  for (int i = 1; i <= 10; ++i)
    shown << Control<QLabel>(Form4::Instance(), QStringLiteral("Label%1").arg(i))->text();
  return shown;
}

// A window as the look checks see it: up and active, or disabled under the
// window that is up.
struct WindowUp {
  // The window is borrowed from its form class; a check must not delete or close it, as the walk
  // goes on using it.
  QWidget *window;
  // False for the main window while a question is up. Checks that need the focus return early on
  // it, because a disabled window cannot take the focus.
  bool active;
};

// Brings up every window of the program in turn: the questions of puer
// (Feminine disabled, the main window disabled under them) and of rex (the
// genitive's box empty and filled), both results and the About window; runs
// `check` on each.
void VisitEveryWindow(const std::function<void(const WindowUp &)> &check) {
  using common::testing::WaitUntilActive;
  // Called directly where something must be checked between the wait and the visit, or where the
  // window is disabled and would never become active.
  const auto visit = [&](QWidget *window, bool active) {
    // The trace lasts until this lambda returns, so a failure inside the check names the window it
    // was looking at, for example "Form1, disabled".
    SCOPED_TRACE(
        (window->objectName() + (active ? QString() : QStringLiteral(", disabled"))).toStdString());
    check({window, active});
  };
  // Reports failure as a bool because ASSERT macros return void: used in here, they would not
  // compile, and in any lambda they would leave only that lambda. The caller asserts on the
  // result.
  const auto up = [&](QWidget *window) {
    if (!WaitUntilActive(window)) return false;
    visit(window, true);
    return true;
  };
  // The main window must already be shown, which the fixture's constructor does. A failed
  // assertion leaves only this function; the calling test continues with whatever window is then
  // up.
  ASSERT_TRUE(up(Form1::Instance()));
  EnterNominative(QStringLiteral("puer"));
  ASSERT_TRUE(up(Form2::Instance()));
  // "2nd" is what makes the Gender window disable Feminine; with the preselected "3rd" the walk
  // would show no disabled option.
  ClickOption(Form2::Instance(), QStringLiteral("Option1"));
  Answer(Form2::Instance());
  ASSERT_TRUE(WaitUntilActive(Form3::Instance()));
  // Guards the purpose of this word: without a disabled option here, the look checks would pass
  // without having seen one.
  ASSERT_FALSE(Control<QRadioButton>(Form3::Instance(), QStringLiteral("Option2"))->isEnabled());
  visit(Form3::Instance(), true);
  // Form1 is taken here because it is disabled for as long as a question is up.
  visit(Form1::Instance(), false);
  Answer(Form3::Instance());
  ASSERT_TRUE(up(Form4::Instance()));
  // New Word hides the result and enables and empties the main window, which the next nominative
  // needs.
  Answer(Form4::Instance());

  // With the preselected "3rd" and "Masculine", rex reaches the genitive question, which the walk
  // of puer never meets.
  EnterNominative(QStringLiteral("rex"));
  ASSERT_TRUE(up(Form2::Instance()));
  Answer(Form2::Instance());
  ASSERT_TRUE(up(Form3::Instance()));
  Answer(Form3::Instance());
  ASSERT_TRUE(up(Form5::Instance()));
  // Form5 was visited empty one line earlier and is visited again with this text. Its five letters
  // also pass the three-letter minimum, so Enter leads on to the result.
  QTest::keyClicks(Form5::Instance()->Text1(), QStringLiteral("regis"));
  visit(Form5::Instance(), true);
  Answer(Form5::Instance());
  ASSERT_TRUE(up(Form4::Instance()));
  Answer(Form4::Instance());
  // Alt+H opens Help and A picks About, after the underlined letters of "&Help" and "&About".
  ChooseMenu(Form1::Instance(), Qt::Key_H, Qt::Key_A);
  // About is left up on return; a test that calls this walk ends with every window built and this
  // one showing.
  ASSERT_TRUE(up(Form6::Instance()));
}

// The order is that of Label1 to Label10: nominative, genitive, dative, accusative and ablative
// singular, then the same five cases in the plural. Entry 5 is therefore the nominative plural.
const QStringList kPuellaForms = {"puella",  "puellae",   "puellae", "puellam", "puella",
                                  "puellae", "puellarum", "puellis", "puellas", "puellis"};

// The windows are single instances and the DeclinerState is shared by the whole process, so what
// one test does could reach the next. The constructor puts the state back and shows the main
// window before each test body runs.
class CasoraTest : public testing::Test {
 protected:
  // Members are built before this body runs, so the observer is already in place when the main
  // window is shown.
  CasoraTest() {
    // The program's own main, which names the application at startup, does not run here, so the
    // name has to be set by hand.
    QApplication::setApplicationName(QStringLiteral("Casora"));
    // Drops any word an earlier test left half declined.
    Module1::State() = {};
    Form1::Instance()->Show();
    SettleEvents();
  }
  // Records messages and requests to end the program, so that a test can go on after a warning or
  // an Exit. A test that wants the real message box has to remove the handler first.
  common::testing::ProgramObserver observer;
};

// The web edition builds its windows and its warning from the same design
// (casora/web/design.json): every window, as built, is that design.
TEST_F(CasoraTest, WindowsAreTheWebEditionsDesign) {
  using common::testing::ExpectMatchesDesign;
  using common::testing::WindowDesign;
  // Compared before any word is entered, because a word changes what the windows hold, such as the
  // result window's caption and its ten labels.
  ExpectMatchesDesign(Form1::Instance(), WindowDesign(kWebDesign, QStringLiteral("Form1")));
  ExpectMatchesDesign(Form2::Instance(), WindowDesign(kWebDesign, QStringLiteral("Form2")));
  ExpectMatchesDesign(Form3::Instance(), WindowDesign(kWebDesign, QStringLiteral("Form3")));
  ExpectMatchesDesign(Form4::Instance(), WindowDesign(kWebDesign, QStringLiteral("Form4")));
  ExpectMatchesDesign(Form5::Instance(), WindowDesign(kWebDesign, QStringLiteral("Form5")));
  ExpectMatchesDesign(Form6::Instance(), WindowDesign(kWebDesign, QStringLiteral("Form6")));
  const QJsonObject warning =
      common::testing::MessageDesign(kWebDesign, QStringLiteral("shortGenitive"));
  EnterNominative(QStringLiteral("rex"));
  Answer(Form2::Instance());
  Answer(Form3::Instance());
  // Two letters, one short of the minimum of three, so OK brings the warning instead of the
  // result.
  QTest::keyClicks(Form5::Instance()->Text1(), QStringLiteral("is"));
  Answer(Form5::Instance());
  // Has to stop the test when nothing was recorded, since back() on an empty container is
  // undefined.
  ASSERT_FALSE(observer.messages().empty());
  EXPECT_EQ(observer.messages().back().text, warning.value(QStringLiteral("text")).toString());
  // The design spells the icon as a word and the program as an enumerator; each is checked against
  // its own spelling, which ties the two together without a conversion.
  EXPECT_EQ(warning.value(QStringLiteral("icon")).toString(), QStringLiteral("question"));
  EXPECT_EQ(observer.messages().back().icon, common::MessageIcon::Question);
}

TEST_F(CasoraTest, StartsWithAnEmptyBoxThatHasTheFocus) {
  Form1 *form1 = Form1::Instance();
  EXPECT_EQ(form1->windowTitle(), QStringLiteral("Casora"));
  EXPECT_EQ(Control<QLabel>(form1, QStringLiteral("Label1"))->text(),
            QStringLiteral("Enter nom. sing.:"));
  EXPECT_TRUE(MainText()->text().isEmpty());
  // The window's own focus widget is asked, not the application's, so the check does not depend on
  // the window being active.
  EXPECT_EQ(form1->focusWidget(), MainText());
  // Enter in the text box presses OK only because of this, and EnterNominative depends on it.
  EXPECT_TRUE(Control<QPushButton>(form1, QStringLiteral("Command1"))->isDefault());
  EXPECT_EQ(Control<QMenu>(form1, QStringLiteral("f"))->title(), QStringLiteral("&File"));
  EXPECT_EQ(Control<QMenu>(form1, QStringLiteral("help"))->title(), QStringLiteral("&Help"));
  EXPECT_EQ(Control<QAction>(form1, QStringLiteral("exit"))->text(), QStringLiteral("&Exit"));
  EXPECT_EQ(Control<QAction>(form1, QStringLiteral("about"))->text(), QStringLiteral("&About"));
  EXPECT_TRUE(SecondaryWindowsUp().isEmpty());
}

TEST_F(CasoraTest, LaysOutEveryWindowAsDesigned) {
  struct Row {
    QWidget *(*window)();
    const char *control;
    // Null stands for no caption and is compared as an empty text. That covers the text boxes and
    // the result labels, which have no text until a word is declined.
    const char *caption;
    int left, top, width, height;  // pixels at 96 DPI (15 twips each)
  };
  // Instance() returns the form's own type, and a pointer to such a function does not convert to
  // one returning QWidget*. A lambda without captures does, once its return type is spelt out.
  const auto f1 = []() -> QWidget * { return Form1::Instance(); };
  const auto f2 = []() -> QWidget * { return Form2::Instance(); };
  const auto f3 = []() -> QWidget * { return Form3::Instance(); };
  const auto f4 = []() -> QWidget * { return Form4::Instance(); };
  const auto f5 = []() -> QWidget * { return Form5::Instance(); };
  const auto f6 = []() -> QWidget * { return Form6::Instance(); };
  // Form5, for example, places its text box at 120, 360 with size 3015 by 285 twips; divided by 15
  // that is 8, 24, 201, 19, as in its row. Options count from their frame, not from the window:
  // Option1 of Form2 at 16 lies inside Frame1, which itself starts at 40. For the result window,
  // the first and last label of each column fix the two columns.
  const Row rows[] = {
      {f1, "Label1", "Enter nom. sing.:", 8, 0, 177, 17},
      {f1, "Text1", nullptr, 8, 16, 185, 19},
      {f1, "Command1", "OK", 8, 40, 89, 25},
      {f1, "Command2", "Exit", 104, 40, 89, 25},
      {f2, "Label1", "To which declension does this noun belong?", 8, 8, 137, 33},
      {f2, "Frame1", "Declension", 8, 40, 137, 41},
      {f2, "Option1", "2nd", 8, 16, 57, 17},
      {f2, "Option2", "3rd", 72, 16, 49, 17},
      {f2, "Command1", "OK", 8, 88, 65, 25},
      {f2, "Command2", "Exit", 80, 88, 65, 25},
      {f3, "Label1", "What gender is this word?", 8, 8, 169, 17},
      {f3, "Frame1", "Gender", 8, 24, 153, 89},
      {f3, "Option1", "Masculine", 24, 16, 105, 17},
      {f3, "Option2", "Feminine", 24, 40, 105, 17},
      {f3, "Option3", "Neuter", 24, 64, 89, 17},
      {f3, "Command1", "OK", 8, 120, 73, 25},
      {f3, "Command2", "Exit", 88, 120, 73, 25},
      {f5, "Label1", "Please enter the genitive singular:", 8, 8, 201, 17},
      {f5, "Text1", nullptr, 8, 24, 201, 19},
      {f5, "Command1", "OK", 8, 48, 97, 25},
      {f5, "Command2", "Exit", 112, 48, 97, 25},
      {f4, "Label1", nullptr, 8, 8, 89, 17},
      {f4, "Label5", nullptr, 8, 104, 89, 17},
      {f4, "Label6", nullptr, 112, 8, 89, 17},
      {f4, "Label10", nullptr, 112, 104, 89, 17},
      {f4, "Command1", "New Word", 8, 128, 97, 25},
      {f4, "Command2", "Exit", 112, 128, 97, 25},
      {f6, "Label1", "Casora", 8, 8, 201, 17},
      {f6, "Label3", "December 1997", 8, 56, 201, 17},
      {f6, "Command1", "OK", 64, 80, 89, 25},
  };
  for (const Row &r : rows) {
    QWidget *window = r.window();
    // Names the failing row as window and control, for example "Form2.Option1".
    SCOPED_TRACE(
        (window->objectName() + QLatin1Char('.') + QLatin1String(r.control)).toStdString());
    common::testing::ExpectControl(window, QString::fromLatin1(r.control),
                                   r.caption ? QString::fromLatin1(r.caption) : QString(),
                                   QRect(r.left, r.top, r.width, r.height));
  }
  // Sizes of the area inside the window frame, in the same pixels: Form5 is built with 3255 by
  // 1215 twips, which gives 217 by 81.
  const struct {
    QWidget *(*window)();
    QSize client;
  } clients[] = {{f1, {201, 73}},  {f2, {153, 121}}, {f3, {169, 153}},
                 {f4, {217, 156}}, {f5, {217, 81}},  {f6, {217, 113}}};
  for (const auto &c : clients) common::testing::ExpectClientArea(c.window(), c.client);
  // Form1 is left out because the start test checks its title, and Form4 because its caption names
  // the current word.
  const struct {
    QWidget *(*window)();
    const char *caption;
  } captions[] = {
      {f2, "Declension"}, {f3, "Gender"}, {f5, "Genitive Singular"}, {f6, "About Casora"}};
  for (const auto &c : captions)
    EXPECT_EQ(c.window()->windowTitle(), QString::fromLatin1(c.caption));
  EXPECT_FALSE(Form6::Instance()->windowFlags() & Qt::WindowMinimizeButtonHint);
  // Lets Enter on the result start the next word without a Tab first.
  EXPECT_TRUE(Control<QPushButton>(Form4::Instance(), QStringLiteral("Command1"))->isDefault());
}

// In every window met on the way to a result: Tab and Shift+Tab enter the
// option groups at the selected option from every control, the arrow keys
// move through each group in its order, selecting as they go, and a
// question window opened with Enter shows where its focus is at once.
TEST_F(CasoraTest, KeyboardConventionsHoldInEveryQuestion) {
  using common::testing::ExpectArrowsMoveAndSelectInEveryGroup;
  using common::testing::ExpectTabEntersGroupsAtTheirSelection;
  using common::testing::FocusShows;
  using common::testing::PressKey;
  ExpectTabEntersGroupsAtTheirSelection(Form1::Instance());
  // The Tab check has moved the focus about; the word must go into the text box.
  MainText()->setFocus();
  common::testing::TypeKeys(Form1::Instance(), QStringLiteral("rex"));
  PressKey(Form1::Instance(), Qt::Key_Return);
  // The questions stand in the order rex meets them. The Return at the end of each round opens the
  // next one, so the order cannot be changed.
  for (QWidget *question :
       {static_cast<QWidget *>(Form2::Instance()), static_cast<QWidget *>(Form3::Instance())}) {
    SCOPED_TRACE(question->objectName().toStdString());
    ASSERT_TRUE(common::testing::WaitUntilActive(question));
    // Has to come before any other key is pressed in the window, because the point is that the
    // focus shows at once after opening with Enter.
    EXPECT_TRUE(FocusShows(question));
    ExpectTabEntersGroupsAtTheirSelection(question);
    ExpectArrowsMoveAndSelectInEveryGroup(question);
    // The checks leave the focus wherever their last key took it. An arrow key moves from the
    // focused option, so the focus goes back to the selected one first.
    const auto focusSelection = [question] {
      for (QRadioButton *option : question->findChildren<QRadioButton *>())
        if (option->isChecked()) option->setFocus();
    };
    focusSelection();
    PressKey(question, Qt::Key_Down);  // another answer than the preselected one
    ExpectTabEntersGroupsAtTheirSelection(question);
    focusSelection();
    // Undoes the Down above, so that Return gives the preselected answer: "3rd" in Form2 and
    // "Masculine" in Form3. Any other answer could lead past Form5, which the last expectation
    // names.
    PressKey(question, Qt::Key_Up);
    PressKey(question, Qt::Key_Return);
  }
  EXPECT_EQ(SecondaryWindowsUp(), QStringList({"Form5"})) << "3rd and Masculine ask the genitive";
}

// Every road through the questions, typed and answered with Enter as a user
// would: the windows met in order and the result they end in.
TEST_F(CasoraTest, EveryRoadAsksOnlyWhatTheEndingLeavesOpen) {
  // A walk stops asking as soon as the word is settled: puella goes straight to the result,
  // dominus answered "2nd" skips the gender, and x answered "2nd" is asked the gender but no
  // genitive.
  const struct {
    const char *name;
    QString nominative;
    const char *declension;  // option clicked in Form2, or nullptr for the preselected "3rd"
    const char *gender;      // option clicked in Form3, or nullptr for "Masculine"
    // Left empty where the walk never meets Form5.
    QString genitive;
    // Ends with Form4 in every row, as the loop below stops there.
    QStringList windows;  // met in order after the main window
    QString caption;
    // In label order. For regis the oblique forms are built on reg, the genitive without its last
    // two letters: regi, regem, rege, reges, regum, regibus. The genitive itself is shown as
    // entered.
    QStringList forms;
  } walks[] = {
      {"first declension at once",
       QStringLiteral("puella"),
       nullptr,
       nullptr,
       {},
       {"Form4"},
       QStringLiteral("Here is puella declined:"),
       kPuellaForms},
      {"vir at once",
       QStringLiteral("vir"),
       nullptr,
       nullptr,
       {},
       {"Form4"},
       QStringLiteral("Here is vir declined:"),
       {"vir", "viri", "viro", "virum", "viro", "viri", "virorum", "viris", "viros", "viris"}},
      {"neuter in um at once",
       QStringLiteral("bellum"),
       nullptr,
       nullptr,
       {},
       {"Form4"},
       QStringLiteral("Here is bellum declined:"),
       {"bellum", "belli", "bello", "bellum", "bello", "bella", "bellorum", "bellis", "bella",
        "bellis"}},
      {"us answered 2nd skips the gender",
       QStringLiteral("dominus"),
       "Option1",
       nullptr,
       {},
       {"Form2", "Form4"},
       QStringLiteral("Here is dominus declined:"),
       {"dominus", "domini", "domino", "dominum", "domino", "domini", "dominorum", "dominis",
        "dominos", "dominis"}},
      {"us answered 3rd asks gender and genitive",
       QStringLiteral("dominus"),
       nullptr,
       nullptr,
       QStringLiteral("domini"),
       {"Form2", "Form3", "Form5", "Form4"},
       QStringLiteral("Here is dominus declined:"),
       {"dominus", "domini", "domii", "domiem", "domie", "domies", "domium", "domiibus", "domies",
        "domiibus"}},
      {"third declension with um genitive plural",
       QStringLiteral("rex"),
       nullptr,
       "Option1",
       QStringLiteral("regis"),
       {"Form2", "Form3", "Form5", "Form4"},
       QStringLiteral("Here is rex declined:"),
       {"rex", "regis", "regi", "regem", "rege", "reges", "regum", "regibus", "reges", "regibus"}},
      {"third declension neuter",
       QStringLiteral("nomen"),
       nullptr,
       "Option3",
       QStringLiteral("nominis"),
       {"Form2", "Form3", "Form5", "Form4"},
       QStringLiteral("Here is nomen declined:"),
       {"nomen", "nominis", "nomini", "nomen", "nomine", "nomina", "nominum", "nominibus", "nomina",
        "nominibus"}},
      {"trailing spaces leave the caption",
       QStringLiteral("puella  "),
       nullptr,
       nullptr,
       {},
       {"Form4"},
       QStringLiteral("Here is puella declined:"),
       kPuellaForms},
      {"one character answered 2nd: the nominative and nine empty texts",
       QStringLiteral("x"),
       "Option1",
       nullptr,
       {},
       {"Form2", "Form3", "Form4"},
       QStringLiteral("Here is x declined:"),
       {"x", "", "", "", "", "", "", "", "", ""}},
      {"empty nominative answered 2nd",
       QString(),
       "Option1",
       nullptr,
       {},
       {"Form2", "Form3", "Form4"},
       QStringLiteral("Here is  declined:"),
       {"", "", "", "", "", "", "", "", "", ""}},
  };
  for (const auto &w : walks) {
    SCOPED_TRACE(w.name);
    EnterNominative(w.nominative);
    QStringList met;
    // The longest road has four windows, so five steps suffice, and a flow that never reaches the
    // result ends in a failed comparison instead of an endless loop.
    for (int step = 0; step < 5; ++step) {
      const QStringList up = SecondaryWindowsUp();
      // Also protects front() below, which must not be called on an empty list.
      ASSERT_EQ(up.size(), 1) << "exactly one window is up: " << up.join(',').toStdString();
      EXPECT_FALSE(Form1::Instance()->isEnabled());
      met << up.front();
      // Leaves the result window up, since its caption and labels are read after the loop.
      if (up.front() == QStringLiteral("Form4")) break;
      if (up.front() == QStringLiteral("Form2")) {
        // With no option named, the preselected one stands; this works only because the window
        // resets itself whenever it is activated.
        if (w.declension) ClickOption(Form2::Instance(), QString::fromLatin1(w.declension));
        Answer(Form2::Instance());
      } else if (up.front() == QStringLiteral("Form3")) {
        if (w.gender) ClickOption(Form3::Instance(), QString::fromLatin1(w.gender));
        Answer(Form3::Instance());
      } else {
        // Adds to what the box holds, so it relies on the box having been emptied on activation.
        // Otherwise regis would follow the domini of an earlier walk.
        Form5::Instance()->Text1()->insert(w.genitive);
        Answer(Form5::Instance());
      }
    }
    EXPECT_EQ(met, w.windows);
    EXPECT_EQ(Form4::Instance()->windowTitle(), w.caption);
    EXPECT_EQ(InflectionsShown(), w.forms);
    // Hides the result and enables the main window; without it the next walk could not enter its
    // nominative.
    Answer(Form4::Instance());  // New Word
    EXPECT_TRUE(SecondaryWindowsUp().isEmpty());
  }
}

// Whatever a user can type or paste as a first-declension nominative ends
// in ten forms, each shown whole or visibly elided, never cut off.
TEST_F(CasoraTest, AnyTextEndsInTenFormsShownWholeOrElided) {
  // Every nominative ends in a, which leads to the result without a question. The longest is 32766
  // times m plus the a, 32767 characters, the default limit of a QLineEdit.
  const struct {
    const char *name;
    QString nominative;
  } cases[] = {
      {"NUL inside", QStringLiteral("pu") + QChar(0) + QStringLiteral("ella")},
      {"lone surrogate", QString(QChar(0xDC00)) + QStringLiteral("a")},
      {"markup, shown as typed", QStringLiteral("<b>x</b>a")},
      {"right-to-left mark", QString(QChar(0x200F)) + QStringLiteral("puella")},
      {"longest text a text box holds", QString(32766, QLatin1Char('m')) + QStringLiteral("a")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EnterNominative(c.nominative);
    ASSERT_EQ(SecondaryWindowsUp(), QStringList({"Form4"}));
    // Computed afresh from the shared state, because a label may hold only a shortened text and
    // cannot serve as its own reference.
    const CaseForms forms = CasesOf(Module1::State());
    // Forms count from 0 and labels from 1, hence the i + 1.
    for (size_t i = 0; i < 10; ++i)
      common::testing::ExpectShowsForm(
          Control<QLabel>(Form4::Instance(), QStringLiteral("Label%1").arg(i + 1)),
          common::ToQString(forms[i]));
    Answer(Form4::Instance());
  }
}

TEST_F(CasoraTest, QuestionWindowsResetWhenActivatedAgain) {
  EnterNominative(QStringLiteral("puer"));
  // The pointers to the three question windows are kept to show later that the same instances come
  // back, so their contents must have been reset and not merely built anew.
  Form2 *form2 = Form2::Instance();
  ClickOption(form2, QStringLiteral("Option1"));
  Answer(form2);
  Form3 *form3 = Form3::Instance();
  EXPECT_FALSE(Control<QRadioButton>(form3, QStringLiteral("Option2"))->isEnabled())
      << "no feminine in the second declension";
  // Picks something other than the preselected Masculine, so that the next word can show the
  // selection going back.
  ClickOption(form3, QStringLiteral("Option3"));
  Answer(form3);
  Answer(Form4::Instance());

  EnterNominative(QStringLiteral("lex"));
  EXPECT_EQ(Form2::Instance(), form2);
  EXPECT_TRUE(Control<QRadioButton>(form2, QStringLiteral("Option2"))->isChecked())
      << "3rd preselected again";
  Answer(form2);
  EXPECT_EQ(Form3::Instance(), form3);
  // The window was last seen with Feminine disabled for the second declension; for the third it
  // has to be offered again.
  EXPECT_TRUE(Control<QRadioButton>(form3, QStringLiteral("Option2"))->isEnabled());
  EXPECT_TRUE(Control<QRadioButton>(form3, QStringLiteral("Option1"))->isChecked());
  ClickOption(form3, QStringLiteral("Option2"));
  Answer(form3);
  Form5 *form5 = Form5::Instance();
  QTest::keyClicks(form5->Text1(), QStringLiteral("legis"));
  Answer(form5);
  // Entry 6 is the genitive plural: legis without its last two letters is leg, which gives legum.
  EXPECT_EQ(InflectionsShown()[6], QStringLiteral("legum"));
  Answer(Form4::Instance());

  // A third word is needed because Form5 first came up with lex; only now does it still have a
  // text, legis, to lose.
  EnterNominative(QStringLiteral("rex"));
  Answer(Form2::Instance());
  Answer(Form3::Instance());
  EXPECT_EQ(Form5::Instance(), form5);
  EXPECT_TRUE(form5->Text1()->text().isEmpty()) << "the genitive box is emptied";
}

// The real message box, dismissed with its OK: the window stays with its
// text, and the retry goes on to the result.
TEST_F(CasoraTest, ShortGenitiveWarnsAndTheWindowKeepsItsText) {
  // Takes away the handler that records messages, so that a real QMessageBox opens.
  common::SetMessageBoxHandler({});
  EnterNominative(QStringLiteral("rex"));
  Answer(Form2::Instance());
  Answer(Form3::Instance());
  Form5 *form5 = Form5::Instance();
  QTest::keyClicks(form5->Text1(), QStringLiteral("is"));

  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QTimer poll;
  // The message box runs its own event loop inside Answer(form5), which does not return until the
  // box is closed. Only something driven by that loop, such as this timer, can read the box and
  // dismiss it.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // The timer may fire before the box is up, in which case the next tick tries again.
    if (!box) return;
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    // Comes last because it closes the box; the text, title and icon have to be copied before
    // that.
    QTest::keyClick(box, Qt::Key_Return);
  });
  // Must be started before the answer below, which blocks while the box is open.
  poll.start(10);
  Answer(form5);
  poll.stop();
  SettleEvents();

  EXPECT_EQ(text, QStringLiteral("Gen. sing. must be at lest three letters."));
  EXPECT_EQ(title, QStringLiteral("Casora"));
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(SecondaryWindowsUp(), QStringList{"Form5"});
  EXPECT_EQ(form5->Text1()->text(), QStringLiteral("is"));
  // The word is still under way after a refusal, so the main window stays disabled.
  EXPECT_FALSE(Form1::Instance()->isEnabled());

  // Without this the new letters would be added to the refused ones and give isregis.
  form5->Text1()->clear();
  QTest::keyClicks(form5->Text1(), QStringLiteral("regis"));
  Answer(form5);
  EXPECT_EQ(SecondaryWindowsUp(), QStringList{"Form4"});
  EXPECT_EQ(InflectionsShown()[6], QStringLiteral("regum"));
}

TEST_F(CasoraTest, TitleBarCloseAbandonsTheWordAndEmptiesTheBox) {
  const struct {
    const char *name;
    QString nominative;
    int answers;  // questions answered with Enter before the close
    // A function rather than a pointer, so that the window is asked for only after the word and
    // the answers have brought it up.
    QWidget *(*window)();
  } cases[] = {
      {"Declension", QStringLiteral("rex"), 0, []() -> QWidget * { return Form2::Instance(); }},
      {"Gender", QStringLiteral("rex"), 1, []() -> QWidget * { return Form3::Instance(); }},
      {"Genitive Singular", QStringLiteral("rex"), 2,
       []() -> QWidget * { return Form5::Instance(); }},
      {"result", QStringLiteral("puella"), 0, []() -> QWidget * { return Form4::Instance(); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EnterNominative(c.nominative);
    // Zero answers stop at the first window, one at the Gender question, two at the genitive
    // question.
    if (c.answers > 0) Answer(Form2::Instance());
    if (c.answers > 1) Answer(Form3::Instance());
    QWidget *window = c.window();
    ASSERT_TRUE(window->isVisible());
    CloseFromTitleBar(window);
    SettleEvents();
    // Closing a window this way goes through its Form_Unload, as in Form5, where StartOver enables
    // the main window and empties its box.
    EXPECT_TRUE(Form1::Instance()->isEnabled());
    EXPECT_TRUE(MainText()->text().isEmpty());
    EXPECT_TRUE(SecondaryWindowsUp().isEmpty());
    // Closing any window but the main one abandons the word, not the program.
    EXPECT_EQ(observer.endRequests(), 0);
  }
}

TEST_F(CasoraTest, NewWordLeavesAnEmptyEnabledMainWindowWithTheFocus) {
  EnterNominative(QStringLiteral("puella"));
  // Uses the mouse; other tests press the same button with Enter.
  Click(Form4::Instance(), QStringLiteral("Command1"));
  SettleEvents();
  EXPECT_TRUE(Form1::Instance()->isEnabled());
  EXPECT_TRUE(MainText()->text().isEmpty());
  EXPECT_EQ(Form1::Instance()->focusWidget(), MainText());
  EXPECT_FALSE(Form4::Instance()->isVisible());
}

TEST_F(CasoraTest, AboutOkKeepsTheTextAndItsTitleBarCloseEmptiesIt) {
  QTest::keyClicks(MainText(), QStringLiteral("rex"));
  ChooseMenu(Form1::Instance(), Qt::Key_H, Qt::Key_A);
  ASSERT_TRUE(Form6::Exists());
  Form6 *form6 = Form6::Instance();
  EXPECT_TRUE(form6->isVisible());
  EXPECT_FALSE(Form1::Instance()->isEnabled());
  Click(form6, QStringLiteral("Command1"));
  EXPECT_TRUE(Form1::Instance()->isEnabled());
  EXPECT_FALSE(form6->isVisible());
  // OK hands back the main window as it was, unlike the title-bar close tested next.
  EXPECT_EQ(MainText()->text(), QStringLiteral("rex"));

  ChooseMenu(Form1::Instance(), Qt::Key_H, Qt::Key_A);
  // OK has only hidden the window, so the second visit meets the same instance.
  EXPECT_EQ(Form6::Instance(), form6);
  CloseFromTitleBar(form6);
  EXPECT_TRUE(Form1::Instance()->isEnabled());
  EXPECT_TRUE(MainText()->text().isEmpty());
  // The title-bar close destroys the window, so form6 must not be used from here on.
  EXPECT_FALSE(Form6::Exists());
}

TEST_F(CasoraTest, EveryExitEndsTheProgram) {
  const struct {
    const char *name;
    // Each entry brings up the window it needs and then leaves through it, starting from an empty
    // main window.
    void (*exit)();
  } exits[] = {
      {"main window's Exit", [] { Click(Form1::Instance(), QStringLiteral("Command2")); }},
      {"File, Exit", [] { ChooseMenu(Form1::Instance(), Qt::Key_F, Qt::Key_E); }},
      {"main window's title bar", [] { CloseFromTitleBar(Form1::Instance()); }},
      {"Declension's Exit",
       [] {
         EnterNominative(QStringLiteral("rex"));
         Click(Form2::Instance(), QStringLiteral("Command2"));
       }},
      {"Gender's Exit",
       [] {
         EnterNominative(QStringLiteral("rex"));
         Answer(Form2::Instance());
         Click(Form3::Instance(), QStringLiteral("Command2"));
       }},
      {"Genitive Singular's Exit",
       [] {
         EnterNominative(QStringLiteral("rex"));
         Answer(Form2::Instance());
         Answer(Form3::Instance());
         Click(Form5::Instance(), QStringLiteral("Command2"));
       }},
      {"result's Exit",
       [] {
         EnterNominative(QStringLiteral("puella"));
         Click(Form4::Instance(), QStringLiteral("Command2"));
       }},
  };
  for (const auto &e : exits) {
    SCOPED_TRACE(e.name);
    // A fresh observer for each way out starts its count at zero, so one exit cannot add to the
    // next.
    common::testing::ProgramObserver watch;
    // Repeats the fixture's setup, because the exit before may have left a word half answered or
    // the main window closed.
    Module1::State() = {};
    Form1::Instance()->Show();
    SettleEvents();
    e.exit();
    // Exactly one: a way out that asks twice, say from the button and again as its window closes,
    // fails as well as one that never asks.
    EXPECT_EQ(watch.endRequests(), 1);
  }
}

TEST_F(CasoraTest, CtrlCCopiesTheFormsAsAGridAndEachLabelNamesItsCase) {
  EnterNominative(QStringLiteral("puella"));
  Form4 *form4 = Form4::Instance();
  // Keeps text from an earlier copy from passing for this one.
  QApplication::clipboard()->clear();
  common::testing::PressKey(form4, Qt::Key_C, Qt::ControlModifier);
  // Each of the five lines holds one case, singular, tab, plural, and so pairs form i with form i
  // + 5: puellam with puellas in the fourth.
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("puella\tpuellae\npuellae\tpuellarum\npuellae\tpuellis\n"
                           "puellam\tpuellas\npuella\tpuellis\n"));
  EXPECT_TRUE(form4->isVisible());

  // Follows the label order. The names matter because the texts alone are ambiguous: puellae
  // stands in Label2, Label3 and Label6.
  const char *cases[] = {"nominative singular", "genitive singular", "dative singular",
                         "accusative singular", "ablative singular", "nominative plural",
                         "genitive plural",     "dative plural",     "accusative plural",
                         "ablative plural"};
  const QStringList forms = InflectionsShown();
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(cases[i]);
    auto *label = Control<QLabel>(form4, QStringLiteral("Label%1").arg(i + 1));
    EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(label);
    // Stops here on null, since the next check reads through the pointer.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name),
              QString::fromLatin1(cases[i]) + QStringLiteral(": ") + forms[i]);
  }

  Answer(form4);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(MainText())->text(QAccessible::Name),
            QStringLiteral("Enter nominative singular:"))
      << "the text box is named by its prompt, spelt out";
}

// Each question stands apart from the controls that answer it, so that a
// screen reader reads it with its window, whichever control has the focus
// as the window comes up; the genitive's text box is named after its
// question all the same.
TEST_F(CasoraTest, EveryQuestionIsReadWithItsWindow) {
  EnterNominative(QStringLiteral("rex"));
  // Besides returning the question as a screen reader gets it, this checks that the label is tied
  // to no control. It has to use EXPECT, because ASSERT cannot be used in a function that returns
  // a value.
  const auto question = [](QWidget *window) {
    QAccessibleInterface *label =
        QAccessible::queryAccessibleInterface(Control<QLabel>(window, QStringLiteral("Label1")));
    EXPECT_TRUE(label->relations().isEmpty()) << "the question labels a control";
    return label->text(QAccessible::Name);
  };
  ASSERT_TRUE(common::testing::WaitUntilActive(Form2::Instance()));
  EXPECT_EQ(question(Form2::Instance()),
            QStringLiteral("To which declension does this noun belong?"));
  Answer(Form2::Instance());
  ASSERT_TRUE(common::testing::WaitUntilActive(Form3::Instance()));
  EXPECT_EQ(question(Form3::Instance()), QStringLiteral("What gender is this word?"));
  Answer(Form3::Instance());
  ASSERT_TRUE(common::testing::WaitUntilActive(Form5::Instance()));
  EXPECT_EQ(question(Form5::Instance()), QStringLiteral("Please enter the genitive singular:"));
  // The name comes from setAccessibleName in Form5's constructor, which copies the question's
  // text; making the label a buddy of the box would give the name too, but also the relation
  // refused above.
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(Form5::Instance()->Text1())->text(QAccessible::Name),
      QStringLiteral("Please enter the genitive singular:"));
}

// A whole word through all three questions with the keyboard alone: typing
// goes where the window expects it, arrows choose within an option group,
// Enter answers, access keys open the menus.
TEST_F(CasoraTest, EverythingCanBeDoneWithTheKeyboard) {
  using common::testing::FocusName;
  using common::testing::PressKey;
  using common::testing::TypeKeys;
  Form1 *form1 = Form1::Instance();
  ASSERT_TRUE(common::testing::WaitUntilActive(form1));
  EXPECT_EQ(FocusName(form1), QStringLiteral("Text1"));
  QStringList order;
  // Three Tabs take the focus once round: OK, Exit, and back to the text box.
  for (int i = 0; i < 3; ++i) {
    PressKey(form1, Qt::Key_Tab);
    order << FocusName(form1);
  }
  EXPECT_EQ(order, QStringList({"Command1", "Command2", "Text1"}));

  // Sent to the window rather than to a named control, unlike EnterNominative, so the word arrives
  // only if the focus is where a user would expect it.
  TypeKeys(form1, QStringLiteral("urbs"));
  PressKey(form1, Qt::Key_Return);
  Form2 *form2 = Form2::Instance();
  ASSERT_TRUE(form2->isVisible());
  PressKey(form2, Qt::Key_Escape);
  EXPECT_TRUE(form2->isVisible()) << "Escape does nothing";
  PressKey(form2, Qt::Key_Return);  // "3rd", preselected

  Form3 *form3 = Form3::Instance();
  ASSERT_TRUE(form3->isVisible());
  EXPECT_EQ(FocusName(form3), QStringLiteral("Option1"));
  // The gender options stand one below another, so Down goes from Masculine to Feminine; this word
  // has to be feminine for the answer to fit.
  PressKey(form3, Qt::Key_Down);
  EXPECT_TRUE(Control<QRadioButton>(form3, QStringLiteral("Option2"))->isChecked());
  PressKey(form3, Qt::Key_Return);

  Form5 *form5 = Form5::Instance();
  ASSERT_TRUE(form5->isVisible());
  EXPECT_EQ(FocusName(form5), QStringLiteral("Text1"));
  TypeKeys(form5, QStringLiteral("urbis"));
  PressKey(form5, Qt::Key_Return);
  ASSERT_TRUE(Form4::Instance()->isVisible());
  // Here the genitive plural takes ium, where regis and legis give regum and legum.
  EXPECT_EQ(InflectionsShown()[6], QStringLiteral("urbium"));
  PressKey(Form4::Instance(), Qt::Key_Return);  // New Word, the default button

  ASSERT_TRUE(common::testing::WaitUntilActive(form1));
  EXPECT_EQ(FocusName(form1), QStringLiteral("Text1"));
  // Typed without clearing the box first, so dominus comes out right only if New Word has emptied
  // it.
  TypeKeys(form1, QStringLiteral("dominus"));
  PressKey(form1, Qt::Key_Return);
  EXPECT_EQ(FocusName(form2), QStringLiteral("Option2")) << "the selected option has the focus";
  // The declension options stand side by side, "2nd" on the left, so Left moves from the
  // preselected "3rd" to it.
  PressKey(form2, Qt::Key_Left);
  EXPECT_TRUE(Control<QRadioButton>(form2, QStringLiteral("Option1"))->isChecked());
  PressKey(form2, Qt::Key_Return);
  // The ending us with "2nd" settles the gender, so the result follows at once.
  ASSERT_TRUE(Form4::Instance()->isVisible());
  PressKey(Form4::Instance(), Qt::Key_Return);

  ChooseMenu(form1, Qt::Key_H, Qt::Key_A);
  ASSERT_TRUE(Form6::Instance()->isVisible());
  PressKey(Form6::Instance(), Qt::Key_Return);  // OK has the focus
  EXPECT_TRUE(form1->isEnabled());
  ChooseMenu(form1, Qt::Key_F, Qt::Key_E);
  // One request in the whole session: none of the earlier windows, answers or the ignored Escape
  // asked the program to end.
  EXPECT_EQ(observer.endRequests(), 1);
}

// A form wider than its label is shortened in the middle, visibly; the
// whole form stays in the tooltip, the accessible name and what Ctrl+C
// copies.
TEST_F(CasoraTest, LongFormsAreElidedVisiblyAndCopiedWhole) {
  // With 41 letters every form is far wider than its label of 89 pixels.
  const QString nominative = QString(40, QLatin1Char('m')) + QStringLiteral("a");
  EnterNominative(nominative);
  Form4 *form4 = Form4::Instance();
  ASSERT_TRUE(form4->isVisible());
  const CaseForms forms = CasesOf(Module1::State());
  QString grid;
  for (size_t i = 0; i < 10; ++i) {
    const auto *label = Control<QLabel>(form4, QStringLiteral("Label%1").arg(i + 1));
    common::testing::ExpectShowsForm(label, common::ToQString(forms[i]));
    // Makes sure the forms really were shortened; if they fitted, the tooltip and copy checks
    // would prove nothing about elision.
    EXPECT_NE(label->text(), common::ToQString(forms[i])) << "too long to fit";
  }
  // Builds the expected text from the engine's whole forms, so a copy taken from the shortened
  // labels would fail. Rows 0 to 4 pair with plural forms 5 to 9.
  for (size_t row = 0; row < 5; ++row)
    grid += common::ToQString(forms[row]) + QLatin1Char('\t') + common::ToQString(forms[row + 5]) +
            QLatin1Char('\n');
  QApplication::clipboard()->clear();
  common::testing::PressKey(form4, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), grid);
}

// The design's grey, unless the desktop asks for high contrast: then the
// desktop's high-contrast colours, with every text and focus indicator
// measured from the rendered pixels.
TEST_F(CasoraTest, TakesHighContrastColoursOnlyWhereTheDesktopAsks) {
  Form1 *form1 = Form1::Instance();
  ASSERT_TRUE(common::testing::WaitUntilActive(form1));
  common::testing::ExpectContrastOfTheRun(form1);
  common::testing::ExpectReadableText(form1);
  common::testing::ExpectVisibleFocus(form1);
  common::testing::ExpectReadableMenus(form1);
  // The check that follows is for high contrast only; under normal contrast the test is complete
  // here.
  if (common::CurrentContrast() == common::DesktopContrast::Normal) return;
  // Where a button or text box begins, seen without the grey's bevels.
  VisitEveryWindow([](const WindowUp &up) {
    // The main window under a question is left out; only enabled windows have their edges
    // measured.
    if (!up.active) return;
    SettleEvents();
    common::testing::ExpectVisibleEdges(up.window);
  });
}

// High contrast turned on and off while the program runs, with every
// window built, the last one up and the others hidden.
TEST_F(CasoraTest, FollowsTheDesktopsContrastWhileRunning) {
  // The empty check makes this a mere walk that builds every window. It leaves About up and the
  // others hidden, so both kinds are there when the contrast changes.
  VisitEveryWindow([](const WindowUp &) {});
  common::testing::ExpectFollowsContrastChanges();
}

// Every text of every window, enabled and disabled, read from the rendered
// pixels under the platform's own palette, a light one and a dark one.
class CasoraLookTest : public CasoraTest, public testing::WithParamInterface<const char *> {
 private:
  // Base classes are built first, so the palette changes when the main window is already up, and
  // it is given back before the fixture is torn down.
  common::testing::ScopedPalette palette_{QString::fromLatin1(GetParam())};
};

TEST_P(CasoraLookTest, EveryTextIsReadableOnTheGrey) {
  // Disabled windows are measured as well, unlike in the focus test below, because their text has
  // to stay readable under a question.
  VisitEveryWindow([](const WindowUp &up) {
    SettleEvents();
    common::testing::ExpectReadableText(up.window);
  });
}

// The focus indicator of every control stands out at 3:1 from what it is
// drawn over, and menu text, highlighted or not, reads at 4.5:1.
TEST_P(CasoraLookTest, FocusAndMenusStandOut) {
  VisitEveryWindow([](const WindowUp &up) {
    // A disabled window has no focus indicator to measure.
    if (!up.active) return;
    common::testing::ExpectVisibleFocus(up.window);
    // Menus are checked on the main window, which holds File and Help.
    if (up.window == Form1::Instance()) common::testing::ExpectReadableMenus(up.window);
  });
}

// Runs each of the two look tests once per palette, six in all. The strings go unchanged to
// ScopedPalette, so a new one must be a name it knows.
INSTANTIATE_TEST_SUITE_P(Themes, CasoraLookTest, testing::Values("system", "light", "dark"));

}  // namespace
}  // namespace casora
