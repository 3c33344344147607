// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tenselle/ui/Module1.h"

namespace tenselle::Module1 {

ConjugatorState &State() {
  static ConjugatorState state;
  return state;
}

}  // namespace tenselle::Module1
