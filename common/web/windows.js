// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window seam of the web pages, as common/ui is the desktop's: windows
// built from a program's design (design.json: controls in twips, 15 to a
// CSS pixel), one instance per window, created on first use; Show, Hide,
// activation and title-bar closing with the desktop's meaning; message
// boxes; and ending the program.
//
// The main window is a section of the page; every other window is a modal
// dialog over it, so that the main window takes no input while one is up.
// Handlers are the methods of the program's window objects, named as on
// the desktop (Command1_Click, Form_Activate, Form_Unload …); Exit buttons
// and File, Exit end the program, after which the page says so in one line.
(function (latin) {
  'use strict';

  const TWIPS_PER_PIXEL = 15;
  const OPTION_TWIPS = 255;

  function px(twips) {
    return `${twips / TWIPS_PER_PIXEL}px`;
  }

  function place(element, [left, top, width, height]) {
    element.style.cssText = `left:${px(left)};top:${px(top)};width:${px(width)};height:${px(height)}`;
  }

  // A menu or menu item caption: its text without the ampersand, and the
  // letter after it as the access key.
  function accessOf(caption) {
    const at = caption.indexOf('&');
    return {
      text: caption.replace('&', ''),
      key: at >= 0 ? caption[at + 1].toLowerCase() : '',
      at,
    };
  }

  function withAccessKey(element, caption) {
    const {text, key, at} = accessOf(caption);
    if (at < 0) {
      element.textContent = text;
      return;
    }
    const underlined = document.createElement('u');
    underlined.textContent = text[at];
    element.append(text.slice(0, at), underlined, text.slice(at + 1));
    element.dataset.key = key;
  }

  // One inflected form shortened in its middle with "…" until it fits
  // `width` pixels in `font`, as the desktop's result labels show it.
  let measure = null;
  function elide(text, width, font) {
    measure ??= document.createElement('canvas').getContext('2d');
    measure.font = font;
    if (measure.measureText(text).width <= width) return text;
    const chars = Array.from(text);
    const shown = (keep) => `${chars.slice(0, Math.ceil(keep / 2)).join('')}…${
      chars.slice(chars.length - Math.floor(keep / 2)).join('')}`;
    // The most characters kept that fit: fewer never make it wider.
    let fits = 0;
    let wide = chars.length;
    while (wide - fits > 1) {
      const keep = (fits + wide) >> 1;
      if (measure.measureText(shown(keep)).width <= width) fits = keep;
      else wide = keep;
    }
    return fits ? shown(fits) : '…';
  }

  // The one line a page shows in place of its windows once the program has
  // ended or could not start, as its heading, with `then` (a button) after.
  function endedLine(text, role, then) {
    const line = document.createElement('div');
    line.className = 'ended';
    line.setAttribute('role', role);
    const heading = document.createElement('h1');
    heading.textContent = text;
    line.append(heading);
    if (then) line.append(then);
    return line;
  }

  // A window's notices: a polite live region of no size, whose text a
  // screen reader reads as it is set. A window that opens over an inert
  // main window is otherwise not read in every browser: Orca, for one, in
  // Chromium moves its focus there without a word once the control that
  // had the focus has left the accessibility tree, and in Firefox reads
  // only the focused button (ARIA's dialog role and aria-describedby would
  // replace this where screen readers read them on opening).
  function spokenNotice(frame) {
    const notice = document.createElement('div');
    notice.className = 'notice';
    notice.setAttribute('role', 'status');
    frame.append(notice);
    return notice;
  }

  // The text of the elements whose ids `ids` (space-separated) names, as a
  // screen reader reads them: each one's label, or else its text.
  function textOf(ids) {
    return (ids ?? '').split(' ').filter(Boolean).map((id) => {
      const element = document.getElementById(id);
      return element ? element.getAttribute('aria-label') ?? element.textContent : '';
    }).join(' ');
  }

  // Has a screen reader read `notice`'s window: its name and its texts, once
  // the window is in the accessibility tree.
  function announce(notice, frame) {
    notice.textContent = '';
    setTimeout(() => {
      if (!frame.isConnected || (frame.tagName === 'DIALOG' && !frame.open)) return;
      const name = textOf(frame.getAttribute('aria-labelledby'));
      notice.textContent = `${name}. ${textOf(frame.getAttribute('aria-describedby'))}`;
    }, 100);
  }

  // The width a window may take: the page's, less its margins.
  function pageRoom() {
    return document.documentElement.clientWidth - 16;
  }

  // Focuses `element`; a text box keeps the caret and selection it had when
  // it lost the focus.
  function focusKeepingCaret(element) {
    element.focus();
    if (element.caret && document.activeElement === element) element.setSelectionRange(...element.caret);
  }

  latin.Program = class Program {
    // `design` is the program's design.json; `forms` maps each window's
    // name to the class of its handlers, constructed with (program, form);
    // `engine` is the loaded engine module and its text boundary.
    constructor(design, forms, engine) {
      this.design = design;
      this.engine = engine;
      this.name = design.program;
      this.formClasses = forms;
      this.instances = new Map();
      this.ended = false;
      this.desktop = document.getElementById('desktop');
      document.title = this.name;
      // The page's width for the windows, read before they are built, and
      // again whenever it changes (a resized or turned screen, a scroll bar
      // come or gone), once the page is laid out.
      this.room = pageRoom();
      new ResizeObserver(() => {
        const room = pageRoom();
        if (room === this.room) return;
        this.room = room;
        this.fit();
      }).observe(document.documentElement);
    }

    // The program-wide instance of window `name`, created on first use.
    form(name) {
      let form = this.instances.get(name);
      if (!form) {
        const windowDesign = this.design.windows.find((w) => w.name === name);
        form = new latin.Form(this, windowDesign);
        form.handlers = new this.formClasses[name](this, form);
        this.instances.set(name, form);
        form.raise('Form_Load');
      }
      return form;
    }

    main() {
      return this.form(this.design.windows[0].name);
    }

    start() {
      this.main().show();
    }

    // Calls the engine's function `name` with the integer `codes`, handing
    // it `text` first where one is given: its return value and its output
    // texts. An engine that traps ends the program with a line saying so,
    // and the call returns null.
    engineCall(name, codes, text) {
      if (this.ended) return null;
      try {
        if (text !== undefined) this.engine.boundary.write(text);
        const value = this.engine.module[`_${name}`](...codes);
        return {value, texts: this.engine.boundary.read()};
      } catch (error) {
        this.end(`${this.name} stopped: its engine failed (${error?.message ?? error}).`);
        return null;
      }
    }

    // Ends the program at once: every window goes, no handler runs again,
    // and the page says that the program has ended (or `why` it stopped).
    end(why) {
      if (this.ended) return;
      this.ended = true;
      for (const form of this.instances.values()) form.remove();
      this.instances.clear();
      const again = document.createElement('button');
      again.type = 'button';
      again.textContent = `Start ${this.name} again`;
      again.addEventListener('click', () => location.reload());
      this.desktop.replaceChildren(endedLine(why ?? `${this.name} has ended.`, why ? 'alert' : 'status', again));
      again.focus();
    }

    // A modal message box over `owner` with `message` (one of the design's
    // messages), titled with the program's name; `then` runs once it is
    // dismissed.
    messageBox(owner, message, then) {
      const box = new latin.MessageBox(this, owner, message);
      box.open(then);
    }

    // Scales every window down as a whole where it is wider than the page.
    fit() {
      for (const form of this.instances.values()) form.fit();
    }
  };

  latin.Form = class Form {
    constructor(program, design) {
      this.program = program;
      this.design = design;
      this.name = design.name;
      this.controls = {};
      this.visible = false;
      this.enabled = true;
      this.build();
    }

    build() {
      const main = this.design.kind === 'main';
      const frame = document.createElement(main ? 'section' : 'dialog');
      frame.className = `window ${this.design.kind}`;
      frame.id = this.name;
      const title = document.createElement('div');
      title.className = 'titlebar';
      const caption = document.createElement('h1');
      caption.className = 'caption';
      caption.id = `${this.name}-caption`;
      caption.textContent = this.design.caption;
      this.captionElement = caption;
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'close';
      close.setAttribute('aria-label', 'Close');
      close.tabIndex = -1;
      close.textContent = '×';
      close.addEventListener('click', () => this.closeFromTitleBar());
      title.append(caption, close);
      frame.setAttribute('aria-labelledby', caption.id);
      frame.append(title);
      if (this.design.menus) frame.append(this.buildMenus(this.design.menus));
      const client = document.createElement('div');
      client.className = 'client';
      client.style.width = px(this.design.client[0]);
      client.style.height = px(this.design.client[1]);
      frame.append(client);
      this.client = client;
      this.frame = frame;
      const frames = {};
      for (const control of this.design.controls) {
        const element = this.buildControl(control, frames);
        this.controls[control.name] = element;
      }
      for (const control of this.design.controls) {
        if (control.kind === 'label' && control.for)
          this.controls[control.name].htmlFor = `${this.name}-${control.for}`;
      }
      if (!main) {
        // A screen reader reads a window's own texts (a question, the
        // forms, the About lines) with the window, as on the desktop.
        const texts = this.design.controls.filter((c) => ['label', 'form', 'about'].includes(c.kind));
        frame.setAttribute('aria-describedby', texts.map((c) => `${this.name}-${c.name}`).join(' '));
        this.notice = spokenNotice(frame);
      }
      frame.addEventListener('keydown', (event) => this.onKey(event));
      frame.addEventListener('focusin', (event) => {
        if (this.client.contains(event.target)) this.lastFocus = event.target;
      });
      if (!main) {
        // Escape does nothing, as on the desktop, though a dialog would close.
        frame.addEventListener('cancel', (event) => event.preventDefault());
      }
      frame.hidden = main;
      this.program.desktop.append(frame);
    }

    buildControl(control, frames) {
      const parent = control.frame ? frames[control.frame] : this.client;
      let element;
      switch (control.kind) {
        case 'label':
        case 'about': {
          element = document.createElement(control.kind === 'label' ? 'label' : 'p');
          element.className = control.kind;
          element.textContent = control.caption ?? '';
          if (control.what) element.setAttribute('aria-label', `${control.what}: ${control.caption}`);
          break;
        }
        case 'text': {
          element = document.createElement('input');
          element.type = 'text';
          element.className = 'text';
          element.maxLength = 32767;
          element.spellcheck = false;
          element.autocomplete = 'off';
          element.setAttribute('autocapitalize', 'off');
          element.setAttribute('autocorrect', 'off');
          if (control.spoken) element.setAttribute('aria-label', control.spoken);
          // The caret stays where it was while another window is up.
          element.addEventListener('blur', () => {
            element.caret = [element.selectionStart, element.selectionEnd, element.selectionDirection];
          });
          break;
        }
        case 'button': {
          element = document.createElement('button');
          element.type = 'button';
          element.className = control.default ? 'button default' : 'button';
          element.textContent = control.caption;
          const handler = `${control.name}_Click`;
          element.addEventListener('click', () => this.raise(handler));
          if (control.default) this.defaultButton = element;
          break;
        }
        case 'frame': {
          element = document.createElement('fieldset');
          element.className = 'frame';
          const legend = document.createElement('legend');
          legend.textContent = control.caption;
          element.append(legend);
          frames[control.name] = element;
          break;
        }
        case 'option': {
          element = document.createElement('label');
          element.className = 'option';
          const input = document.createElement('input');
          input.type = 'radio';
          input.name = `${this.name}-${control.frame}`;
          input.checked = Boolean(control.checked);
          input.addEventListener('change', () => this.raise(`${control.name}_Click`));
          if (control.spoken) input.setAttribute('aria-label', control.spoken);
          const text = document.createElement('span');
          text.textContent = control.caption;
          element.append(input, text);
          element.input = input;
          break;
        }
        case 'form': {
          element = document.createElement('p');
          element.className = 'form';
          element.what = control.what;
          break;
        }
      }
      element.id = `${this.name}-${control.name}`;
      element.dataset.control = control.name;
      let rect = control.rect;
      if (control.kind === 'option' && rect[3] < OPTION_TWIPS) {
        // An option designed shorter keeps its middle, at the height that
        // shows its whole circle.
        rect = [rect[0], rect[1] - (OPTION_TWIPS - rect[3]) / 2, rect[2], OPTION_TWIPS];
      }
      place(element, rect);
      parent.append(element);
      return element;
    }

    buildMenus(menus) {
      const bar = document.createElement('nav');
      bar.className = 'menubar';
      bar.setAttribute('role', 'menubar');
      bar.setAttribute('aria-label', 'Menu bar');
      this.menuButtons = [];
      for (const menu of menus) {
        const holder = document.createElement('div');
        holder.className = 'menu-holder';
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'menu-title';
        button.setAttribute('role', 'menuitem');
        button.setAttribute('aria-haspopup', 'menu');
        button.setAttribute('aria-expanded', 'false');
        button.id = `${this.name}-${menu.name}`;
        button.dataset.control = menu.name;
        withAccessKey(button, menu.caption);
        button.accessKey = button.dataset.key;
        button.tabIndex = -1;
        const popup = document.createElement('div');
        popup.className = 'menu';
        popup.setAttribute('role', 'menu');
        popup.setAttribute('aria-labelledby', button.id);
        popup.hidden = true;
        for (const item of menu.items) {
          const entry = document.createElement('button');
          entry.type = 'button';
          entry.className = 'menu-item';
          entry.setAttribute('role', 'menuitem');
          entry.id = `${this.name}-${item.name}`;
          entry.dataset.control = item.name;
          entry.tabIndex = -1;
          withAccessKey(entry, item.caption);
          entry.addEventListener('click', () => {
            this.closeMenus();
            this.raise(`${item.name}_Click`);
          });
          popup.append(entry);
        }
        // A menu title takes no focus from the mouse: Escape gives it back
        // where it was.
        button.addEventListener('mousedown', (event) => event.preventDefault());
        button.addEventListener('click', () => {
          if (popup.hidden) this.openMenu(button, popup);
          else this.closeMenus(true);
        });
        popup.addEventListener('keydown', (event) => this.onMenuKey(event, button, popup));
        holder.append(button, popup);
        bar.append(holder);
        this.menuButtons.push({button, popup});
      }
      document.addEventListener('pointerdown', (event) => {
        if (!bar.contains(event.target)) this.closeMenus();
      });
      return bar;
    }

    openMenu(button, popup) {
      this.closeMenus();
      this.menuReturn ??= document.activeElement;
      popup.hidden = false;
      button.setAttribute('aria-expanded', 'true');
      popup.querySelector('.menu-item').focus();
    }

    closeMenus(restoreFocus) {
      let wasOpen = false;
      for (const {button, popup} of this.menuButtons ?? []) {
        wasOpen ||= !popup.hidden;
        popup.hidden = true;
        button.setAttribute('aria-expanded', 'false');
      }
      if (wasOpen && restoreFocus && this.menuReturn) this.menuReturn.focus();
      if (!wasOpen || restoreFocus) this.menuReturn = null;
    }

    onMenuKey(event, button, popup) {
      const items = Array.from(popup.querySelectorAll('.menu-item'));
      const at = items.indexOf(document.activeElement);
      const menus = this.menuButtons;
      const index = menus.findIndex((m) => m.button === button);
      switch (event.key) {
        case 'ArrowDown':
          items[(at + 1) % items.length].focus();
          break;
        case 'ArrowUp':
          items[(at - 1 + items.length) % items.length].focus();
          break;
        case 'ArrowLeft':
        case 'ArrowRight': {
          const next = menus[(index + (event.key === 'ArrowRight' ? 1 : menus.length - 1)) % menus.length];
          this.openMenu(next.button, next.popup);
          break;
        }
        case 'Escape':
        case 'Tab':
          this.closeMenus(true);
          break;
        default: {
          const item = items.find((i) => i.dataset.key === event.key.toLowerCase());
          if (!item || event.ctrlKey || event.metaKey) return;
          item.click();
        }
      }
      event.preventDefault();
      event.stopPropagation();
    }

    onKey(event) {
      if (event.key === 'Enter' && !event.altKey && !event.ctrlKey && !event.metaKey) {
        // Enter presses a focused button, and the default button from
        // anywhere else in the window (in every browser alike).
        event.preventDefault();
        const button = event.target.tagName === 'BUTTON' ? event.target : this.defaultButton;
        if (button && this.enabled) button.click();
      } else if (event.key === 'Escape') {
        event.preventDefault();
      } else if (event.altKey && !event.ctrlKey && this.menuButtons) {
        // Alt and a menu's letter opens it, where the browser's own access
        // key did not.
        const menu = this.menuButtons.find((m) => m.button.dataset.key === event.key.toLowerCase());
        if (!menu) return;
        event.preventDefault();
        this.openMenu(menu.button, menu.popup);
      }
    }

    // Raises the handler `name` of this window, if it has one and the
    // program is still running.
    raise(name) {
      if (this.program.ended || this.removed) return;
      const handler = this.handlers?.[name];
      if (handler) handler.call(this.handlers);
    }

    // Makes the window visible and active, raising Form_Activate.
    show() {
      if (this.removed) return;
      const wasVisible = this.visible;
      this.visible = true;
      if (this.frame.tagName === 'DIALOG') {
        if (!this.frame.open) this.frame.showModal();
      } else {
        this.frame.hidden = false;
      }
      this.fit();
      if (!wasVisible || this.program.active !== this) this.activate();
    }

    // Activation moves here: Form_Activate, and the focus where it was last
    // in this window (at first, its first control) unless the handler put it.
    activate() {
      this.program.active = this;
      this.raise('Form_Activate');
      if (this.notice && !this.removed) announce(this.notice, this.frame);
      if (this.removed || this.client.contains(document.activeElement)) return;
      const last = this.lastFocus;
      const target = last && last.isConnected && this.frame.contains(last) && !last.disabled ? last
          : this.client.querySelector('input:not([disabled]):checked, input[type=text], button');
      if (target) focusKeepingCaret(target);
    }

    // Makes the window invisible, keeping the instance and its controls.
    // Activation goes back to the main window where it is enabled.
    hide() {
      if (!this.visible) return;
      this.visible = false;
      if (this.frame.tagName === 'DIALOG') this.frame.close();
      else this.frame.hidden = true;
      this.passActivation();
    }

    passActivation() {
      if (this.program.active !== this) return;
      this.program.active = null;
      const main = this.program.instances.get(this.program.design.windows[0].name);
      const next = Array.from(this.program.instances.values()).reverse()
          .find((f) => f !== this && f.visible && f.enabled && f.frame.tagName === 'DIALOG') ??
          (main && main.visible && main.enabled ? main : null);
      if (next) next.activate();
    }

    setEnabled(enabled) {
      this.enabled = enabled;
      this.frame.inert = !enabled;
      this.frame.classList.toggle('disabled', !enabled);
      if (enabled && this.program.active === null && this.visible) this.activate();
    }

    // Gives the window the focus, activating it.
    setFocus() {
      if (this.program.active !== this) this.activate();
    }

    setCaption(text) {
      this.captionElement.textContent = text;
    }

    closeFromTitleBar() {
      if (!this.enabled) return;
      this.raise('Form_Unload');
      if (this.design.kind === 'main' || this.program.ended) return;
      this.program.instances.delete(this.name);
      this.visible = false;
      this.remove();
      this.passActivation();
    }

    remove() {
      this.removed = true;
      if (this.frame.tagName === 'DIALOG' && this.frame.open) this.frame.close();
      this.frame.remove();
    }

    // Scales the window down as a whole where the page is narrower.
    fit() {
      const width = this.design.client[0] / TWIPS_PER_PIXEL + 8;
      const scale = Math.min(1, this.program.room / width);
      this.frame.style.setProperty('--fit', String(scale));
    }

    // The text of text box `name`.
    text(name) {
      return this.controls[name].value;
    }

    setText(name, text) {
      this.controls[name].value = text;
    }

    focus(name) {
      const element = this.controls[name];
      focusKeepingCaret(element.input ?? element);
    }

    checked(name) {
      return this.controls[name].input.checked;
    }

    check(name) {
      this.controls[name].input.checked = true;
    }

    enableOption(name, enabled) {
      this.controls[name].input.disabled = !enabled;
      this.controls[name].classList.toggle('disabled', !enabled);
    }

    setLabel(name, text) {
      this.controls[name].textContent = text;
    }

    // Shows `form` in result label `name`: shortened in the middle where it
    // is wider than the label, with the whole form in its tooltip and in
    // what a screen reader reads ("1st person singular: amo").
    showForm(name, form) {
      const element = this.controls[name];
      const width = parseFloat(element.style.width) - 4;
      const shown = elide(form, width, getComputedStyle(element).font);
      element.textContent = shown;
      element.whole = form;
      element.title = shown === form ? '' : form;
      element.setAttribute('aria-label', `${element.what}: ${form}`);
    }

    // Makes Ctrl+C in this window copy the forms of `singular` and `plural`
    // (control names) as a table: a row for each pair, a tab between them.
    // The copy event reaches the page's body where no text is selected
    // (Firefox, WebKit), so it is taken there while this window is active.
    makeCopyable(singular, plural) {
      document.addEventListener('copy', (event) => {
        if (this.removed || !this.visible || this.program.active !== this) return;
        if (String(document.getSelection() ?? '')) return;
        const rows = singular.map((s, i) => [this.controls[s].whole ?? '', this.controls[plural[i]].whole ?? '']);
        const escape = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
        event.clipboardData.setData('text/plain', rows.map((r) => `${r[0]}\t${r[1]}\n`).join(''));
        event.clipboardData.setData('text/html', `<table>${rows
            .map((r) => `<tr><td>${escape(r[0])}</td><td>${escape(r[1])}</td></tr>`).join('')}</table>`);
        event.preventDefault();
      });
    }
  };

  latin.MessageBox = class MessageBox {
    constructor(program, owner, message) {
      this.program = program;
      this.owner = owner;
      const box = document.createElement('dialog');
      box.className = 'window message';
      box.setAttribute('role', 'alertdialog');
      const title = document.createElement('div');
      title.className = 'titlebar';
      const caption = document.createElement('h1');
      caption.className = 'caption';
      caption.id = 'message-caption';
      caption.textContent = program.name;
      title.append(caption);
      const body = document.createElement('div');
      body.className = 'message-body';
      const icon = document.createElement('span');
      icon.className = `icon ${message.icon}`;
      icon.setAttribute('aria-hidden', 'true');
      icon.textContent = message.icon === 'question' ? '?' : '!';
      const text = document.createElement('p');
      text.id = 'message-text';
      text.textContent = message.text;
      body.append(icon, text);
      const ok = document.createElement('button');
      ok.type = 'button';
      ok.className = 'button default';
      ok.textContent = 'OK';
      box.setAttribute('aria-labelledby', caption.id);
      box.setAttribute('aria-describedby', text.id);
      box.append(title, body, ok);
      this.notice = spokenNotice(box);
      box.addEventListener('cancel', (event) => event.preventDefault());
      box.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') event.preventDefault();
        if (event.key === 'Enter') {
          event.preventDefault();
          event.stopPropagation();
          ok.click();
        }
      });
      this.box = box;
      this.ok = ok;
    }

    open(then) {
      const returnTo = document.activeElement;
      this.ok.addEventListener('click', () => {
        this.box.close();
        this.box.remove();
        if (returnTo && returnTo.isConnected) returnTo.focus();
        then?.();
      });
      (this.owner.frame.tagName === 'DIALOG' ? this.owner.frame : this.program.desktop).append(this.box);
      this.box.showModal();
      this.ok.focus();
      announce(this.notice, this.box);
    }
  };

  // Starts the program of `design` with its windows' handler classes
  // `forms`, once its engine (the module that `factory` loads) is ready; a
  // page that cannot load the engine says so in one line.
  latin.startProgram = async function startProgram(design, factory, forms) {
    let engine;
    try {
      const module = await factory();
      engine = {module, boundary: new latin.Boundary(module)};
    } catch (error) {
      document.getElementById('desktop').replaceChildren(endedLine(
          `${design.program} cannot start in this browser: ${error?.message ?? error}`, 'alert'));
      return null;
    }
    const program = new latin.Program(design, forms, engine);
    program.start();
    // The main window is up and takes keys (the start-up benchmark's mark).
    performance.mark('ready');
    return program;
  };
})((globalThis.latin ??= {}));
