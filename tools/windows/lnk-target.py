#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the target path of a Windows shortcut (.lnk), from its link
information (the Shell Link Binary File Format, [MS-SHLLINK] 2.3: the
local base path, followed by the common path suffix), one line. Fails
with a message on a file that is not a shortcut to a local path.
Usage: tools/windows/lnk-target.py SHORTCUT.lnk"""
import struct
import sys

HEADER_SIZE = 0x4C
HAS_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
VOLUME_ID_AND_LOCAL_BASE_PATH = 0x01


def string_at(data, offset, wide):
    if wide:
        end = offset
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le")
    return data[offset:data.index(b"\0", offset)].decode("cp1252")  # the ANSI code page


def target(data):
    if len(data) < HEADER_SIZE or struct.unpack_from("<I", data, 0)[0] != HEADER_SIZE:
        raise ValueError("not a shortcut: no shell link header")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = HEADER_SIZE
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if not flags & HAS_LINK_INFO:
        raise ValueError("the shortcut has no link information")
    info = data[at:at + struct.unpack_from("<I", data, at)[0]]
    header_size, info_flags = struct.unpack_from("<II", info, 4)
    if not info_flags & VOLUME_ID_AND_LOCAL_BASE_PATH:
        raise ValueError("the shortcut names no local path")
    base, suffix = struct.unpack_from("<I", info, 16)[0], struct.unpack_from("<I", info, 24)[0]
    if header_size >= 0x24:  # the Unicode forms follow, where they are given
        wide_base, wide_suffix = struct.unpack_from("<II", info, 28)
        if wide_base:
            return string_at(info, wide_base, True) + string_at(info, wide_suffix, True)
    return string_at(info, base, False) + string_at(info, suffix, False)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.splitlines()[-1])
    try:
        with open(sys.argv[1], "rb") as f:
            print(target(f.read()))
    except (OSError, ValueError, struct.error) as e:
        sys.exit(f"{sys.argv[1]}: {e}")


if __name__ == "__main__":
    main()
