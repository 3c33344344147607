#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Assembles the web edition from its sources and the two engines.

Usage: assemble.py SOURCE_DIR TENSELLE_ENGINE CASORA_ENGINE OUT_DIR

Writes OUT_DIR/tenselle.html and OUT_DIR/casora.html, each one file with
its engine, scripts, styles and icon inside, and OUT_DIR/site/: both pages
again, each with its web app manifest and icons, a start page and a service
worker that keeps them all for use offline. The output depends on nothing
but the inputs' bytes.
"""
import base64
import hashlib
import json
import pathlib
import sys

PROGRAMS = {
    "tenselle": {"title": "Tenselle", "start": "latin.startTenselle",
                 "description": "Conjugates a Latin verb", "app_id": "org.latinaids.Tenselle"},
    "casora": {"title": "Casora", "start": "latin.startCasora",
               "description": "Declines a Latin noun", "app_id": "org.latinaids.Casora"},
}
ICON_SIZES = (128, 256)


def script_text(text, name):
    if "</script" in text.lower():
        sys.exit(f"assemble.py: {name} holds '</script', which would end the page's script")
    return text


def page(source, program, engine, site):
    facts = PROGRAMS[program]
    common = source / "common/web"
    scripts = [engine.read_text(encoding="utf-8")]
    for path in (common / "boundary.js", common / "windows.js", source / program / "web" / f"{program}.js"):
        scripts.append(path.read_text(encoding="utf-8"))
    design = json.loads((source / program / "web/design.json").read_text(encoding="utf-8"))
    scripts.append(f"{facts['start']}({json.dumps(design, ensure_ascii=False, separators=(',', ':'))});")
    icon = source / f"packaging/icons/32x32/{facts['app_id']}.png"
    site_head = ""
    if site:
        site_head = "\n".join([
            f'<link rel="manifest" href="{program}.webmanifest">',
            f'<link rel="apple-touch-icon" href="{program}-256.png">',
            '<meta name="mobile-web-app-capable" content="yes">',
            '<meta name="apple-mobile-web-app-capable" content="yes">',
        ])
        scripts.append("if ('serviceWorker' in navigator && location.protocol !== 'file:')"
                       " navigator.serviceWorker.register('service-worker.js').catch(() => {});")
    text = (common / "page.html").read_text(encoding="utf-8")
    for key, value in (("@TITLE@", facts["title"]),
                       ("@ICON@", base64.b64encode(icon.read_bytes()).decode("ascii")),
                       ("@SITE_HEAD@", site_head),
                       ("@STYLE@", (common / "page.css").read_text(encoding="utf-8")),
                       ("@SCRIPTS@", "\n".join(script_text(s, program) for s in scripts))):
        text = text.replace(key, value)
    return text


def manifest(program):
    facts = PROGRAMS[program]
    return json.dumps({
        "name": facts["title"],
        "short_name": facts["title"],
        "description": facts["description"],
        "id": f"./{program}.html",
        "start_url": f"./{program}.html",
        "scope": "./",
        "display": "standalone",
        "background_color": "#c0c0c0",
        "theme_color": "#000080",
        "icons": [{"src": f"{program}-{size}.png", "sizes": f"{size}x{size}", "type": "image/png"}
                  for size in ICON_SIZES],
    }, indent=2) + "\n"


def start_page():
    links = "\n".join(f'<li><a href="{p}.html">{f["title"]}</a>: {f["description"].lower()}.</li>'
                      for p, f in PROGRAMS.items())
    return ("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
            "<meta name=\"color-scheme\" content=\"light dark\">\n"
            "<title>Tenselle and Casora</title>\n</head>\n<body>\n<main>\n"
            "<h1>Tenselle and Casora</h1>\n<p>Two Latin grammar study aids.</p>\n"
            f"<ul>\n{links}\n</ul>\n</main>\n<script>\n"
            "if ('serviceWorker' in navigator && location.protocol !== 'file:')"
            " navigator.serviceWorker.register('service-worker.js').catch(() => {});\n"
            "</script>\n</body>\n</html>\n")


def service_worker(files):
    # The cache is named by the files' contents, so that a changed site
    # replaces the old cache whole.
    digest = hashlib.sha256()
    for name in sorted(files):
        digest.update(name.encode() + b"\0" + files[name] + b"\0")
    names = json.dumps(["./"] + [f"./{n}" for n in sorted(files)])
    return f"""// SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps every file of the site, so that after the first visit both
// programs open with no network; a new site replaces the old files whole.
const CACHE = 'latin-study-aids-{digest.hexdigest()[:16]}';
const FILES = {names};
self.addEventListener('install', (event) => {{
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
}});
self.addEventListener('activate', (event) => {{
  event.waitUntil(caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
}});
self.addEventListener('fetch', (event) => {{
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then((cache) =>
      cache.match(event.request, {{ignoreSearch: true}}).then((hit) => hit ?? fetch(event.request))));
}});
"""


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__.strip().splitlines()[2])
    source, tenselle, casora, out = (pathlib.Path(a) for a in sys.argv[1:])
    engines = {"tenselle": tenselle, "casora": casora}
    site = out / "site"
    site.mkdir(parents=True, exist_ok=True)
    files = {}
    for program, engine in engines.items():
        (out / f"{program}.html").write_text(page(source, program, engine, False), encoding="utf-8")
        files[f"{program}.html"] = page(source, program, engine, True).encode()
        files[f"{program}.webmanifest"] = manifest(program).encode()
        for size in ICON_SIZES:
            icon = source / f"packaging/icons/{size}x{size}/{PROGRAMS[program]['app_id']}.png"
            files[f"{program}-{size}.png"] = icon.read_bytes()
    files["index.html"] = start_page().encode()
    for name, data in files.items():
        (site / name).write_bytes(data)
    (site / "service-worker.js").write_text(service_worker(files), encoding="utf-8")


if __name__ == "__main__":
    main()
