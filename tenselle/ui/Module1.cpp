#include "tenselle/ui/Module1.h"

namespace tenselle::Module1 {

ConjugatorState &State() {
  static ConjugatorState state;
  return state;
}

}  // namespace tenselle::Module1
