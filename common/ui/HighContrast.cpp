// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/ui/HighContrast.h"

#include <dlfcn.h>
#include <QByteArray>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QtGlobal>

#include <cassert>
#include <optional>

namespace common {

namespace {

std::optional<DesktopContrast> FromThemeName(QByteArray name) {
  if (const qsizetype variant = name.indexOf(':'); variant >= 0) name.truncate(variant);
  if (name == "HighContrast") return DesktopContrast::High;
  if (name == "HighContrastInverse") return DesktopContrast::HighInverse;
  return std::nullopt;
}

// GNOME's settings, read through GIO, which is loaded here only on GNOME
// (the GTK platform theme has it loaded there already) and never unloaded:
// GLib's types and worker threads outlive any use of it.
class GnomeSettings {
 public:
  GnomeSettings() : gio_(dlopen("libgio-2.0.so.0", RTLD_LAZY | RTLD_LOCAL)) {
    if (!gio_) return;
    source_default_ = Symbol<SourceDefault>("g_settings_schema_source_get_default");
    lookup_ = Symbol<Lookup>("g_settings_schema_source_lookup");
    has_key_ = Symbol<HasKey>("g_settings_schema_has_key");
    schema_unref_ = Symbol<Unref>("g_settings_schema_unref");
    new_full_ = Symbol<NewFull>("g_settings_new_full");
    get_boolean_ = Symbol<GetBoolean>("g_settings_get_boolean");
    get_string_ = Symbol<GetString>("g_settings_get_string");
    object_unref_ = Symbol<Unref>("g_object_unref");
    free_ = Symbol<Unref>("g_free");
  }

  // The boolean `key` of `schema`, where both are installed.
  std::optional<bool> Boolean(const char *schema, const char *key) const {
    std::optional<bool> value;
    WithKey(schema, key, [&](void *settings) { value = get_boolean_(settings, key) != 0; });
    return value;
  }

  // The string `key` of `schema`, where both are installed.
  std::optional<QByteArray> String(const char *schema, const char *key) const {
    std::optional<QByteArray> value;
    WithKey(schema, key, [&](void *settings) {
      char *text = get_string_(settings, key);
      value = QByteArray(text);
      free_(text);
    });
    return value;
  }

 private:
  using SourceDefault = void *(*)();
  using Lookup = void *(*)(void *, const char *, int);
  using HasKey = int (*)(void *, const char *);
  using NewFull = void *(*)(void *, void *, const char *);
  using GetBoolean = int (*)(void *, const char *);
  using GetString = char *(*)(void *, const char *);
  using Unref = void (*)(void *);

  template <typename F>
  F Symbol(const char *name) const {
    return reinterpret_cast<F>(dlsym(gio_, name));
  }

  bool Usable() const {
    return source_default_ && lookup_ && has_key_ && schema_unref_ && new_full_ && get_boolean_ &&
           get_string_ && object_unref_ && free_;
  }

  template <typename Read>
  void WithKey(const char *schemaId, const char *key, Read read) const {
    if (!gio_ || !Usable()) return;
    void *source = source_default_();
    if (!source) return;
    void *schema = lookup_(source, schemaId, 1);
    if (!schema) return;
    if (has_key_(schema, key)) {
      void *settings = new_full_(schema, nullptr, nullptr);
      assert(settings && "a settings object for an installed schema");
      read(settings);
      object_unref_(settings);
    }
    schema_unref_(schema);
  }

  void *gio_;
  SourceDefault source_default_ = nullptr;
  Lookup lookup_ = nullptr;
  HasKey has_key_ = nullptr;
  Unref schema_unref_ = nullptr;
  NewFull new_full_ = nullptr;
  GetBoolean get_boolean_ = nullptr;
  GetString get_string_ = nullptr;
  Unref object_unref_ = nullptr;
  Unref free_ = nullptr;
};

// A palette of pure black and white, as a high-contrast desktop gives Qt:
// which way round it is. (A light theme's palette has off-white windows.)
std::optional<DesktopContrast> FromPalette(const QPalette &palette) {
  const QColor window = palette.color(QPalette::Active, QPalette::Window);
  const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
  if (window == QColor(Qt::white) && text == QColor(Qt::black)) return DesktopContrast::High;
  if (window == QColor(Qt::black) && text == QColor(Qt::white)) return DesktopContrast::HighInverse;
  return std::nullopt;
}

}  // namespace

DesktopContrast ReadDesktopContrast() {
  if (const auto theme = FromThemeName(qgetenv("GTK_THEME"))) return *theme;
  if (const auto palette = FromPalette(QGuiApplication::palette())) return *palette;
  if (!qgetenv("XDG_CURRENT_DESKTOP").split(':').contains("GNOME")) return DesktopContrast::Normal;
  const GnomeSettings gnome;
  if (const auto theme = gnome.String("org.gnome.desktop.interface", "gtk-theme"))
    if (const auto contrast = FromThemeName(*theme)) return *contrast;
  if (gnome.Boolean("org.gnome.desktop.a11y.interface", "high-contrast").value_or(false))
    return DesktopContrast::High;
  return DesktopContrast::Normal;
}

DesktopContrast AskedContrast() {
  static const DesktopContrast asked = ReadDesktopContrast();
  return asked;
}

QPalette HighContrastPalette(DesktopContrast contrast) {
  assert(contrast != DesktopContrast::Normal && "a palette for a high-contrast desktop");
  const bool inverse = contrast == DesktopContrast::HighInverse;
  const QColor background = inverse ? Qt::black : Qt::white;
  const QColor text = inverse ? Qt::white : Qt::black;
  // Disabled text: 7.4:1 on either background, and clearly not enabled text.
  const QColor disabled = inverse ? QColor(0xA0, 0xA0, 0xA0) : QColor(0x50, 0x50, 0x50);
  QPalette palette(text, background, text, text, text, text, background);
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::Button, background);
  palette.setColor(QPalette::AlternateBase, background);
  palette.setColor(QPalette::ToolTipBase, background);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, disabled);
  palette.setColor(QPalette::Highlight, text);
  palette.setColor(QPalette::HighlightedText, background);
  palette.setColor(QPalette::Link, text);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, disabled);
  palette.setColor(QPalette::Disabled, QPalette::Highlight, disabled);
  return palette;
}

}  // namespace common
