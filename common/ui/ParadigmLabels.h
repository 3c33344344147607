// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The labels of the result windows, which show one inflected form of the
// word each (a person's or a case's): the whole form where it fits the
// label, and otherwise the form shortened in the middle with an ellipsis
// ("circumnavi…us eramus"), so that a label never shows a cut-off piece of
// a form as if it were the form. What a label stands for ("1st person
// singular") and its whole form reach screen readers as its accessible
// name, and copying takes the whole paradigm as a grid.
#pragma once

#include <QString>
#include <span>

class QLabel;
class QWidget;

namespace common {

// Makes `label` the label of one inflection, `what` (read out as
// "what: form"): plain text, selectable with the mouse.
void MakeParadigmLabel(QLabel *label, const QString &what);

// Shows `form` in `label`, elided in the middle with "…" when it is wider
// than the label, in which case the tooltip holds the whole form. The
// accessible name becomes "what: form" with the whole form.
void ShowInflection(QLabel *label, const QString &form);

// The whole form that `label` shows, elided or not.
QString InflectionOf(const QLabel *label);

// The whole forms of `singular` and `plural`, a row for each pair in the
// window's order, a tab between the two and a newline after each row.
QString GridText(std::span<QLabel *const> singular, std::span<QLabel *const> plural);

// Makes Ctrl+C (the platform's Copy key) in `window` put GridText of the
// labels on the clipboard. Nothing visible changes.
void MakeParadigmCopyable(QWidget *window, std::span<QLabel *const> singular,
                          std::span<QLabel *const> plural);

}  // namespace common
