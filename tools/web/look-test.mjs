// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The low-vision checks of the web pages, in Chromium: each state of each
// program's windows (the `states` of its flow table), in a light and a dark
// page, with "more contrast", and in forced colours (Windows' contrast
// themes) light and dark, on a phone held upright (320 CSS px), on a
// desktop, and at 200% zoom, meets tools/web/look.mjs's checks, with the
// focus on each of its controls in turn, and once more narrowed from a
// desktop to 160 px with its windows up. Prints a line per fault and the
// count of states checked; exits 1 on any fault.
//
// Usage: node tools/web/look-test.mjs WEB_DIR

import {dirname, join, resolve} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

import {startSession} from './browsers.mjs';
import {lookFaults} from './look.mjs';
import {runStep, waitForPage} from './steps.mjs';

const source = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const [webDir] = process.argv.slice(2);
if (!webDir) {
  console.error('usage: node tools/web/look-test.mjs WEB_DIR');
  process.exit(2);
}

const LOOKS = {
  'light page': [{name: 'prefers-color-scheme', value: 'light'}],
  'dark page': [{name: 'prefers-color-scheme', value: 'dark'}],
  'more contrast': [{name: 'prefers-contrast', value: 'more'}],
  'forced colours, light': [{name: 'forced-colors', value: 'active'}, {name: 'prefers-color-scheme', value: 'light'}],
  'forced colours, dark': [{name: 'forced-colors', value: 'active'}, {name: 'prefers-color-scheme', value: 'dark'}],
};
const SIZES = {
  'phone, 320 px': {width: 320, height: 640, zoom: 1},
  'desktop': {width: 1280, height: 800, zoom: 1},
  '200% zoom': {width: 640, height: 800, zoom: 2},
};

let faults = 0;
let checked = 0;
for (const [sizeName, size] of Object.entries(SIZES)) {
  const session = await startSession('chromium', size);
  if (size.zoom !== 1) await session.zoom(size.zoom);
  try {
    for (const [lookName, features] of Object.entries(LOOKS)) {
      await session.emulate(features);
      for (const program of ['tenselle', 'casora']) {
        const {states} = await import(pathToFileURL(join(source, program, 'web/tests/flows.mjs')));
        for (const [stateName, steps] of Object.entries(states)) {
          await session.open(pathToFileURL(join(webDir, `${program}.html`)).href);
          await waitForPage(session);
          for (const step of steps) await runStep(session, step);
          const controls = await session.run(() => document.querySelectorAll(
              'dialog[open] .client button, dialog[open] .client input, dialog[open] > .button').length ||
              document.querySelectorAll('#desktop .client button, #desktop .client input').length);
          const found = new Set();
          for (let i = 0; i <= controls; ++i) {
            for (const fault of await session.run(lookFaults)) found.add(fault);
            if (stateName.endsWith('menu')) break;
            await session.press('Tab');
          }
          ++checked;
          for (const fault of found) {
            ++faults;
            console.log(`FAIL ${program}, ${stateName}, ${lookName}, ${sizeName}: ${fault}`);
          }
        }
      }
    }
  } finally {
    await session.stop();
  }
}
// A page narrowed once its windows are up, below the widest window's width
// (to 160 px: a phone's 320 at 200% zoom), scales them down to its new
// width.
{
  const session = await startSession('chromium', SIZES.desktop);
  try {
    for (const program of ['tenselle', 'casora']) {
      const {states} = await import(pathToFileURL(join(source, program, 'web/tests/flows.mjs')));
      for (const [stateName, steps] of Object.entries(states)) {
        await session.resize(SIZES.desktop.width, SIZES.desktop.height);
        await session.open(pathToFileURL(join(webDir, `${program}.html`)).href);
        await waitForPage(session);
        for (const step of steps) await runStep(session, step);
        await session.resize(160, 320);
        // The page refits at its next frame, once laid out anew.
        await session.run(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
        ++checked;
        for (const fault of await session.run(lookFaults)) {
          ++faults;
          console.log(`FAIL ${program}, ${stateName}, narrowed from a desktop to 160 px: ${fault}`);
        }
      }
    }
  } finally {
    await session.stop();
  }
}
console.log(`look checks: ${checked} states of the windows, ${faults} faults`);
process.exit(faults ? 1 : 0);
