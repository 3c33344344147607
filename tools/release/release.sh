#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a release of the committed HEAD: every artefact of its version (the
# CMake project's) in dist/VERSION/, each made from the commit alone, every
# time in it the commit's (SOURCE_DATE_EPOCH), under umask 022:
#   latin-study-aids-VERSION.tar.xz    the source, as git archive gives it,
#                                      which reuse lint must pass, and its
#                                      software bill of materials (reuse
#                                      spdx), latin-study-aids-VERSION.spdx;
#   latin-study-aids_VERSION-1~deb12u1_amd64.deb, …~deb13u1…
#                                      the Debian 12 and 13 packages, each
#                                      made by tools/release/make-deb.sh from
#                                      the source archive in a fresh minimal
#                                      root of its release;
#   latin-study-aids-VERSION-setup.exe, …-windows-x64.zip
#                                      the Windows edition
#                                      (tools/release/make-windows.sh),
#                                      signed where LATIN_SIGN_PKCS12 names
#                                      a certificate (README, For packagers),
#                                      with its bill of materials (….spdx);
#   qt6-base_*.dsc, *.orig.tar.xz, *.debian.tar.xz, windows-qt-build.txt
#                                      the Qt source the Windows edition was
#                                      built from, Debian's, its configure
#                                      line and the MinGW-w64 that built it;
#   tenselle.html, casora.html, latin-study-aids-VERSION-web.zip
#                                      the web edition's pages and its folder
#                                      for a web server (tools/web/web-build.sh);
#   NOTES.md                           the release notes, NEWS.md's entry;
#   SHA256SUMS                         and, where LATIN_RELEASE_KEY names an
#                                      OpenPGP key of the gpg keyring,
#                                      SHA256SUMS.asc, its detached signature.
# With --twice, the Debian package of this machine's release and the
# Windows edition are each made a second time, as another builder would
# make them (tools/release/repro-test.sh: another user, umask, time zone,
# locale and folder; the package in the same fresh root as the first), and
# the release fails, with diffoscope's report, where any artefact of the
# second differs from the first's by a byte. The Windows edition is then
# compared unsigned, so --twice takes no certificate.
# Needs root (the fresh roots, the packages it installs).
# Usage: [LATIN_RELEASE_KEY=KEY] tools/release/release.sh [--twice]
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh
source tools/roots/fresh-root-lib.sh
twice=false
case ${1:-} in
  --twice) twice=true ;;
  "") ;;
  *) echo "usage: tools/release/release.sh [--twice]" >&2; exit 2 ;;
esac
((EUID == 0)) || { echo "release.sh must run as root" >&2; exit 2; }
if $twice && [[ -n ${LATIN_SIGN_PKCS12:-} ]]; then
  echo "release.sh: --twice compares unsigned builds: name no certificate" >&2
  exit 2
fi
ensure_packages "${RELEASE_PACKAGES[@]}" debootstrap reuse
needs git xz reuse gpg python3 debootstrap
git diff --quiet HEAD -- ||
  { echo "release.sh: commit first: a release is made from the committed HEAD alone" >&2; exit 1; }
