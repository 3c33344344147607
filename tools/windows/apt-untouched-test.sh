#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches Debian's source of Qt as tools/windows/windows-qt.sh --fetch does,
# into a cache of its own, and checks that the machine's apt is as it was:
# every path under /etc/apt, /var/lib/apt/lists and /var/cache/apt with its
# type, mode, owner and size, and the content of every file there but apt's
# lock files. Run it as the user who builds (CI: root, who could write there).
# Usage: tools/windows/apt-untouched-test.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
needs
(($# == 0)) || { echo "usage: tools/windows/apt-untouched-test.sh" >&2; exit 2; }
apt_state() {
  find /etc/apt /var/lib/apt/lists /var/cache/apt -printf '%p %y %m %u:%g %s %l\n' | sort
  find /etc/apt /var/lib/apt/lists /var/cache/apt -type f ! -name lock -exec sha256sum {} + | sort
}
cache=$(mktemp -d)
trap 'rm -rf "$cache"' EXIT
before=$(apt_state)
XDG_CACHE_HOME=$cache "$here/windows-qt.sh" --fetch
compgen -G "$cache/latin-study-aids/windows-qt/*/fetched" >/dev/null ||
  { echo "FAIL: windows-qt.sh --fetch ended with status 0 but fetched nothing" >&2; exit 1; }
if ! diff <(echo "$before") <(apt_state) >"$cache/diff"; then
  echo "FAIL: windows-qt.sh --fetch changed the machine's apt (< before, > after):" >&2
  cat "$cache/diff" >&2
  exit 1
fi
echo "ok: Qt's source fetched ($(du -sh "$cache" | cut -f1)); /etc/apt, apt's lists and caches as they were"
