// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows' display needs no holding: its libraries report through return
// values, and a program built as a window program has no standard error
// that a student would see. What is written goes where it would anyway.
#include "common/ui/platform/HeldErrorOutput.h"

#include <QByteArray>
#include <QString>

namespace common {

HeldErrorOutput::HeldErrorOutput() = default;

HeldErrorOutput::~HeldErrorOutput() { Release(); }

void HeldErrorOutput::Release() { Restore(true); }

void HeldErrorOutput::Drop() { Restore(false); }

void HeldErrorOutput::Restore(bool) {}

QString TriedDisplays(const QByteArray &chosenPlatform) {
  if (chosenPlatform.isEmpty()) return QStringLiteral("the Windows desktop");
  return QStringLiteral("QT_QPA_PLATFORM=\"%1\"").arg(QString::fromLocal8Bit(chosenPlatform));
}

}  // namespace common
