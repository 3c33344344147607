// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Casora in a web page: its six windows over the window seam
// (common/web/windows.js). The engine, compiled to WebAssembly, holds
// DeclinerState and makes each decision of the question flow; each window
// hands it its answer and shows the window that the decision names next.
(function (latin) {
  'use strict';

  // NextStep, in the engine's order.
  const SHOW_CASES = 0;
  const ASK_DECLENSION = 1;
  const ASK_GENDER = 2;
  const ASK_GENITIVE = 3;
  const REJECT_GENITIVE = 4;
  const WINDOW_OF_STEP = {[SHOW_CASES]: 'Form4', [ASK_DECLENSION]: 'Form2', [ASK_GENDER]: 'Form3',
    [ASK_GENITIVE]: 'Form5'};

  // The module's two helpers: showing the window of a step, and abandoning
  // the word under way.
  function showStep(program, step) {
    program.form(WINDOW_OF_STEP[step]).show();
  }

  function startOver(program) {
    const main = program.main();
    main.setEnabled(true);
    main.setText('Text1', '');
  }

  // Back from a secondary window to the main window, which takes the focus.
  function returnToMain(program, form) {
    program.main().setEnabled(true);
    form.hide();
    program.main().setFocus();
  }

  class Question {
    constructor(program, form) {
      this.program = program;
      this.form = form;
    }

    Command2_Click() {
      this.program.end();
    }

    Form_Unload() {
      startOver(this.program);
    }

    // The value of the engine's function `name`, or null where the engine
    // failed (and the program has ended).
    decide(name, codes, text) {
      const result = this.program.engineCall(name, codes, text);
      if (!result) return null;
      return result.value;
    }
  }

  class Form1 extends Question {
    Command1_Click() {
      const step = this.decide('casora_classify', [], this.form.text('Text1'));
      if (step === null) return;
      if (step === SHOW_CASES) {
        showStep(this.program, step);
        this.form.setEnabled(false);
      } else {
        this.form.setEnabled(false);
        showStep(this.program, step);
      }
    }

    exit_Click() {
      this.program.end();
    }

    about_Click() {
      this.form.setEnabled(false);
      this.program.form('Form6').show();
    }

    Form_Unload() {
      this.program.end();
    }
  }

  class Form2 extends Question {
    Form_Activate() {
      this.form.check('Option2');
      this.form.focus('Option2');
    }

    Command1_Click() {
      const choice = this.form.checked('Option1') ? 2 : 3;
      const step = this.decide('casora_after_declension', [choice]);
      if (step === null) return;
      this.form.hide();
      showStep(this.program, step);
    }
  }

  class Form3 extends Question {
    Form_Activate() {
      const declension = this.decide('casora_declension', []);
      const choices = declension === null ? null : this.decide('casora_gender_choices', [declension]);
      if (choices === null) return;
      this.form.enableOption('Option2', (choices & (1 << 2)) !== 0);
      this.form.check('Option1');
      this.form.focus('Option1');
    }

    Command1_Click() {
      const choice = this.form.checked('Option2') ? 2 : this.form.checked('Option3') ? 3 : 1;
      const step = this.decide('casora_after_gender', [choice]);
      if (step === null) return;
      this.form.hide();
      showStep(this.program, step);
    }
  }

  class Form5 extends Question {
    Form_Activate() {
      this.form.setText('Text1', '');
      this.form.focus('Text1');
    }

    Command1_Click() {
      const step = this.decide('casora_accept_genitive', [], this.form.text('Text1'));
      if (step === null) return;
      if (step === REJECT_GENITIVE) {
        this.program.messageBox(this.form, this.program.design.messages.shortGenitive);
        return;
      }
      showStep(this.program, step);
      this.form.hide();
    }
  }

  class Form4 extends Question {
    constructor(program, form) {
      super(program, form);
      this.labels = Array.from({length: 10}, (_, i) => `Label${i + 1}`);
      form.makeCopyable(this.labels.slice(0, 5), this.labels.slice(5));
    }

    Form_Activate() {
      const nominative = this.program.engineCall('casora_nominative', []);
      const cases = nominative && this.program.engineCall('casora_cases', []);
      if (!cases) return;
      this.form.setCaption(`Here is ${nominative.texts[0]} declined:`);
      this.labels.forEach((label, i) => this.form.showForm(label, cases.texts[i]));
    }

    Command1_Click() {
      startOver(this.program);
      returnToMain(this.program, this.form);
    }
  }

  class Form6 extends Question {
    Command1_Click() {
      returnToMain(this.program, this.form);
    }
  }

  latin.startCasora = function startCasora(design) {
    return latin.startProgram(design, CasoraEngine, {Form1, Form2, Form3, Form4, Form5, Form6});
  };
})((globalThis.latin ??= {}));
