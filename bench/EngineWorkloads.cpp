// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/EngineWorkloads.h"

#include <algorithm>
#include <array>
#include <vector>

#include "casora/engine/Declension.h"
#include "tenselle/engine/Conjugation.h"

namespace bench {

namespace {

using tenselle::Selection;

// Builds word inputs for the two engines and runs one pass of a chosen workload over them. Inputs
// holds the words, the engines' finished forms and the output storage for one word length, and
// InputsFor keeps one such set per length for the life of the process. RunPass either calls an
// engine for each input or copies the finished forms through CopyIntoBuffer. Passes write into
// shared storage, so they must not overlap.
struct Noun {
  common::Text nominative;
  common::Text genitive;
  casora::Declension declension;
  casora::Gender gender;
};

// A long word is as long as a text box holds, less its ending.
common::Text Word(WordLength length, std::u16string_view ending) {
  // Long words come to 32767 characters whatever the ending: for "us", 32762 + 3 + 2. A short one
  // with "us" is "mamaus".
  const size_t lead = length == WordLength::Short ? 1 : 32767 - ending.size() - 3;
  return common::Text(lead, u'm') + u"ama" + common::Text(ending);
}

std::vector<Selection> AllSelections() {
  std::vector<Selection> all;
  all.reserve(tenselle::kSelectionCount);
  for (size_t i = 0; i < tenselle::kSelectionCount; ++i) all.push_back(tenselle::SelectionAt(i));
  return all;
}

std::vector<Noun> AllPaths(WordLength length) {
  using enum casora::Declension;
  using enum casora::Gender;
  // Only the text that the stem is cut from gets the requested length: the nominative in the first
  // two declensions, the genitive in the third. The "gis" and "inis" genitives lead to "um" in the
  // genitive plural, "rbis" to "ium".
  return {
      {Word(length, u"a"), u"", First, Feminine},
      {Word(length, u"us"), u"", Second, Masculine},
      {Word(length, u"um"), u"", Second, Neuter},
      {u"rex", Word(length, u"gis"), Third, Masculine},
      {u"urbs", Word(length, u"rbis"), Third, Feminine},
      {u"nomen", Word(length, u"inis"), Third, Neuter},
  };
}

struct Inputs {
  common::Text part;
  std::vector<Selection> selections = AllSelections();
  std::vector<Noun> nouns;
  std::vector<common::Text> conjugated;  // every selection's forms, back to back
  std::vector<common::Text> declined;
  std::vector<char16_t> buffer;
  tenselle::PersonForms personForms;  // the engines' output, reused as a window reuses it
  casora::CaseForms caseForms;

  explicit Inputs(WordLength length) : part(Word(length, u"o")), nouns(AllPaths(length)) {
    for (const Selection &s : selections) {
      const auto forms = tenselle::ConjugateVerb(part, s.tense, s.voice, s.conjugation);
      // A selection that yields no forms adds nothing to the floor's copy.
      if (forms) conjugated.insert(conjugated.end(), forms->begin(), forms->end());
    }
    for (const Noun &n : nouns) {
      const auto forms = casora::DeclineNoun(n.nominative, n.genitive, n.declension, n.gender);
      declined.insert(declined.end(), forms.begin(), forms.end());
    }
    size_t most = 0;
    for (const auto &f : conjugated) most += f.size();
    size_t declinedSize = 0;
    for (const auto &f : declined) declinedSize += f.size();
    // Both floors share this buffer and CopyIntoBuffer checks no bounds, so it must hold the
    // larger of the two totals.
    buffer.resize(std::max(most, declinedSize));
  }
};

// The first call builds both sets, whichever length it asks for, so one pass before measuring
// keeps all set-up out of the figures.
Inputs &InputsFor(WordLength length) {
  static Inputs shortWords(WordLength::Short);
  static Inputs longWords(WordLength::Long);
  return length == WordLength::Short ? shortWords : longWords;
}

size_t CopyIntoBuffer(const std::vector<common::Text> &forms, std::vector<char16_t> &buffer) {
  char16_t *out = buffer.data();
  for (const auto &form : forms) out = std::copy(form.begin(), form.end(), out);
  return static_cast<size_t>(out - buffer.data());
}

}  // namespace

// EngineCount matches its WORKLOAD argument against these names, and EngineBench builds its result
// keys from them.
std::string_view Name(Workload workload) {
  switch (workload) {
    case Workload::Conjugate:
      return "ConjugateVerb";
    case Workload::ConjugateFloor:
      return "ConjugateFloor";
    case Workload::Decline:
      return "DeclineNoun";
    case Workload::DeclineFloor:
      return "DeclineFloor";
  }
  return "?";
}

std::string_view Name(WordLength length) { return length == WordLength::Short ? "short" : "long"; }

size_t RunPass(Workload workload, WordLength length) {
  Inputs &in = InputsFor(length);
  size_t produced = 0;
  switch (workload) {
    case Workload::Conjugate:
      for (const Selection &s : in.selections) {
        // Writes over the previous selection's forms, so their sizes are added up before the next
        // call.
        tenselle::ConjugateVerb(in.part, s.tense, s.voice, s.conjugation, in.personForms);
        for (const auto &form : in.personForms) produced += form.size();
      }
      return produced;
    case Workload::ConjugateFloor:
      return CopyIntoBuffer(in.conjugated, in.buffer);
    case Workload::Decline:
      for (const Noun &n : in.nouns) {
        casora::DeclineNoun(n.nominative, n.genitive, n.declension, n.gender, in.caseForms);
        for (const auto &form : in.caseForms) produced += form.size();
      }
      return produced;
    case Workload::DeclineFloor:
      return CopyIntoBuffer(in.declined, in.buffer);
  }
  return produced;
}

}  // namespace bench
