// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader, magnifier or braille display learns of a text box
// and may do with it, in place of the toolkit's own account of a line edit.
//
// Offsets count UTF-16 units from 0 to the text's length. Every answer is
// well formed and quick, whatever is asked:
//   - the text at, before or after an offset comes in pieces of the kind
//     asked for: a character (a surrogate pair is one), a word from its
//     first letter up to the next word's (so with the spaces after it), a
//     sentence likewise up to the next sentence, and for a line, a paragraph
//     or no boundary the whole text; before the first piece and after the
//     last there is nothing, at the text's start or end;
//   - the attributes of any offset are one run holding the whole text, with
//     no attributes, so that every character lies in a run that holds it;
//   - an offset outside 0 to the length, an unknown kind of piece, or a
//     selection other than the first is an error: nothing, at offsets -1,
//     and nothing is changed; but a caret or the first selection asked for
//     beyond either end is clamped to the text (a selection wholly beyond it
//     is none, with the caret at that end), since the bridge tells the asker
//     that it was done;
//   - edits and selections inside the text are carried out as the user's
//     would be (none on a read-only box); any other request changes nothing.
//
// Would be replaced by: Qt's own account of a line edit (QAccessibleLineEdit,
// through the public QAccessible factory it is made by) once it gives the
// same answers. Qt 6.4's loops for good when asked for the word at the
// text's end, gives characters outside every attribute run, and reads a
// word without the spaces after it. No Qt release is known to mend all of
// these; TextBoxAccessibleTest holds the cases to try a new one with.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace common {

class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  explicit TextBoxAccessible(QLineEdit *box);

  // Makes this the account of every QLineEdit the program builds from now
  // on. Idempotent.
  static void InstallOnce();

  // Names `box`, which has no name of its own, after `question`: a text
  // shown beside it that asks for what it takes but is not its label (the
  // box is no label's buddy), so that a screen reader reads the question
  // with the window. The name is given without telling of a change of name:
  // Qt 6.8 tells of a name set with setAccessibleName even while the box is
  // being built, and Orca 48 then reads the question a second time once the
  // window is up.
  static void NameAfterQuestion(QLineEdit *box, const QString &question);

  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString &text) override;
  QAccessible::State state() const override;
  void *interface_cast(QAccessible::InterfaceType t) override;

  void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                           int *endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                          int *endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                       int *endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint &point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int *startOffset, int *endOffset) const override;

  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString &text) override;
  void replaceText(int startOffset, int endOffset, const QString &text) override;

 private:
  QLineEdit *Box() const;
  // Whether start to end is a range within the text.
  bool IsRange(int start, int end) const;
};

}  // namespace common
