// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A text box as a screen reader queries it: attribute runs that hold every
// character, every text query at every offset answered quickly and well
// formed, words as word navigation reads them, and requests from outside
// the text that change nothing.
#include "common/ui/workarounds/TextBoxAccessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QString>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "common/ui/Form.h"
#include "common/ui/Look.h"

namespace {

class BoxForm : public common::Form<BoxForm> {
 public:
  BoxForm()
      : Form(QStringLiteral("BoxForm"), QStringLiteral("Box"), 3000, 600,
             common::WindowKind::Secondary),
        box(new QLineEdit(Client())) {
    common::Place(box, QStringLiteral("Text1"), 120, 120, 2000, 285);
  }
  QLineEdit *box;
};

QAccessibleTextInterface *TextOf(QLineEdit *box) {
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
  return accessible ? accessible->textInterface() : nullptr;
}

QString Long() {
  QString text;
  while (text.size() < 32767) text += QStringLiteral("amo amas amat. ");
  text.truncate(32767);
  return text;
}

const QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

class TextBoxAccessibleTest : public testing::Test {
 protected:
  TextBoxAccessibleTest() { BoxForm::Instance()->Show(); }
  QLineEdit *Box() { return BoxForm::Instance()->box; }
};

TEST_F(TextBoxAccessibleTest, IsTheAccountOfEveryTextBox) {
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(Box());
  ASSERT_NE(accessible, nullptr);
  EXPECT_NE(dynamic_cast<common::TextBoxAccessible *>(accessible), nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::EditableText);
  EXPECT_TRUE(accessible->state().editable);
  EXPECT_NE(accessible->editableTextInterface(), nullptr);
  Box()->setText(QStringLiteral("amare"));
  EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("amare"));
}

// Every character of the text lies in an attribute run that holds it (a run
// from an offset to itself cut the last letter off "amare" for a reader).
TEST_F(TextBoxAccessibleTest, EveryCharacterLiesInAnAttributeRun) {
  for (const QString &text : {QString(), QStringLiteral("a"), QStringLiteral("amare"), Long()}) {
    SCOPED_TRACE(text.left(20).toStdString());
    Box()->setText(text);
    QAccessibleTextInterface *t = TextOf(Box());
    ASSERT_NE(t, nullptr);
    for (int offset = 0; offset <= text.size(); ++offset) {
      int start = -2, end = -2;
      t->attributes(offset, &start, &end);
      ASSERT_TRUE(start <= offset && (offset < end || offset == text.size()) && end <= text.size())
          << "offset " << offset << " in a run from " << start << " to " << end;
    }
  }
}

// The checks of one query's answer: the piece it names is the text it gives,
// and it lies where the query says.
void ExpectWellFormed(const QString &text, int offset, const QString &answer, int start, int end,
                      int atStart, int atEnd, const char *query) {
  const int length = static_cast<int>(text.size());
  if (offset < 0 || offset > length) {
    ASSERT_TRUE(start == -1 && end == -1 && answer.isEmpty())
        << query << " at " << offset << " outside the text answered " << start << "-" << end;
    return;
  }
  ASSERT_TRUE(0 <= start && start <= end && end <= length)
      << query << " at " << offset << ": " << start << "-" << end;
  ASSERT_EQ(answer, text.mid(start, end - start)) << query << " at " << offset;
  if (query == std::string_view("at")) {
    ASSERT_TRUE(start <= offset && offset <= end) << "at " << offset << ": " << start << "-" << end;
  } else if (query == std::string_view("before")) {
    ASSERT_LE(end, atStart) << "before " << offset;
  } else {
    ASSERT_GE(start, atEnd) << "after " << offset;
  }
}

