// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts that cross between a web page's script and an engine compiled
// to WebAssembly, as UTF-16 code units with an explicit length: what the
// page writes is what the engine reads, and the other way, whatever the
// text holds (NUL, unpaired surrogates, combining marks). The page writes
// one input text at a time and reads the outputs of the last call.
#pragma once

#include <cstdint>
#include <span>

#include "common/text/Text.h"

namespace common::web {

// The input text as the page last wrote it.
TextView Input();

// Makes `texts` the outputs, in order, replacing those of the last call.
void SetOutputs(std::span<const Text> texts);
void SetOutput(TextView text);

}  // namespace common::web

extern "C" {
// Room for an input of `length` code units, which the page fills before its
// next call; null for a negative length. Running out of memory traps, which
// the page meets as an exception of the call.
char16_t *latin_input(int32_t length);
// The number of outputs of the last call, and each one's code units.
int32_t latin_output_count();
const char16_t *latin_output_data(int32_t index);
int32_t latin_output_length(int32_t index);
}
