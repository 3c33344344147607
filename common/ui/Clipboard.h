// Copying a result window's forms as a plain-text grid, so that a student
// can paste a table into notes.
#pragma once

#include <QString>
#include <span>

class QLabel;
class QWidget;

namespace common {

// The texts of `singular` and `plural`, a row for each pair in the window's
// order, a tab between the two and a newline after each row.
QString GridText(std::span<QLabel *const> singular, std::span<QLabel *const> plural);

// Makes Ctrl+C (the platform's Copy key) in `window` put GridText of the
// labels on the clipboard, and lets the mouse select the labels' text.
// Nothing visible changes.
void MakeFormsCopyable(QWidget *window, std::span<QLabel *const> singular,
                       std::span<QLabel *const> plural);

}  // namespace common
