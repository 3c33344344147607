// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which principal part Tenselle asks for under a selection.
//
// The cuts of the conjugation rule table assume a particular principal part:
// the first (amo) in the Present and in the Past and Future of the third and
// fourth conjugations, the second (the infinitive, amare) in the Past and
// Future of the first and second, the third (amavi) in the active and the
// fourth (amatus, amatum) in the passive of the three perfect tenses.
#pragma once

#include <string_view>

#include "tenselle/engine/Conjugation.h"

namespace tenselle {

inline constexpr std::u16string_view kFirstPartPrompt = u"Enter the first part of the verb:";
inline constexpr std::u16string_view kSecondPartPrompt =
    u"Enter the second part of the verb (infinitve):";
inline constexpr std::u16string_view kThirdPartPrompt = u"Enter the third part of the verb:";
inline constexpr std::u16string_view kFourthPartPrompt = u"Enter the fourth part of the verb:";

// The prompt text naming the principal part to type for the selection. The
// voice matters only in the perfect tenses, the conjugation only in the Past
// and Future. The start selection (Present, Active, First) gives
// kFirstPartPrompt.
std::u16string_view PromptFor(Tense tense, Voice voice, Conjugation conjugation);

}  // namespace tenselle