version=$(sed -n 's/^project(LatinStudyAids VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[[ -n $version ]] || { echo "release.sh: no version in CMakeLists.txt's project()" >&2; exit 1; }
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
umask 022
dist=$PWD/dist/$version
rm -rf "$dist"
mkdir -p "$dist"
step() { echo "== $1 ($SECONDS s so far)"; }

step "the source"
source_archive=$dist/latin-study-aids-$version.tar.xz
git archive --format=tar --prefix="latin-study-aids-$version/" HEAD | xz -9 -T1 >"$source_archive"
work=$(mktemp -d /var/tmp/latin-release.XXXXXX)
trap 'rm -rf "$work"' EXIT
tar -xJf "$source_archive" -C "$work"
(cd "$work/latin-study-aids-$version" && reuse lint >/dev/null) ||
  { echo "release.sh: the source archive is not REUSE-clean (reuse lint)" >&2; exit 1; }
# reuse 1.1 dates the document with the time of the run and names it with
# a random namespace: it is given the commit's time and a name of its own.
(cd "$work/latin-study-aids-$version" && reuse spdx) | sed \
  -e "s|^DocumentName: .*|DocumentName: latin-study-aids-$version|" \
  -e "s|^DocumentNamespace: .*|DocumentNamespace: https://latinaids.example.org/spdx/latin-study-aids-$version|" \
  -e "s|^Creator: Person: Anonymous ()\$|Creator: Organization: The Tenselle and Casora developers|" \
  -e "/^Creator: Organization: Anonymous ()\$/d" \
  -e "s|^Created: .*|Created: $(date -u -d "@$SOURCE_DATE_EPOCH" +%Y-%m-%dT%H:%M:%SZ)|" \
  >"$dist/latin-study-aids-$version.spdx"

# deb_in_root RELEASE: the package of RELEASE, made from the source archive
# in a fresh root of RELEASE, into dist. With --twice, for this machine's
# release, made again in that root from another copy of the source, as
# nobody, under umask 002, in UTC+14 (a POSIX zone, which needs no tzdata)
# and the C locale, and compared.
deb_in_root() (
  make_root "$1" "$work"
  mkdir -p "$ROOT/src" "$ROOT/out"
  tar -xJf "$source_archive" -C "$ROOT/src" --strip-components=1
  FRESH_ENV=(DEBIAN_FRONTEND=noninteractive)
  in_root /bin/bash -ec 'cd /src && source tools/packages.sh && ensure_packages "${RUN_PACKAGES[@]}" &&
    tools/release/make-deb.sh /out' >"$FRESH_WORK/deb.log" 2>&1 ||
    { tail -40 "$FRESH_WORK/deb.log"; echo "release.sh: the $1 package was not made" >&2; exit 1; }
  cp "$ROOT"/out/latin-study-aids_*.deb "$dist/"
  $twice && [[ $1 == "$(. /etc/os-release && echo "$VERSION_CODENAME")" ]] || return 0
  mkdir -p "$ROOT/the-second-build/src"
  tar -xJf "$source_archive" -C "$ROOT/the-second-build/src" --strip-components=1
  chown -R nobody "$ROOT/the-second-build"
  in_root runuser -u nobody -- /usr/bin/env -i PATH=/usr/bin:/bin HOME=/the-second-build TZ=UTC-14 LC_ALL=C \
    /bin/bash -c 'umask 002 && cd /the-second-build/src && tools/release/make-deb.sh /the-second-build/out' \
    >"$FRESH_WORK/deb-again.log" 2>&1 ||
    { tail -40 "$FRESH_WORK/deb-again.log"; echo "release.sh: the $1 package was not made again" >&2; exit 1; }
  same_bytes "$ROOT"/out/latin-study-aids_*.deb "$ROOT/the-second-build/out/$(basename "$ROOT"/out/latin-study-aids_*.deb)"
)
# same_bytes FIRST SECOND: whether two builds' artefact is the same bytes;
# where it is not, diffoscope's report of what differs, and failure.
same_bytes() {
  echo "$(basename "$1"): $(sha256sum <"$1" | cut -d' ' -f1), and again $(sha256sum <"$2" | cut -d' ' -f1)"
  cmp -s "$1" "$2" && return 0
  echo "release.sh: the two builds' $(basename "$1") differ:" >&2
  timeout -k 10 600 diffoscope --text - "$1" "$2" || true
  exit 1
}
step "the Debian 12 package"
deb_in_root bookworm
step "the Debian 13 package"
deb_in_root trixie

step "the Windows edition"
git clone -q --no-hardlinks . "$work/windows"
(cd "$work/windows" && tools/release/make-windows.sh "$dist") >"$work/windows.log" 2>&1 ||
  { tail -60 "$work/windows.log"; echo "release.sh: the Windows edition was not made" >&2; exit 1; }
if $twice; then
  tools/release/repro-test.sh windows --against "$dist" ||
    { echo "release.sh: the Windows edition made again is not the same bytes" >&2; exit 1; }
fi
qt_cache=$(dirname "$(cd "$work/windows" && tools/windows/windows-qt.sh)")
cp "$qt_cache"/qt6-base_*.dsc "$qt_cache"/qt6-base_*.orig.tar.* "$qt_cache"/qt6-base_*.debian.tar.* "$dist/"
(cd "$work/windows" && tools/windows/windows-qt.sh --build-facts) >"$dist/windows-qt-build.txt"

step "the web edition"
git clone -q --no-hardlinks . "$work/web"
(cd "$work/web" && tools/web/web-build.sh --build-only) >"$work/web.log" 2>&1 ||
  { tail -40 "$work/web.log"; echo "release.sh: the web edition was not made" >&2; exit 1; }
cp "$work/web/build-web/web/tenselle.html" "$work/web/build-web/web/casora.html" "$dist/"
python3 tools/release/folder-zip.py "$work/web/build-web/web/site" "latin-study-aids-$version-web" \
  "$dist/latin-study-aids-$version-web.zip"

step "the notes and the sums"
awk -v heading="## $version " 'index($0, heading) == 1 { found = 1; print "# Tenselle and Casora " substr($0, 4); next }
  found && /^## / { exit } found { print }' NEWS.md >"$dist/NOTES.md"
[[ -s $dist/NOTES.md ]] || { echo "release.sh: NEWS.md has no entry for $version" >&2; exit 1; }
(cd "$dist" && find . -maxdepth 1 -type f ! -name 'SHA256SUMS*' -printf '%f\n' | LC_ALL=C sort |
  xargs sha256sum >SHA256SUMS)
if [[ -n ${LATIN_RELEASE_KEY:-} ]]; then
  gpg --batch --yes --local-user "$LATIN_RELEASE_KEY" --armor --detach-sign \
    --output "$dist/SHA256SUMS.asc" "$dist/SHA256SUMS"
  gpg --batch --verify "$dist/SHA256SUMS.asc" "$dist/SHA256SUMS"
fi
step "made dist/$version"
cat "$dist/SHA256SUMS"
