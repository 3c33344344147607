// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ChoosePlatform as the Linux build has it (platform/ChoosePlatformUnix.cpp).
#include "common/ui/Program.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <optional>

namespace {

// The environment a program starts in: unset where empty.
struct PlatformCase {
  const char *name;
  std::optional<QByteArray> chosen;    // QT_QPA_PLATFORM
  std::optional<QByteArray> session;   // XDG_SESSION_TYPE
  std::optional<QByteArray> wayland;   // WAYLAND_DISPLAY
  std::optional<QByteArray> x11;       // DISPLAY
  std::optional<QByteArray> expected;  // QT_QPA_PLATFORM after ChoosePlatform()
};

const PlatformCase kCases[] = {
    {"wayland_session_with_xwayland", {}, "wayland", "wayland-0", ":0", "xcb;wayland"},
    {"wayland_display_alone_counts", {}, {}, "wayland-0", ":0", "xcb;wayland"},
    {"session_type_alone_counts", {}, "wayland", {}, ":0", "xcb;wayland"},
    // The user's choice stands, whatever it is.
    {"user_chose_wayland", "wayland", "wayland", "wayland-0", ":0", "wayland"},
    {"user_chose_offscreen", "offscreen", "wayland", "wayland-0", ":0", "offscreen"},
    // Without an X server there is nothing to prefer.
    {"wayland_without_xwayland", {}, "wayland", "wayland-0", {}, {}},
    {"wayland_with_empty_display", {}, "wayland", "wayland-0", "", {}},
    // An X11 session is left to Qt, which takes X11.
    {"x11_session", {}, "x11", {}, ":0", {}},
    {"no_session_at_all", {}, {}, {}, {}, {}},
};

void Set(const char *variable, const std::optional<QByteArray> &value) {
  if (value)
    qputenv(variable, *value);
  else
    qunsetenv(variable);
}

std::optional<QByteArray> Get(const char *variable) {
  if (!qEnvironmentVariableIsSet(variable)) return std::nullopt;
  return qgetenv(variable);
}

TEST(ChoosePlatformTest, PrefersXWaylandOnWaylandUnlessTheUserChose) {
  constexpr std::array kVariables = {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY",
                                     "DISPLAY"};
  std::array<std::optional<QByteArray>, kVariables.size()> saved;
  for (size_t i = 0; i < kVariables.size(); ++i) saved[i] = Get(kVariables[i]);
  for (const PlatformCase &c : kCases) {
    SCOPED_TRACE(c.name);
    Set("QT_QPA_PLATFORM", c.chosen);
    Set("XDG_SESSION_TYPE", c.session);
    Set("WAYLAND_DISPLAY", c.wayland);
    Set("DISPLAY", c.x11);
    common::ChoosePlatform();
    EXPECT_EQ(Get("QT_QPA_PLATFORM"), c.expected);
  }
  for (size_t i = 0; i < kVariables.size(); ++i) Set(kVariables[i], saved[i]);
}

}  // namespace
