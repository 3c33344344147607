// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/Application.h"

#include <QApplication>
#include <QByteArray>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "common/ui/Program.h"
#include "common/ui/platform/HeldErrorOutput.h"

namespace common {

namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray file;
  int line;
  QByteArray function;
  QByteArray category;
  QString text;
};

// The program whose QApplication is being made, while it is.
struct Opening {
  const char *program;
  QByteArray chosenPlatform;
  HeldErrorOutput *output;
  std::mutex lock;
  std::vector<HeldMessage> held;
};

std::atomic<Opening *> opening = nullptr;
QtMessageHandler previousHandler = nullptr;

const char *OrNull(const QByteArray &text) { return text.isNull() ? nullptr : text.constData(); }

// Qt ends a start-up that found no platform it could open with a fatal
// message, and aborts once the handler returns; this handler does not
// return from it.
void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
  Opening *const now = opening.load();
  if (!now) {  // a thread that took this handler just before it was replaced
    if (previousHandler) previousHandler(type, context, text);
    return;
  }
  const std::scoped_lock hold(now->lock);
  if (type == QtFatalMsg) {
    now->output->Drop();
    std::fprintf(stderr, "%s: no display could be opened (%s).\n", now->program,
                 qPrintable(TriedDisplays(now->chosenPlatform)));
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
  }
  now->held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::unique_ptr<QApplication> OpenApplication(int &argc, char **argv, const char *programName) {
  Opening state{programName, qgetenv("QT_QPA_PLATFORM"), nullptr, {}, {}};
  ChoosePlatform();
  HeldErrorOutput output;
  state.output = &output;
  opening = &state;
  previousHandler = qInstallMessageHandler(HoldMessage);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previousHandler);
  opening = nullptr;
  output.Release();
  // A platform that was tried and failed before one opened (qt.qpa.xcb,
  // qt.qpa.plugin) is no news to the user.
  for (const HeldMessage &m : state.held) {
    if (m.category.startsWith("qt.qpa.")) continue;
    const QMessageLogContext context(OrNull(m.file), m.line, OrNull(m.function),
                                     OrNull(m.category));
    qt_message_output(m.type, context, m.text);
  }
  return app;
}

}  // namespace common
