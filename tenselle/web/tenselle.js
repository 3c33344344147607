// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tenselle in a web page: its three windows over the window seam
// (common/web/windows.js), the engine compiled to WebAssembly behind the
// text boundary. The main window keeps ConjugatorState's selection in step
// with its option groups and asks the engine for the prompt; Conjugate asks
// it for the six forms, which the Conjugation window shows.
(function (latin) {
  'use strict';

  // The option groups: each option's code in its group, from 1.
  const TENSES = ['Option1', 'Option2', 'Option3', 'Option4', 'Option5', 'Option6'];
  const VOICES = ['Option7', 'Option8'];
  const CONJUGATIONS = ['Option9', 'Option10', 'Option11', 'Option12'];

  // The process-wide state: the selection and the last accepted forms.
  const state = {tense: 1, voice: 1, conjugation: 1, forms: ['', '', '', '', '', '']};

  class Form1 {
    constructor(program, form) {
      this.program = program;
      this.form = form;
      for (const option of [...TENSES, ...VOICES, ...CONJUGATIONS])
        this[`${option}_Click`] = () => this.UpdatePrompt();
      form.controls.Label1.setAttribute('aria-live', 'polite');
    }

    Form_Load() {
      state.tense = 1;
      state.voice = 1;
      state.conjugation = 1;
      this.showPrompt();
    }

    Form_Activate() {
      this.form.focus('Text1');
    }

    UpdatePrompt() {
      const code = (group) => group.findIndex((option) => this.form.checked(option)) + 1;
      state.tense = code(TENSES);
      state.voice = code(VOICES);
      state.conjugation = code(CONJUGATIONS);
      this.showPrompt();
    }

    showPrompt() {
      const prompt = this.program.engineCall('tenselle_prompt',
          [state.tense, state.voice, state.conjugation]);
      if (prompt) this.form.setLabel('Label1', prompt.texts[0]);
    }

    Command1_Click() {
      const result = this.program.engineCall('tenselle_conjugate',
          [state.tense, state.voice, state.conjugation], this.form.text('Text1'));
      if (!result) return;
      if (result.value !== 1) {
        this.program.messageBox(this.form, this.program.design.messages.tooShort);
        return;
      }
      state.forms = result.texts;
      this.form.setEnabled(false);
      this.program.form('Form2').show();
    }

    Command2_Click() {
      this.program.end();
    }

    e_Click() {
      this.program.end();
    }

    a_Click() {
      this.form.setEnabled(false);
      this.program.form('Form3').show();
    }

    Form_Unload() {
      this.program.end();
    }
  }

  class Form2 {
    constructor(program, form) {
      this.program = program;
      this.form = form;
      this.labels = [0, 1, 2, 3, 4, 5].map((i) => `Label1_${i}`);
      for (const label of this.labels) form.showForm(label, ' ');
      form.makeCopyable(this.labels.slice(0, 3), this.labels.slice(3));
    }

    Form_Activate() {
      this.labels.forEach((label, i) => this.form.showForm(label, state.forms[i]));
    }

    Command1_Click() {
      const main = this.program.main();
      main.setEnabled(true);
      this.form.hide();
      main.focus('Text1');
    }

    Command2_Click() {
      this.program.end();
    }

    Form_Unload() {
      this.program.main().setEnabled(true);
    }
  }

  class Form3 {
    constructor(program, form) {
      this.program = program;
      this.form = form;
    }

    Command1_Click() {
      this.program.main().setEnabled(true);
      this.form.hide();
    }

    Form_Unload() {
      this.program.main().setEnabled(true);
    }
  }

  latin.startTenselle = function startTenselle(design) {
    return latin.startProgram(design, TenselleEngine, {Form1, Form2, Form3});
  };
})((globalThis.latin ??= {}));
