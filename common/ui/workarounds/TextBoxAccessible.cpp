// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/workarounds/TextBoxAccessible.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>
#include <algorithm>

namespace common {

namespace {

// Answers questions about a QLineEdit from the box's current text and caret, keeping no copy
// between calls. TextBoxFactory makes the account, and interface_cast hands out its text and
// editing sides. The text queries check their offset through PieceWithin, cut the text into pieces
// whose end is one past their last unit, and finish in Answer or Error, which fill both offsets.
// Inserting and deleting both go through replaceText, which works on the box's own selection.
struct Piece {
  int start, end;
};

// A QChar is one UTF-16 unit, so half of a surrogate pair cannot be classed as a letter or not.
// Counting both halves as word characters keeps a word from starting in the middle of a pair.
bool IsWordCharacter(QChar c) { return c.isLetterOrNumber() || c.isMark() || c.isSurrogate(); }

// The length itself is a permitted `i`, since Around begins there when asked about the text's end;
// the first test keeps it from being read as a character.
bool IsWordStart(const QString &text, int i) {
  return i < text.size() && IsWordCharacter(text[i]) && (i == 0 || !IsWordCharacter(text[i - 1]));
}

// A sentence starts at the text's start, and at the first character that is
// not a space after a full stop, question or exclamation mark and a space.
bool IsSentenceStart(const QString &text, int i) {
  if (i == 0) return true;
  // In "Go. Now" offset 4 is a start: a space stands at 3, and the walk back over spaces stops at
  // the full stop at 2. Offset 3 is none, being a space itself, so the spaces stay with the
  // sentence before them.
  if (i >= text.size() || text[i].isSpace() || !text[i - 1].isSpace()) return false;
  int j = i - 1;
  while (j > 0 && text[j].isSpace()) --j;
  return text[j] == u'.' || text[j] == u'?' || text[j] == u'!';
}

// The piece from the last start at or before `offset` (or the text's start)
// up to the next start after it (or the text's end).
template <typename IsStart>
Piece Around(const QString &text, int offset, IsStart isStart) {
  int start = offset;
  while (start > 0 && !isStart(text, start)) --start;
  // Starting one past `offset` steps over a start at `offset` itself, which would otherwise give
  // an empty piece. In "amo te" the word at 2 runs from 0 to 4, "amo " with its space. At offset
  // 6, the length, `end` begins at 7 and is brought back to 6, so the answer is the last word, 4
  // to 6.
  int end = offset + 1;
  while (end < text.size() && !isStart(text, end)) ++end;
  return {start, std::min(end, static_cast<int>(text.size()))};
}

// Either half of a surrogate pair gives the whole pair, and a lone half counts as one character.
// At the text's end the piece is empty, as there is no unit to read.
Piece Character(const QString &text, int offset) {
  if (offset == text.size()) return {offset, offset};
  if (text[offset].isLowSurrogate() && offset > 0 && text[offset - 1].isHighSurrogate())
    return {offset - 1, offset + 1};
  if (text[offset].isHighSurrogate() && offset + 1 < text.size() &&
      text[offset + 1].isLowSurrogate())
    return {offset, offset + 2};
  return {offset, offset + 1};
}

// The piece of the kind `boundary` at `offset` (0 to the length), or false
// for a kind there is none of.
bool PieceAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
             Piece *piece) {
  switch (boundary) {
    case QAccessible::CharBoundary:
      *piece = Character(text, offset);
      return true;
    case QAccessible::WordBoundary:
      *piece = Around(text, offset, IsWordStart);
      return true;
    case QAccessible::SentenceBoundary:
      *piece = Around(text, offset, IsSentenceStart);
      return true;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
      *piece = {0, static_cast<int>(text.size())};
      return true;
  }
  return false;
}

// PieceAt for an offset anywhere: false outside 0 to the length.
bool PieceWithin(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                 Piece *piece) {
  return 0 <= offset && offset <= text.size() && PieceAt(text, offset, boundary, piece);
}

QString Answer(const QString &text, Piece piece, int *startOffset, int *endOffset) {
  *startOffset = piece.start;
  *endOffset = piece.end;
  return text.mid(piece.start, piece.end - piece.start);
}

QString Error(int *startOffset, int *endOffset) {
  *startOffset = *endOffset = -1;
  return QString();
}

// The property holding the question a box is named after.
constexpr char kQuestionProperty[] = "textBoxQuestion";

// Every text box is a QLineEdit itself; a control built on one (a spin
// box's editor, say) keeps the account Qt gives it.
QAccessibleInterface *TextBoxFactory(const QString &, QObject *object) {
  // An exact match of meta-objects, where qobject_cast would also accept classes derived from
  // QLineEdit. It tells apart only those with a meta-object of their own, so a subclass declared
  // without Q_OBJECT is taken as a plain QLineEdit.
  if (!object || object->metaObject() != &QLineEdit::staticMetaObject) return nullptr;
  return new TextBoxAccessible(static_cast<QLineEdit *>(object));
}

}  // namespace

