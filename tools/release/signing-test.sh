#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Signs the Windows edition as a release with a code-signing certificate
# signs it (tools/release/make-windows.sh with LATIN_SIGN_PKCS12 and
# LATIN_SIGN_PASSWORD), with a throwaway self-signed certificate made here,
# and checks: the installer's signature and both programs' in the ZIP
# verify against that certificate (osslsigncode verify); each program with
# its signature removed is the unsigned build's, byte for byte but for the
# PE checksum that signing computes and the padding before a signature, so
# signing touched nothing else; and the signed installer installs and uninstalls
# silently under Wine (tools/windows/windows-installer-test.sh), where the
# installed programs' and the uninstaller's signatures verify too. Given
# WINDOWS_BUILD, a build folder of the programs for Windows already built
# (tools/windows/windows-build.sh's build-windows/windows, say), it packs
# the edition there, unsigned and signed, in place of making it with
# make-windows.sh.
# Usage: tools/release/signing-test.sh [WINDOWS_BUILD]
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh
ensure_packages "${WINDOWS_PACKAGES[@]}"
needs osslsigncode openssl python3 cmake
work=$(mktemp -d /var/tmp/latin-signing.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "signing-test: FAIL: $*" >&2; exit 1; }

LATIN_SIGN_PASSWORD=$(openssl rand -base64 18)
export LATIN_SIGN_PASSWORD
openssl req -x509 -newkey rsa:3072 -nodes -keyout "$work/key.pem" -out "$work/cert.pem" -days 2 \
  -subj "/CN=Tenselle and Casora throwaway test signer" -addext extendedKeyUsage=codeSigning 2>/dev/null
openssl pkcs12 -export -in "$work/cert.pem" -inkey "$work/key.pem" -out "$work/cert.p12" \
  -passout env:LATIN_SIGN_PASSWORD
rm "$work/key.pem"

windows_build=${1:-}
# pack OUT_DIR: the edition, as the environment says (signed or not), into
# OUT_DIR.
pack() {
  if [[ -z $windows_build ]]; then
    tools/release/make-windows.sh "$1" >/dev/null
  else
    cmake --build "$windows_build" --target windows_packages >/dev/null
    mkdir -p "$1"
    cp "$windows_build"/latin-study-aids-*-setup.exe "$windows_build"/latin-study-aids-*-windows-x64.zip "$1"/
  fi
}
pack "$work/unsigned"
LATIN_SIGN_PKCS12=$work/cert.p12 pack "$work/signed"
verify() {
  osslsigncode verify -CAfile "$work/cert.pem" -in "$1" >"$work/verify.log" 2>&1 ||
    { cat "$work/verify.log" >&2; fail "$(basename "$1")'s signature does not verify"; }
  echo "signing-test: $(basename "$1") verifies"
}
# same_but_for_signing AGAIN UNSIGNED: whether AGAIN (signed, then its
# signature removed) is UNSIGNED byte for byte, but for the two things that
# signing must change and removing leaves: the PE header's checksum, which
# signing computes (the unsigned build's is 0), and the zeros that pad the
# file to 8 bytes before a signature.
same_but_for_signing() {
  python3 - "$1" "$2" <<'PYTHON'
import struct, sys
again, unsigned = (open(p, "rb").read() for p in sys.argv[1:])
checksum = struct.unpack_from("<I", unsigned, 0x3C)[0] + 24 + 64
def cleared(b):
    return b[:checksum] + bytes(4) + b[checksum + 4:]
same = (len(again) - len(unsigned) in range(8) and again[len(unsigned):] == bytes(len(again) - len(unsigned))
        and cleared(again[:len(unsigned)]) == cleared(unsigned))
sys.exit(0 if same else 1)
PYTHON
}
verify "$(ls "$work"/signed/latin-study-aids-*-setup.exe)"
for build in unsigned signed; do
  python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' \
    "$(ls "$work/$build"/latin-study-aids-*-windows-x64.zip)" "$work/$build/zip"
done
for program in tenselle casora; do
  signed=$work/signed/zip/Tenselle\ and\ Casora/$program.exe
  verify "$signed"
  osslsigncode remove-signature -in "$signed" -out "$work/$program-unsigned-again.exe" >/dev/null
  same_but_for_signing "$work/$program-unsigned-again.exe" "$work/unsigned/zip/Tenselle and Casora/$program.exe" ||
    fail "$program.exe with its signature removed is not the unsigned build's"
  echo "signing-test: $program.exe with its signature removed is the unsigned build's"
done
LATIN_SIGN_CA=$work/cert.pem tools/windows/windows-installer-test.sh "${windows_build:-build-windows-release/windows}"
echo "signing-test: the signed edition verifies, and its installer installs and uninstalls under Wine"
