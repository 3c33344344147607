// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a page shows, as the flows compare it, read in the page itself:
// - windows: the windows that are up, main window first ("Form1", "Form2");
// - disabled: those of them that take no input;
// - focus: the focused control as "Form1.Text1" (a message box's button as
//   "message.OK"), or null;
// - message: the open message box's title, text and icon, or null;
// - ended: the line the page shows once the program has ended, or null;
// - menu: the open menu's name ("f"), or null;
// - captions: each window's caption;
// - controls: each control of the windows that are up ("Form1.Text1"):
//   a text box's text, a label's or result form's whole text, an option's
//   state ("checked", "", "disabled" or "checked, disabled").
export function probe() {
  const shown = Array.from(document.querySelectorAll('.window:not(.message)'))
      .filter((w) => (w.tagName === 'DIALOG' ? w.open : !w.hidden));
  const box = document.querySelector('dialog.message[open]');
  const active = document.activeElement;
  let focus = null;
  if (box && box.contains(active)) {
    focus = `message.${active.textContent}`;
  } else if (active && active.closest('.window')) {
    const control = active.closest('[data-control]');
    focus = `${active.closest('.window').id}.${control ? control.dataset.control : active.className}`;
  }
  const controls = {};
  for (const w of shown) {
    for (const element of w.querySelectorAll('.client [data-control]')) {
      const key = `${w.id}.${element.dataset.control}`;
      if (element.classList.contains('option')) {
        const input = element.querySelector('input');
        controls[key] = [input.checked ? 'checked' : '', input.disabled ? 'disabled' : '']
            .filter(Boolean).join(', ');
      } else if (element.tagName === 'INPUT') {
        controls[key] = element.value;
      } else if (element.classList.contains('form')) {
        controls[key] = element.whole ?? element.textContent;
      } else if (element.tagName !== 'FIELDSET') {
        controls[key] = element.textContent;
      }
    }
  }
  const ended = document.querySelector('.ended');
  return {
    windows: shown.map((w) => w.id),
    disabled: shown.filter((w) => w.inert).map((w) => w.id),
    focus,
    message: box
      ? {
          title: box.querySelector('.caption').textContent,
          text: box.querySelector('.message-body p').textContent,
          icon: box.querySelector('.icon').classList[1],
        }
      : null,
    ended: ended ? ended.firstChild.textContent.trim() : null,
    menu: document.querySelector('.menu-title[aria-expanded="true"]')?.dataset.control ?? null,
    captions: Object.fromEntries(shown.map((w) => [w.id, w.querySelector('.caption').textContent])),
    controls,
  };
}