TextBoxAccessible::TextBoxAccessible(QLineEdit *box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

void TextBoxAccessible::InstallOnce() {
  static const bool installed = [] {
    QAccessible::installFactory(TextBoxFactory);
    return true;
  }();
  (void)installed;
}

// Kept as a dynamic property of the box, so it does not matter whether an account of the box
// exists yet; text() looks it up each time the name is asked for.
void TextBoxAccessible::NameAfterQuestion(QLineEdit *box, const QString &question) {
  box->setProperty(kQuestionProperty, question);
}

QLineEdit *TextBoxAccessible::Box() const { return static_cast<QLineEdit *>(widget()); }

bool TextBoxAccessible::IsRange(int start, int end) const {
  return 0 <= start && start <= end && end <= characterCount();
}

QString TextBoxAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value)
    return Box()->echoMode() == QLineEdit::Normal ? Box()->text() : QString();
  if (t == QAccessible::Name && Box()->accessibleName().isEmpty()) {
    // Validity tells a question that was set, even an empty one, from none at all; without one the
    // name is left to Qt.
    if (const QVariant question = Box()->property(kQuestionProperty); question.isValid())
      return question.toString();
  }
  return QAccessibleWidget::text(t);
}

void TextBoxAccessible::setText(QAccessible::Text t, const QString &text) {
  if (t != QAccessible::Value || Box()->isReadOnly()) {
    QAccessibleWidget::setText(t, text);
    return;
  }
  Box()->setText(text);
}

QAccessible::State TextBoxAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (Box()->isReadOnly())
    state.readOnly = true;
  else
    state.editable = true;
  if (Box()->echoMode() != QLineEdit::Normal) state.passwordEdit = true;
  state.selectableText = true;
  return state;
}

// The casts are needed because the class has several bases: each interface lies at its own address
// within the object, and a plain `this` turned into void * would lose that adjustment.
void *TextBoxAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface *>(this);
  if (t == QAccessible::EditableTextInterface)
    return static_cast<QAccessibleEditableTextInterface *>(this);
  return QAccessibleWidget::interface_cast(t);
}

void TextBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !Box()->hasSelectedText()) return;
  *startOffset = Box()->selectionStart();
  *endOffset = Box()->selectionEnd();
}

int TextBoxAccessible::selectionCount() const { return Box()->hasSelectedText() ? 1 : 0; }

void TextBoxAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Box()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  const int length = characterCount();
  startOffset = std::clamp(startOffset, 0, length);
  endOffset = std::clamp(endOffset, 0, length);
  // In a text of 5, asking for 3 to 9 selects 3 to 5, while 7 to 9 becomes 5 to 5 and only places
  // the caret. Ends given in reverse are kept so: 4 to 1 passes a length of -3, which QLineEdit
  // allows.
  if (startOffset == endOffset) {
    Box()->setCursorPosition(endOffset);
    return;
  }
  Box()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const { return Box()->cursorPosition(); }

