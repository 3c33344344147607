#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds this commit's Debian package (deb: tools/release/make-deb.sh) or
# Windows edition (windows: tools/release/make-windows.sh) twice, as a
# release makes it, from two clones in folders of different paths, one after
# the other, with what may differ between two builders' machines varied:
# the user (root, then nobody), the umask (022, then 002), the time zone
# (UTC, then UTC+14) and the locale (C.UTF-8, then C). Every artefact of
# the two builds must be the same bytes; where one is not, prints
# diffoscope's report of what differs and fails. Both Windows builds take
# Qt for Windows from one build of it (tools/windows/windows-qt.sh, which
# this machine's cache holds or which is made first), copied where both
# users read it. With --against DIR, the first build is one made before
# (by tools/release/release.sh, say) whose artefacts DIR holds: only the
# second is built, and each of its artefacts is compared with DIR's of the
# same name. With --with-qt (windows), each build makes its own Qt for
# Windows too, from Debian's source, in a cache of its own: what a builder
# who checks a published edition from nothing does (about 2,000 CPU seconds
# each). Needs root (the second build runs as nobody) and a commit: what is
# not committed is not built.
# Usage: tools/release/repro-test.sh deb|windows [--against DIR | --with-qt]
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh
what=${1:-}
against=
with_qt=false
if (($# == 3)) && [[ $2 == --against ]]; then
  against=$(realpath "$3")
elif (($# == 2)) && [[ $1 == windows && $2 == --with-qt ]]; then
  with_qt=true
elif (($# != 1)); then
  what=
fi
case $what in
  deb) ensure_packages "${RUN_PACKAGES[@]}" "${RELEASE_PACKAGES[@]}" ;;
  windows) ensure_packages "${WINDOWS_QT_PACKAGES[@]}" nsis "${RELEASE_PACKAGES[@]}" ;;
  *) echo "usage: tools/release/repro-test.sh deb|windows [--against DIR | --with-qt]" >&2; exit 2 ;;
esac
needs git runuser diffoscope
(($(id -u) == 0)) || { echo "repro-test.sh: run it as root: its second build runs as nobody" >&2; exit 2; }
work=$(mktemp -d /var/tmp/latin-repro.XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -p "$work/cache"
if [[ $what == windows ]] && ! $with_qt; then
  # Qt for Windows where both users read it, under its cache's own name.
  qt=$(tools/windows/windows-qt.sh)
  mkdir -p "$work/cache/latin-study-aids/windows-qt"
  cp -a "$(dirname "$qt")" "$work/cache/latin-study-aids/windows-qt/"
  # Its lock, which each build takes while it reads it.
  install -m 666 /dev/null "$work/cache/latin-study-aids/windows-qt/$(basename "$(dirname "$qt")").lock"
  chmod -R a+rX "$work/cache"
fi

# build FOLDER USER UMASK TZ LOCALE: a clone of this commit in FOLDER,
# built and packed as USER into FOLDER/out; with --with-qt, with a cache of
# its own beside FOLDER.
build() {
  local folder=$1 user=$2 mask=$3 zone=$4 locale=$5 cache=$work/cache
  git clone -q --no-hardlinks . "$folder"
  chown -R "$user" "$folder"
  if $with_qt; then
    cache=$(dirname "$folder")/cache
    mkdir -p "$cache"
    chown "$user" "$cache"
  fi
  runuser -u "$user" -- env -i PATH="$PATH" HOME="$folder" XDG_CACHE_HOME="$cache" TZ="$zone" \
    LC_ALL="$locale" bash -c 'umask "$1" && "$2/tools/release/make-$3.sh" "$2/out"' _ "$mask" "$folder" "$what" \
    >/dev/null
}

if [[ -z $against ]]; then
  build "$work/first/latin-study-aids" root 022 UTC C.UTF-8
fi
build "$work/the-second-build/src" nobody 002 Pacific/Kiritimati C
status=0
for second in "$work"/the-second-build/src/out/*; do
  name=$(basename "$second")
  first=${against:-$work/first/latin-study-aids/out}/$name
  [[ -f $first ]] || { echo "repro-test: FAIL: the first build has no $name" >&2; status=1; continue; }
  echo "$name: $(sha256sum <"$first" | cut -d' ' -f1), and $(sha256sum <"$second" | cut -d' ' -f1)"
  if ! cmp -s "$first" "$second"; then
    echo "repro-test: FAIL: the two builds' $name differ:" >&2
    timeout -k 10 600 diffoscope --text - "$first" "$second" || true
    status=1
  fi
done
((status == 0)) && echo "repro-test: the two $what builds give the same artefacts, byte for byte"
exit "$status"
