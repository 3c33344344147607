// Tenselle's module: the process-wide ConjugatorState. The main window
// writes the selection and the accepted forms; the Conjugation window reads
// the forms when it is activated.
#pragma once

#include <span>

#include "common/ui/IconImage.h"

#include "tenselle/engine/Conjugation.h"

namespace tenselle::Module1 {

ConjugatorState &State();

}  // namespace tenselle::Module1

namespace tenselle {

// The program's icon at each of its sizes, smallest first (compiled in from
// its PNGs at build time).
std::span<const common::IconImage> ProgramIcon();

}  // namespace tenselle
