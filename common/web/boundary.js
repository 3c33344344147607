// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's side of the text boundary with an engine compiled to
// WebAssembly: a JavaScript string goes in as its UTF-16 code units and
// comes out the same way, with its length, so nothing is decoded,
// normalised or cut at a NUL on the way. Each call's outputs are read
// before the next call.
(function (latin) {
  'use strict';

  latin.Boundary = class Boundary {
    constructor(module) {
      this.module = module;
    }

    // Hands `text` to the engine as its next input.
    write(text) {
      const at = this.module._latin_input(text.length);
      if (at === 0) throw new Error('the engine has no room for the text');
      const units = this.module.HEAPU16;
      for (let i = 0; i < text.length; ++i) units[(at >> 1) + i] = text.charCodeAt(i);
    }

    // The outputs of the engine's last call, as strings.
    read() {
      const count = this.module._latin_output_count();
      const texts = [];
      for (let i = 0; i < count; ++i) {
        const at = this.module._latin_output_data(i) >> 1;
        const length = this.module._latin_output_length(i);
        texts.push(latin.Boundary.decode(this.module.HEAPU16, at, length));
      }
      return texts;
    }

    // The string of `length` code units at `at` in `units`, in pieces so
    // that a long text does not overflow the call's argument list.
    static decode(units, at, length) {
      let text = '';
      for (let i = 0; i < length; i += 4096)
        text += String.fromCharCode.apply(null, units.subarray(at + i, at + Math.min(length, i + 4096)));
      return text;
    }
  };
})((globalThis.latin ??= {}));
