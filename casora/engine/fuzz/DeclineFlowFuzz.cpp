// Fuzzes Casora's whole question flow: any typed nominative, any answers a
// question window offers and any genitive, through to the ten case forms.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "casora/engine/Classification.h"
#include "common/fuzzing/FuzzInput.h"

using casora::Declension;
using casora::NextStep;
using common::fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  common::fuzzing::FuzzInput input(data, size);
  const uint8_t answers = input.TakeByte();
  const uint8_t split = input.TakeByte();
  const common::Text typed = input.TakeText();
  const size_t nominativeSize = typed.size() * split / 255;
  const common::TextView typedNominative = common::TextView(typed).substr(0, nominativeSize);
  const common::TextView typedGenitive = common::TextView(typed).substr(nominativeSize);

  casora::DeclinerState state;
  NextStep step = casora::ClassifyNominative(state, typedNominative);
  Check(state.nominative == common::TrimTrailingSpaces(typedNominative),
        "the nominative is stored without its trailing spaces");
  Check(state.nominative.empty() || state.nominative.back() != u' ',
        "a stored nominative never ends in a space");

  int questions = 0;
  while (step != NextStep::ShowCases) {
    Check(++questions <= 4, "the flow asks at most three questions and one retry");
    switch (step) {
      case NextStep::AskDeclension:
        step = casora::ResolveAfterDeclension(state,
                                              answers & 1 ? Declension::Second : Declension::Third);
        break;
      case NextStep::AskGender: {
        const auto choices = casora::GenderChoicesFor(state.declension);
        Check(!choices.empty(), "the gender question offers a gender");
        step = casora::ResolveAfterGender(state, choices[(answers >> 1) % choices.size()]);
        break;
      }
      case NextStep::AskGenitive:
        step = casora::AcceptGenitive(state, typedGenitive);
        Check(state.genitive == typedGenitive, "the genitive is stored as typed");
        break;
      case NextStep::RejectGenitive:
        Check(typedGenitive.size() < 3,
              "only a genitive of fewer than three characters is refused");
        step = casora::AcceptGenitive(state, common::Text(typedGenitive) + u"xyz");
        break;
      case NextStep::ShowCases:
        break;
    }
  }

  const casora::CaseForms forms = casora::CasesOf(state);
  Check(forms.size() == 10, "ten forms whenever the flow reaches its result");
  Check(forms[0] == state.nominative, "the nominative singular is the nominative");
  if (state.declension == Declension::Third)
    Check(forms[1] == state.genitive, "the third-declension genitive is as typed");
  const common::TextView cutFrom =
      state.declension == Declension::Third ? common::TextView(state.genitive) : state.nominative;
  const size_t cut = state.declension == Declension::First ? 1 : 2;
  if (cutFrom.size() >= cut && state.nominative != u"vir") {
    const common::TextView stem = cutFrom.substr(0, cutFrom.size() - cut);
    for (size_t i = 1; i < forms.size(); ++i)
      Check(common::TextView(forms[i]).substr(0, stem.size()) == stem ||
                forms[i] == state.nominative || forms[i] == state.genitive,
            "every built form begins with the stem");
  }
  return 0;
}
