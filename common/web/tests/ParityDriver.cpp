// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The native side of the engine parity test (parity-test.mjs): reads cases
// from standard input, one a line, and writes what the native engines make
// of each, in the same words as the test's WebAssembly side. A text is
// written as its UTF-16 code units, four hexadecimal digits each ("-" for
// the empty text).
//   T TENSE VOICE CONJUGATION PART      -> PROMPT ok|no FORM,FORM,...
//   C NOMINATIVE DECLENSION GENDER GENITIVE
//     -> STEP,STEP,...;NOMINATIVE;CASE,CASE,...
// A Casora case walks the question flow from the nominative, answering
// each question the flow asks with the case's declension and gender (the
// gender offered first where the case's is not) and its genitive, and the
// genitive with "abc" added where the first is refused. DeclinerState lives
// across the cases, as in the programs.

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "casora/engine/Classification.h"
#include "tenselle/engine/Conjugation.h"
#include "tenselle/engine/Prompt.h"

namespace {

common::Text FromHex(const std::string &hex) {
  common::Text text;
  if (hex == "-") return text;
  for (size_t i = 0; i + 4 <= hex.size(); i += 4)
    text.push_back(static_cast<char16_t>(std::stoul(hex.substr(i, 4), nullptr, 16)));
  return text;
}

std::string ToHex(common::TextView text) {
  if (text.empty()) return "-";
  std::string hex;
  char unit[5];
  for (char16_t c : text) {
    std::snprintf(unit, sizeof unit, "%04x", static_cast<unsigned>(c));
    hex += unit;
  }
  return hex;
}

template <typename Forms>
std::string Joined(const Forms &forms) {
  std::string line;
  for (const common::Text &form : forms) line += (line.empty() ? "" : ",") + ToHex(form);
  return line;
}

std::string Conjugate(std::istringstream &in) {
  int tense, voice, conjugation;
  std::string part;
  in >> tense >> voice >> conjugation >> part;
  using namespace tenselle;
  const auto t = static_cast<Tense>(tense);
  const auto v = static_cast<Voice>(voice);
  const auto c = static_cast<Conjugation>(conjugation);
  PersonForms forms;
  const bool accepted = ConjugateVerb(FromHex(part), t, v, c, forms);
  return ToHex(PromptFor(t, v, c)) + (accepted ? " ok " + Joined(forms) : " no ");
}

std::string Decline(std::istringstream &in, casora::DeclinerState &state) {
  std::string nominative, genitive;
  int declension, gender;
  in >> nominative >> declension >> gender >> genitive;
  using namespace casora;
  std::vector<NextStep> steps{ClassifyNominative(state, FromHex(nominative))};
  if (steps.back() == NextStep::AskDeclension)
    steps.push_back(ResolveAfterDeclension(state, static_cast<Declension>(declension)));
  if (steps.back() == NextStep::AskGender) {
    const auto offered = GenderChoicesFor(state.declension);
    Gender choice = static_cast<Gender>(gender);
    if (std::find(offered.begin(), offered.end(), choice) == offered.end()) choice = offered[0];
    steps.push_back(ResolveAfterGender(state, choice));
  }
  if (steps.back() == NextStep::AskGenitive) steps.push_back(AcceptGenitive(state, FromHex(genitive)));
  if (steps.back() == NextStep::RejectGenitive)
    steps.push_back(AcceptGenitive(state, FromHex(genitive) + u"abc"));
  std::string line;
  for (NextStep step : steps) line += (line.empty() ? "" : ",") + std::to_string(static_cast<int>(step));
  return line + ";" + ToHex(state.nominative) + ";" + Joined(CasesOf(state));
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  casora::DeclinerState state;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    std::cout << (kind == "T" ? Conjugate(in) : Decline(in, state)) << '\n';
  }
  return 0;
}
