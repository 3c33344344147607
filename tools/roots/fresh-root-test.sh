#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the README's commands on a Debian with nothing preinstalled:
# builds a minimal root of RELEASE (bookworm, Debian 12, unless named; or
# trixie, Debian 13) with debootstrap --variant=minbase from this machine's
# own Debian mirror, copies the tracked files of the working tree into it,
# and runs there, as root in a chroot with /proc, /sys and /dev bound, the
# README's commands exactly as written, from its blocks marked
# "<!-- commands: NAME -->":
#   run        builds both programs and starts them; the root has no
#              display, so each must end with its one line saying so;
#   test       builds and passes the test suite;
#   install    makes the .deb and installs it with sudo (added to the root,
#              as a student's machine has it), answering apt's question;
#   uninstall  removes it again, leaving no program behind.
# Then reuse lint checks the licences there. With DEB_OUT=DIR the .deb the
# root built is copied into DIR. The mounts and what it made are removed
# afterwards, however the run ends: it works in a directory of its own,
# made inside WORK_DIR when one is given (or in /var/tmp), and removes that
# directory and nothing else of WORK_DIR. Needs root and Debian debootstrap.
# With GNOME=1 it then installs GNOME Shell there and runs both programs,
# as the test built them, through the desktop scenario under it
# (tools/desktops/gnome-test.sh), and each in a smoke run on Wayland itself.
# With CHECKS=1 it runs tools/checks/checks.sh there too, at the end.
# Usage: [CHECKS=1] [GNOME=1] [DEB_OUT=DIR] tools/roots/fresh-root-test.sh [RELEASE [WORK_DIR]]
set -euo pipefail
cd "$(dirname "$0")/../.."
((EUID == 0)) || { echo "fresh-root-test.sh must run as root" >&2; exit 2; }
source tools/packages.sh
source tools/roots/fresh-root-lib.sh
needs debootstrap git
make_root "${1:-bookworm}" "${2:-}"

mkdir -p "$ROOT/src"
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$ROOT/src"

fail() { echo "FAIL: $*"; exit 1; }
ok() { echo "ok: $*"; }

