// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/ParadigmLabels.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QVariant>
#include <QWidget>
#include <cassert>
#include <vector>

namespace common {

namespace {

// Keeps each label's whole form and its description as dynamic properties on the QLabel itself,
// because the visible text may be a shortened one. MakeParadigmLabel must come first, since
// ShowInflection reads the description back to build the accessible name. Copying reads the stored
// forms through InflectionOf, so elision never reaches the clipboard.
constexpr char kFormProperty[] = "form";
constexpr char kWhatProperty[] = "formLabelFor";

}  // namespace

void MakeParadigmLabel(QLabel *label, const QString &what) {
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setProperty(kWhatProperty, what);
  label->setAccessibleName(what);
}

void ShowInflection(QLabel *label, const QString &form) {
  label->setProperty(kFormProperty, form);
  // contentsRect still includes QLabel's own margin, so it comes off both sides: 100 pixels with a
  // margin of 2 leave 96. The width and font must be final by now, as the text is elided only
  // here.
  const int room = label->contentsRect().width() - 2 * label->margin();
  const QString shown = label->fontMetrics().elidedText(form, Qt::ElideMiddle, room);
  label->setText(shown);
  // An empty tooltip clears the one an earlier, longer form left behind.
  label->setToolTip(shown == form ? QString() : form);
  label->setAccessibleName(label->property(kWhatProperty).toString() + QStringLiteral(": ") + form);
}

QString InflectionOf(const QLabel *label) { return label->property(kFormProperty).toString(); }

QString GridText(std::span<QLabel *const> singular, std::span<QLabel *const> plural) {
  assert(singular.size() == plural.size() && "a grid row needs a singular and a plural");
  QString grid;
  for (size_t row = 0; row < singular.size(); ++row)
    grid += InflectionOf(singular[row]) + QLatin1Char('\t') + InflectionOf(plural[row]) +
            QLatin1Char('\n');
  return grid;
}

void MakeParadigmCopyable(QWidget *window, std::span<QLabel *const> singular,
                          std::span<QLabel *const> plural) {
  auto *copy = new QShortcut(QKeySequence::Copy, window);
  copy->setObjectName(QStringLiteral("copyForms"));
  // The pointers are copied because the spans need not outlive this call; the forms themselves are
  // read at each key press.
  QObject::connect(copy, &QShortcut::activated, window,
                   [singular = std::vector<QLabel *>(singular.begin(), singular.end()),
                    plural = std::vector<QLabel *>(plural.begin(), plural.end())] {
                     QGuiApplication::clipboard()->setText(GridText(singular, plural));
                   });
}

}  // namespace common
