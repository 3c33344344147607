// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web edition's benchmark, in Chromium and Firefox, from file://:
// - start-up: from navigation to the main window ready for a key (the
//   page's "ready" mark), and to its first contentful paint (the window
//   shown), for each program's page and for a floor page built and loaded
//   the same way: the same page and styles, with an engine compiled, inlined
//   and loaded as the programs' are, whose one label's text it asks of that
//   engine through the same boundary. The bare page (the page and styles
//   with one label and no engine) is timed beside them, so that what an
//   engine costs at all shows too. ROUNDS loads of each, side by side in
//   one run, the means of each one's middle half compared;
// - a key press (a letter typed into the text box, an arrow key choosing an
//   option, Tenselle's prompt asked anew of the engine, and Enter
//   conjugating or declining, the result window up): its own work, and the
//   time to the end of the next task (keyTime, below), medians and worst of
//   ROUNDS.
// With `parts`, start-up also times what Tenselle's page (the larger main
// window) adds to the floor, one part at a time, each on the floor page:
// Tenselle's engine in place of the floor's, giving the label its prompt;
// the pages' scripts and Tenselle's design in the page, not run; and
// Tenselle's main window as parsed HTML (as the page builds it, taken from
// the page once it is up), its text box focused once the label is there
// (without a scroll into view).
// Pin it to cores with taskset to measure on a given number of them.
//
// Usage: node tools/web/web-bench.mjs BUILD_DIR [ROUNDS [parts]]
// BUILD_DIR is the web edition's build (build-web): its pages in web/,
// Tenselle's engine in tenselle/web/ (for `parts`), and the floor's engine
// in floor-engine.js.

import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

import {startSession} from './browsers.mjs';
import {runStep} from './steps.mjs';

const source = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const [buildDir, roundsArg, mode] = process.argv.slice(2);
if (!buildDir || (mode !== undefined && mode !== 'parts')) {
  console.error('usage: node tools/web/web-bench.mjs BUILD_DIR [ROUNDS [parts]]');
  process.exit(2);
}
const parts = mode === 'parts';
const webDir = join(buildDir, 'web');
const ROUNDS = Number(roundsArg ?? 30);

// The page as the programs have it, with `script` in it.
const pageWith = (title, script) => readFileSync(join(source, 'common/web/page.html'), 'utf8')
    .replace(/@TITLE@/g, title).replace('@ICON@', '').replace('@SITE_HEAD@', '')
    .replace('@STYLE@', readFileSync(join(source, 'common/web/page.css'), 'utf8'))
    .replace('@SCRIPTS@', () => script);
const showLabel = (text) => `const label = document.createElement('p'); label.className = 'window';
label.textContent = ${text}; document.getElementById('desktop').append(label); performance.mark('ready');`;
const floorDir = mkdtempSync(join(tmpdir(), 'latin-floor-'));
const sourceText = (path) => readFileSync(join(source, path), 'utf8');
// The floor page, with `extra` (script) before its start, with the engine
// `factory` (its file and name) asked for its label by `call`, and with
// `then` run once the label's text is there.
const floorPage = ({extra = '', factory = ['floor-engine.js', 'FloorEngine'], call = '_floor_label()',
  then = ''} = {}) => pageWith('Floor', [
  sourceText('common/web/boundary.js'),
  readFileSync(join(buildDir, factory[0]), 'utf8'),
  extra,
  `(async () => { const module = await ${factory[1]}(); module.${call};
${then}${showLabel('new latin.Boundary(module).read()[0]')} })();`].join('\n'));
const floor = join(floorDir, 'floor.html');
writeFileSync(floor, floorPage());
const bare = join(floorDir, 'bare.html');
writeFileSync(bare, pageWith('Bare', showLabel("'Bare'")));
// The parts' pages but the main window's, which is taken from a browser.
const partPages = !parts ? {} : Object.fromEntries(Object.entries({
  'Tenselle\'s engine': floorPage({factory: ['tenselle/web/tenselle-engine.js', 'TenselleEngine'],
    call: '_tenselle_prompt(1, 1, 1)'}),
  'the scripts': floorPage({extra: [sourceText('common/web/windows.js'), sourceText('tenselle/web/tenselle.js'),
    `const design = ${sourceText('tenselle/web/design.json')};`].join('\n')}),
}).map(([name, text], i) => {
  const path = join(floorDir, `part-${i}.html`);
  writeFileSync(path, text);
  return [name, path];
}));
// The floor page with `markup` (a main window's) in it, its text box
// focused once the label's text is there, as cheaply as a focus can be:
// without a scroll into view, which would lay the page out.
const windowPage = (markup) => floorPage({then: "document.querySelector('input[type=text]').focus({preventScroll: true});\n"})
    .replace('<main id="desktop" aria-label="Floor">', () => `<main id="desktop" aria-label="Floor">${markup}`);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
// The mean of the middle half, which Firefox's timer (1 ms steps) needs
// where a median would be one of its steps.
const middleMean = (values) => {
  const middle = [...values].sort((a, b) => a - b).slice(values.length >> 2, values.length - (values.length >> 2));
  return middle.reduce((sum, v) => sum + v, 0) / middle.length;
};

// Opens `url` and waits for its "ready" mark and its first contentful
// paint: the times of each from navigation.
async function ready(session, url) {
  await session.open(url);
  const deadline = Date.now() + 20000;
  for (;;) {
    const at = await session.run(() => {
      const mark = performance.getEntriesByName('ready')[0]?.startTime;
      const paint = performance.getEntriesByName('first-contentful-paint')[0]?.startTime;
      return mark === undefined || paint === undefined ? null : {mark, paint};
    });
    if (at !== null) return at;
    if (Date.now() > deadline) throw new Error(`${url} was not ready and painted within 20 s`);
    await new Promise((r) => setTimeout(r, 5));
  }
}

