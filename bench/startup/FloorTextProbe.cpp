// A second reference: the minimal window with one line of text, which pays
// the font set-up (fontconfig's first use) that any window with text pays.
#include <QApplication>
#include <QLabel>

#include "bench/startup/FirstPaint.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  bench::ExitOnFirstPaint probe;
  QLabel window(QStringLiteral("Tenselle"));
  window.show();
  return QApplication::exec();
}
