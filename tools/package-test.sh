#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from BUILD_DIR with CPack, unpacks it into a scratch root
# and checks it: both programs and their desktop files, icons and metainfo
# are there, no binary carries a RUNPATH, the dependencies were worked out,
# the desktop entries and metainfo validate, and each installed program
# starts under Xvfb. Usage: tools/package-test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/packages.sh"
needs cpack file dpkg-shlibdeps objdump readelf desktop-file-validate appstreamcli
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/*.deb)
echo "built $(basename "$deb")"
root=$work/root
dpkg-deb -x "$deb" "$root"

depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || { echo "no Qt in Depends: $depends"; exit 1; }
grep -q 'fonts-liberation2' <<<"$depends" || { echo "no design font in Depends: $depends"; exit 1; }
echo "Depends: $depends"

for app in tenselle casora; do
  id=org.latinaids.${app^}
  binary=$root/usr/bin/$app
  [[ -x $binary ]] || { echo "missing $binary"; exit 1; }
  if readelf -d "$binary" | grep -E 'RPATH|RUNPATH'; then
    echo "$app carries a run path"
    exit 1
  fi
  for f in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png; do
    [[ -f $root/usr/$f ]] || { echo "missing /usr/$f"; exit 1; }
  done
  desktop-file-validate "$root/usr/share/applications/$id.desktop"
  # The project has no web site, so a validator that wants a homepage
  # (AppStream 1.0, Debian 13) warns of that; that finding alone is let pass.
  found=$(appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml") || {
    faults=$(grep -E '^[EW]: ' <<<"$found" | grep -v -x "W: $id:~: url-homepage-missing" || true)
    if [[ -n $faults ]] || ! grep -q -x "W: $id:~: url-homepage-missing" <<<"$found"; then
      echo "$found"
      exit 1
    fi
  }
  "$here/xvfb-smoke.sh" "$binary" "${app^}"
done
