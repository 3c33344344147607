#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes FOLDER's files into a ZIP under the folder name NAME, the same
bytes from the same files whoever makes it: the entries in the order of
their names, each with the time SOURCE_DATE_EPOCH gives (1980, ZIP's first
year, where it is earlier or unset) and the mode rw-r--r-- (rwxr-xr-x for
a program), deflated at level 9.

Usage: tools/release/folder-zip.py FOLDER NAME OUT.zip
"""
import os
import sys
import time
import zipfile


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: tools/release/folder-zip.py FOLDER NAME OUT.zip")
    folder, name, out = sys.argv[1:]
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "0"))
    stamp = max(time.gmtime(epoch)[:6], (1980, 1, 1, 0, 0, 0))
    paths = []
    for parent, dirs, files in os.walk(folder):
        dirs.sort()
        paths += [os.path.join(parent, f) for f in files]
    with zipfile.ZipFile(out, "w") as archive:
        for path in sorted(paths, key=lambda p: os.path.relpath(p, folder)):
            entry = zipfile.ZipInfo(f"{name}/{os.path.relpath(path, folder)}", stamp)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 3  # Unix, so that the mode below is read
            mode = 0o755 if os.stat(path).st_mode & 0o111 else 0o644
            entry.external_attr = (0o100000 | mode) << 16
            with open(path, "rb") as f:
                archive.writestr(entry, f.read(), compresslevel=9)


main()
