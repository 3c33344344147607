// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows' high-contrast setting, read with SystemParametersInfo and
// watched through the setting-change messages every top-level window gets.
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QColor>
#include <QCoreApplication>

#include "common/ui/Look.h"
#include "common/ui/platform/DesktopContrast.h"

namespace common::platform {

namespace {

class SettingChanges : public QAbstractNativeEventFilter {
 public:
  explicit SettingChanges(void (*changed)()) : changed_(changed) {}

  bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
    if (eventType != "windows_generic_MSG") return false;
    const UINT kind = static_cast<const MSG *>(message)->message;
    if (kind == WM_SETTINGCHANGE || kind == WM_SYSCOLORCHANGE || kind == WM_THEMECHANGED)
      changed_();
    return false;
  }

 private:
  void (*changed_)();
};

}  // namespace

std::optional<DesktopContrast> SettingsContrast() {
  HIGHCONTRASTW setting{};
  setting.cbSize = sizeof(setting);
  if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, setting.cbSize, &setting, 0) ||
      !(setting.dwFlags & HCF_HIGHCONTRASTON))
    return std::nullopt;
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const QColor background(GetRValue(window), GetGValue(window), GetBValue(window));
  // A dark window colour is the inverse look (High Contrast Black, Aquatic),
  // a light one the other (High Contrast White, Desert).
  return ContrastRatio(background, Qt::black) < ContrastRatio(background, Qt::white)
             ? DesktopContrast::HighInverse
             : DesktopContrast::High;
}

void WatchSettingsContrast(void (*changed)()) {
  // Stays for the rest of the run, as the watch does.
  QCoreApplication::instance()->installNativeEventFilter(new SettingChanges(changed));
}

}  // namespace common::platform
