# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages the scripts need, ensure_packages to install them, and
# needs, with which each script declares the commands it calls. Source it.
# tools/checks/check-packages.py checks that every command a script declares comes
# from one of these lists (or from what they pull in).

# tools/setup.sh run: what building and running both programs needs (GIO's
# header, for the calls into GNOME's settings), and making the .deb (CPack
# reads the binaries' type with file).
RUN_PACKAGES=(build-essential cmake file qt6-base-dev libglib2.0-dev fonts-liberation2)

# tools/setup.sh test: the build with its tests and benchmarks (valgrind for
# the press probes' callgrind.h), and every test ctest runs (Xvfb, the
# window manager, AT-SPI, the GTK platform theme, packaging and its
# validators).
SETUP_PACKAGES=(
  "${RUN_PACKAGES[@]}" binutils dpkg-dev libgtest-dev libbenchmark-dev valgrind lintian
  qt6-gtk-platformtheme
  xvfb xauth x11-utils xdotool wmctrl openbox dbus at-spi2-core python3 python3-pyatspi
  desktop-file-utils appstream util-linux sway xwayland wtype qt6-wayland
  gsettings-desktop-schemas
)

# tools/checks/checks.sh: sanitizers, fuzzing, static analysis, the licence check,
# memcheck, and the screen reader session (Orca speaking through speech-dispatcher).
# Debian 12 names clang's runtime libraries by clang's version; later
# releases have one package for them.
if [[ $(. /etc/os-release && echo "${VERSION_CODENAME:-}") == bookworm ]]; then
  CLANG_RUNTIME=libclang-rt-14-dev
else
  CLANG_RUNTIME=libclang-rt-dev
fi
CHECK_PACKAGES=(
  clang "$CLANG_RUNTIME" clang-tidy cppcheck git reuse
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
)

# The benchmarks, screenshots and the fresh-root tests, run by hand or by CI.
EXTRA_PACKAGES=(imagemagick debootstrap)

# tools/desktops/gnome-test.sh, run by CI or by hand: GNOME Shell on Wayland.
GNOME_PACKAGES=(gnome-shell libglib2.0-bin fuse3)

# tools/windows/windows-qt.sh: Qt for Windows, cross-built with MinGW-w64 (POSIX
# threads) by Ninja from Debian's source (dpkg-source unpacks it), with this
# machine's Qt as its build-time tools, Perl, whose zlib compresses QtCore's
# MIME database, and Python, which reads which of Qt's parts from others the
# build compiled in.
WINDOWS_QT_PACKAGES=(qt6-base-dev cmake g++-mingw-w64-x86-64-posix ninja-build dpkg-dev perl python3)

# tools/windows/windows-build.sh: the Windows edition. Qt for Windows' build,
# GoogleTest's source, Wine to run it, NSIS for its installer, and what the
# installer's test drives it with under Wine (xclip reads back what a
# program copied), and osslsigncode, which signs it where a certificate is
# named (OpenSSL makes the signing test's own).
WINDOWS_PACKAGES=(
  "${RUN_PACKAGES[@]}" "${WINDOWS_QT_PACKAGES[@]}" googletest wine wine64 nsis
  fontconfig python3 xvfb x11-utils xdotool openbox dbus imagemagick xclip osslsigncode openssl
)

# tools/web/web-build.sh: the web edition. Its pages: the engines compiled
# to WebAssembly by emscripten (whose optimiser needs node-acorn). Its tests:
# the engines' tests (with GoogleTest's source), the native side of the
# engine parity test, the three browser engines the flows run in (WebKitGTK's
# MiniBrowser with its WebDriver, on Xvfb), and the Orca session that reads
# the pages. npm, for the test tools' packages, comes with Node.js where
# Node.js is not Debian's own.
WEB_BUILD_PACKAGES=(cmake make g++ python3 emscripten node-acorn nodejs)
WEB_PACKAGES=(
  "${WEB_BUILD_PACKAGES[@]}" googletest chromium firefox-esr webkit2gtk-driver
  xvfb xauth dbus fonts-liberation2
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng xdotool at-spi2-core python3-pyatspi
)

# tools/release/: a release and its checks. diffoscope says where two builds
# that should be the same bytes differ; xz packs the source, gpg signs the
# sums, Python writes the web folder's ZIP.
RELEASE_PACKAGES=(diffoscope-minimal git xz-utils gpg python3)

# ensure_packages PACKAGE...: installs the Debian packages that are missing
# when run as root; otherwise names the one apt-get line to run and fails.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep '^install ok installed$' >/dev/null ||
      missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  if ((EUID == 0)); then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
  else
    echo "Some Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    return 1
  fi
}

# The package of each command a script may declare with `needs`; commands of
# the packages every Debian root has (coreutils, grep, sed, awk, …) are not
# declared. "py:MODULE" is a Python module that /usr/bin/python3 imports.
declare -A COMMAND_PACKAGE=(
  [appstreamcli]=appstream [callgrind_annotate]=valgrind [clang++]=clang
  [clang-tidy]=clang-tidy [cmake]=cmake [cpack]=cmake [cppcheck]=cppcheck [ctest]=cmake [lintian]=lintian [reuse]=reuse
  [dbus-run-session]=dbus [debootstrap]=debootstrap [desktop-file-validate]=desktop-file-utils
  [dpkg-shlibdeps]=dpkg-dev [file]=file [fusermount3]=fuse3 [git]=git [compare]=imagemagick [convert]=imagemagick [import]=imagemagick
  [objdump]=binutils [openbox]=openbox [orca]=orca [pgrep]=procps [setpriv]=util-linux
  [dbus-daemon]=dbus [gdbus]=libglib2.0-bin [gsettings]=libglib2.0-bin [gnome-shell]=gnome-shell [sway]=sway [swaymsg]=sway [wtype]=wtype [Xwayland]=xwayland
  [py:pyatspi]=python3-pyatspi [python3]=python3 [readelf]=binutils [valgrind]=valgrind
  [wine]=wine [winepath]=wine [wineboot]=wine [flock]=util-linux [ninja]=ninja-build [dpkg-source]=dpkg-dev
  [x86_64-w64-mingw32-g++-posix]=g++-mingw-w64-x86-64-posix [makensis]=nsis [xclip]=xclip
  [wineserver]=wine [fc-match]=fontconfig [diffoscope]=diffoscope-minimal [runuser]=util-linux [xz]=xz-utils [gpg]=gpg [osslsigncode]=osslsigncode [openssl]=openssl
  [emcc]=emscripten [node]=nodejs [chromium]=chromium [firefox-esr]=firefox-esr
  [WebKitWebDriver]=webkit2gtk-driver [xvfb-run]=xvfb
  [wmctrl]=wmctrl [xdotool]=xdotool [xprop]=x11-utils [xwininfo]=x11-utils [Xvfb]=xvfb
)

# needs COMMAND...: returns when every COMMAND is there; otherwise names the
# one apt-get line that installs what is missing and fails at once.
needs() {
  local missing=() command package
  for command in "$@"; do
    package=${COMMAND_PACKAGE[$command]:-}
    [[ -n $package ]] || { echo "needs: no package is listed for $command" >&2; exit 2; }
    if [[ $command == py:* ]]; then
      /usr/bin/python3 -c "import ${command#py:}" 2>/dev/null && continue
    else
      type -P "$command" >/dev/null && continue
    fi
    [[ " ${missing[*]} " == *" $package "* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "$(basename "$0") needs Debian packages that are missing. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
}

