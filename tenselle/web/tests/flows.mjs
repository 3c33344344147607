// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tenselle's flows in a web page, as a user meets them with keys and
// clicks; tools/web/flows-test.mjs runs them in each browser engine. Each
// flow is a list of steps: ["type", text], ["paste", text], ["key", name],
// ["click", "Form.Control"], ["copy"], ["expect", state], ["copied", data]
// (state as tools/web/probe.mjs reads it; only what is named is compared).

const FIRST = 'Enter the first part of the verb:';
const SECOND = 'Enter the second part of the verb (infinitve):';
const FOURTH = 'Enter the fourth part of the verb:';
const WARNING = {title: 'Tenselle', text: 'A verb part must consist of at least 2 letters.',
  icon: 'exclamation'};

// The six labels of the Conjugation window showing `forms`.
function shows(forms) {
  return Object.fromEntries(forms.map((form, i) => [`Form2.Label1_${i}`, form]));
}

const AMO = ['amo', 'amas', 'amat', 'amamus', 'amatis', 'amant'];
const ENDED = {ended: 'Tenselle has ended.', windows: []};

export default [
  {
    name: 'the start: Present, Active, 1st, the first part asked for, the focus in the text box',
    steps: [
      ['expect', {
        windows: ['Form1'], disabled: [], focus: 'Form1.Text1', message: null,
        captions: {Form1: 'Tenselle'},
        controls: {'Form1.Label1': FIRST, 'Form1.Text1': '', 'Form1.Option1': 'checked',
          'Form1.Option7': 'checked', 'Form1.Option9': 'checked', 'Form1.Option2': ''},
      }],
    ],
  },
  {
    name: 'amo and Enter: six forms, the main window disabled; Conjugate Another goes back',
    steps: [
      ['type', 'amo'], ['key', 'Enter'],
      ['expect', {windows: ['Form1', 'Form2'], disabled: ['Form1'], captions: {Form2: 'Conjugation'},
        focus: 'Form2.Command1', controls: shows(AMO)}],
      ['key', 'Escape'],
      ['expect', {windows: ['Form1', 'Form2'], focus: 'Form2.Command1'}],
      ['key', 'Enter'],
      ['expect', {windows: ['Form1'], disabled: [], focus: 'Form1.Text1', controls: {'Form1.Text1': 'amo'}}],
    ],
  },
  {
    name: 'a: the warning, titled Tenselle; OK leaves the window as it was',
    steps: [
      ['type', 'a'], ['key', 'Enter'],
      ['expect', {message: WARNING, focus: 'message.OK', windows: ['Form1']}],
      ['key', 'Escape'],
      ['expect', {message: WARNING}],
      ['key', 'Enter'],
      ['expect', {message: null, windows: ['Form1'], disabled: [], focus: 'Form1.Text1',
        controls: {'Form1.Text1': 'a'}}],
    ],
  },
  {
    name: 'a warning leaves the last forms: amo, then a, then Enter in the box shows amo again',
    steps: [
      ['type', 'amo'], ['key', 'Enter'], ['click', 'Form2.Command1'],
      ['key', 'Backspace'], ['key', 'Backspace'],
      ['expect', {focus: 'Form1.Text1', controls: {'Form1.Text1': 'a'}}],
      ['key', 'Enter'],
      ['expect', {message: WARNING}], ['key', 'Enter'],
      ['type', 'mo'], ['key', 'Enter'],
      ['expect', {controls: shows(AMO)}],
    ],
  },
  {
    name: 'Perfect then Passive asks for the fourth part; amatus gives the perfect passive',
    steps: [
      ['click', 'Form1.Option4'], ['click', 'Form1.Option8'],
      ['expect', {controls: {'Form1.Label1': FOURTH, 'Form1.Option4': 'checked', 'Form1.Option8': 'checked'}}],
      ['click', 'Form1.Option11'],
      ['expect', {controls: {'Form1.Label1': FOURTH}}],
      ['click', 'Form1.Text1'], ['type', 'amatus'], ['key', 'Enter'],
      ['expect', {controls: shows(['amatus sum', 'amatus es', 'amatus est', 'amati sumus',
        'amati estis', 'amati sunt'])}],
    ],
  },
  {
    name: 'the keyboard alone: the focus order, arrows in the groups, monere in the Past Passive 2nd',
    steps: [
      ['key', 'Tab'], ['expect', {focus: 'Form1.Command1'}],
      ['key', 'Tab'], ['expect', {focus: 'Form1.Command2'}],
      ['key', 'Tab'], ['expect', {focus: 'Form1.Option1'}],
      ['key', 'Tab'], ['expect', {focus: 'Form1.Option7'}],
      ['key', 'Tab'], ['expect', {focus: 'Form1.Option9'}],
      ['key', 'ArrowRight'], ['expect', {focus: 'Form1.Option10', controls: {'Form1.Option10': 'checked'}}],
      ['key', 'Shift+Tab'], ['key', 'ArrowRight'],
      ['expect', {focus: 'Form1.Option8', controls: {'Form1.Option8': 'checked'}}],
      ['key', 'Shift+Tab'], ['key', 'ArrowDown'],
      ['expect', {focus: 'Form1.Option2', controls: {'Form1.Option2': 'checked', 'Form1.Label1': SECOND}}],
      ['key', 'Shift+Tab'], ['key', 'Shift+Tab'], ['key', 'Shift+Tab'],
      ['expect', {focus: 'Form1.Text1'}],
      ['type', 'monere'], ['key', 'Enter'],
      ['expect', {controls: shows(['monebar', 'monebaris', 'monebatur', 'monebamur', 'monebamini',
        'monebantur'])}],
    ],
  },
  {
    name: 'Enter from an option button conjugates, as from the text box',
    steps: [
      ['type', 'amo'], ['click', 'Form1.Option9'], ['key', 'Enter'],
      ['expect', {windows: ['Form1', 'Form2'], controls: shows(AMO)}],
    ],
  },
  {
    name: 'About from the Help menu by its access keys; OK goes back to the text box',
    steps: [
      ['type', 'amo'], ['key', 'Alt+h'],
      ['expect', {focus: 'Form1.a'}],
      ['key', 'a'],
      ['expect', {windows: ['Form1', 'Form3'], disabled: ['Form1'], captions: {Form3: 'About Tenselle'},
        focus: 'Form3.Command1',
        controls: {'Form3.Label1': 'Tenselle', 'Form3.Label3': 'Written by the Tenselle developers',
          'Form3.Label2': 'December 1997'}}],
      ['key', 'Enter'],
      ['expect', {windows: ['Form1'], disabled: [], focus: 'Form1.Text1', controls: {'Form1.Text1': 'amo'}}],
    ],
  },
  {
    name: 'the menus by the mouse, Escape closing one; File, Exit ends the program',
    steps: [
      ['click', 'Form1.h'], ['key', 'Escape'],
      ['expect', {windows: ['Form1'], focus: 'Form1.Text1'}],
      ['click', 'Form1.f'], ['click', 'Form1.e'],
      ['expect', ENDED],
    ],
  },
  {
    name: 'closing the About window from its title bar enables the main window',
    steps: [
      ['click', 'Form1.h'], ['click', 'Form1.a'], ['click', 'Form3.close'],
      ['expect', {windows: ['Form1'], disabled: [], focus: 'Form1.Text1'}],
    ],
  },
  {
    name: 'closing the Conjugation window from its title bar; the next conjugation shows its forms',
    steps: [
      ['type', 'amo'], ['key', 'Enter'], ['click', 'Form2.close'],
      ['expect', {windows: ['Form1'], disabled: []}],
      ['click', 'Form1.Option2'], ['click', 'Form1.Text1'], ['key', 'Control+a'], ['type', 'amare'],
      ['key', 'Enter'],
      ['expect', {windows: ['Form1', 'Form2'], controls: shows(['amabam', 'amabas', 'amabat', 'amabamus',
        'amabatis', 'amabant'])}],
    ],
  },
  {
    name: 'Exit in the Conjugation window ends the program',
    steps: [['type', 'amo'], ['key', 'Enter'], ['click', 'Form2.Command2'], ['expect', ENDED]],
  },
  {
    name: 'Exit in the main window ends the program',
    steps: [['click', 'Form1.Command2'], ['expect', ENDED]],
  },
  {
    name: 'closing the main window from its title bar ends the program',
    steps: [['click', 'Form1.close'], ['expect', ENDED]],
  },
  {
    name: 'Ctrl+C in the Conjugation window copies the forms as a table',
    steps: [
      ['type', 'amo'], ['key', 'Enter'], ['copy'],
      ['copied', {
        text: 'amo\tamamus\namas\tamatis\namat\tamant\n',
        html: '<table><tr><td>amo</td><td>amamus</td></tr><tr><td>amas</td><td>amatis</td></tr>' +
          '<tr><td>amat</td><td>amant</td></tr></table>',
      }],
    ],
  },
  {
    name: 'what a user can paste: trailing spaces, a leading space, a tab, macrons and combining marks',
    steps: [
      ['paste', ' amō\u0304  '], ['key', 'Enter'],
      // The cut takes the combining macron, the last character.
      ['expect', {controls: {'Form2.Label1_0': ' amōo', 'Form2.Label1_5': ' amōant',
        'Form1.Text1': ' amō\u0304  '}}],
      ['key', 'Enter'], ['key', 'Control+a'], ['paste', 'am\to'], ['key', 'Enter'],
      ['expect', {controls: {'Form2.Label1_1': 'am\tas'}}],
    ],
  },
  {
    name: 'what a user can paste: 10,000 characters, a lone surrogate, a NUL and other control characters',
    steps: [
      ['paste', `${'m'.repeat(9999)}o`], ['key', 'Enter'],
      ['expect', {controls: {'Form2.Label1_1': `${'m'.repeat(9999)}as`}}],
      ['key', 'Enter'], ['key', 'Control+a'], ['paste', '\uD800o'], ['key', 'Enter'],
      ['expect', {controls: {'Form2.Label1_2': '\uD800at'}}],
      ['key', 'Enter'], ['key', 'Control+a'], ['paste', 'a\u0000\u0007o'], ['key', 'Enter'],
      ['expect', {controls: {'Form2.Label1_0': 'a\u0000\u0007o'}}],
    ],
  },
  {
    name: 'a and a space is two characters but shorter than the perfect passive cut: the warning',
    steps: [
      ['click', 'Form1.Option4'], ['click', 'Form1.Option8'], ['click', 'Form1.Text1'],
      ['paste', 'a '], ['key', 'Enter'],
      ['expect', {message: WARNING, windows: ['Form1']}],
    ],
  },
];

// The steps to each state of the windows, for the look checks
// (tools/web/look-test.mjs).
export const states = {
  'main window': [],
  'File menu': [['key', 'Alt+f']],
  'Conjugation': [['type', 'amo'], ['key', 'Enter']],
  'warning': [['type', 'a'], ['key', 'Enter']],
  'About': [['key', 'Alt+h'], ['key', 'a']],
};
