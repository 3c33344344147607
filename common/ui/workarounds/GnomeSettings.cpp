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

// Runs `read` on the settings of `schemaId` where GIO, the schema and its
// `key` are there.
template <typename Read>
void WithKey(const char *schemaId, const char *key, Read read) {
  const Gio &gio = Gio::Get();
  if (!gio.Usable()) return;
  GSettingsSchemaSource *source = gio.source_default();
  if (!source) return;
  GSettingsSchema *schema = gio.lookup(source, schemaId, TRUE);
  if (!schema) return;
  if (gio.has_key(schema, key)) {
    if (GSettings *settings = gio.new_full(schema, nullptr, nullptr)) {
      read(gio, settings);
      gio.object_unref(settings);
    }
  }
  gio.schema_unref(schema);
}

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

}  // namespace common::gnome
