// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web edition's benchmark, in Chromium and Firefox, from file://:
// - start-up: from navigation to the main window ready for a key (the
//   page's "ready" mark), for each program's page and for a floor page
//   built the same way (the same page, styles and inlining) that shows one
//   label; ROUNDS loads of each, side by side in one run, medians compared;
// - a key press: to the end of the task that handles it and the page laid
//   out again, from the key's event and from its dispatch to the page, for a letter typed
//   into the text box, an arrow key choosing an option (Tenselle's prompt
//   asked anew of the engine) and Enter conjugating or declining (the
//   result window up), medians and worst of ROUNDS.
// Pin it to cores with taskset to measure on a given number of them.
//
// Usage: node tools/web/web-bench.mjs WEB_DIR [ROUNDS]

import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

import {startSession} from './browsers.mjs';
import {runStep} from './steps.mjs';

const source = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const [webDir, roundsArg] = process.argv.slice(2);
if (!webDir) {
  console.error('usage: node tools/web/web-bench.mjs WEB_DIR [ROUNDS]');
  process.exit(2);
}
const ROUNDS = Number(roundsArg ?? 30);

// The floor: the page as the programs have it, with one label for a window.
const floorDir = mkdtempSync(join(tmpdir(), 'latin-floor-'));
const floor = join(floorDir, 'floor.html');
writeFileSync(floor, readFileSync(join(source, 'common/web/page.html'), 'utf8')
    .replace(/@TITLE@/g, 'Floor').replace('@ICON@', '').replace('@SITE_HEAD@', '')
    .replace('@STYLE@', readFileSync(join(source, 'common/web/page.css'), 'utf8'))
    .replace('@SCRIPTS@', `const label = document.createElement('p'); label.className = 'window';
label.textContent = 'Floor'; document.getElementById('desktop').append(label); performance.mark('ready');`));

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function ready(session, url) {
  await session.open(url);
  const deadline = Date.now() + 20000;
  for (;;) {
    const at = await session.run(() => performance.getEntriesByName('ready')[0]?.startTime ?? null);
    if (at !== null) return at;
    if (Date.now() > deadline) throw new Error(`${url} was not ready within 20 s`);
    await new Promise((r) => setTimeout(r, 5));
  }
}

// Times the key `key` in the page: from its event's creation (which
// includes the browser's own delivery of it) and from its dispatch to the
// page, each to the end of the task that handles it (its handlers and its
// default action, such as an option chosen and its handler run) and the
// layout after it.
async function keyTime(session, key) {
  await session.run(() => {
    window.keyTimes = [];
    window.addEventListener('keydown', (event) => {
      const dispatched = performance.now();
      const next = new MessageChannel();
      next.port1.onmessage = () => {
        document.body.getBoundingClientRect();
        const done = performance.now();
        window.keyTimes.push([done - event.timeStamp, done - dispatched]);
      };
      next.port2.postMessage(null);
    }, {capture: true, once: true});
  });
  await session.press(key);
  const deadline = Date.now() + 20000;
  for (;;) {
    const times = await session.run(() => window.keyTimes);
    if (times.length) return times[0];
    if (Date.now() > deadline) throw new Error(`${key} was not handled within 20 s`);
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
    const starts = {floor: [], tenselle: [], casora: []};
    const urls = {floor: pathToFileURL(floor).href,
      tenselle: pathToFileURL(join(webDir, 'tenselle.html')).href,
      casora: pathToFileURL(join(webDir, 'casora.html')).href};
    for (let i = 0; i < ROUNDS + 2; ++i) {
      for (const page of Object.keys(starts)) {
        const at = await ready(session, urls[page]);
        if (i >= 2) starts[page].push(at);  // the first two rounds warm the caches
      }
    }
    const floorMedian = median(starts.floor);
    console.log(`${engine}: start-up, median of ${ROUNDS}: floor ${floorMedian.toFixed(1)} ms` +
        `, Tenselle ${median(starts.tenselle).toFixed(1)} ms (${(median(starts.tenselle) / floorMedian).toFixed(3)}×)` +
        `, Casora ${median(starts.casora).toFixed(1)} ms (${(median(starts.casora) / floorMedian).toFixed(3)}×)`);
    for (const [program, keys] of Object.entries(KEYS)) {
      for (const [name, steps, key] of keys) {
        const times = [];
        for (let i = 0; i < ROUNDS; ++i) {
          await ready(session, urls[program]);
          for (const step of steps) await runStep(session, step);
          times.push(await keyTime(session, key));
        }
        const fromEvent = times.map((t) => t[0]);
        const handled = times.map((t) => t[1]);
        console.log(`${engine}: ${program}, ${name}: from the event median ${median(fromEvent).toFixed(2)} ms` +
            ` (worst ${Math.max(...fromEvent).toFixed(2)}), in the page median ${median(handled).toFixed(2)} ms` +
            ` (worst ${Math.max(...handled).toFixed(2)})`);
      }
    }
  } finally {
    await session.stop();
  }
}
rmSync(floorDir, {recursive: true, force: true});
