// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GNOME's settings (GSettings), read through GIO, which is loaded only when
// they are first read (on GNOME, where the GTK platform theme has it loaded
// already) and never unloaded: GLib's types and worker threads outlive any
// use of it. Nothing is read where GIO, the schema or the key is missing.
//
// Would be replaced by: QStyleHints::accessibility() (Qt 6.10), which gives
// the desktop's contrast preference; Debian's Qt (6.4 and 6.8) has no public
// interface for it.
#pragma once

#include <QByteArray>
#include <optional>

namespace common::gnome {

// The boolean `key` of `schema`, where both are installed.
std::optional<bool> Boolean(const char *schema, const char *key);

// The string `key` of `schema`, where both are installed.
std::optional<QByteArray> String(const char *schema, const char *key);

// Calls `changed` each time `key` of `schema` changes, for the rest of the
// run, where GIO, the schema and the key are installed. The calls come
// from GLib's main context, which Qt's event loop runs (unless the user
// turned it off with QT_NO_GLIB, and then no change is seen).
void Watch(const char *schema, const char *key, void (*changed)());

}  // namespace common::gnome
