// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One way to drive each of the three browser engines that students have,
// all from Debian's packages: Chromium and Firefox ESR through
// puppeteer-core (the DevTools protocol and WebDriver BiDi), WebKitGTK's
// MiniBrowser through WebKitWebDriver (classic WebDriver, spoken here over
// fetch). Each session opens a page, presses real keys, clicks, runs a
// function in the page and takes a screenshot, the same way in all three.

import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

const require = createRequire(import.meta.url);

export const ENGINES = ['chromium', 'firefox', 'webkit'];

const asRoot = process.getuid?.() === 0;

// The arguments of a function run in the page, as JSON.
function call(fn, args) {
  return `return (${fn})(...${JSON.stringify(args)});`;
}

class PuppeteerSession {
  static async start(engine, {width = 480, height = 640} = {}) {
    const puppeteer = require('puppeteer-core');
    const profile = mkdtempSync(join(tmpdir(), `latin-${engine}-`));
    const options = engine === 'chromium'
      ? {
          executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
          headless: true,
          userDataDir: profile,
          args: ['--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            `--window-size=${width},${height}`, ...(asRoot ? ['--no-sandbox'] : [])],
        }
      : {
          browser: 'firefox',
          executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
          headless: true,
          userDataDir: profile,
          extraPrefsFirefox: {
            'app.update.enabled': false,
            'browser.shell.checkDefaultBrowser': false,
            'network.captive-portal-service.enabled': false,
            'network.connectivity-service.enabled': false,
            'datareporting.policy.dataSubmissionEnabled': false,
            'toolkit.telemetry.reportingpolicy.firstRun': false,
          },
        };
    const browser = await puppeteer.launch({...options, protocolTimeout: 60000});
    const page = (await browser.pages())[0] ?? await browser.newPage();
    await page.setViewport({width, height});
    return new PuppeteerSession(engine, browser, page, profile);
  }

  constructor(engine, browser, page, profile) {
    this.engine = engine;
    this.browser = browser;
    this.page = page;
    this.profile = profile;
  }

  async open(url) {
    await this.page.goto(url, {waitUntil: 'load'});
  }

  async run(fn, ...args) {
    return this.page.evaluate(new Function(call(fn, args)));
  }

  async inject(source) {
    await this.page.evaluate(source);
  }

  // `key` is a key name ("Tab", "Enter", "ArrowDown", "a") with modifiers
  // before it ("Shift+Tab", "Alt+f", "Control+c").
  async press(key) {
    const parts = key.split('+');
    const main = parts.pop();
    for (const modifier of parts) await this.page.keyboard.down(modifier);
    // Chromium runs an editing shortcut's command only where the key event
    // names it, as a real keyboard's does through the platform.
    const command = this.engine === 'chromium' && parts.includes('Control')
      ? {a: 'selectAll', c: 'copy', v: 'paste', x: 'cut'}[main] : undefined;
    await this.page.keyboard.press(main, command ? {commands: [command]} : {});
    for (const modifier of parts.reverse()) await this.page.keyboard.up(modifier);
  }

  async type(text) {
    await this.page.keyboard.type(text);
  }

  async click(selector) {
    await this.page.click(selector);
  }

  async screenshot(path, selector) {
    if (selector) await (await this.page.$(selector)).screenshot({path});
    else await this.page.screenshot({path});
  }

  // Browser zoom: the viewport's CSS pixels become `factor` device pixels.
  async zoom(factor) {
    const {width, height} = this.page.viewport();
    await this.page.setViewport({width: Math.round(width / factor), height: Math.round(height / factor),
      deviceScaleFactor: factor});
  }

  // A viewport of `width` × `height` CSS pixels for the open page, as when
  // a window is resized or a phone turned.
  async resize(width, height) {
    await this.page.setViewport({...this.page.viewport(), width, height});
  }

  // What keeps the open page from being installed as an app, in
  // Chromium's words (none where it can be).
  async installabilityErrors() {
    this.cdp ??= await this.page.createCDPSession();
    const {installabilityErrors} = await this.cdp.send('Page.getInstallabilityErrors');
    return installabilityErrors.map((e) => e.errorId);
  }

  // Emulates the media features `features` ([{name, value}]), in
  // Chromium, through the DevTools protocol (which, unlike puppeteer's own
  // call, takes prefers-contrast too).
  async emulate(features) {
    if (this.engine !== 'chromium') throw new Error('media features are emulated in Chromium only');
    this.cdp ??= await this.page.createCDPSession();
    await this.cdp.send('Emulation.setEmulatedMedia', {features});
  }

  async stop() {
    await this.browser.close();
    rmSync(this.profile, {recursive: true, force: true});
  }
}

const WEBDRIVER_KEYS = {
  Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Escape: '\uE00C', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014',
  ArrowDown: '\uE015', Space: ' ', Backspace: '\uE003',
};

async function freePort() {
  return new Promise((resolve) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

class WebDriverSession {
  static async start(engine, {width = 480, height = 640} = {}) {
    const port = await freePort();
    const driver = spawn(process.env.WEBKIT_DRIVER ?? '/usr/bin/WebKitWebDriver', [`--port=${port}`],
        {stdio: 'ignore'});
    const base = `http://127.0.0.1:${port}`;
    const deadline = Date.now() + 30000;
    for (;;) {
      try {
        const status = await fetch(`${base}/status`);
        if (status.ok) break;
      } catch {
        // not listening yet
      }
      if (Date.now() > deadline) {
        driver.kill();
        throw new Error('WebKitWebDriver did not answer within 30 s');
      }
      await new Promise((r) => setTimeout(r, 100));
    }
    const session = new WebDriverSession(engine, driver, base);
    const created = await session.send('POST', '/session', {
      capabilities: {
        alwaysMatch: {
          'browserName': 'MiniBrowser',
          'webkitgtk:browserOptions': {
            binary: process.env.MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
            args: ['--automation', `--geometry=${width}x${height}`],
          },
        },
      },
    });
    session.id = created.sessionId;
    await session.send('POST', `/session/${session.id}/window/rect`, {width, height}).catch(() => {});
    return session;
  }

  constructor(engine, driver, base) {
    this.engine = engine;
    this.driver = driver;
    this.base = base;
  }

  async send(method, path, body) {
    const response = await fetch(`${this.base}${path}`, {
      method,
      headers: {'Content-Type': 'application/json'},
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(60000),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${path}: ${answer.value?.message ?? response.status}`);
    return answer.value;
  }

  async open(url) {
    await this.send('POST', `/session/${this.id}/url`, {url});
  }

  // Runs `fn` in the page, awaiting what it returns.
  async run(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve((() => { ${call(fn, args)} })()).then((value) => done({value}),
          (error) => done({error: String(error)}));`;
    const answer = await this.send('POST', `/session/${this.id}/execute/async`, {script, args: []});
    if (answer.error) throw new Error(answer.error);
    return answer.value;
  }

  // Runs the script `source` in the page, as a script tag would.
  async inject(source) {
    await this.send('POST', `/session/${this.id}/execute/sync`, {script: `${source}\n;return true;`, args: []});
  }

  async keyActions(actions) {
    await this.send('POST', `/session/${this.id}/actions`, {
      actions: [{type: 'key', id: 'keyboard', actions}],
    });
    await this.send('DELETE', `/session/${this.id}/actions`);
  }

  async press(key) {
    const parts = key.split('+');
    const main = parts.pop();
    const value = (name) => WEBDRIVER_KEYS[name] ?? name;
    const actions = [];
    for (const modifier of parts) actions.push({type: 'keyDown', value: value(modifier)});
    actions.push({type: 'keyDown', value: value(main)}, {type: 'keyUp', value: value(main)});
    for (const modifier of parts.reverse()) actions.push({type: 'keyUp', value: value(modifier)});
    await this.keyActions(actions);
  }

  async type(text) {
    const actions = [];
    for (const c of text) actions.push({type: 'keyDown', value: c}, {type: 'keyUp', value: c});
    await this.keyActions(actions);
  }

  async click(selector) {
    const found = await this.send('POST', `/session/${this.id}/element`,
        {using: 'css selector', value: selector});
    const element = Object.values(found)[0];
    await this.send('POST', `/session/${this.id}/element/${element}/click`, {});
  }

  async screenshot(path, selector) {
    let where = `/session/${this.id}/screenshot`;
    if (selector) {
      const found = await this.send('POST', `/session/${this.id}/element`, {using: 'css selector', value: selector});
      where = `/session/${this.id}/element/${Object.values(found)[0]}/screenshot`;
    }
    writeFileSync(path, Buffer.from(await this.send('GET', where), 'base64'));
  }

  async emulate() {
    throw new Error('media features are emulated in Chromium only');
  }

  async stop() {
    await this.send('DELETE', `/session/${this.id}`).catch(() => {});
    this.driver.kill();
  }
}

// A session of `engine` ("chromium", "firefox" or "webkit"); WebKit needs
// a display (DISPLAY), the others run headless.
export async function startSession(engine, size) {
  if (engine === 'webkit') return WebDriverSession.start(engine, size);
  return PuppeteerSession.start(engine, size);
}