void TextBoxAccessible::setCursorPosition(int position) {
  Box()->setCursorPosition(std::clamp(position, 0, characterCount()));
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const {
  if (endOffset == -1) endOffset = characterCount();  // to the end, as AT-SPI asks it
  if (!IsRange(startOffset, endOffset)) return QString();
  return Box()->text().mid(startOffset, endOffset - startOffset);
}

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const {
  const QString text = Box()->text();
  Piece at{};
  if (!PieceWithin(text, offset, boundaryType, &at)) return Error(startOffset, endOffset);
  // The piece before is the one holding the unit just ahead of this piece's start. In "amo te"
  // offset 5 lies in the word starting at 4, so the word at 3 is given, 0 to 4. Within the first
  // piece the answer is empty, at 0.
  if (at.start == 0) return Answer(text, {0, 0}, startOffset, endOffset);
  Piece before{};
  // The result needs no check: the first lookup has accepted this kind of piece, and the offset is
  // at least 0 here.
  PieceAt(text, at.start - 1, boundaryType, &before);
  return Answer(text, before, startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const {
  const QString text = Box()->text();
  Piece at{};
  if (!PieceWithin(text, offset, boundaryType, &at)) return Error(startOffset, endOffset);
  const int length = static_cast<int>(text.size());
  // A piece's end is where the next one starts: in "amo te" offset 1 gives an end of 4, and the
  // word there is "te". An empty box has a length of 0 and ends here too.
  if (at.end >= length) return Answer(text, {length, length}, startOffset, endOffset);
  Piece after{};
  PieceAt(text, at.end, boundaryType, &after);
  return Answer(text, after, startOffset, endOffset);
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int *startOffset, int *endOffset) const {
  const QString text = Box()->text();
  Piece at{};
  if (!PieceWithin(text, offset, boundaryType, &at)) return Error(startOffset, endOffset);
  return Answer(text, at, startOffset, endOffset);
}

int TextBoxAccessible::characterCount() const { return static_cast<int>(Box()->text().size()); }

QRect TextBoxAccessible::characterRect(int offset) const {
  const QString text = Box()->text();
  if (offset < 0 || offset >= text.size()) return QRect();
  // From the caret, which the box places, by the widths of the characters
  // between it and the one asked for.
  const QRect caret = Box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const QFontMetrics metrics(Box()->font());
  const int caretAt = Box()->cursorPosition();
  // With the caret after the third character at 40, and widths of 8 up to `offset` and 24 up to
  // the caret, the left edge is 40 + 8 - 24 = 24. Measuring from the caret takes in how far the
  // box has scrolled.
  const int left = caret.left() + metrics.horizontalAdvance(text.left(offset)) -
                   metrics.horizontalAdvance(text.left(caretAt));
  const Piece piece = Character(text, offset);
  const int width = metrics.horizontalAdvance(text.mid(piece.start, piece.end - piece.start));
  return QRect(Box()->mapToGlobal(QPoint(left, caret.top())), QSize(width, caret.height()));
}

int TextBoxAccessible::offsetAtPoint(const QPoint &point) const {
  const QPoint local = Box()->mapFromGlobal(point);
  if (!Box()->rect().contains(local)) return -1;
  // This is a caret position, so a point inside the box but beyond the last character gives the
  // text's length.
  return Box()->cursorPositionAt(local);
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
  if (!IsRange(startIndex, endIndex)) return;
  // The box scrolls to follow its caret, so the user's caret is moved as well and a selection is
  // dropped. The start comes last, so that the caret ends there.
  Box()->setCursorPosition(endIndex);
  Box()->setCursorPosition(startIndex);
}

QString TextBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const {
  if (!IsRange(offset, offset)) return Error(startOffset, endOffset);
  *startOffset = 0;
  *endOffset = characterCount();
  return QString();
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset) {
  replaceText(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString &text) {
  replaceText(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text) {
  if (Box()->isReadOnly() || !IsRange(startOffset, endOffset)) return;
  // insert() replaces what is selected, so selecting the range first makes this one edit: "do"
  // over 0 to 3 of "amo te" leaves "do te". An empty range drops an earlier selection and places
  // the caret, so the text goes in there. The box's validator and maximum length still apply.
  Box()->setSelection(startOffset, endOffset - startOffset);
  Box()->insert(text);
}

}  // namespace common
