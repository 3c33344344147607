#include "tenselle/engine/Conjugation.h"

#include <cassert>

namespace tenselle {

namespace {

constexpr uint8_t Conj(Conjugation c) { return static_cast<uint8_t>(1u << static_cast<int>(c)); }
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

const ConjugationRule *RuleFor(Tense tense, Voice voice, Conjugation conjugation,
                               bool endsWithIo) {
  const IoEnding io = endsWithIo ? Yes : No;
  for (const ConjugationRule &rule : kRules) {
    if (rule.tense == tense && rule.voice == voice && (rule.conjugations & Conj(conjugation)) &&
        (rule.io == Any || rule.io == io))
      return &rule;
  }
  return nullptr;
}

}  // namespace

std::span<const ConjugationRule> ConjugationRules() { return kRules; }

std::optional<PersonForms> ConjugateVerb(common::TextView part, Tense tense, Voice voice,
                                         Conjugation conjugation) {
  if (common::CharCount(part) < 2) return std::nullopt;
  const common::Text trimmed = common::TrimTrailingSpaces(part);
  const ConjugationRule *rule =
      RuleFor(tense, voice, conjugation, common::EndsWith(trimmed, u"io"));
  assert(rule && "the rule table serves every valid selection");
  if (!rule) return std::nullopt;
  const int32_t kept = common::CharCount(trimmed) - rule->cut;
  if (kept < 0) return std::nullopt;

  const common::Text stem = common::LeftChars(trimmed, kept).append(rule->infix);
  PersonForms forms;
  for (size_t person = 0; person < forms.size(); ++person) {
    const std::u16string_view ending = rule->endings[person];
    forms[person].reserve(stem.size() + ending.size());
    forms[person].append(stem).append(ending);
  }
  return forms;
}

}  // namespace tenselle
