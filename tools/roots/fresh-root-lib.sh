# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the tests that run in a fresh minimal Debian root: a root made
# with debootstrap from this machine's own apt sources, entered with chroot,
# and removed with its mounts however the script ends. Source it after
# tools/packages.sh, as root, and declare debootstrap in the script's `needs`.

# release_mirror RELEASE: the URIs of the binary sources (not deb-src) that
# serve RELEASE, one a line, from the one-line and the deb822 formats of the
# apt sources under APT_SOURCES (default /etc/apt) alike.
release_mirror() {
  local f apt=${APT_SOURCES:-/etc/apt}
  for f in "$apt"/sources.list "$apt"/sources.list.d/*.list; do
    [[ -f $f ]] || continue
    awk -v r="$1" '$1 == "deb" && index($0, " " r " ") {
      for (i = 2; i <= NF; ++i) if ($i ~ /^[a-z]+:\/\//) { print $i; break } }' "$f"
  done
  for f in "$apt"/sources.list.d/*.sources; do
    [[ -f $f ]] || continue
    awk -v r="$1" 'BEGIN { RS = ""; FS = "\n" }
         $0 ~ "(^|\n)Types:[^\n]*[ \t]deb([ \t]|\n|$)" &&
         $0 ~ "(^|\n)Suites:[^\n]*[ \t]" r "([ \t]|\n|$)" {
           for (i = 1; i <= NF; ++i) if ($i ~ /^URIs:/) { split($i, u, /[ \t]+/); print u[2]; break }
         }' "$f"
  done
}

# first_mirror RELEASE: the first of them, read to the end (under pipefail a
# reader that stops early would end release_mirror with SIGPIPE).
first_mirror() { release_mirror "$1" | sed -n 1p; }

# make_root RELEASE [WORK_DIR]: builds a minimal root of RELEASE in a
# directory of its own (made inside WORK_DIR when given, else in /var/tmp)
# and sets FRESH_WORK to that directory and ROOT to the root in it; binds
# /proc, /sys and /dev into it and gives it this machine's own apt settings, and
# its apt sources where they serve RELEASE (otherwise RELEASE from the
# mirror of this machine's own release). On exit, what still runs in the
# root is ended, and the mounts and FRESH_WORK are removed, and nothing else.
make_root() {
  local release=$1 url start own=1
  url=$(first_mirror "$release")
  if [[ -z $url ]]; then
    # Another release than this machine's: from the mirror of its own.
    own=0
    url=$(first_mirror "$(. /etc/os-release && echo "$VERSION_CODENAME")")
  fi
  [[ -n $url ]] || { echo "no Debian source in this machine's apt sources" >&2; exit 1; }
  if [[ -n ${2:-} ]]; then
    mkdir -p "$2"
    FRESH_WORK=$(mktemp -d "$2/fresh-root.XXXXXX")
  else
    FRESH_WORK=$(mktemp -d /var/tmp/fresh-root.XXXXXX)
  fi
  ROOT=$FRESH_WORK/root
  trap remove_root EXIT
  mkdir -p "$ROOT"
  echo "== debootstrap minbase $release from $url"
  start=$SECONDS
  debootstrap --variant=minbase "$release" "$ROOT" "$url" >"$FRESH_WORK/debootstrap.log" 2>&1 ||
    { tail -30 "$FRESH_WORK/debootstrap.log"; exit 1; }
  echo "   $((SECONDS - start)) s"
  rm -f "$ROOT/etc/apt/sources.list"
  if ((own)); then
    cp -a /etc/apt/sources.list* "$ROOT/etc/apt/" 2>/dev/null || true
  else
    printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: %s\n' \
      "$url" "$release" "$release" /usr/share/keyrings/debian-archive-keyring.gpg \
      >"$ROOT/etc/apt/sources.list.d/debian.sources"
  fi
  # The machine's own apt settings (a proxy, say), not those of its
  # packages: the root's packages bring their own, which can differ.
  local setting
  for setting in /etc/apt/apt.conf.d/*; do
    dpkg -S "$setting" >/dev/null 2>&1 || cp -a "$setting" "$ROOT/etc/apt/apt.conf.d/"
  done
  cp /etc/resolv.conf "$ROOT/etc/resolv.conf"
  mount --bind /proc "$ROOT/proc"
  mount --bind /sys "$ROOT/sys"
  mount --rbind /dev "$ROOT/dev"
  mount --make-rslave "$ROOT/dev"
}

# in_root_pids: the processes still running in the root (a desktop
# session's last helpers, say).
in_root_pids() {
  local proc real
  real=$(readlink -f "$ROOT")
  for proc in /proc/[0-9]*; do
    [[ $(readlink "$proc/root" 2>/dev/null) == "$real" ]] && echo "${proc#/proc/}"
  done
  return 0
}

remove_root() {
  local m pids
  pids=$(in_root_pids)
  if [[ -n $pids ]]; then
    kill $pids 2>/dev/null || true
    for _ in {1..50}; do [[ -z $(in_root_pids) ]] && break; sleep 0.1; done
    pids=$(in_root_pids)
    [[ -z $pids ]] || kill -KILL $pids 2>/dev/null || true
  fi
  for m in dev sys proc; do
    if mountpoint -q "$ROOT/$m" 2>/dev/null; then umount -R "$ROOT/$m" || umount -Rl "$ROOT/$m"; fi
  done
  rm -rf --one-file-system "$FRESH_WORK"
}

# in_root COMMAND...: runs COMMAND in the root as root, with a clean
# environment but for what follows FRESH_ENV (NAME=VALUE words).
in_root() {
  chroot "$ROOT" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    ${FRESH_ENV[@]+"${FRESH_ENV[@]}"} "$@"
}
