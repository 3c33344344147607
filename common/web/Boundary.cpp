// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/web/Boundary.h"

#include <cassert>
#include <vector>

namespace common::web {

namespace {

// Holds one input text and one list of outputs in function-local statics, so pointers given to the
// page outlive the call that returned them, until a later call resizes or replaces the text.
Text &InputBuffer() {
  static Text input;
  return input;
}

std::vector<Text> &Outputs() {
  static std::vector<Text> outputs;
  return outputs;
}

}  // namespace

TextView Input() { return InputBuffer(); }

// `texts` must not lie within the current outputs, which assign overwrites as it copies.
void SetOutputs(std::span<const Text> texts) { Outputs().assign(texts.begin(), texts.end()); }

void SetOutput(TextView text) { Outputs().assign(1, Text(text)); }

}  // namespace common::web

using common::web::Outputs;

char16_t *latin_input(int32_t length) {
  // Cast to size_t, -1 would become the largest size there is.
  if (length < 0) return nullptr;
  common::Text &input = common::web::InputBuffer();
  input.resize(static_cast<size_t>(length));
  return input.data();
}

int32_t latin_output_count() { return static_cast<int32_t>(Outputs().size()); }

const char16_t *latin_output_data(int32_t index) {
  assert(index >= 0 && static_cast<size_t>(index) < Outputs().size() && "output index in range");
  // Read with latin_output_length, since a NUL may stand inside the text.
  return Outputs()[static_cast<size_t>(index)].data();
}

int32_t latin_output_length(int32_t index) {
  assert(index >= 0 && static_cast<size_t>(index) < Outputs().size() && "output index in range");
  return static_cast<int32_t>(Outputs()[static_cast<size_t>(index)].size());
}
