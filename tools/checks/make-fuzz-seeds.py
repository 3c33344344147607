#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the fuzz targets' seed corpora and the dictionary of endings.

Each seed is the target's leading option bytes followed by the text as
UTF-16LE units, the way the targets read their input.
Usage: tools/checks/make-fuzz-seeds.py (from the repository root)
"""
import pathlib
import re
import struct


def utf16(text):
    """UTF-16LE of a str whose characters are single 16-bit units."""
    return b"".join(struct.pack("<H", ord(c)) for c in text)


NUL, TAB, SURROGATE, ACUTE, RLM = "\0", "\t", "\ud800", "\u0301", "\u200f"
LONGEST = "m" * 32766 + "o"

def codes(header, enum):
    """The enumerators of `enum class ENUM` in HEADER, in code order."""
    body = re.search(r"enum class %s : int32_t \{([^}]*)\}" % enum, header).group(1)
    return [name.split("=")[0].strip() for name in body.split(",") if name.strip()]


CONJUGATION_H = pathlib.Path("tenselle/engine/Conjugation.h").read_text()
TENSES, VOICES, CONJUGATIONS = (codes(CONJUGATION_H, e) for e in ("Tense", "Voice", "Conjugation"))


def selection(tense, voice, conjugation):
    """The selection byte for the named codes, as SelectionIndex gives it."""
    return ((TENSES.index(tense) * len(VOICES) + VOICES.index(voice)) * len(CONJUGATIONS)
            + CONJUGATIONS.index(conjugation))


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
        "present-active-1": bytes([selection("Present", "Active", "First")]) + utf16("amo"),
        "past-active-1": bytes([selection("Past", "Active", "First")]) + utf16("amare"),
        "future-passive-3": bytes([selection("Future", "Passive", "Third")]) + utf16("rego"),
        "present-passive-3-io": bytes([selection("Present", "Passive", "Third")]) + utf16("capio"),
        "present-active-4-io": bytes([selection("Present", "Active", "Fourth")]) + utf16("audio"),
        "perfect-active": bytes([selection("Perfect", "Active", "Second")]) + utf16("monui"),
        "perfect-passive": bytes([selection("Perfect", "Passive", "First")]) + utf16("amatus"),
        "pluperfect-passive": bytes([selection("Pluperfect", "Passive", "Fourth")]) + utf16("auditum"),
        "future-perfect-active": bytes([selection("FuturePerfect", "Active", "Third")]) + utf16("rexi"),
        "one-letter": bytes([0]) + utf16("a"),
        "a-and-space-cut-two": bytes([selection("Perfect", "Passive", "First")]) + utf16("a "),
        "spaces-only": bytes([0]) + utf16("  "),
        "empty": bytes([0]),
        "leading-space": bytes([0]) + utf16(" amo"),
        "capitals": bytes([selection("Present", "Passive", "Third")]) + utf16("CAPIO"),
        "nul": bytes([0]) + utf16("am" + NUL + "o"),
        "tab": bytes([selection("Perfect", "Active", "First")]) + utf16("amavi" + TAB),
        "lone-surrogate": bytes([0]) + utf16("am" + SURROGATE),
        "combining-mark": bytes([0]) + utf16("ame" + ACUTE + "o"),
        "right-to-left-mark": bytes([0]) + utf16(RLM + "amo"),
        "longest": bytes([selection("Past", "Passive", "Second")]) + utf16(LONGEST),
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
