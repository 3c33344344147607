// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The look checks, run in the page (look-test.mjs runs them), over the
// computed styles of what is up: every text at 4.5:1 or more on what is
// behind it; every edge (window, text box, button, frame) and the focus cue
// at 3:1 or more; nothing wider or taller than its box, and no window
// outside the page's width. Returns a line for each fault.
export function lookFaults() {
  const faults = [];
  const rgba = (color) => {
    const m = color.match(/rgba?\(([\d.]+),?\s*([\d.]+),?\s*([\d.]+)(?:[,/]\s*([\d.]+))?\)/);
    if (!m) return null;
    return [Number(m[1]), Number(m[2]), Number(m[3]), m[4] === undefined ? 1 : Number(m[4])];
  };
  const luminance = ([r, g, b]) => {
    const channel = (c) => {
      const s = c / 255;
      return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
  };
  const contrast = (a, b) => {
    const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
    return (x + 0.05) / (y + 0.05);
  };
  const behind = (element) => {
    for (let e = element; e; e = e.parentElement) {
      const color = rgba(getComputedStyle(e).backgroundColor);
      if (color && color[3] > 0) return color;
    }
    return rgba(getComputedStyle(document.documentElement).backgroundColor) ?? [255, 255, 255, 1];
  };
  const name = (e) => `${e.closest('.window')?.id ?? 'page'} ${e.dataset?.control ?? e.className ?? e.tagName}`;
  const shown = Array.from(document.querySelectorAll('.window'))
      .filter((w) => (w.tagName === 'DIALOG' ? w.open : !w.hidden));

  for (const w of shown) {
    const walker = document.createTreeWalker(w, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const element = node.parentElement;
      if (!node.textContent.trim() || element.closest('[hidden]')) continue;
      const ratio = contrast(rgba(getComputedStyle(element).color), behind(element));
      if (ratio < 4.5) faults.push(`text "${node.textContent.trim().slice(0, 20)}" in ${name(element)}: ${ratio.toFixed(2)}:1`);
    }
    // An edge shows where its border, or its own face, stands out from
    // what is behind it.
    const edges = [[w, getComputedStyle(w), behind(w.parentElement ?? w)]];
    for (const e of w.querySelectorAll('.text, .button, .close')) {
      edges.push([e, getComputedStyle(e), behind(e.parentElement)]);
    }
    for (const frame of w.querySelectorAll('.frame')) {
      edges.push([frame, getComputedStyle(frame, '::before'), behind(frame)]);
    }
    for (const [element, style, against] of edges) {
      const face = rgba(style.backgroundColor);
      const ratio = Math.max(contrast(rgba(style.borderTopColor), against),
          face && face[3] > 0 ? contrast(face, against) : 0);
      if (ratio < 3) faults.push(`edge of ${name(element)}: ${ratio.toFixed(2)}:1`);
    }
    for (const e of w.querySelectorAll('.client label.label, .client p, .client .button, legend, .option span, .caption')) {
      if (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
        faults.push(`${name(e)} is cut: ${e.scrollWidth}×${e.scrollHeight} in ${e.clientWidth}×${e.clientHeight}`);
    }
    const box = w.getBoundingClientRect();
    if (box.left < 0 || box.right > document.documentElement.clientWidth + 0.5)
      faults.push(`${w.id} reaches outside the page: ${box.left}–${box.right} of ${document.documentElement.clientWidth}`);
  }
  if (document.documentElement.scrollWidth > document.documentElement.clientWidth)
    faults.push(`the page scrolls sideways: ${document.documentElement.scrollWidth} in ${document.documentElement.clientWidth}`);

  // The focus cue of the focused control, where there is one.
  const focused = document.activeElement;
  if (focused && focused.closest('.window') && focused.matches(':focus-visible')) {
    const cue = focused.type === 'radio' ? focused.nextElementSibling : focused;
    const style = getComputedStyle(cue);
    const width = parseFloat(style.outlineWidth);
    if (style.outlineStyle === 'none' || width < 2) {
      faults.push(`${name(focused)} shows no focus cue of 2 px`);
    } else {
      const ratio = contrast(rgba(style.outlineColor), behind(cue));
      if (ratio < 3) faults.push(`focus cue of ${name(focused)}: ${ratio.toFixed(2)}:1`);
    }
  }
  return faults;
}
