// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs both programs' table of flows (tenselle/web/tests/flows.mjs,
// casora/web/tests/flows.mjs) in one browser engine, by real keys and
// clicks: from each single page over file://, from the site folder over a
// local web server, and from the site again with the server gone, through
// the service worker. Each flow starts on a freshly
// opened page; after each step the page's state (which windows are up and
// enabled, the focus, every control's text, a message box) is compared with
// what the table expects. Prints a line per flow and exits 1 on any failure.
//
// Usage: node tools/web/flows-test.mjs ENGINE WEB_DIR [MODE...]
//   ENGINE: chromium, firefox or webkit (which needs a display)
//   WEB_DIR: the build's web/ folder (tenselle.html, casora.html, site/)
//   MODE: file, served, offline (all three unless given)

import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

import {ENGINES, startSession} from './browsers.mjs';
import {probe} from './probe.mjs';
import {accessibilityChecksRun, runStep, serve, waitForPage} from './steps.mjs';

const source = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const [engine, webDir, ...modes] = process.argv.slice(2);
if (!ENGINES.includes(engine) || !webDir) {
  console.error('usage: node tools/web/flows-test.mjs chromium|firefox|webkit WEB_DIR [file|served|offline ...]');
  process.exit(2);
}
const runModes = modes.length ? modes : ['file', 'served', 'offline'];

async function runFlows(session, urlOf, mode) {
  let failed = 0;
  let count = 0;
  for (const program of ['tenselle', 'casora']) {
    const flows = (await import(pathToFileURL(join(source, program, 'web/tests/flows.mjs')))).default;
    for (const flow of flows) {
      if (flow.engines && !flow.engines.includes(engine)) {
        console.log(`skip ${engine} ${mode} ${program}: ${flow.name} (${flow.why})`);
        continue;
      }
      ++count;
      session.mode = mode;
      session.program = program;
      let at = 'opening the page';
      try {
        await session.open(urlOf(program));
        await waitForPage(session);
        for (const [i, step] of flow.steps.entries()) {
          at = `step ${i + 1} ${JSON.stringify(step).slice(0, 80)}`;
          await runStep(session, step);
        }
        console.log(`ok ${engine} ${mode} ${program}: ${flow.name}`);
      } catch (error) {
        ++failed;
        console.log(`FAIL ${engine} ${mode} ${program}: ${flow.name}, at ${at}\n    ${error.message}`);
      }
    }
  }
  return {failed, count};
}

// A page whose engine cannot load (its module's bytes spoilt) says so in
// its one line, with no window and nothing thrown past it.
async function brokenEngine(session) {
  const folder = mkdtempSync(join(tmpdir(), 'latin-broken-'));
  let failed = 0;
  try {
    for (const program of ['tenselle', 'casora']) {
      const page = readFileSync(join(webDir, `${program}.html`), 'utf8');
      const spoilt = page.replace('base64,AGFzbQ', 'base64,AAAAAA');
      if (spoilt === page) throw new Error(`no WebAssembly module found in ${program}.html`);
      writeFileSync(join(folder, `${program}.html`), spoilt);
      await session.open(pathToFileURL(join(folder, `${program}.html`)).href);
      await waitForPage(session);
      const state = await session.run(probe);
      const title = program === 'tenselle' ? 'Tenselle' : 'Casora';
      const ok = state.windows.length === 0 && state.ended?.startsWith(`${title} cannot start in this browser: `);
      if (!ok) ++failed;
      console.log(`${ok ? 'ok' : 'FAIL'} ${engine} file ${program}: a page whose engine cannot load says why` +
          `${ok ? '' : `: ${JSON.stringify(state.ended)}`}`);
    }
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
  return {count: 2, failed};
}

const session = await startSession(engine);
let failed = 0;
let count = 0;
try {
  for (const mode of runModes) {
    let result;
    if (mode === 'file') {
      result = await runFlows(session, (p) => pathToFileURL(join(webDir, `${p}.html`)).href, mode);
      const broken = await brokenEngine(session);
      result.count += broken.count;
      result.failed += broken.failed;
    } else {
      const server = await serve(join(webDir, 'site'));
      const base = `http://127.0.0.1:${server.address().port}`;
      if (mode === 'offline') {
        // The first visit keeps the site; then the server goes.
        await session.open(`${base}/index.html`);
        const kept = await session.run(async () => {
          const registration = await navigator.serviceWorker.ready;
          return Boolean(registration.active);
        });
        if (!kept) throw new Error('the service worker did not start');
        const closed = new Promise((r) => server.close(r));
        server.closeAllConnections();
        await closed;
      }
      result = await runFlows(session, (p) => `${base}/${p}.html`, mode);
      if (engine === 'chromium' && mode === 'served') {
        // Each program's page can be installed as an app.
        for (const program of ['tenselle', 'casora']) {
          ++result.count;
          await session.open(`${base}/${program}.html`);
          await session.run(async () => navigator.serviceWorker.ready.then(() => true));
          const errors = await session.installabilityErrors();
          if (errors.length) ++result.failed;
          console.log(`${errors.length ? 'FAIL' : 'ok'} ${engine} ${mode} ${program}: can be installed as an app` +
              `${errors.length ? `: ${errors.join(', ')}` : ''}`);
        }
      }
      if (mode !== 'offline') {
        const closed = new Promise((r) => server.close(r));
        server.closeAllConnections();
        await closed;
      }
    }
    failed += result.failed;
    count += result.count;
  }
} finally {
  await session.stop();
}
console.log(`${engine}: ${count - failed} of ${count} flows passed (${runModes.join(', ')}); ` +
    `axe-core checked ${accessibilityChecksRun()} states of the windows`);
process.exit(failed ? 1 : 0);
