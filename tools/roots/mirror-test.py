#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks how the fresh-root tests pick their Debian mirror from apt sources
(tools/roots/fresh-root-lib.sh) on a machine with several sources files: only
binary sources count, never deb-src, from the one-line and deb822 formats
alike; and the first mirror is read to the end, so that under pipefail a
release named in many files leaves the pipeline's status 0.

Exits 1 naming the fault. Usage: tools/roots/mirror-test.py
"""
import os
import pathlib
import subprocess
import sys
import tempfile

LIB = pathlib.Path(__file__).resolve().parent / "fresh-root-lib.sh"


def run(apt, command):
    """Runs COMMAND under pipefail with fresh-root-lib.sh reading APT."""
    return subprocess.run(
        ["bash", "-c", f'set -euo pipefail; source "{LIB}"; {command}'],
        env={**os.environ, "APT_SOURCES": str(apt)}, capture_output=True, text=True)


def fail(what):
    sys.exit(f"FAIL: {what}")


with tempfile.TemporaryDirectory() as directory:
    apt = pathlib.Path(directory)
    (apt / "sources.list.d").mkdir()
    (apt / "sources.list").write_text(
        "deb-src http://src-line.example/debian bookworm main\n"
        "deb http://line.example/debian bookworm main\n")
    (apt / "sources.list.d/debian.sources").write_text(
        "Types: deb\nURIs: http://stanza.example/debian\n"
        "Suites: bookworm bookworm-updates\nComponents: main\n")
    (apt / "sources.list.d/debian-src.sources").write_text(
        "Types: deb-src\nURIs: http://src-stanza.example/debian\nSuites: bookworm\n"
        "Components: main\n")
    # Enough sources after the first that a reader which stops at the first
    # line would end the writer with SIGPIPE.
    for i in range(200):
        (apt / f"sources.list.d/more-{i}.list").write_text(
            f"deb http://more-{i}.example/debian bookworm main\n")

    every = run(apt, "release_mirror bookworm").stdout.split()
    if any("src" in url for url in every):
        fail(f"a deb-src source was taken for a mirror: {every}")
    if "http://stanza.example/debian" not in every:
        fail("the deb822 source was not read")
    print("ok: only binary sources, of both formats, are mirrors")

    first = run(apt, "first_mirror bookworm")
    if first.returncode != 0:
        fail(f"picking the first of {len(every)} mirrors ended with status {first.returncode}")
    if first.stdout.strip() != "http://line.example/debian":
        fail(f"the first mirror is {first.stdout.strip()!r}")
    print(f"ok: the first of {len(every)} mirrors is taken with status 0")

    none = run(apt, "first_mirror trixie")
    if none.returncode != 0 or none.stdout.strip():
        fail(f"a release no source names gave {none.stdout.strip()!r}, status {none.returncode}")
    print("ok: no mirror for a release no source names")
