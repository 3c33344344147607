// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/workarounds/GnomeSettings.h"

#include <dlfcn.h>
#include <gio/gio.h>

namespace common::gnome {

namespace {

// GIO's functions, typed by GIO's own header, found in the library loaded
// at run time.
class Gio {
 public:
  static const Gio &Get() {
    static const Gio gio;
    return gio;
  }

  // Whether GIO is there with every function used here.
  bool Usable() const { return usable_; }

  decltype(&g_settings_schema_source_get_default) source_default = nullptr;
  decltype(&g_settings_schema_source_lookup) lookup = nullptr;
  decltype(&g_settings_schema_has_key) has_key = nullptr;
  decltype(&g_settings_schema_unref) schema_unref = nullptr;
  decltype(&g_settings_new_full) new_full = nullptr;
  decltype(&g_settings_get_boolean) get_boolean = nullptr;
  decltype(&g_settings_get_string) get_string = nullptr;
  decltype(&g_settings_get_value) get_value = nullptr;
  decltype(&g_variant_unref) variant_unref = nullptr;
  decltype(&g_signal_connect_data) connect = nullptr;
  decltype(&g_object_unref) object_unref = nullptr;
  decltype(&g_free) free_text = nullptr;

 private:
  Gio()
      : library_(dlopen("libgio-2.0.so.0", RTLD_LAZY | RTLD_LOCAL)), usable_(library_ != nullptr) {
    Load(source_default, "g_settings_schema_source_get_default");
    Load(lookup, "g_settings_schema_source_lookup");
    Load(has_key, "g_settings_schema_has_key");
    Load(schema_unref, "g_settings_schema_unref");
    Load(new_full, "g_settings_new_full");
    Load(get_boolean, "g_settings_get_boolean");
    Load(get_string, "g_settings_get_string");
    Load(get_value, "g_settings_get_value");
    Load(variant_unref, "g_variant_unref");
    Load(connect, "g_signal_connect_data");
    Load(object_unref, "g_object_unref");
    Load(free_text, "g_free");
  }

  template <typename F>
  void Load(F &function, const char *name) {
    if (library_) function = reinterpret_cast<F>(dlsym(library_, name));
    if (!function) usable_ = false;
  }

  void *library_;
  bool usable_;
};

// The settings of `schemaId` where GIO, the schema and its `key` are
// there, for the caller to unref; null otherwise.
GSettings *SettingsWithKey(const Gio &gio, const char *schemaId, const char *key) {
  if (!gio.Usable()) return nullptr;
  GSettingsSchemaSource *source = gio.source_default();
  if (!source) return nullptr;
  GSettingsSchema *schema = gio.lookup(source, schemaId, TRUE);
  if (!schema) return nullptr;
  GSettings *settings = gio.has_key(schema, key) ? gio.new_full(schema, nullptr, nullptr) : nullptr;
  gio.schema_unref(schema);
  return settings;
}

// Runs `read` on the settings of `schemaId` where GIO, the schema and its
// `key` are there.
template <typename Read>
void WithKey(const char *schemaId, const char *key, Read read) {
  const Gio &gio = Gio::Get();
  if (GSettings *settings = SettingsWithKey(gio, schemaId, key)) {
    read(gio, settings);
    gio.object_unref(settings);
  }
}

struct Watcher {
  void (*changed)();
};

void Changed(GSettings *, gchar *, gpointer watcher) { static_cast<Watcher *>(watcher)->changed(); }

}  // namespace

std::optional<bool> Boolean(const char *schema, const char *key) {
  std::optional<bool> value;
  WithKey(schema, key, [&](const Gio &gio, GSettings *settings) {
    value = gio.get_boolean(settings, key) != FALSE;
  });
  return value;
}

std::optional<QByteArray> String(const char *schema, const char *key) {
  std::optional<QByteArray> value;
  WithKey(schema, key, [&](const Gio &gio, GSettings *settings) {
    gchar *text = gio.get_string(settings, key);
    value = QByteArray(text);
    gio.free_text(text);
  });
  return value;
}

void Watch(const char *schema, const char *key, void (*changed)()) {
  const Gio &gio = Gio::Get();
  GSettings *settings = SettingsWithKey(gio, schema, key);
  if (!settings) return;
  // The settings and the function stay for the rest of the run, as the
  // watch does.
  auto *watcher = new Watcher{changed};
  const QByteArray signal = QByteArray("changed::") + key;
  gio.connect(settings, signal.constData(), G_CALLBACK(Changed), watcher, nullptr, GConnectFlags{});
  // GSettings tells of a change only to those who have read the key since
  // they began to listen.
  gio.variant_unref(gio.get_value(settings, key));
}

}  // namespace common::gnome
