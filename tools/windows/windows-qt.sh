#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's own source of the Qt this
# machine has (qt6-base, Debian's patches applied), cross-compiled with
# MinGW-w64 (cmake/MinGW-w64.cmake) and this machine's Qt as its build-time
# tools, with only what the programs use; and prints the directory it is
# installed in, which also holds, in share/qt-attributions.json, which of
# Qt's parts from others went into what the edition ships
# (tools/windows/qt-attributions.py). The build is kept outside the tree, in
# ~/.cache/latin-study-aids/windows-qt/VERSION-KEY, KEY standing for the
# configure line: a second run with the same Qt and line reuses it. Where
# no source line of this machine's serves that Qt, the source comes through
# an apt configuration of the project's own in the cache (a deb-src line
# for this machine's Debian mirror, its own lists, no package caches), so
# that the machine's apt is left as it was and no root is needed. Prints
# the CPU time the build took.
# One run at a time builds a given cache: a second run waits for the first
# and then finds its build. With --fetch it only fetches the source into
# the cache, the one step that calls apt, so that the build can then run
# while other scripts install packages. With --build-facts it prints what a
# Windows edition's source offer names: the Qt source package and its
# configure line here, and the MinGW-w64 packages that build it.
# Usage: tools/windows/windows-qt.sh [--fetch | --build-facts]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
source "$here/../roots/fresh-root-lib.sh"
needs x86_64-w64-mingw32-g++-posix ninja cmake dpkg-source flock python3
fetch_only=false
facts_only=false
case ${1:-} in
  --fetch) fetch_only=true ;;
  --build-facts) facts_only=true ;;
  "") ;;
  *) echo "usage: tools/windows/windows-qt.sh [--fetch | --build-facts]" >&2; exit 2 ;;
esac
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
# What the programs do not use is left out. Debian's source sets two things:
# it holds no Wintab header (its licence), so tablet events are off; and Qt
# 6.4.2's Windows platform does not build without OpenGL, so OpenGL stays on
# (loaded at run time). FreeType, bundled, gives the offscreen platform.
# Direct2D 1.1 only builds the direct2d platform plugin, which compiles the
# windows platform's sources a second time and is not shipped; Direct2D
# itself stays on, for the DirectWrite font engine that Qt uses on scaled
# screens. Optimised for size: 10% less build time than -O2 and smaller
# libraries, for windows that draw a few controls. QtCore's MIME database
# is compressed by Qt's Perl script, whose gzip header holds no time, not
# by CMake's archiving, whose header holds the time of the configure run.
configure=(
  -DQT_AVOID_CMAKE_ARCHIVING_API=ON
  -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_opengl=ON -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_harfbuzz=ON
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_png=OFF -DFEATURE_testlib=ON -DFEATURE_pdf=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_movie=OFF -DFEATURE_systemtrayicon=OFF -DFEATURE_undocommand=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
  -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_fontdialog=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_wizard=OFF
  -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF -DFEATURE_columnview=OFF
  -DFEATURE_datawidgetmapper=OFF -DFEATURE_splashscreen=OFF -DFEATURE_commandlinkbutton=OFF
  -DFEATURE_keysequenceedit=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_errormessage=OFF
  -DFEATURE_progressdialog=OFF -DFEATURE_direct2d1_1=OFF -DFEATURE_optimize_size=ON
)
if $facts_only; then
  echo "Qt for Windows: Debian's source package qt6-base $version (Debian's patches applied),"
  echo "configured with CMake by tools/windows/windows-qt.sh:"
  echo "  cmake -S qt6-base-* -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64.cmake -DQT_HOST_PATH=/usr \\"
  echo "    -DCMAKE_C_FLAGS=-ffile-prefix-map=CACHE=. -DCMAKE_CXX_FLAGS=-ffile-prefix-map=CACHE=. \\"
  printf '    %s \\\n' "${configure[@]}" | sed '$ s/ \\$//'
  echo "(CACHE: the folder that holds the source folder and the build)"
  echo "built and linked with MinGW-w64, from Debian's packages:"
  dpkg-query -W -f='  ${Package} ${Version}\n' g++-mingw-w64-x86-64-posix gcc-mingw-w64-base \
    mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
  exit 0
fi
key=$(printf '%s\n' "$version" "${configure[@]}" "$(sha256sum <"$here/../../cmake/MinGW-w64.cmake")" \
  "$(sha256sum <"$here/qt-attributions.py")" |
  sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/latin-study-aids/windows-qt/${version//[^A-Za-z0-9.+-]/_}-$key
# Debian's source, with Debian's patches applied, into the cache.
fetch() {
  cd "$cache"
  local own=() release mirror
  if ! apt-get source --print-uris qt6-base="$version" >/dev/null 2>&1; then
    release=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mirror=$(first_mirror "$release")
    [[ -n $mirror ]] || { echo "no Debian mirror in this machine's apt sources" >&2; exit 1; }
    mkdir -p apt/sources.list.d apt/lists/partial
    cat >apt/sources.list.d/deb-src.sources <<SOURCES
Types: deb-src
URIs: $mirror
Suites: $release $release-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    own=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$cache/apt/sources.list.d"
      -o Dir::State::Lists="$cache/apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
    apt-get "${own[@]}" update >apt/update.log 2>&1 || { cat apt/update.log >&2; exit 1; }
  fi
  apt-get "${own[@]}" source -q qt6-base="$version" >source.log 2>&1 || { cat source.log >&2; exit 1; }
  rm -rf apt
  touch fetched
}
mkdir -p "$(dirname "$cache")"
exec 9>"$cache.lock"
flock 9
if [[ -f $cache/done ]]; then
  $fetch_only || echo "$cache/install"
  exit 0
fi
if [[ ! -f $cache/fetched ]]; then
  rm -rf "$cache"
  mkdir -p "$cache"
  fetch
fi
$fetch_only && exit 0
cd "$cache"
# A build that was cut off starts again from the beginning.
rm -rf build install
source_dir=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | sed -n 1p)
# The cache's path is written as "." wherever a source's path goes into
# what is built (a __FILE__ in a warning, say), so that Qt's DLLs are the
# same bytes wherever a builder keeps the cache.
build() {
  cmake -S "$source_dir" -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/../../cmake/MinGW-w64.cmake" \
    -DCMAKE_C_FLAGS="-ffile-prefix-map=$cache=." -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$cache=." \
    -DCMAKE_INSTALL_PREFIX="$cache/install" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${configure[@]}" >configure.log 2>&1 ||
    { tail -40 configure.log >&2; return 1; }
  cmake --build build --parallel "$(nproc)" >build.log 2>&1 ||
    { grep -A20 FAILED build.log | sed -n 1,60p >&2; return 1; }
  cmake --install build >install.log 2>&1 || { tail -20 install.log >&2; return 1; }
  # Which of Qt's parts from others went into what the edition ships, for
  # its notices.
  mkdir -p install/share
  python3 "$here/qt-attributions.py" "$source_dir" build install/share/qt-attributions.json \
    bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll plugins/platforms/qwindows.dll \
    plugins/styles/qwindowsvistastyle.dll lib/libQt6EntryPoint.a
}
# Bash's time takes in every process the build starts: CPU and wall seconds.
TIMEFORMAT='%U %S %R'
{ time build 2>&3; } 3>&2 2>times.txt
read -r user system wall <times.txt
echo "Qt $version for Windows built: $(awk -v u="$user" -v s="$system" 'BEGIN {printf "%d", u + s}') CPU seconds, $wall s on $(nproc) cores, $(du -sh install | cut -f1) installed" >&2
rm -rf build "$source_dir"
touch done
echo "$cache/install"
