// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tenselle/engine/Prompt.h"

#include <cassert>

namespace tenselle {

namespace {

// Chooses the prompt by tense first; Past and Future then turn on the conjugation through this
// helper, and the three perfect tenses on the voice.
bool IsFirstOrSecond(Conjugation conjugation) {
  switch (conjugation) {
    case Conjugation::First:
    case Conjugation::Second:
      return true;
    case Conjugation::Third:
    case Conjugation::Fourth:
      return false;
  }
  // Reached only by a value outside the enumerators; with NDEBUG the false below then makes Past
  // and Future ask for the first part.
  assert(false && "conjugation code out of range");
  return false;
}

}  // namespace

std::u16string_view PromptFor(Tense tense, Voice voice, Conjugation conjugation) {
  switch (tense) {
    case Tense::Present:
      return kFirstPartPrompt;
    case Tense::Past:
    case Tense::Future:
      return IsFirstOrSecond(conjugation) ? kSecondPartPrompt : kFirstPartPrompt;
    case Tense::Perfect:
    case Tense::Pluperfect:
    case Tense::FuturePerfect:
      return voice == Voice::Active ? kThirdPartPrompt : kFourthPartPrompt;
  }
  assert(false && "tense code out of range");
  return kFirstPartPrompt;
}

}  // namespace tenselle
