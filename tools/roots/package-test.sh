#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from BUILD_DIR with CPack, unpacks it into a scratch root
# and checks it: both programs and their desktop files, icons and metainfo
# are there with their manual pages, copyright file and changelog, no
# binary carries a RUNPATH and each is bound at start (full RELRO), the
# version names the Debian release it was built on, the dependencies were
# worked out, lintian finds no error or warning, the desktop entries and
# metainfo validate, and each installed program starts under Xvfb.
# Usage: tools/roots/package-test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
needs cpack file dpkg-shlibdeps objdump readelf desktop-file-validate appstreamcli lintian
(($# == 1)) || { echo "usage: tools/roots/package-test.sh BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/*.deb)
echo "built $(basename "$deb")"
root=$work/root
dpkg-deb -x "$deb" "$root"

version=$(dpkg-deb -f "$deb" Version)
release=$(. /etc/os-release && echo "${ID:-}:${VERSION_ID:-}")
if [[ $release =~ ^debian:([0-9]+)$ ]]; then
  [[ $version == *"~deb${BASH_REMATCH[1]}u1" ]] ||
    { echo "version $version does not name Debian ${BASH_REMATCH[1]}"; exit 1; }
  [[ $(basename "$deb") == *"_${version}_"* ]] || { echo "$(basename "$deb") lacks $version"; exit 1; }
fi
echo "Version: $version"

# No error and no warning; an info tag is shown, not counted.
found=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) || {
  echo "$found"
  echo "lintian finds errors or warnings"
  exit 1
}
grep -v 'running with root privileges' <<<"$found" || true
echo "lintian: no error, no warning"

for doc in copyright changelog.Debian.gz; do
  [[ -f $root/usr/share/doc/latin-study-aids/$doc ]] || { echo "missing $doc"; exit 1; }
done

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
  readelf -d "$binary" | grep 'FLAGS.*BIND_NOW' >/dev/null || { echo "$app is not bound at start"; exit 1; }
  [[ -f $root/usr/share/man/man1/$app.1.gz ]] || { echo "no manual page for $app"; exit 1; }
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
  "$here/../desktops/xvfb-smoke.sh" "$binary" "${app^}"
done
