#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds this commit's Debian package twice, as a release makes it
# (tools/release/make-deb.sh), from two clones in folders of different
# paths, one after the other, with what may differ between two builders'
# machines varied: the user (root, then nobody), the umask (022, then 002),
# the time zone (UTC, then UTC+14) and the locale (C.UTF-8, then C). The two
# packages must be the same bytes; where they are not, prints diffoscope's
# report of what differs and fails. Needs root (the second build runs as
# nobody) and a commit: what is not committed is not built.
# Usage: tools/release/deb-repro-test.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh
ensure_packages "${RUN_PACKAGES[@]}" "${RELEASE_PACKAGES[@]}"
needs git runuser diffoscope
(($(id -u) == 0)) || { echo "$(basename "$0"): run it as root: its second build runs as nobody" >&2; exit 2; }
work=$(mktemp -d /var/tmp/latin-repro.XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

# build_deb FOLDER USER UMASK TZ LOCALE: a clone of this commit in FOLDER,
# built and packaged as USER.
build_deb() {
  local folder=$1 user=$2 mask=$3 zone=$4 locale=$5
  git clone -q --no-hardlinks . "$folder"
  chown -R "$user" "$folder"
  runuser -u "$user" -- env -i PATH="$PATH" HOME="$folder" TZ="$zone" LC_ALL="$locale" \
    bash -c 'umask "$1" && "$2"/tools/release/make-deb.sh "$2/out"' _ "$mask" "$folder"
}

first=$(build_deb "$work/first/latin-study-aids" root 022 UTC C.UTF-8)
second=$(build_deb "$work/the-second-build/src" nobody 002 Pacific/Kiritimati C)
echo "first:  $(sha256sum "$first")"
echo "second: $(sha256sum "$second")"
if cmp -s "$first" "$second"; then
  echo "deb-repro-test: the two builds give the same package, byte for byte"
  exit 0
fi
echo "deb-repro-test: FAIL: the two builds' packages differ:" >&2
diffoscope --text - "$first" "$second" || true
exit 1