# readme NAME: the commands of the README's block marked NAME.
readme() {
  awk -v mark="<!-- commands: $1 -->" '
    $0 == mark { found = 1; next }
    found && /^```/ { if (inside) exit; inside = 1; next }
    inside { print }' README.md
}
# in_src NAME [answer]: runs the README's block NAME in the root's copy,
# with nothing to read, or with "answer" yes to whatever it asks; its output
# goes to $FRESH_WORK/NAME.log.
in_src() {
  local commands
  commands=$(readme "$1")
  [[ -n $commands ]] || fail "the README has no block marked \"$1\""
  echo "== README, $1: $(tr '\n' ';' <<<"$commands")"
  if [[ ${2:-} == answer ]]; then
    in_root /bin/bash -ec "cd /src && $commands" >"$FRESH_WORK/$1.log" 2>&1 < <(yes)
  else
    in_root /bin/bash -ec "cd /src && $commands" >"$FRESH_WORK/$1.log" 2>&1 </dev/null
  fi
}

start=$SECONDS
status=0
in_src run || status=$?
for program in Tenselle Casora; do
  grep -q -x "$program: no display could be opened (DISPLAY is not set, WAYLAND_DISPLAY is not set)." \
    "$FRESH_WORK/run.log" || { tail -30 "$FRESH_WORK/run.log"; fail "$program did not start to its no-display line"; }
done
((status == 1)) || { tail -30 "$FRESH_WORK/run.log"; fail "run ended with status $status, not 1"; }
ok "run built both programs, which started and said that there is no display ($(grep -o -m1 '[0-9]* newly installed' "$FRESH_WORK/run.log" || echo "no packages"), $((SECONDS - start)) s)"

start=$SECONDS
in_src test || { tail -60 "$FRESH_WORK/test.log"; fail "the test command failed"; }
grep -E 'tests passed|newly installed' "$FRESH_WORK/test.log" | tail -2
ok "test passed ($((SECONDS - start)) s)"

# sudo, as a student's machine has it; reuse and git for the licence check.
FRESH_ENV=(DEBIAN_FRONTEND=noninteractive)
in_root apt-get install -y -q sudo reuse git >"$FRESH_WORK/tools.log" 2>&1 ||
  { cat "$FRESH_WORK/tools.log"; exit 1; }
FRESH_ENV=()
in_src install answer || { tail -30 "$FRESH_WORK/install.log"; fail "the install commands failed"; }
for program in tenselle casora; do
  [[ -x $ROOT/usr/bin/$program && -f $ROOT/usr/share/man/man1/$program.1.gz ]] ||
    fail "install left no $program or no manual page for it"
done
ok "install: $(in_root dpkg-query -W -f='${Package} ${Version}' latin-study-aids)"
if [[ -n ${DEB_OUT:-} ]]; then
  mkdir -p "$DEB_OUT"
  cp "$ROOT"/src/build/latin-study-aids_*.deb "$DEB_OUT/"
fi

in_src uninstall answer || { tail -30 "$FRESH_WORK/uninstall.log"; fail "the uninstall command failed"; }
for program in tenselle casora; do
  [[ ! -e $ROOT/usr/bin/$program ]] || fail "uninstall left /usr/bin/$program"
done
ok "uninstall removed both programs"

echo "== reuse lint"
# reuse takes the project's files from git's index.
git -C "$ROOT/src" init -q
git -C "$ROOT/src" add -A
in_root /bin/bash -c 'cd /src && reuse lint' >"$FRESH_WORK/reuse.log" 2>&1 ||
  { cat "$FRESH_WORK/reuse.log"; fail "reuse lint"; }
ok "reuse lint: $(in_root reuse --version | sed -n 1p), $(tail -1 "$FRESH_WORK/reuse.log")"

if [[ ${GNOME:-0} == 1 ]]; then
  echo "== GNOME Shell in the fresh root"
  start=$SECONDS
  FRESH_ENV=(DEBIAN_FRONTEND=noninteractive)
  in_root /bin/bash -c 'cd /src && source tools/packages.sh && apt-get install -y -q "${GNOME_PACKAGES[@]}"' \
    >"$FRESH_WORK/gnome-install.log" 2>&1 || { tail -30 "$FRESH_WORK/gnome-install.log"; fail "GNOME Shell's packages"; }
  FRESH_ENV=()
  ok "$(in_root gnome-shell --version) installed ($(grep -o -m1 '[0-9]* newly installed' \
    "$FRESH_WORK/gnome-install.log"), $((SECONDS - start)) s)"
  for program in tenselle casora; do
    for wayland in 0 1; do
      start=$SECONDS
      FRESH_ENV=(ON_WAYLAND=$wayland)
      in_root timeout -k 10 600 /src/tools/desktops/gnome-test.sh "/src/build/$program/ui/$program" "$program" \
        >"$FRESH_WORK/gnome-$program-$wayland.log" 2>&1 ||
        { grep -v '^$' "$FRESH_WORK/gnome-$program-$wayland.log" | tail -60; fail "$program under GNOME Shell"; }
      FRESH_ENV=()
      grep -E '^ok: ' "$FRESH_WORK/gnome-$program-$wayland.log"
      ok "$program under GNOME Shell$( ((wayland)) && echo ", on Wayland itself") ($((SECONDS - start)) s)"
    done
  done
fi

if [[ ${CHECKS:-0} == 1 ]]; then
  echo "== tools/checks/checks.sh in the fresh root"
  start=$SECONDS
  in_root /bin/bash -c 'cd /src && tools/checks/checks.sh'
  echo "   $((SECONDS - start)) s"
fi
