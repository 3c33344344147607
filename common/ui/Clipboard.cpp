/*
 * Joins two parallel columns of labels into tab-separated text and puts it on the clipboard when
 * the Copy shortcut fires in a window. The labels are read at that moment, so the copy holds what
 * they show then.
 */
#include "common/ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QWidget>
#include <cassert>
#include <vector>

namespace common {

QString GridText(std::span<QLabel *const> singular, std::span<QLabel *const> plural) {
  assert(singular.size() == plural.size() && "a grid row needs a singular and a plural");
  QString grid;
  for (size_t row = 0; row < singular.size(); ++row)
    grid += singular[row]->text() + QLatin1Char('\t') + plural[row]->text() + QLatin1Char('\n');
  return grid;
}

void MakeFormsCopyable(QWidget *window, std::span<QLabel *const> singular,
                       std::span<QLabel *const> plural) {
  for (auto column : {singular, plural})
    for (QLabel *label : column) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto *copy = new QShortcut(QKeySequence::Copy, window);
  copy->setObjectName(QStringLiteral("copyForms"));
  // The lambda keeps its own vectors because the spans may refer to storage that ends with the
  // call; the labels themselves must still exist whenever the shortcut fires.
  QObject::connect(copy, &QShortcut::activated, window,
                   [singular = std::vector<QLabel *>(singular.begin(), singular.end()),
                    plural = std::vector<QLabel *>(plural.begin(), plural.end())] {
                     QGuiApplication::clipboard()->setText(GridText(singular, plural));
                   });
}

}  // namespace common
