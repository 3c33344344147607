// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps of the web edition's browser tests, shared by the flows
// (flows-test.mjs) and the look checks (look-test.mjs): a local server for
// the site, each step of a flow table and the comparison of what a page
// shows with what a step expects, and axe-core's check of each state.

import {readFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {createRequire} from 'node:module';
import {extname, join} from 'node:path';

import {probe} from './probe.mjs';

const TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png'};

// A static server for the site folder on a free local port.
export async function serve(folder) {
  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    const file = join(folder, path === '/' ? 'index.html' : decodeURIComponent(path));
    try {
      const body = readFileSync(file);
      response.writeHead(200, {'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream'});
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  return server;
}

// Equal as JSON, whatever the order of an object's keys (WebDriver sorts
// them).
function canonical(value) {
  if (Array.isArray(value)) return value.map(canonical);
  if (value && typeof value === 'object')
    return Object.fromEntries(Object.keys(value).sort().map((k) => [k, canonical(value[k])]));
  return value;
}

export function same(a, b) {
  return JSON.stringify(canonical(a)) === JSON.stringify(canonical(b));
}

// A value as a failure line shows it: long texts shortened in the middle.
export function shown(value) {
  const text = JSON.stringify(value) ?? 'undefined';
  return text.length > 120 ? `${text.slice(0, 60)}…(${text.length} characters)…${text.slice(-40)}` : text;
}

// What of `expected` the state `got` does not meet, one line each.
function differences(expected, got) {
  const lines = [];
  for (const [key, want] of Object.entries(expected)) {
    if (key === 'controls' || key === 'captions') {
      for (const [name, value] of Object.entries(want)) {
        if (!same(got[key][name], value))
          lines.push(`${key} ${name}: expected ${shown(value)}, got ${shown(got[key][name])}`);
      }
    } else if (!same(got[key], want)) {
      lines.push(`${key}: expected ${shown(want)}, got ${shown(got[key])}`);
    }
  }
  return lines;
}

// The CSS selector of a control named "Form2.Command1", of a window's
// title-bar close button ("Form3.close") or of a menu item ("Form1.e").
function selectorOf(name) {
  const [form, control] = name.split('.');
  if (control === 'close') return `#${form} .titlebar .close`;
  return `#${form}-${control}`;
}

export async function runStep(session, step) {
  const [what, arg] = step;
  switch (what) {
    case 'type':
      return session.type(arg);
    case 'key':
      return session.press(arg);
    case 'click':
      return session.click(selectorOf(arg));
    case 'paste':
      // As a paste reaches the text box: one insertion of the whole text.
      return session.run((text) => {
        document.execCommand('insertText', false, text);
      }, arg);
    case 'copy':
      // Ctrl+C, with what it puts on the clipboard kept for 'copied'.
      await session.run(() => {
        window.copied = null;
        document.addEventListener('copy', (event) => {
          window.copied = {text: event.clipboardData.getData('text/plain'),
            html: event.clipboardData.getData('text/html')};
        }, {once: true});
      });
      return session.press('Control+c');
    case 'expect': {
      const got = await session.run(probe);
      const lines = differences(arg, got);
      if (lines.length) throw new Error(lines.join('\n    '));
      await checkAccessibility(session, got);
      return undefined;
    }
    case 'copied': {
      const got = await session.run(() => window.copied);
      if (!same(got, arg)) throw new Error(`copied ${shown(got)}, expected ${shown(arg)}`);
      return undefined;
    }
  }
  throw new Error(`no step "${what}"`);
}

// axe-core's rules, run once on each state of the windows that a flow
// reaches (which windows are up, with or without a message box or an open
// menu) in each mode: any violation fails the flow.
const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const checkedStates = new Set();
let accessibilityChecks = 0;
export function accessibilityChecksRun() {
  return accessibilityChecks;
}
async function checkAccessibility(session, state) {
  const key = `${session.mode} ${session.program} ${state.windows.join(',')} ${state.message ? 'message' : ''} ${state.ended ? 'ended' : ''} ${state.menu ?? ''}`;
  if (checkedStates.has(key)) return;
  checkedStates.add(key);
  ++accessibilityChecks;
  if (!(await session.run(() => typeof axe === 'object'))) await session.inject(AXE);
  const violations = await session.run(async () => {
    const results = await axe.run(document, {resultTypes: ['violations']});
    return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
  if (violations.length) throw new Error(`axe-core, ${key}: ${violations.join('; ')}`);
}

export async function waitForPage(session) {
  const deadline = Date.now() + 20000;
  while (!(await session.run(() => Boolean(document.querySelector('.window, .ended'))))) {
    if (Date.now() > deadline) throw new Error('the page showed no window within 20 s');
    await new Promise((r) => setTimeout(r, 50));
  }
}
