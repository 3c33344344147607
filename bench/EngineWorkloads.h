// SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine workloads that both the timing benchmark and the instruction
// counter run, each beside its floor: the same forms copied into one
// preallocated buffer, which is the least any implementation must do.
#pragma once

#include <cstddef>
#include <string_view>

namespace bench {

enum class Workload { Conjugate, ConjugateFloor, Decline, DeclineFloor };
enum class WordLength { Short, Long };

std::string_view Name(Workload workload);
std::string_view Name(WordLength length);

// Runs one pass of `workload` (all 48 conjugation selections, or every
// declension path) over words of `length`; returns the characters produced so
// the work cannot be optimised away.
size_t RunPass(Workload workload, WordLength length);

}  // namespace bench
