#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a Windows icon (.ico) holding the given PNG images, one entry per
image, each stored as PNG (as Windows Vista and later read them). The
images' sizes come from their own headers; 256 is written as 0, as the
format has it.

Usage: tools/icons/make-ico.py OUTPUT.ico IMAGE.png...
"""
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise SystemExit("not a PNG image")
    return struct.unpack(">II", data[16:24])


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__.strip().splitlines()[-1])
    images = []
    for path in sys.argv[2:]:
        with open(path, "rb") as f:
            data = f.read()
        width, height = png_size(data)
        if not (1 <= width <= 256 and 1 <= height <= 256):
            raise SystemExit(f"{path}: {width}x{height} does not fit an icon")
        images.append((width, height, data))
    offset = 6 + 16 * len(images)
    out = [struct.pack("<HHH", 0, 1, len(images))]
    for width, height, data in images:
        out.append(struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset))
        offset += len(data)
    out += [data for _, _, data in images]
    with open(sys.argv[1], "wb") as f:
        f.write(b"".join(out))


main()
