// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes ConjugateVerb with any typed part under any selection:
// six forms that all begin with the same stem cut from the trimmed part, or
// a rejection that leaves the forms as they were -- never anything else.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "common/fuzzing/FuzzInput.h"
#include "tenselle/engine/Conjugation.h"

using common::fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  common::fuzzing::FuzzInput input(data, size);
  const auto [tense, voice, conjugation] =
      tenselle::SelectionAt(input.TakeByte() % tenselle::kSelectionCount);
  const common::Text part = input.TakeText();

  const tenselle::PersonForms before = {u"1", u"2", u"3", u"4", u"5", u"6"};
  tenselle::PersonForms forms = before;
  const bool accepted = tenselle::ConjugateVerb(part, tense, voice, conjugation, forms);
  const auto byValue = tenselle::ConjugateVerb(part, tense, voice, conjugation);
  Check(accepted == byValue.has_value(), "both overloads agree on a rejection");

  const common::TextView trimmed = common::TrimTrailingSpaces(part);
  if (!accepted) {
    Check(forms == before, "a rejection leaves the forms as they were");
    Check(part.size() < 2 || trimmed.size() < 2, "only a part too short for the cut is rejected");
    return 0;
  }
  Check(byValue == std::optional(forms), "both overloads give the same forms");
  Check(part.size() >= 2, "a part of fewer than two characters is rejected");
  Check(!trimmed.empty(), "a part that trims to nothing is rejected");
  // Every row cuts one or two characters off the trimmed part; all six forms
  // begin with what is left and add an ending.
  const auto sharesStem = [&](size_t cut) {
    if (trimmed.size() < cut) return false;
    const common::TextView stem = trimmed.substr(0, trimmed.size() - cut);
    for (const common::Text &form : forms)
      if (form.size() <= stem.size() || common::TextView(form).substr(0, stem.size()) != stem)
        return false;
    return true;
  };
  Check(sharesStem(1) || sharesStem(2), "every form begins with the typed part's stem");
  return 0;
}
