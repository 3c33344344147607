// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web edition's pictures for the contributors' gallery: the window that
// is up in each state of both programs (the `states` of their flow tables),
// in each browser engine, as docs/screenshots/web/ENGINE-PROGRAM-STATE.png
// (the state's name in lower case, with hyphens); in Chromium also the main
// windows in forced colours (dark) and at 200% zoom. WebKit needs a display.
//
// Usage: node tools/web/web-screenshots.mjs WEB_DIR [ENGINE...]

import {execFileSync} from 'node:child_process';
import {mkdirSync, rmSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

import {ENGINES, startSession} from './browsers.mjs';
import {runStep, waitForPage} from './steps.mjs';

const source = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const [webDir, ...engines] = process.argv.slice(2);
if (!webDir || engines.some((e) => !ENGINES.includes(e))) {
  console.error('usage: node tools/web/web-screenshots.mjs WEB_DIR [chromium|firefox|webkit ...]');
  process.exit(2);
}
const out = join(source, 'docs/screenshots/web');
mkdirSync(out, {recursive: true});
const slug = (name) => name.toLowerCase().replace(/[^a-z0-9]+/g, '-');

// The window on top: a message box, else the open secondary window, else
// the main window (with its open menu).
function topWindow() {
  const box = document.querySelector('dialog.message[open]');
  const dialog = Array.from(document.querySelectorAll('dialog.window[open]')).pop();
  const window = box ?? dialog ?? document.querySelector('#desktop > .window');
  window.id ||= 'picture';
  return `#${window.id}`;
}

async function picture(session, program, stateName, steps, name) {
  await session.open(pathToFileURL(join(webDir, `${program}.html`)).href);
  await waitForPage(session);
  for (const step of steps) await runStep(session, step);
  const selector = await session.run(topWindow);
  // The window's rectangle cut from a picture of the page (with an open
  // menu, as far down as the menu reaches), in device pixels: every engine
  // takes a page alike, where one takes some elements black.
  const rect = await session.run((window, withMenu) => {
    const box = document.querySelector(window).getBoundingClientRect();
    const menu = withMenu ? document.querySelector('.menu:not([hidden])').getBoundingClientRect() : box;
    return [box.left, box.top, box.width, Math.max(box.bottom, menu.bottom) - box.top]
        .map((v) => Math.round(v * devicePixelRatio));
  }, selector, stateName.endsWith('menu'));
  const whole = join(out, `${name}.page.png`);
  const path = join(out, `${name}.png`);
  await session.screenshot(whole);
  const [left, top, width, height] = rect;
  execFileSync('convert', [whole, '-crop', `${width}x${height}+${left}+${top}`, '+repage', '-strip', path]);
  rmSync(whole);
  console.log(path);
}

for (const engine of engines.length ? engines : ENGINES) {
  const session = await startSession(engine, {width: 480, height: 640});
  try {
    for (const program of ['tenselle', 'casora']) {
      const {states} = await import(pathToFileURL(join(source, program, 'web/tests/flows.mjs')));
      for (const [stateName, steps] of Object.entries(states))
        await picture(session, program, stateName, steps, `${engine}-${program}-${slug(stateName)}`);
      if (engine === 'chromium') {
        await session.emulate([{name: 'forced-colors', value: 'active'},
          {name: 'prefers-color-scheme', value: 'dark'}]);
        await picture(session, program, 'main window', [], `${engine}-${program}-forced-colours`);
        await session.emulate([]);
      }
    }
  } finally {
    await session.stop();
  }
}
if (!engines.length || engines.includes('chromium')) {
  const session = await startSession('chromium', {width: 640, height: 900});
  await session.zoom(2);
  try {
    for (const program of ['tenselle', 'casora'])
      await picture(session, program, 'main window', [], `chromium-${program}-zoom-200`);
  } finally {
    await session.stop();
  }
}
