#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes which of Qt's parts from others a Qt build compiled into the
files the Windows edition ships, as Qt's own qt_attribution.json files say
them, for the edition's notices.

A part is in when a file it covers went into one of SHIPPED (the build's
outputs, such as bin/Qt6Core.dll): its qt_attribution.json names the files
it covers ("Files"), or a file or folder ("Path"), or, naming neither,
covers its own folder. What went in is
every input of those outputs, as Ninja has them, and every file their
objects' compilations read (Ninja's dependency log), headers and files
included as source alike. Each part's licence text comes from its
"LicenseFile" (or, where it has none, is its "License"). Qt's own licence texts come with them: the LGPL-3.0 and the
GPL-3.0 it builds on, for Qt's libraries, and the BSD-3-Clause, for its
entry point (lib/libQt6EntryPoint.a, linked into each program).

Writes OUT as JSON: {"qt": {"version", "licences": {id: text}},
"parts": [{"id", "name", "version", "licence", "licence_id", "copyright",
"folder", "licence_text"}]}, the parts in the order of their folders and ids.

Usage: tools/windows/qt-attributions.py SOURCE_DIR BUILD_DIR OUT SHIPPED...
"""
import json
import os
import re
import subprocess
import sys


def ninja(build, *args):
    return subprocess.run(["ninja", "-C", build, "-t", *args], check=True,
                          capture_output=True, text=True).stdout


def used_files(build, shipped):
    """Every file that went into SHIPPED: inputs, and what compiling read."""
    inputs = ninja(build, "inputs", *shipped).split()
    files = {os.path.normpath(os.path.join(build, p)) for p in inputs}
    objects = [p for p in inputs if p.endswith(".obj")]
    for line in ninja(build, "deps", *objects).splitlines():
        if line.startswith("    "):
            files.add(os.path.normpath(os.path.join(build, line.strip())))
    return files


def attributions(source):
    for parent, dirs, names in os.walk(source):
        dirs.sort()
        if "qt_attribution.json" in names:
            path = os.path.join(parent, "qt_attribution.json")
            with open(path, encoding="utf-8") as f:
                # Qt's files hold line breaks inside strings.
                data = json.loads(f.read(), strict=False)
            for entry in data if isinstance(data, list) else [data]:
                yield parent, entry


def main():
    if len(sys.argv) < 5:
        sys.exit("usage: tools/windows/qt-attributions.py SOURCE_DIR BUILD_DIR OUT SHIPPED...")
    source, build, out = (os.path.abspath(p) for p in sys.argv[1:4])
    files = used_files(build, sys.argv[4:])
    parts = []
    for folder, entry in attributions(source):
        covered = entry.get("Files", "").split()
        if covered:
            used = any(os.path.join(folder, name) in files for name in covered)
        else:
            within = os.path.normpath(os.path.join(folder, entry.get("Path", ".")))
            used = any(f == within or f.startswith(within + os.sep) for f in files)
        if not used:
            continue
        texts = []
        for name in entry.get("LicenseFile", "").split():
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                texts.append(f.read().rstrip() + "\n")
        if not texts:
            # A part with no licence file (md4, in the public domain) has its
            # licence in a word.
            texts.append(f"{entry.get('License', 'No licence given')}.\n")
        parts.append({
            "id": entry["Id"], "name": entry.get("Name", entry["Id"]),
            "version": entry.get("Version", ""), "licence": entry.get("License", ""),
            "licence_id": entry.get("LicenseId", ""), "copyright": entry.get("Copyright", ""),
            "folder": os.path.relpath(folder, source), "licence_text": "\n".join(texts)})
    parts.sort(key=lambda p: (p["folder"], p["id"]))
    with open(os.path.join(source, ".cmake.conf"), encoding="utf-8") as f:
        version = re.search(r'QT_REPO_MODULE_VERSION "([^"]+)"', f.read()).group(1)
    licences = {}
    for licence in ("LGPL-3.0-only", "GPL-3.0-only", "BSD-3-Clause"):
        with open(os.path.join(source, "LICENSES", f"{licence}.txt"), encoding="utf-8") as f:
            licences[licence] = f.read()
    with open(out, "w", encoding="utf-8") as f:
        json.dump({"qt": {"version": version, "licences": licences}, "parts": parts}, f,
                  indent=1, ensure_ascii=False)
        f.write("\n")


main()
