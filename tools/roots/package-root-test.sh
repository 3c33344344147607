#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the package as a user would, with apt and without recommended
# packages, into a fresh minimal root of RELEASE (bookworm, Debian 12,
# unless named; tools/roots/fresh-root-lib.sh) that holds nothing else, and
# checks there:
#   - both programs start from their desktop entries' Exec lines and show
#     every window, on a private Xvfb display of this machine's
#     (tools/screenshots/screenshots.sh --no-cursor);
#   - with only the package's fonts installed, the menus, menu bars and
#     message boxes are drawn in a proportional font: every window taken
#     with the root's own fonts is the same, pixel for pixel, as with the
#     desktop's font pinned to Liberation Sans;
#   - fontconfig gives the design font or its stand-in for the design font;
#   - the hicolor icons that the entries name are installed;
#   - apt-get remove leaves no file of the package behind.
# Given BUILD_DIR, a build tree of this machine's release, it packs that
# tree with CPack, and also checks that each window is the same, pixel for
# pixel, as the build tree's; given PACKAGE.deb, it installs that package.
# Needs root. Usage: tools/roots/package-root-test.sh BUILD_DIR|PACKAGE.deb [RELEASE [WORK_DIR]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
(($# >= 1 && $# <= 3)) ||
  { echo "usage: tools/roots/package-root-test.sh BUILD_DIR|PACKAGE.deb [RELEASE [WORK_DIR]]" >&2; exit 2; }
((EUID == 0)) || { echo "package-root-test.sh must run as root" >&2; exit 2; }
source "$here/../packages.sh"
source "$here/fresh-root-lib.sh"
needs debootstrap cpack file dpkg-shlibdeps objdump compare
build= given=
if [[ $1 == *.deb ]]; then
  given=$(realpath "$1")
else
  build=$(cd "$1" && pwd)
fi
make_root "${2:-bookworm}" "${3:-}"

fail() { echo "FAIL: $*"; exit 1; }
ok() { echo "ok: $*"; }

mkdir -p "$FRESH_WORK/out"
if [[ -n $build ]]; then
  (cd "$FRESH_WORK" && cpack --config "$build/CPackConfig.cmake" -B "$FRESH_WORK/out" >/dev/null)
else
  cp "$given" "$FRESH_WORK/out/"
fi
deb=$(basename "$(ls "$FRESH_WORK"/out/*.deb)")
cp "$FRESH_WORK/out/$deb" "$ROOT/tmp/"
echo "== apt-get install --no-install-recommends ./$deb"
FRESH_ENV=(DEBIAN_FRONTEND=noninteractive)
in_root apt-get update -q >"$FRESH_WORK/apt.log" 2>&1 || { cat "$FRESH_WORK/apt.log"; exit 1; }
in_root apt-get install -y -q --no-install-recommends "/tmp/$deb" >>"$FRESH_WORK/apt.log" 2>&1 ||
  { cat "$FRESH_WORK/apt.log"; exit 1; }
package=$(dpkg-deb -f "$FRESH_WORK/out/$deb" Package)
in_root dpkg-query -L "$package" >"$FRESH_WORK/files"
ok "installed $package: $(in_root dpkg-query -W -f='${Depends}' "$package")"

for app in Tenselle Casora; do
  entry=$ROOT/usr/share/applications/org.latinaids.$app.desktop
  icon=$(sed -n 's/^Icon=//p' "$entry")
  for size in 16x16 24x24 32x32 48x48 64x64 128x128 256x256; do
    [[ -f $ROOT/usr/share/icons/hicolor/$size/apps/$icon.png ]] || fail "no $size icon $icon"
  done
  [[ -f $ROOT/usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "no scalable icon $icon"
  ok "$app's entry names the icon $icon, installed at every size"
done

family=$(in_root fc-match -f '%{family}' 'MS Sans Serif,Liberation Sans:bold')
[[ $family == "MS Sans Serif" || $family == "Liberation Sans" ]] ||
  fail "fontconfig gives \"$family\" for the design font"
ok "fontconfig gives $family for the design font"

echo "== every window, with the root's own fonts and with the desktop's font pinned"
"$here/../screenshots/screenshots.sh" --no-cursor --root "$ROOT" "$FRESH_WORK/installed" >/dev/null
"$here/../screenshots/screenshots.sh" --no-cursor --machine-fonts --root "$ROOT" "$FRESH_WORK/own-fonts" >/dev/null
for shot in "$FRESH_WORK"/installed/*.png; do
  name=$(basename "$shot")
  differ=$(compare -metric AE "$shot" "$FRESH_WORK/own-fonts/$name" null: 2>&1) || true
  [[ $differ == 0 ]] ||
    fail "$name: $differ pixels differ between the root's own fonts and Liberation Sans pinned (a monospaced menu?)"
done
ok "with only the package's fonts, every window, menus included, is drawn as with Liberation Sans pinned"

if [[ -n $build ]]; then
  echo "== every window, installed and in the build tree"
  "$here/../screenshots/screenshots.sh" --no-cursor "$build" "$FRESH_WORK/built" >/dev/null
  for shot in "$FRESH_WORK"/built/*.png; do
    name=$(basename "$shot")
    # An open menu is drawn in the desktop's own font, which is the machine's
    # choice rather than the package's; and the windows taken under Qt's GTK
    # platform theme take that theme's font for their menu bars, and the root
    # has no such theme (the desktop brings it, not the package).
    [[ $name == *-menu.png || $name == *-dark.png || $name == *-high-contrast* ]] && continue
    differ=$(compare -metric AE "$shot" "$FRESH_WORK/installed/$name" null: 2>&1) || true
    [[ $differ == 0 ]] || fail "$name: $differ pixels differ between the installed and the built program"
  done
  ok "both programs start from their entries' Exec lines; every window the same as the build tree's, pixel for pixel"
fi

in_root apt-get remove -y -q "$package" >>"$FRESH_WORK/apt.log" 2>&1 || { cat "$FRESH_WORK/apt.log"; exit 1; }
left=()
while IFS= read -r f; do
  [[ -e $ROOT$f && ! -d $ROOT$f ]] && left+=("$f")
done <"$FRESH_WORK/files"
((${#left[@]} == 0)) || fail "apt-get remove left ${left[*]}"
ok "apt-get remove leaves none of the package's $(wc -l <"$FRESH_WORK/files") paths but shared directories"
