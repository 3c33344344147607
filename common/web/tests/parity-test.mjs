// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Engine parity: the engines compiled to WebAssembly, called through the
// pages' own text boundary (common/web/boundary.js), give exactly what the
// native engines give (ParityDriver.cpp), every field compared, on the same
// generated cases: COUNT per program (100,000 unless given), from a fixed
// seed, of texts built from endings, letters, macrons, combining marks,
// spaces, tabs, NUL, lone surrogates, pairs and, now and then, 10,000
// characters. Prints the count of cases and of differences, and the first
// differences; exits 1 on any.
//
// Usage: node parity-test.mjs TENSELLE_ENGINE CASORA_ENGINE PARITY_DRIVER [COUNT]

import {spawnSync} from 'node:child_process';
import {createRequire} from 'node:module';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const require = createRequire(import.meta.url);
const here = dirname(fileURLToPath(import.meta.url));
const [tenselleEngine, casoraEngine, driver, countArg] = process.argv.slice(2);
if (!driver) {
  console.error('usage: node parity-test.mjs TENSELLE_ENGINE CASORA_ENGINE PARITY_DRIVER [COUNT]');
  process.exit(2);
}
const COUNT = Number(countArg ?? 100000);
require(join(here, '..', 'boundary.js'));

// xorshift32: the same cases on every run.
let seed = 0x2027;
function next(n) {
  seed ^= seed << 13;
  seed >>>= 0;
  seed ^= seed >>> 17;
  seed ^= seed << 5;
  seed >>>= 0;
  return seed % n;
}

const PIECES = ['a', 'e', 'i', 'o', 'u', 'r', 's', 'm', 'x', 'g', 'n', 't', 'c', 'v', 'l', 'b',
  'us', 'um', 'ir', 'is', 'io', 'er', 'a', 'o', 're', 'vi', 'tus', ' ', '  ', 'ā', 'ē', 'ī', 'ō', 'ū',
  '\u0304', 'A', 'IO', 'US', 'UM', '\t', '\u0000', '\u0007', '\uD800', '\uDC00', '😀', '\n', 'vir'];

function text() {
  if (next(2000) === 0) return `${'m'.repeat(9998)}${PIECES[next(PIECES.length)]}o`;
  let t = '';
  for (let n = next(7); n > 0; --n) t += PIECES[next(PIECES.length)];
  return t;
}

function hex(t) {
  if (t === '') return '-';
  let h = '';
  for (let i = 0; i < t.length; ++i) h += t.charCodeAt(i).toString(16).padStart(4, '0');
  return h;
}

const tenselle = await require(tenselleEngine)();
const casora = await require(casoraEngine)();
const tb = new latin.Boundary(tenselle);
const cb = new latin.Boundary(casora);

function conjugate(t, v, c, part) {
  tenselle._tenselle_prompt(t, v, c);
  const prompt = tb.read()[0];
  tb.write(part);
  const ok = tenselle._tenselle_conjugate(t, v, c);
  const forms = tb.read();
  return `${hex(prompt)} ${ok ? 'ok' : 'no'} ${forms.map(hex).join(',')}`;
}

function decline(nominative, declension, gender, genitive) {
  cb.write(nominative);
  const steps = [casora._casora_classify()];
  if (steps.at(-1) === 1) steps.push(casora._casora_after_declension(declension));
  if (steps.at(-1) === 2) {
    const offered = casora._casora_gender_choices(casora._casora_declension());
    const choice = offered & (1 << gender) ? gender : [1, 2, 3].find((g) => offered & (1 << g));
    steps.push(casora._casora_after_gender(choice));
  }
  if (steps.at(-1) === 3) {
    cb.write(genitive);
    steps.push(casora._casora_accept_genitive());
  }
  if (steps.at(-1) === 4) {
    cb.write(`${genitive}abc`);
    steps.push(casora._casora_accept_genitive());
  }
  casora._casora_nominative();
  const stored = cb.read()[0];
  casora._casora_cases();
  return `${steps.join(',')};${hex(stored)};${cb.read().map(hex).join(',')}`;
}

const input = [];
const expected = [];
for (let i = 0; i < COUNT; ++i) {
  const t = 1 + next(6), v = 1 + next(2), c = 1 + next(4), part = text();
  input.push(`T ${t} ${v} ${c} ${hex(part)}`);
  expected.push(conjugate(t, v, c, part));
}
for (let i = 0; i < COUNT; ++i) {
  const nominative = text(), declension = 2 + next(2), gender = 1 + next(3), genitive = text();
  input.push(`C ${hex(nominative)} ${declension} ${gender} ${hex(genitive)}`);
  expected.push(decline(nominative, declension, gender, genitive));
}

const native = spawnSync(driver, {input: `${input.join('\n')}\n`, maxBuffer: 1 << 30, encoding: 'utf8'});
if (native.status !== 0) {
  console.error(`the native driver ended with status ${native.status}: ${native.stderr}`);
  process.exit(1);
}
const got = native.stdout.split('\n');
let differences = 0;
for (let i = 0; i < input.length; ++i) {
  if (got[i] === expected[i]) continue;
  if (++differences <= 5)
    console.log(`DIFFERENT ${input[i].slice(0, 80)}\n  native: ${got[i]?.slice(0, 160)}\n  wasm:   ${expected[i].slice(0, 160)}`);
}
console.log(`${COUNT} cases per program, ${2 * COUNT} in all: ${differences} differences`);
process.exit(differences ? 1 : 0);