// Every query of every kind at every offset, and a little outside, for an
// empty, a one-letter, a spaced and a 32,767-unit text; run in a child
// process that a watchdog ends after 20 seconds, so that a hang fails the
// test rather than the suite.
bool AnswerEveryQueryAtEveryOffset(QLineEdit *box) {
  std::thread([] {
    std::this_thread::sleep_for(std::chrono::seconds(20));
    std::_Exit(3);
  }).detach();
  const QString texts[] = {QString(), QStringLiteral("a"),
                           QStringLiteral("  amo  amas. Amat!  \u00e6 \U0001D49C "), Long()};
  for (const QString &text : texts) {
    box->setText(text);
    QAccessibleTextInterface *t = TextOf(box);
    if (!t) return false;
    for (const QAccessible::TextBoundaryType boundary : kBoundaries) {
      for (int offset = -2; offset <= text.size() + 2; ++offset) {
        int s = 0, e = 0, atStart = 0, atEnd = 0;
        const QString at = t->textAtOffset(offset, boundary, &atStart, &atEnd);
        ExpectWellFormed(text, offset, at, atStart, atEnd, atStart, atEnd, "at");
        const QString before = t->textBeforeOffset(offset, boundary, &s, &e);
        ExpectWellFormed(text, offset, before, s, e, atStart, atEnd, "before");
        const QString after = t->textAfterOffset(offset, boundary, &s, &e);
        ExpectWellFormed(text, offset, after, s, e, atStart, atEnd, "after");
        if (testing::Test::HasFailure()) return false;
      }
    }
    if (box->text() != text) return false;
  }
  return true;
}

TEST_F(TextBoxAccessibleTest, AnswersEveryTextQueryAtEveryOffsetQuickly) {
  EXPECT_EXIT(std::_Exit(AnswerEveryQueryAtEveryOffset(Box()) ? 0 : 1), testing::ExitedWithCode(0),
              "");
}

// Word navigation reads the word the caret lands on, with the spaces after
// it; a line is the whole text.
TEST_F(TextBoxAccessibleTest, WordsAreReadWhole) {
  Box()->setText(QStringLiteral("amo amas  amat"));
  QAccessibleTextInterface *t = TextOf(Box());
  ASSERT_NE(t, nullptr);
  const struct {
    int offset;
    QAccessible::TextBoundaryType boundary;
    const char *at, *before, *after;
  } cases[] = {
      {0, QAccessible::WordBoundary, "amo ", "", "amas  "},
      {2, QAccessible::WordBoundary, "amo ", "", "amas  "},
      {4, QAccessible::WordBoundary, "amas  ", "amo ", "amat"},
      {9, QAccessible::WordBoundary, "amas  ", "amo ", "amat"},
      {10, QAccessible::WordBoundary, "amat", "amas  ", ""},
      {14, QAccessible::WordBoundary, "amat", "amas  ", ""},
      {0, QAccessible::CharBoundary, "a", "", "m"},
      {14, QAccessible::CharBoundary, "", "t", ""},
      {5, QAccessible::LineBoundary, "amo amas  amat", "", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset << " boundary " << c.boundary);
    int s = 0, e = 0;
    EXPECT_EQ(t->textAtOffset(c.offset, c.boundary, &s, &e), QString::fromLatin1(c.at));
    EXPECT_EQ(t->textBeforeOffset(c.offset, c.boundary, &s, &e), QString::fromLatin1(c.before));
    EXPECT_EQ(t->textAfterOffset(c.offset, c.boundary, &s, &e), QString::fromLatin1(c.after));
  }
  Box()->setText(QStringLiteral("Amo. Amas!  Amat"));
  int s = 0, e = 0;
  EXPECT_EQ(t->textAtOffset(7, QAccessible::SentenceBoundary, &s, &e), QStringLiteral("Amas!  "));
  EXPECT_EQ(t->textAfterOffset(7, QAccessible::SentenceBoundary, &s, &e), QStringLiteral("Amat"));
}

