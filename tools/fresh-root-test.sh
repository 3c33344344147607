#!/usr/bin/env bash
# Proves the README's test command on a Debian 12 with nothing preinstalled:
# builds a minimal root with debootstrap (--variant=minbase bookworm) from
# the first bookworm mirror this machine's own apt sources name, copies the
# tracked files of the working tree into it, and runs `tools/setup.sh test`
# there as root, in a chroot with /proc, /sys and /dev bound. The mounts and
# what it made are removed afterwards, however the run ends: it works in a
# directory of its own, made inside WORK_DIR when one is given (or in
# /var/tmp), and removes that directory and nothing else of WORK_DIR. Needs
# root and Debian debootstrap.
# Usage: tools/fresh-root-test.sh [WORK_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
((EUID == 0)) || { echo "fresh-root-test.sh must run as root" >&2; exit 2; }
source tools/packages.sh
needs debootstrap git

# The first URI of a source that serves bookworm, from the one-line and the
# deb822 formats alike.
mirror() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $f ]] || continue
    awk '$1 == "deb" && / bookworm / { for (i = 2; i <= NF; ++i) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f $f ]] || continue
    awk 'BEGIN { RS = ""; FS = "\n" }
         /(^|\n)Suites:[^\n]*[ \t]bookworm([ \t]|\n|$)/ {
           for (i = 1; i <= NF; ++i) if ($i ~ /^URIs:/) { split($i, u, /[ \t]+/); print u[2]; exit }
         }' "$f"
  done
}
url=$(mirror | head -1)
[[ -n $url ]] || { echo "no bookworm source in this machine's apt sources" >&2; exit 1; }

if [[ -n ${1:-} ]]; then
  mkdir -p "$1"
  work=$(mktemp -d "$1/fresh-root.XXXXXX")
else
  work=$(mktemp -d /var/tmp/fresh-root.XXXXXX)
fi
root=$work/root
cleanup() {
  local m
  for m in dev sys proc; do
    if mountpoint -q "$root/$m" 2>/dev/null; then umount -R "$root/$m" || umount -Rl "$root/$m"; fi
  done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
mkdir -p "$root"

echo "== debootstrap minbase bookworm from $url"
start=$SECONDS
debootstrap --variant=minbase bookworm "$root" "$url" >"$work/debootstrap.log" 2>&1 ||
  { tail -30 "$work/debootstrap.log"; exit 1; }
echo "   $((SECONDS - start)) s"

# The machine's own way to its registry: its sources and apt settings.
rm -f "$root/etc/apt/sources.list"
cp -a /etc/apt/sources.list* "$root/etc/apt/" 2>/dev/null || true
cp -a /etc/apt/apt.conf.d/. "$root/etc/apt/apt.conf.d/"
cp /etc/resolv.conf "$root/etc/resolv.conf"

mkdir -p "$root/src"
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$root/src"

mount --bind /proc "$root/proc"
mount --bind /sys "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"

echo "== tools/setup.sh test in the fresh root"
start=$SECONDS
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  /bin/bash -c 'cd /src && tools/setup.sh test'
echo "   $((SECONDS - start)) s"
