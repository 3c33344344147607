// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tenselle's module: the process-wide ConjugatorState. The main window
// writes the selection and the accepted forms; the Conjugation window reads
// the forms when it is activated.
#pragma once

#include "tenselle/engine/Conjugation.h"

namespace tenselle::Module1 {

ConjugatorState &State();

}  // namespace tenselle::Module1
