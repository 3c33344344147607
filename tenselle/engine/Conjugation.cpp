// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tenselle/engine/Conjugation.h"

#include <cassert>

namespace tenselle {

namespace {

// Turns a principal part into six person forms by looking up one row of a fixed table. During
// compilation BuildRuleIndex spreads the rows of kRules over the cells they serve, and the codes
// are checked against their lists. ConjugateVerb then finds the row from the selection and the
// "io" ending, cuts the trimmed part, and joins stem, infix and ending for each person. Every
// rejection comes before the first write, which is what leaves the caller's forms untouched.
constexpr uint8_t Conj(Conjugation c) { return static_cast<uint8_t>(1u << static_cast<int>(c)); }
// Codes start at 1, so the bits are 2, 4, 8 and 16 and bit 0 stays unused; `k3 | k4` is 24.
constexpr uint8_t k1 = Conj(Conjugation::First);
constexpr uint8_t k2 = Conj(Conjugation::Second);
constexpr uint8_t k3 = Conj(Conjugation::Third);
constexpr uint8_t k4 = Conj(Conjugation::Fourth);
constexpr uint8_t kAll = k1 | k2 | k3 | k4;

using enum Tense;
using enum Voice;
using enum IoEnding;
constexpr Voice Act = Active;
constexpr Voice Pas = Passive;

// clang-format off
constexpr ConjugationRule kRules[] = {
  // tense          voice conjugations io   cut infix   1sg         2sg        3sg         1pl           2pl          3pl
  {Present,        Act, k1,      Any, 1, u"",    {u"o",       u"as",     u"at",      u"amus",      u"atis",     u"ant"}},
  {Present,        Act, k2,      Any, 1, u"",    {u"o",       u"s",      u"t",       u"mus",       u"tis",      u"nt"}},
  {Present,        Act, k3 | k4, No,  1, u"",    {u"o",       u"is",     u"it",      u"imus",      u"itis",     u"unt"}},
  {Present,        Act, k3 | k4, Yes, 1, u"",    {u"o",       u"s",      u"t",       u"mus",       u"tis",      u"unt"}},
  {Present,        Pas, k1,      Any, 1, u"",    {u"or",      u"aris",   u"atur",    u"amur",      u"amini",    u"antur"}},
  {Present,        Pas, k2,      Any, 1, u"",    {u"or",      u"ris",    u"tur",     u"mur",       u"mini",     u"ntur"}},
  {Present,        Pas, k3,      No,  1, u"",    {u"or",      u"eris",   u"itur",    u"imur",      u"imini",    u"untur"}},
  {Present,        Pas, k3,      Yes, 2, u"",    {u"ior",     u"eris",   u"itur",    u"imur",      u"imini",    u"iuntur"}},
  {Present,        Pas, k4,      Any, 1, u"",    {u"or",      u"ris",    u"tur",     u"mur",       u"mini",     u"untur"}},
  {Past,           Act, k1 | k2, Any, 2, u"ba",  {u"m",       u"s",      u"t",       u"mus",       u"tis",      u"nt"}},
  {Past,           Act, k3 | k4, Any, 1, u"eba", {u"m",       u"s",      u"t",       u"mus",       u"tis",      u"nt"}},
  {Past,           Pas, k1 | k2, Any, 2, u"ba",  {u"r",       u"ris",    u"tur",     u"mur",       u"mini",     u"ntur"}},
  {Past,           Pas, k3 | k4, Any, 1, u"eba", {u"r",       u"ris",    u"tur",     u"mur",       u"mini",     u"ntur"}},
  {Future,         Act, k1 | k2, Any, 2, u"",    {u"bo",      u"bis",    u"bit",     u"bimus",     u"bitis",    u"bunt"}},
  {Future,         Act, k3 | k4, Any, 1, u"",    {u"am",      u"es",     u"et",      u"emus",      u"etis",     u"ent"}},
  {Future,         Pas, k1 | k2, Any, 2, u"",    {u"bor",     u"beris",  u"bitur",   u"bimur",     u"bimini",   u"buntur"}},
  {Future,         Pas, k3 | k4, Any, 1, u"",    {u"ar",      u"eris",   u"etur",    u"emur",      u"emini",    u"entur"}},
  {Perfect,        Act, kAll,    Any, 1, u"",    {u"i",       u"isti",   u"it",      u"imus",      u"istis",    u"erunt"}},
  {Perfect,        Pas, kAll,    Any, 2, u"",    {u"us sum",  u"us es",  u"us est",  u"i sumus",   u"i estis",  u"i sunt"}},
  {Pluperfect,     Act, kAll,    Any, 1, u"",    {u"eram",    u"eras",   u"erat",    u"eramus",    u"eratis",   u"erant"}},
  {Pluperfect,     Pas, kAll,    Any, 2, u"",    {u"us eram", u"us eras", u"us erat", u"i eramus", u"i eratis", u"i erant"}},
  {FuturePerfect,  Act, kAll,    Any, 1, u"",    {u"ero",     u"eris",   u"erit",    u"erimus",    u"eritis",   u"erint"}},
  {FuturePerfect,  Pas, kAll,    Any, 2, u"",    {u"us ero",  u"us eris", u"us erit", u"i erimus", u"i eritis", u"i erunt"}},
};
// clang-format on

// Each list of codes is in code order, and each selection index names its
// own selection.
constexpr bool CodesAndIndicesAgree() {
  for (size_t i = 0; i < kTenses.size(); ++i)
    if (static_cast<size_t>(kTenses[i]) != i + 1) return false;
  for (size_t i = 0; i < kVoices.size(); ++i)
    if (static_cast<size_t>(kVoices[i]) != i + 1) return false;
  for (size_t i = 0; i < kConjugations.size(); ++i)
    if (static_cast<size_t>(kConjugations[i]) != i + 1) return false;
  // SelectionIndex reckons from the codes while SelectionAt reads the lists, so the round trip
  // shows that the two still agree after a change to either.
  for (size_t i = 0; i < kSelectionCount; ++i)
    if (SelectionIndex(SelectionAt(i)) != i) return false;
  return true;
}
static_assert(CodesAndIndicesAgree(), "a code is its place in its list plus 1");

// Two neighbouring cells for each selection, the odd one for parts ending with "io". Present
// Passive Third has index 6, so it owns cells 12 and 13, which the table gives to different rows.
constexpr size_t Cell(Tense tense, Voice voice, Conjugation conjugation, bool endsWithIo) {
  return SelectionIndex({tense, voice, conjugation}) * 2 + (endsWithIo ? 1 : 0);
}

constexpr size_t kCellCount = kSelectionCount * 2;

// The row serving each (tense, voice, conjugation, ends-with-"io") cell,
// worked out from kRules when compiling; a cell served by no row or by two
// rows stops the build.
constexpr std::array<uint8_t, kCellCount> BuildRuleIndex() {
  std::array<uint8_t, kCellCount> index{};
  std::array<int, kCellCount> served{};
  for (size_t row = 0; row < std::size(kRules); ++row) {
    const ConjugationRule &rule = kRules[row];
    for (Conjugation c : kConjugations) {
      if (!(rule.conjugations & Conj(c))) continue;
      for (bool io : {false, true}) {
        // A row marked Any fills both cells of the pair; Yes fills only the "io" one and No only
        // the other.
        if (rule.io != Any && (rule.io == Yes) != io) continue;
        const size_t cell = Cell(rule.tense, rule.voice, c, io);
        // The row number must fit in a byte: the cast would silently wrap for a table of more than
        // 256 rows.
        index[cell] = static_cast<uint8_t>(row);
        ++served[cell];
      }
    }
  }
  // A throw reached during constant evaluation is a compile error, so a gap or an overlap in
  // kRules never gets as far as a running program.
  for (int count : served)
    if (count != 1) throw "every cell of the rule table must be served by exactly one row";
  return index;
}

// Being constexpr is what forces the build to run the function, and with it the check on every
// cell.
constexpr std::array<uint8_t, kCellCount> kRuleIndex = BuildRuleIndex();

// An enum can hold a number cast to it that names no enumerator, so both ends are tested. A code
// of 0 would wrap around in SelectionIndex, which subtracts 1 from an unsigned value.
bool IsValid(Tense tense, Voice voice, Conjugation conjugation) {
  const auto inRange = [](auto code, size_t count) {
    return static_cast<int32_t>(code) >= 1 && static_cast<size_t>(code) <= count;
  };
  return inRange(tense, kTenses.size()) && inRange(voice, kVoices.size()) &&
         inRange(conjugation, kConjugations.size());
}

}  // namespace

bool ConjugateVerb(common::TextView part, Tense tense, Voice voice, Conjugation conjugation,
                   PersonForms &forms) {
  if (common::CharCount(part) < 2) return false;
  const common::TextView trimmed = common::TrimTrailingSpaces(part);
  assert(IsValid(tense, voice, conjugation) && "selection codes out of range");
  // The assert is gone in a build with NDEBUG; this test then keeps a bad code from reading
  // outside kRuleIndex.
  if (!IsValid(tense, voice, conjugation)) return false;
  const ConjugationRule &rule =
      kRules[kRuleIndex[Cell(tense, voice, conjugation, common::EndsWith(trimmed, u"io"))]];
  const int32_t kept = common::CharCount(trimmed) - rule.cut;
  // A stem of no characters is accepted: "io" in the Present Passive Third has a cut of 2, keeps
  // 0, and yields "ior" as its first form.
  if (kept < 0) return false;

  const common::TextView stem = common::LeftChars(trimmed, kept);
  // "capio" in the Past Active Third loses one character and becomes "capi" + "eba" + "m",
  // "capiebam"; in the Present Passive Third it loses two and becomes "cap" + "ior". The stem is
  // read again for each person, so a `part` lying in `forms` could be overwritten by the first
  // write.
  for (size_t person = 0; person < forms.size(); ++person)
    common::AssignJoined(forms[person], stem, rule.infix, rule.endings[person]);
  return true;
}

std::optional<PersonForms> ConjugateVerb(common::TextView part, Tense tense, Voice voice,
                                         Conjugation conjugation) {
  // A new array for each call, so unlike the overload above this one reuses no storage.
  PersonForms forms;
  if (!ConjugateVerb(part, tense, voice, conjugation, forms)) return std::nullopt;
  return forms;
}

}  // namespace tenselle
