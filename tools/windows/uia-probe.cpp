// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test tool for the Windows build: prints what a screen reader is told
// through UI Automation about the top-level window titled TITLE, asked from
// another process as a screen reader asks, in one line:
//   TYPE "NAME" id=ID [focused]
// TYPE is the control type's name (Window, Pane, …) or its number where it
// has no name here; ID the automation id; "focused" where the window's
// element has the keyboard focus. Waits up to ten seconds for the window.
// Only the window's own element is asked for: Wine 8.0, under which the
// Windows build is tested, answers no question about the elements inside
// it (a step to a child never returns, and its text and value calls are
// not implemented), and a real Windows is checked by hand with its screen
// readers. Text is written as UTF-8. Status 0 when the window was found and
// asked; 1 with a line saying what failed; 2 for a wrong command line.
// Usage: uia-probe TITLE
#include <windows.h>

#include <oleauto.h>
#include <uiautomationclient.h>

#include <cstdio>
#include <string>

// UI Automation's client handle (uiautomationcoreapi.h of the Windows SDK);
// MinGW-w64 10 declares none of the client functions and has no import
// library for uiautomationcore.dll, so they are taken from the DLL as it
// is loaded. Its own declarations replace these once it has them.
DECLARE_HANDLE(HUIANODE);

namespace {

struct Uia {
  HRESULT(WINAPI *NodeFromHandle)(HWND, HUIANODE *);
  BOOL(WINAPI *NodeRelease)(HUIANODE);
  HRESULT(WINAPI *GetPropertyValue)(HUIANODE, int, VARIANT *);
} uia;

template <typename Function>
bool Take(HMODULE library, const char *name, Function &function) {
  function = reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(library, name)));
  if (!function) std::printf("uia-probe: uiautomationcore.dll has no %s\n", name);
  return function != nullptr;
}

bool LoadUia() {
  HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
  if (!library) {
    std::printf("uia-probe: no uiautomationcore.dll\n");
    return false;
  }
  return Take(library, "UiaNodeFromHandle", uia.NodeFromHandle) &&
         Take(library, "UiaNodeRelease", uia.NodeRelease) &&
         Take(library, "UiaGetPropertyValue", uia.GetPropertyValue);
}

struct ControlTypeName {
  int id;
  const char *name;
};

// Control types of Windows' UI Automation (UIA_*ControlTypeId).
constexpr ControlTypeName kControlTypes[] = {
    {50032, "Window"}, {50033, "Pane"}, {50025, "Custom"}, {50026, "Group"}, {50030, "Document"},
};

std::string Utf8(const wchar_t *text, int length) {
  if (!text || length <= 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}

// A property's value, as text: empty where the element has none.
std::string Property(HUIANODE node, int property) {
  VARIANT value;
  VariantInit(&value);
  std::string out;
  if (SUCCEEDED(uia.GetPropertyValue(node, property, &value))) {
    switch (value.vt) {
      case VT_BSTR:
        out = Utf8(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal)));
        break;
      case VT_I4:
        out = std::to_string(value.lVal);
        break;
      case VT_BOOL:
        out = value.boolVal ? "true" : "false";
        break;
      default:
        break;
    }
  }
  VariantClear(&value);
  return out;
}

std::string TypeName(HUIANODE node) {
  const std::string type = Property(node, UIA_ControlTypePropertyId);
  for (const ControlTypeName &known : kControlTypes)
    if (std::to_string(known.id) == type) return known.name;
  return type;
}

// Ends the probe with STATUS at once, once what it wrote is out. Under Wine,
// a process whose ending still runs half a second after it has let go of
// Wine's server (Unix's exit, with the destructors of every library loaded
// and the UI Automation and COM threads going) is killed by the server
// with SIGKILL: on a loaded machine a probe that had answered rightly came
// back with status 137. TerminateProcess ends it with none of that.
[[noreturn]] void End(int status) {
  std::fflush(stdout);
  std::fflush(stderr);
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
  ExitProcess(static_cast<UINT>(status));
}

}  // namespace

int wmain(int argc, wchar_t **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: uia-probe TITLE\n");
    End(2);
  }
  HWND window = nullptr;
  for (int tries = 0; tries < 100 && !window; ++tries) {
    window = FindWindowW(nullptr, argv[1]);
    if (!window) Sleep(100);
  }
  if (!window) {
    std::printf("uia-probe: no window titled \"%s\"\n", Utf8(argv[1], lstrlenW(argv[1])).c_str());
    End(1);
  }
  if (!LoadUia()) End(1);
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
    std::printf("uia-probe: CoInitializeEx failed\n");
    End(1);
  }
  HUIANODE node = nullptr;
  const HRESULT result = uia.NodeFromHandle(window, &node);
  if (FAILED(result) || !node) {
    std::printf("uia-probe: UiaNodeFromHandle failed (0x%08lx)\n",
                static_cast<unsigned long>(result));
    End(1);
  }
  std::string line = TypeName(node) + " \"" + Property(node, UIA_NamePropertyId) + "\"";
  const std::string id = Property(node, UIA_AutomationIdPropertyId);
  if (!id.empty()) line += " id=" + id;
  if (Property(node, UIA_HasKeyboardFocusPropertyId) == "true") line += " focused";
  std::printf("%s\n", line.c_str());
  uia.NodeRelease(node);
  CoUninitialize();
  End(0);
}