// A caret or selection asked for beyond either end of the text is clamped to
// it, as a line edit clamps its own caret: the bridge answers such requests
// as done, so they must not be dropped.
TEST_F(TextBoxAccessibleTest, CaretAndSelectionBeyondTheTextAreClampedToIt) {
  const struct {
    const char *name;
    bool selection;  // setSelection(0, from, to); otherwise setCursorPosition(from)
    int from, to;
    int cursor;
    const char *selected;
  } cases[] = {
      {"caret before the text", false, -1, 0, 0, ""},
      {"caret past its end", false, 100, 0, 5, ""},
      {"selection past the end", true, 2, 9, 5, "are"},
      {"selection before the start", true, -3, 1, 1, "a"},
      {"selection backwards past the end", true, 9, 3, 3, "re"},
      {"selection wholly past the end", true, 7, 9, 5, ""},
  };
  QAccessibleTextInterface *t = QAccessible::queryAccessibleInterface(Box())->textInterface();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Box()->setText(QStringLiteral("amare"));
    Box()->setCursorPosition(2);
    if (c.selection)
      t->setSelection(0, c.from, c.to);
    else
      t->setCursorPosition(c.from);
    EXPECT_EQ(Box()->cursorPosition(), c.cursor);
    EXPECT_EQ(Box()->selectedText(), QString::fromLatin1(c.selected));
    EXPECT_EQ(t->cursorPosition(), c.cursor);
  }
}

// Requests from outside the text, or for what is not there, change nothing
// and are answered as errors; those inside it act as the user would.
TEST_F(TextBoxAccessibleTest, RequestsOutsideTheTextChangeNothing) {
  Box()->setText(QStringLiteral("amare"));
  Box()->setCursorPosition(2);
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(Box());
  QAccessibleTextInterface *t = accessible->textInterface();
  QAccessibleEditableTextInterface *edit = accessible->editableTextInterface();
  int s = 0, e = 0;
  // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): an unknown kind, on purpose
  const auto unknown = static_cast<QAccessible::TextBoundaryType>(7);
  EXPECT_TRUE(t->textAtOffset(1, unknown, &s, &e).isEmpty()) << "an unknown kind of piece";
  EXPECT_EQ(s, -1);
  EXPECT_TRUE(t->text(4, 2).isEmpty()) << "a range that ends before it starts";
  EXPECT_TRUE(t->text(-1, 2).isEmpty()) << "a range that starts before the text";
  EXPECT_EQ(t->text(1, -1), QStringLiteral("mare")) << "-1 is the end, as AT-SPI has it";
  t->attributes(6, &s, &e);
  EXPECT_EQ(s, -1) << "attributes past the end";
  EXPECT_EQ(t->characterRect(5), QRect()) << "the end has no character";
  t->setSelection(1, 0, 2);  // a second selection
  t->removeSelection(3);     // one that is not there
  t->scrollToSubstring(4, 9);
  edit->deleteText(3, 1);
  edit->deleteText(0, 6);
  edit->insertText(-1, QStringLiteral("x"));
  edit->insertText(6, QStringLiteral("x"));
  edit->replaceText(2, 7, QStringLiteral("x"));
  EXPECT_EQ(Box()->text(), QStringLiteral("amare"));
  EXPECT_EQ(Box()->cursorPosition(), 2);
  EXPECT_FALSE(Box()->hasSelectedText());
  EXPECT_EQ(t->selectionCount(), 0);
  t->selection(0, &s, &e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 0);

  t->setSelection(0, 1, 3);
  EXPECT_EQ(Box()->selectedText(), QStringLiteral("ma"));
  t->selection(0, &s, &e);
  EXPECT_EQ(std::pair(s, e), std::pair(1, 3));
  edit->replaceText(0, 2, QStringLiteral("cl"));
  EXPECT_EQ(Box()->text(), QStringLiteral("clare"));
  Box()->setReadOnly(true);
  edit->deleteText(0, 5);
  EXPECT_EQ(Box()->text(), QStringLiteral("clare")) << "a read-only box is not edited";
  Box()->setReadOnly(false);
}

}  // namespace
