#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the Windows edition's notices file: the licence texts and
copyright lines of everything beside the two programs, and where the source
of each is to be had.

Its sections, each headed (between two rules) by what it is, a colon, and
the files it covers:
- Qt, the libraries and plugins (and the entry point linked into each
  program), under the LGPL-3.0, with every part from others that the Qt
  build compiled into them, as QT_ATTRIBUTIONS (tools/windows/
  qt-attributions.py) lists them, each with its licence text;
- MinGW-w64's run-time DLLs, by the Debian package each comes from, with
  that package's copyright file,
  which holds the licences (the GCC Runtime Library Exception, winpthreads'
  own) in full;
- the texts of the LGPL-3.0 and the GPL-3.0 (which the LGPL-3.0 adds its
  permissions to), and of the BSD-3-Clause licence.

With --spdx SBOM it also writes the edition's software bill of materials,
an SPDX 2.3 document (tag-value) naming the programs, Qt, each of Qt's parts
from others and each run-time package with its version and licence, dated
SOURCE_DATE_EPOCH.

Usage: make-notices.py VERSION QT_ATTRIBUTIONS OUT [--spdx SBOM] QT_FILES DLL=PACKAGE...
QT_FILES are the shipped Qt files, comma-separated, as they lie in the
install folder; each DLL=PACKAGE names a run-time DLL and the Debian package
it comes from. Lines end in CR LF, as Windows' Notepad wants.
"""
import json
import os
import re
import subprocess
import sys
import time

RULE = "=" * 76

# The licences of MinGW-w64's run-time packages, in SPDX's words, as their
# Debian copyright files give them for the files in the DLLs.
RUNTIME_LICENCES = {
    "gcc-mingw-w64-x86-64-posix-runtime": "GPL-3.0-or-later WITH GCC-exception-3.1",
    "mingw-w64-x86-64-dev": "MIT AND BSD-3-Clause",
}


def package_facts(package):
    version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], check=True,
                             capture_output=True, text=True).stdout
    with open(f"/usr/share/doc/{package}/copyright", encoding="utf-8", errors="replace") as f:
        return version, f.read().rstrip() + "\n"


def main():
    if len(sys.argv) < 6:
        sys.exit("usage: make-notices.py VERSION QT_ATTRIBUTIONS OUT QT_FILES DLL=PACKAGE...")
    args = sys.argv[1:]
    version, attributions, out = args[:3]
    args = args[3:]
    sbom = None
    if args[:1] == ["--spdx"]:
        sbom, args = args[1], args[2:]
    qt_files = args[0]
    runtime = [arg.split("=", 1) for arg in args[1:]]
    with open(attributions, encoding="utf-8") as f:
        qt = json.load(f)
    qt_version = qt["qt"]["version"]
    lines = [
        f"Tenselle and Casora {version} for Windows: the licences of what they hold",
        RULE,
        "",
        "tenselle.exe and casora.exe are free software under the GNU General Public",
        "License, version 3 or later (COPYING.txt). Beside them are the libraries",
        "below, each with its licence and copyright lines. Their source is to be",
        "had from whoever gave you this edition, beside it: a release of Tenselle",
        "and Casora holds the programs' own source (latin-study-aids-VERSION.tar.xz)",
        f"and the Qt {qt_version} source it was built from (Debian's qt6-base source",
        "package: its .dsc, .orig.tar.xz and .debian.tar.xz files), with Qt's",
        "configure line and the MinGW-w64 that built it (windows-qt-build.txt).",
        "Whoever hands this edition on hands these on with it, or a written offer",
        "of them (GPL-3.0 section 6, LGPL-3.0 section 4).",
        "",
        RULE,
        f"Qt {qt_version}: " + ", ".join(qt_files.split(",")),
        RULE,
        "",
        "Copyright (C) The Qt Company Ltd. and other contributors.",
        "Qt is used under the GNU Lesser General Public License, version 3",
        "(LGPL-3.0, text below, with the GPL-3.0 it adds its permissions to). Its",
        "entry point, linked into tenselle.exe and casora.exe, is under the",
        "BSD-3-Clause licence (text below). Qt's build compiled in these parts",
        "from others, each under its own licence:",
        "",
    ]
    for part in qt["parts"]:
        lines += [
            "-" * 76,
            f"{part['name']}" + (f", version {part['version']}" if part["version"] else ""),
            f"[Qt part: {part['id']}, from {part['folder']}]",
            f"Licence: {part['licence']}" + (f" ({part['licence_id']})" if part["licence_id"] else ""),
            f"Copyright: {part['copyright']}",
            "",
            part["licence_text"].rstrip(),
            "",
        ]
    packages = {}
    for dll, package in runtime:
        packages.setdefault(package, []).append(dll)
    facts = {package: package_facts(package) for package in packages}
    for package, dlls in packages.items():
        package_version, copyright_text = facts[package]
        lines += [
            RULE,
            f"MinGW-w64's run-time, Debian's {package} {package_version}: {', '.join(dlls)}",
            RULE,
            "",
            "Its Debian package's copyright file, which holds its licences in full:",
            "",
            copyright_text.rstrip(),
            "",
        ]
    for licence, title in (("LGPL-3.0-only", "GNU Lesser General Public License, version 3"),
                           ("GPL-3.0-only", "GNU General Public License, version 3"),
                           ("BSD-3-Clause", "BSD 3-Clause licence")):
        lines += [RULE, f"The {title} ({licence})", RULE, "", qt["qt"]["licences"][licence].rstrip(), ""]
    text = "\n".join(lines).replace("\r\n", "\n")
    with open(out, "w", encoding="utf-8", newline="\r\n") as f:
        f.write(text)
    if sbom:
        write_sbom(sbom, version, qt, packages, facts)


def spdx_id(text):
    return re.sub(r"[^A-Za-z0-9.-]", "-", text)


def write_sbom(path, version, qt, packages, facts):
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "0"))
    name = f"latin-study-aids-{version}-windows-x64"
    lines = [
        "SPDXVersion: SPDX-2.3", "DataLicense: CC0-1.0", "SPDXID: SPDXRef-DOCUMENT",
        f"DocumentName: {name}",
        f"DocumentNamespace: https://latinaids.example.org/spdx/{name}",
        "Creator: Organization: The Tenselle and Casora developers",
        "Creator: Tool: packaging/windows/make-notices.py",
        f"Created: {time.strftime('%Y-%m-%dT%H:%M:%SZ', time.gmtime(epoch))}",
        "Relationship: SPDXRef-DOCUMENT DESCRIBES SPDXRef-latin-study-aids", ""]

    def package(ref, name, version, licence, copyright_text, supplier=None):
        lines.extend([
            f"PackageName: {name}", f"SPDXID: {ref}", f"PackageVersion: {version or 'NOASSERTION'}",
            f"PackageSupplier: {supplier}" if supplier else "PackageSupplier: NOASSERTION",
            "PackageDownloadLocation: NOASSERTION", "FilesAnalyzed: false",
            f"PackageLicenseConcluded: {licence}", f"PackageLicenseDeclared: {licence}",
            f"PackageCopyrightText: <text>{copyright_text or 'NOASSERTION'}</text>", ""])

    package("SPDXRef-latin-study-aids", "Tenselle and Casora", version, "GPL-3.0-or-later",
            "The Tenselle and Casora developers", "Organization: The Tenselle and Casora developers")
    package("SPDXRef-Qt", "Qt (qtbase)", qt["qt"]["version"], "LGPL-3.0-only AND BSD-3-Clause",
            "The Qt Company Ltd. and other contributors", "Organization: The Qt Company")
    lines.append("Relationship: SPDXRef-latin-study-aids CONTAINS SPDXRef-Qt")
    lines.append("")
    for part in qt["parts"]:
        ref = f"SPDXRef-Qt-{spdx_id(part['folder'])}-{spdx_id(part['id'])}"
        licence = part["licence_id"] if re.fullmatch(r"[A-Za-z0-9.+ ()-]+", part["licence_id"] or "") \
            else "NOASSERTION"
        package(ref, part["name"], part["version"], licence, part["copyright"].replace("\n", " "))
        lines.append(f"Relationship: SPDXRef-Qt CONTAINS {ref}")
        lines.append("")
    for name, dlls in packages.items():
        ref = f"SPDXRef-Debian-{spdx_id(name)}"
        package_version = facts[name][0]
        package(ref, f"{name} ({', '.join(dlls)})", package_version, RUNTIME_LICENCES.get(name, "NOASSERTION"),
                "NOASSERTION", "Organization: Debian")
        lines.append(f"Relationship: SPDXRef-latin-study-aids CONTAINS {ref}")
        lines.append("")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


main()
