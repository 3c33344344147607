// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds standard error back in a temporary file, by descriptor, so that
// what the display libraries write with write(2) is held as well as what
// goes through stdio. POSIX only; a platform without dup2 needs a file of
// its own.
#include "common/ui/platform/HeldErrorOutput.h"

#include <unistd.h>
#include <QByteArray>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <cstdio>

namespace common {

HeldErrorOutput::HeldErrorOutput() {
  std::fflush(stderr);
  held_ = std::tmpfile();
  saved_ = held_ ? dup(STDERR_FILENO) : -1;
  if (saved_ < 0 || dup2(fileno(held_), STDERR_FILENO) < 0) {
    // Nothing can be held: standard error stays as it is.
    if (saved_ >= 0) close(saved_);
    if (held_) std::fclose(held_);
    saved_ = -1;
    held_ = nullptr;
  }
}

HeldErrorOutput::~HeldErrorOutput() { Release(); }

void HeldErrorOutput::Release() { Restore(true); }

void HeldErrorOutput::Drop() { Restore(false); }

void HeldErrorOutput::Restore(bool writeHeld) {
  if (!held_) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  if (writeHeld && std::fseek(held_, 0, SEEK_SET) == 0) {
    std::array<char, 4096> buffer;
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), held_)) > 0;)
      std::fwrite(buffer.data(), 1, n, stderr);
    std::fflush(stderr);
  }
  std::fclose(held_);
  saved_ = -1;
  held_ = nullptr;
}

namespace {

QString Described(const char *variable) {
  if (qEnvironmentVariableIsEmpty(variable))
    return QStringLiteral("%1 is not set").arg(QLatin1String(variable));
  return QStringLiteral("%1=\"%2\"").arg(QLatin1String(variable), qEnvironmentVariable(variable));
}

}  // namespace

QString TriedDisplays(const QByteArray &chosenPlatform) {
  QStringList tried{Described("DISPLAY"), Described("WAYLAND_DISPLAY")};
  if (!chosenPlatform.isEmpty())
    tried << QStringLiteral("QT_QPA_PLATFORM=\"%1\"").arg(QString::fromLocal8Bit(chosenPlatform));
  return tried.join(QStringLiteral(", "));
}

}  // namespace common
