// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Casora's flows in a web page, as a user meets them with keys and clicks;
// tools/web/flows-test.mjs runs them in each browser engine. Steps as in
// tenselle/web/tests/flows.mjs.

const WARNING = {title: 'Casora', text: 'Gen. sing. must be at lest three letters.', icon: 'question'};
const ENDED = {ended: 'Casora has ended.', windows: []};

// The result window showing `forms` under the caption for `nominative`.
function declined(nominative, forms) {
  return {
    windows: ['Form1', 'Form4'], disabled: ['Form1'],
    captions: {Form4: `Here is ${nominative} declined:`},
    controls: Object.fromEntries(forms.map((form, i) => [`Form4.Label${i + 1}`, form])),
  };
}

const PUELLA = ['puella', 'puellae', 'puellae', 'puellam', 'puella',
  'puellae', 'puellarum', 'puellis', 'puellas', 'puellis'];
const REX = ['rex', 'regis', 'regi', 'regem', 'rege', 'reges', 'regum', 'regibus', 'reges', 'regibus'];

// The steps that bring a nominative to the Gender window as third declension.
const REX_TO_GENITIVE = [['type', 'rex'], ['key', 'Enter'], ['key', 'Enter'], ['key', 'Enter']];

export default [
  {
    name: 'the start: the main window with an empty box and the focus in it',
    steps: [
      ['expect', {windows: ['Form1'], disabled: [], focus: 'Form1.Text1', message: null,
        captions: {Form1: 'Casora'}, controls: {'Form1.Label1': 'Enter nom. sing.:', 'Form1.Text1': ''}}],
    ],
  },
  {
    name: 'puella and Enter: the result at once; New Word gives an empty main window with the focus',
    steps: [
      ['type', 'puella'], ['key', 'Enter'],
      ['expect', {...declined('puella', PUELLA), focus: 'Form4.Command1'}],
      ['key', 'Escape'], ['expect', {windows: ['Form1', 'Form4']}],
      ['key', 'Enter'],
      ['expect', {windows: ['Form1'], disabled: [], focus: 'Form1.Text1', controls: {'Form1.Text1': ''}}],
    ],
  },
  {
    name: 'trailing spaces are not in the caption; vir and bellum need no question',
    steps: [
      ['paste', 'puella  '], ['key', 'Enter'], ['expect', declined('puella', PUELLA)],
      ['key', 'Enter'], ['type', 'vir'], ['key', 'Enter'],
      ['expect', declined('vir', ['vir', 'viri', 'viro', 'virum', 'viro', 'viri', 'virorum', 'viris',
        'viros', 'viris'])],
      ['key', 'Enter'], ['type', 'bellum'], ['key', 'Enter'],
      ['expect', declined('bellum', ['bellum', 'belli', 'bello', 'bellum', 'bello', 'bella', 'bellorum',
        'bellis', 'bella', 'bellis'])],
    ],
  },
  {
    name: 'rex: Declension (3rd chosen), Gender, Genitive Singular, then regis gives the result',
    steps: [
      ['type', 'rex'], ['key', 'Enter'],
      ['expect', {windows: ['Form1', 'Form2'], disabled: ['Form1'], focus: 'Form2.Option2',
        captions: {Form2: 'Declension'},
        controls: {'Form2.Label1': 'To which declension does this noun belong?',
          'Form2.Option1': '', 'Form2.Option2': 'checked'}}],
      ['key', 'Enter'],
      ['expect', {windows: ['Form1', 'Form3'], focus: 'Form3.Option1', captions: {Form3: 'Gender'},
        controls: {'Form3.Label1': 'What gender is this word?', 'Form3.Option1': 'checked',
          'Form3.Option2': '', 'Form3.Option3': ''}}],
      ['key', 'Enter'],
      ['expect', {windows: ['Form1', 'Form5'], focus: 'Form5.Text1', captions: {Form5: 'Genitive Singular'},
        controls: {'Form5.Label1': 'Please enter the genitive singular:', 'Form5.Text1': ''}}],
      ['type', 'regis'], ['key', 'Enter'],
      ['expect', declined('rex', REX)],
    ],
  },
  {
    name: 'dominus answered 2nd goes to the result without the gender question',
    steps: [
      ['type', 'dominus'], ['key', 'Enter'], ['key', 'ArrowLeft'],
      ['expect', {controls: {'Form2.Option1': 'checked'}}],
      ['key', 'Enter'],
      ['expect', declined('dominus', ['dominus', 'domini', 'domino', 'dominum', 'domino', 'domini',
        'dominorum', 'dominis', 'dominos', 'dominis'])],
    ],
  },
  {
    name: 'puer answered 2nd: Feminine is not offered; lex answered 3rd offers it again',
    steps: [
      ['type', 'puer'], ['key', 'Enter'], ['click', 'Form2.Option1'], ['click', 'Form2.Command1'],
      ['expect', {windows: ['Form1', 'Form3'], controls: {'Form3.Option2': 'disabled', 'Form3.Option1': 'checked'}}],
      ['key', 'ArrowDown'],
      ['expect', {focus: 'Form3.Option3', controls: {'Form3.Option3': 'checked'}}],
      ['key', 'ArrowUp'], ['key', 'Enter'],
      ['expect', declined('puer', ['puer', 'pui', 'puo', 'puum', 'puo', 'pui', 'puorum', 'puis', 'puos',
        'puis'])],
      ['key', 'Enter'], ['type', 'lex'], ['key', 'Enter'], ['key', 'Enter'],
      ['expect', {windows: ['Form1', 'Form3'], controls: {'Form3.Option2': '', 'Form3.Option1': 'checked'}}],
      ['click', 'Form3.Option2'], ['key', 'Enter'], ['type', 'legis'], ['key', 'Enter'],
      ['expect', {captions: {Form4: 'Here is lex declined:'}, controls: {'Form4.Label4': 'legem',
        'Form4.Label7': 'legum'}}],
    ],
  },
  {
    name: 'a genitive of two letters: the warning, titled Casora; the window keeps its text',
    steps: [
      ...REX_TO_GENITIVE, ['type', 'is'], ['key', 'Enter'],
      ['expect', {message: WARNING, focus: 'message.OK', windows: ['Form1', 'Form5']}],
      ['key', 'Escape'], ['expect', {message: WARNING}],
      ['key', 'Enter'],
      ['expect', {message: null, windows: ['Form1', 'Form5'], focus: 'Form5.Text1',
        controls: {'Form5.Text1': 'is'}}],
      ['key', 'Control+a'], ['type', 'legis'], ['key', 'Enter'],
      ['expect', {captions: {Form4: 'Here is rex declined:'}, controls: {'Form4.Label2': 'legis'}}],
    ],
  },
  {
    name: 'ab and a space is three characters and is accepted',
    steps: [
      ...REX_TO_GENITIVE, ['paste', 'ab '], ['key', 'Enter'],
      ['expect', {message: null, windows: ['Form1', 'Form4'], controls: {'Form4.Label2': 'ab ',
        'Form4.Label3': 'ai'}}],
    ],
  },
  {
    name: 'the genitive window is empty when it comes back for the next word',
    steps: [
      ...REX_TO_GENITIVE, ['type', 'regis'], ['key', 'Enter'], ['key', 'Enter'],
      ...REX_TO_GENITIVE,
      ['expect', {windows: ['Form1', 'Form5'], controls: {'Form5.Text1': ''}}],
    ],
  },
  {
    name: 'closing the Gender window from its title bar abandons the word: an empty, enabled main window',
    steps: [
      ['type', 'rex'], ['key', 'Enter'], ['key', 'Enter'], ['click', 'Form3.close'],
      ['expect', {windows: ['Form1'], disabled: [], focus: 'Form1.Text1', controls: {'Form1.Text1': ''}}],
      ['type', 'opus'], ['key', 'Enter'], ['key', 'Enter'],
      ['expect', {windows: ['Form1', 'Form3'], controls: {'Form3.Option1': 'checked'}}],
    ],
  },
  {
    name: 'closing the Declension, Genitive Singular and result windows from their title bars',
    steps: [
      ['type', 'rex'], ['key', 'Enter'], ['click', 'Form2.close'],
      ['expect', {windows: ['Form1'], disabled: [], controls: {'Form1.Text1': ''}}],
      ...REX_TO_GENITIVE, ['click', 'Form5.close'],
      ['expect', {windows: ['Form1'], disabled: [], controls: {'Form1.Text1': ''}}],
      ['type', 'puella'], ['key', 'Enter'], ['click', 'Form4.close'],
      ['expect', {windows: ['Form1'], disabled: [], controls: {'Form1.Text1': ''}}],
    ],
  },
  {
    name: 'Exit in the Declension window ends the program',
    steps: [['type', 'rex'], ['key', 'Enter'], ['click', 'Form2.Command2'], ['expect', ENDED]],
  },
  {
    name: 'Exit in the Gender window ends the program',
    steps: [['type', 'rex'], ['key', 'Enter'], ['key', 'Enter'], ['click', 'Form3.Command2'],
      ['expect', ENDED]],
  },
  {
    name: 'Exit in the Genitive Singular window ends the program',
    steps: [...REX_TO_GENITIVE, ['click', 'Form5.Command2'], ['expect', ENDED]],
  },
  {
    name: 'Exit in the result window ends the program',
    steps: [['type', 'puella'], ['key', 'Enter'], ['click', 'Form4.Command2'], ['expect', ENDED]],
  },
  {
    name: 'Exit in the main window ends the program',
    steps: [['click', 'Form1.Command2'], ['expect', ENDED]],
  },
  {
    name: 'File, Exit by its access keys ends the program',
    steps: [['key', 'Alt+f'], ['expect', {focus: 'Form1.exit'}], ['key', 'e'], ['expect', ENDED]],
  },
  {
    name: 'closing the main window from its title bar ends the program',
    steps: [['click', 'Form1.close'], ['expect', ENDED]],
  },
  {
    name: 'About: OK keeps the main window\'s text, closing it from its title bar empties it',
    steps: [
      ['type', 'rex'], ['key', 'Alt+h'], ['key', 'a'],
      ['expect', {windows: ['Form1', 'Form6'], disabled: ['Form1'], captions: {Form6: 'About Casora'},
        controls: {'Form6.Label1': 'Casora', 'Form6.Label2': 'Written by the Casora developers',
          'Form6.Label3': 'December 1997'}}],
      ['key', 'Enter'],
      ['expect', {windows: ['Form1'], disabled: [], focus: 'Form1.Text1', controls: {'Form1.Text1': 'rex'}}],
      ['click', 'Form1.help'], ['click', 'Form1.about'], ['click', 'Form6.close'],
      ['expect', {windows: ['Form1'], disabled: [], controls: {'Form1.Text1': ''}}],
    ],
  },
  {
    name: 'Ctrl+C in the result window copies the forms as a table',
    steps: [
      ['type', 'puella'], ['key', 'Enter'], ['copy'],
      ['copied', {
        text: 'puella\tpuellae\npuellae\tpuellarum\npuellae\tpuellis\npuellam\tpuellas\npuella\tpuellis\n',
        html: '<table><tr><td>puella</td><td>puellae</td></tr><tr><td>puellae</td><td>puellarum</td></tr>' +
          '<tr><td>puellae</td><td>puellis</td></tr><tr><td>puellam</td><td>puellas</td></tr>' +
          '<tr><td>puella</td><td>puellis</td></tr></table>',
      }],
    ],
  },
  {
    name: 'macrons as typed: rēx with rēgis',
    steps: [
      ['paste', 'rēx'], ['key', 'Enter'], ['key', 'Enter'], ['key', 'Enter'], ['paste', 'rēgis'],
      ['key', 'Enter'],
      ['expect', {captions: {Form4: 'Here is rēx declined:'}, controls: {'Form4.Label7': 'rēgum',
        'Form4.Label8': 'rēgibus'}}],
    ],
  },
  {
    name: 'a one-letter nominative answered 2nd shows the nominative and nine empty forms',
    steps: [
      ['type', 'x'], ['key', 'Enter'], ['click', 'Form2.Option1'], ['key', 'Enter'], ['key', 'Enter'],
      ['expect', declined('x', ['x', '', '', '', '', '', '', '', '', ''])],
    ],
  },
  {
    name: 'what a user can paste: 10,000 characters, a lone surrogate, a NUL and other control characters',
    steps: [
      ['paste', `${'m'.repeat(9999)}a`], ['key', 'Enter'],
      ['expect', {controls: {'Form4.Label2': `${'m'.repeat(9999)}ae`}}],
      ['key', 'Enter'], ['paste', '\uDC00a'], ['key', 'Enter'],
      ['expect', {controls: {'Form4.Label4': '\uDC00am'}}],
      ['key', 'Enter'], ['paste', '\u0000\u0007a'], ['key', 'Enter'],
      ['expect', {controls: {'Form4.Label1': '\u0000\u0007a', 'Form4.Label7': '\u0000\u0007arum'}}],
    ],
  },
];

// The steps to each state of the windows, for the look checks
// (tools/web/look-test.mjs).
export const states = {
  'main window': [],
  'Help menu': [['key', 'Alt+h']],
  'Declension': [['type', 'rex'], ['key', 'Enter']],
  'Gender': [['type', 'puer'], ['key', 'Enter'], ['key', 'ArrowLeft'], ['key', 'Enter']],
  'Genitive Singular': REX_TO_GENITIVE,
  'warning': [...REX_TO_GENITIVE, ['type', 'is'], ['key', 'Enter']],
  'result': [['type', 'puella'], ['key', 'Enter']],
  'About': [['key', 'Alt+h'], ['key', 'a']],
};
