#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the fuzz targets' seed corpora and the dictionary of endings.

Each seed is the target's leading option bytes followed by the text as
UTF-16LE units, the way the targets read their input.
Usage: tools/make-fuzz-seeds.py (from the repository root)
"""
import pathlib
import struct


def utf16(text):
    """UTF-16LE of a str whose characters are single 16-bit units."""
    return b"".join(struct.pack("<H", ord(c)) for c in text)


NUL, TAB, SURROGATE, ACUTE, RLM = "\0", "\t", "\ud800", "\u0301", "\u200f"
LONGEST = "m" * 32766 + "o"

# Selection byte: (tense - 1) * 8 + (voice - 1) * 4 + (conjugation - 1).
def selection(tense, voice, conjugation):
    return (tense - 1) * 8 + (voice - 1) * 4 + (conjugation - 1)


corpora = {
    "common/text/fuzz/corpus": {
        "word": bytes([2, ord("o")]) + utf16("amo"),
        "trailing-spaces": bytes([3, ord(" ")]) + utf16("amo  "),
        "spaces-only": bytes([1, ord(" ")]) + utf16("  "),
        "empty": bytes([0, ord("a")]),
        "negative-count": bytes([0xFF, ord("i")]) + utf16("capio"),
        "nul": bytes([2, 0]) + utf16("a" + NUL + "b"),
        "tab": bytes([1, 9]) + utf16("amo" + TAB),
        "lone-surrogate": bytes([1, 0]) + utf16(SURROGATE + "io"),
        "combining-mark": bytes([2, 0x01]) + utf16("e" + ACUTE),
        "right-to-left-mark": bytes([2, 0x0F]) + utf16(RLM + "amo"),
        "capitals": bytes([2, ord("I")]) + utf16("capIO"),
        "longest": bytes([127, ord("o")]) + utf16(LONGEST),
    },
    "tenselle/engine/fuzz/corpus": {
        "present-active-1": bytes([selection(1, 1, 1)]) + utf16("amo"),
        "past-active-1": bytes([selection(2, 1, 1)]) + utf16("amare"),
        "future-passive-3": bytes([selection(3, 2, 3)]) + utf16("rego"),
        "present-passive-3-io": bytes([selection(1, 2, 3)]) + utf16("capio"),
        "present-active-4-io": bytes([selection(1, 1, 4)]) + utf16("audio"),
        "perfect-active": bytes([selection(4, 1, 2)]) + utf16("monui"),
        "perfect-passive": bytes([selection(4, 2, 1)]) + utf16("amatus"),
        "pluperfect-passive": bytes([selection(5, 2, 4)]) + utf16("auditum"),
        "future-perfect-active": bytes([selection(6, 1, 3)]) + utf16("rexi"),
        "one-letter": bytes([0]) + utf16("a"),
        "a-and-space-cut-two": bytes([selection(4, 2, 1)]) + utf16("a "),
        "spaces-only": bytes([0]) + utf16("  "),
        "empty": bytes([0]),
        "leading-space": bytes([0]) + utf16(" amo"),
        "capitals": bytes([selection(1, 2, 3)]) + utf16("CAPIO"),
        "nul": bytes([0]) + utf16("am" + NUL + "o"),
        "tab": bytes([selection(4, 1, 1)]) + utf16("amavi" + TAB),
        "lone-surrogate": bytes([0]) + utf16("am" + SURROGATE),
        "combining-mark": bytes([0]) + utf16("ame" + ACUTE + "o"),
        "right-to-left-mark": bytes([0]) + utf16(RLM + "amo"),
        "longest": bytes([selection(2, 2, 2)]) + utf16(LONGEST),
    },
}

# Casora: answers byte (bit 0: Second rather than Third; the rest picks the
# gender among those offered), split byte (the share of the text that is the
# nominative, out of 255), then nominative and genitive.
def noun(nominative, genitive="", second=False, gender=0):
    text = nominative + genitive
    split = 255 if not genitive else (255 * len(nominative) + len(text) - 1) // len(text)
    return bytes([(1 if second else 0) | gender << 1, split]) + utf16(text)


corpora["casora/engine/fuzz/corpus"] = {
    "first": noun("puella"),
    "vir": noun("vir"),
    "neuter-um": noun("bellum"),
    "us-second": noun("dominus", second=True),
    "us-third": noun("dominus", "domini"),
    "third-um": noun("rex", "regis"),
    "third-ium": noun("urbs", "urbis", gender=1),
    "third-neuter": noun("nomen", "nominis", gender=2),
    "opus": noun("opus", "operis", gender=2),
    "other-second": noun("puer", second=True),
    "one-character-second": noun("x", second=True),
    "empty-second": noun("", second=True),
    "short-genitive": noun("lex", "is", gender=1),
    "trailing-spaces": noun("puella  "),
    "capitals": noun("PUELLA", "PUELLAE"),
    "nul": noun("re" + NUL + "x", "re" + NUL + "gis"),
    "tab": noun("rex" + TAB, "regis" + TAB),
    "lone-surrogate": noun(SURROGATE + "a"),
    "combining-mark": noun("re" + ACUTE + "x", "regis"),
    "right-to-left-mark": noun(RLM + "rex", RLM + "regis"),
    "precomposed-macron": noun("r\u0113x", "r\u0113gis"),
    "combining-macron": noun("re\u0304x", "re\u0304gis"),
    "longest": noun(LONGEST[:-1] + "a"),
}

for folder, seeds in corpora.items():
    path = pathlib.Path(folder)
    path.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        (path / name).write_bytes(data)

endings = ["io", "o", "us", "um", "ir", "vir", "a", "is", "re", "i", " ", "  ", "ae", "es",
           "\u0113", "\u0304"]
with open("common/fuzzing/endings.dict", "w") as dictionary:
    dictionary.write("# Endings and letters the rules look at, as UTF-16LE text.\n")
    for ending in endings:
        escaped = "".join(f"\\x{b:02x}" for b in utf16(ending))
        dictionary.write(f'"{escaped}"\n')
