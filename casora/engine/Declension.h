// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Casora's declension engine.
//
// DeclineNoun builds the ten case forms of a noun from its nominative (already
// stripped of trailing spaces), its declension and gender and, in the third
// declension, its genitive singular exactly as typed. It cuts one or two
// characters off the nominative (first and second declension) or the genitive
// (third) and appends fixed endings; the third-declension genitive plural
// chooses "um" or "ium" from the genitive's letters. No Qt, no I/O.
#pragma once

#include <array>
#include <cstdint>

#include "common/text/Text.h"

namespace casora {

enum class Declension : int32_t { First = 1, Second = 2, Third = 3 };

enum class Gender : int32_t { Masculine = 1, Feminine = 2, Neuter = 3 };

// Nominative, genitive, dative, accusative and ablative singular, then the
// same five cases plural.
using CaseForms = std::array<common::Text, 10>;

// The ten case forms. The nominative singular is always `nominative` itself.
//
// First declension: the stem is the nominative less its last character.
// Second: the nominative less its last two, except that a masculine "vir"
// (exactly) keeps "vir" as its stem; a second-declension Feminine, which the
// question flow never offers, takes the masculine endings. Third: the genitive
// less its last two characters, kept as typed, so "regis " has the stem
// "regi"; its genitive plural is "um" when either of the fourth- and
// third-last characters of the genitive (the first character, when it is
// shorter) is a lower-case vowel, "ium" otherwise or when nominative and
// genitive are equal. A lower-case vowel with a macron counts as that vowel
// and as one character, whether precomposed (U+0101 ā, U+0113 ē, U+012B ī,
// U+014D ō, U+016B ū) or a plain vowel followed by U+0304 COMBINING MACRON:
// "rēgis" takes "um" as "regis" does. Capitals never count, with a macron
// or without ("REGIS" takes "ium"). The forms keep whatever was typed.
//
// When the text to be cut is shorter than the cut (a second-declension "x",
// an empty nominative, a one-character genitive) no form can be built: the
// result is the nominative followed by nine empty texts.
//
// This form writes into `forms`, reusing its storage; `nominative` and
// `genitive` must not refer into `forms`.
void DeclineNoun(common::TextView nominative, common::TextView genitive, Declension declension,
                 Gender gender, CaseForms &forms);

// The same, returning the ten forms.
CaseForms DeclineNoun(common::TextView nominative, common::TextView genitive, Declension declension,
                      Gender gender);

}  // namespace casora
