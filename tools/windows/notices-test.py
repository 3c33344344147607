#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the Windows edition's notices cover what it ships: each DLL
in the ZIP (the installer installs the same files) is named in the heading
of a section of the notices file in it, and each of Qt's parts from others
that the Qt build compiled in (QT_ATTRIBUTIONS) has its entry there. Prints
what is not covered and exits 1, else one line saying what was checked.

Usage: tools/windows/notices-test.py ZIP QT_ATTRIBUTIONS
"""
import json
import sys
import zipfile

RULE = "=" * 76


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: tools/windows/notices-test.py ZIP QT_ATTRIBUTIONS")
    archive, attributions = sys.argv[1:]
    with zipfile.ZipFile(archive) as z:
        names = [n.split("/", 1)[1] for n in z.namelist() if "/" in n]
        notices = [n for n in z.namelist() if n.endswith("/THIRD-PARTY-NOTICES.txt")]
        if len(notices) != 1:
            sys.exit(f"notices-test: {archive} holds {len(notices)} THIRD-PARTY-NOTICES.txt, not one")
        text = z.read(notices[0]).decode("utf-8").replace("\r\n", "\n")
    lines = text.split("\n")
    # A section's heading is the line between two rules.
    headings = [lines[i] for i in range(1, len(lines) - 1)
                if lines[i - 1] == RULE and lines[i + 1] == RULE]
    named = {f.strip() for h in headings for f in h.split(":", 1)[-1].split(",")}
    faults = []
    dlls = [n.replace("/", "\\") for n in names if n.lower().endswith(".dll")]
    for dll in dlls:
        if dll not in named:
            faults.append(f"{dll} ships with no section of the notices naming it")
    with open(attributions, encoding="utf-8") as f:
        parts = json.load(f)["parts"]
    for part in parts:
        if f"[Qt part: {part['id']}, from {part['folder']}]" not in text:
            faults.append(f"Qt's part {part['id']} ({part['folder']}) is compiled in but has no entry")
    if faults:
        print("notices-test: FAIL:\n  " + "\n  ".join(faults))
        sys.exit(1)
    print(f"notices-test: the notices cover the {len(dlls)} DLLs and the {len(parts)} parts of Qt's "
          "from others compiled into them")


main()