// Times the key `key` in the page, from its dispatch to the page, two ways:
// - its work: to the end of the last handler that its own task runs
//   (keydown, and where its default action raises them, input, change and
//   click), each followed by the layout that the change needs, so that what
//   the key shows is laid out; the key's keyup, a task of its own, is left
//   out, as is the wait for the next frame;
// - to the end of the next task after the key's, as a student meets it,
//   which in Chromium often comes after the frame that shows the key.
async function keyTime(session, key) {
  await session.run(() => {
    const times = {dispatched: null, worked: null, next: null};
    window.keyTimes = times;
    const worked = () => {
      document.body.getBoundingClientRect();
      times.worked = performance.now();
    };
    const kinds = ['keydown', 'input', 'change', 'click'];
    for (const kind of kinds) window.addEventListener(kind, worked);
    window.addEventListener('keydown', () => {
      times.dispatched = performance.now();
      const next = new MessageChannel();
      next.port1.onmessage = () => {
        document.body.getBoundingClientRect();
        times.next = performance.now();
        for (const kind of kinds) window.removeEventListener(kind, worked);
      };
      next.port2.postMessage(null);
    }, {capture: true, once: true});
  });
  await session.press(key);
  const deadline = Date.now() + 20000;
  for (;;) {
    const times = await session.run(() => window.keyTimes);
    if (times.next !== null) return [times.worked - times.dispatched, times.next - times.dispatched];
    if (Date.now() > deadline) throw new Error(`${key} was not handled within 20 s`);
    await new Promise((r) => setTimeout(r, 5));
  }
}

const KEYS = {
  tenselle: [['a letter', [], 'o'], ['an arrow choosing an option', [['key', 'Tab'], ['key', 'Tab'],
    ['key', 'Tab'], ['key', 'Tab'], ['key', 'Tab']], 'ArrowRight'], ['Enter, conjugating', [['type', 'amo']], 'Enter']],
  casora: [['a letter', [], 'a'], ['Enter, declining', [['type', 'puella']], 'Enter']],
};

for (const engine of ['chromium', 'firefox']) {
  const session = await startSession(engine);
  try {
    const starts = {bare: [], floor: [], tenselle: [], casora: []};
    const urls = {bare: pathToFileURL(bare).href, floor: pathToFileURL(floor).href,
      tenselle: pathToFileURL(join(webDir, 'tenselle.html')).href,
      casora: pathToFileURL(join(webDir, 'casora.html')).href};
    if (parts) {
      await ready(session, urls.tenselle);
      const windowFile = join(floorDir, `window-${engine}.html`);
      writeFileSync(windowFile, windowPage(await session.run(() => document.querySelector('section.window').outerHTML)));
      for (const [name, path] of [...Object.entries(partPages), ['Tenselle\'s main window', windowFile]]) {
        starts[name] = [];
        urls[name] = pathToFileURL(path).href;
      }
    }
    for (let i = 0; i < ROUNDS + 2; ++i) {
      for (const page of Object.keys(starts)) {
        const at = await ready(session, urls[page]);
        if (i >= 2) starts[page].push(at);  // the first two rounds warm the caches
      }
    }
    for (const [what, key] of [['to the ready mark', 'mark'], ['to the first contentful paint', 'paint']]) {
      const time = (page) => middleMean(starts[page].map((at) => at[key]));
      const against = (page) => `${time(page).toFixed(1)} ms (${(time(page) / time('floor')).toFixed(3)}× the floor, ${
        (time(page) / time('bare')).toFixed(3)}× the bare page)`;
      console.log(`${engine}: start-up ${what}, mean of the middle half of ${ROUNDS}: bare page ${
        time('bare').toFixed(1)} ms, floor ${time('floor').toFixed(1)} ms, Tenselle ${against('tenselle')}, Casora ${
        against('casora')}`);
      if (!parts || key !== 'mark') continue;
      const added = (page) => time(page) - time('floor');
      const named = Object.keys(starts).filter((page) => !['bare', 'floor', 'tenselle', 'casora'].includes(page));
      console.log(`${engine}: what Tenselle's page adds to the floor's start-up ${what}: ${named.map((page) =>
        `${page} ${added(page).toFixed(1)} ms`).join(', ')}; together ${
        named.reduce((sum, page) => sum + added(page), 0).toFixed(1)} ms, the page itself ${added('tenselle').toFixed(1)} ms`);
    }
    for (const [program, keys] of Object.entries(KEYS)) {
      for (const [name, steps, key] of keys) {
        const times = [];
        for (let i = 0; i < ROUNDS; ++i) {
          await ready(session, urls[program]);
          for (const step of steps) await runStep(session, step);
          times.push(await keyTime(session, key));
        }
        const work = times.map((t) => t[0]);
        const next = times.map((t) => t[1]);
        console.log(`${engine}: ${program}, ${name}: its work median ${median(work).toFixed(2)} ms` +
            ` (worst ${Math.max(...work).toFixed(2)}), to the next task median ${median(next).toFixed(2)} ms` +
            ` (worst ${Math.max(...next).toFixed(2)})`);
      }
    }
  } finally {
    await session.stop();
  }
}
rmSync(floorDir, {recursive: true, force: true});
