// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web edition lays out its windows from a design file per program
// (PROGRAM/web/design.json); these checks hold a desktop window to that
// file, so that the two editions cannot drift apart: the caption, the
// client area, each control's kind, place (at 96 DPI), text, accessible
// name, default and selection, each menu and menu command.
#pragma once

#include <QJsonObject>
#include <QString>

class QWidget;

namespace common::testing {

// The design of window `name` in the design file's text `json`; fails the
// test where the file has no such window.
QJsonObject WindowDesign(const char *json, const QString &name);

// The message named `name` ("tooShort") of the design file: its text and
// its icon ("exclamation" or "question").
QJsonObject MessageDesign(const char *json, const QString &name);

// Checks `window`, freshly built and not yet shown, against `design`.
void ExpectMatchesDesign(const QWidget *window, const QJsonObject &design);

}  // namespace common::testing
