// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts between the engines (common::Text, 16-bit units) and Qt (QString,
// also 16-bit units): copied unit for unit, so NUL and lone surrogates pass
// through unchanged.
#pragma once

#include <QString>

#include "common/text/Text.h"

namespace common {

inline QString ToQString(TextView s) {
  return QString(reinterpret_cast<const QChar *>(s.data()), static_cast<qsizetype>(s.size()));
}

inline Text FromQString(const QString &s) { return s.toStdU16String(); }

}  // namespace common
