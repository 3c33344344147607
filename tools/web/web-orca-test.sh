#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a web page of the programs with the Orca screen reader, in Chromium
# or Firefox on a private display, as tools/speech/orca-test.sh reads the
# desktop programs (tools/speech/orca-lib.sh runs the session): with real
# key presses at a human pace, the text box is read with its prompt, each
# question window with its question, and the result window with every form
# and its person or case. Prints what Orca said.
# Usage: tools/web/web-orca-test.sh chromium|firefox WEB_DIR tenselle|casora
set -euo pipefail
here=$(cd "$(dirname "$0")/../speech" && pwd)
source "$here/../packages.sh"
source "$here/../desktops/session-lib.sh"
browser=${1:-} web=${2:-} which=${3:-}
needs dbus-run-session Xvfb xdotool orca pgrep py:pyatspi chromium firefox-esr
[[ $browser == chromium || $browser == firefox ]] && [[ -f ${web:-}/${which:-}.html ]] || {
  echo "usage: tools/web/web-orca-test.sh chromium|firefox WEB_DIR tenselle|casora" >&2
  exit 2
}
page="file://$(cd "$web" && pwd)/$which.html"
in_private_session --accessibility --home "$0" "$@"
source "$here/orca-lib.sh"

if [[ $browser == chromium ]]; then
  sandbox=()
  ((EUID != 0)) || sandbox=(--no-sandbox)
  chromium "${sandbox[@]}" --force-renderer-accessibility --no-first-run --no-default-browser-check \
    --disable-background-networking --disable-component-update --disable-sync --disable-gpu \
    --user-data-dir="$HOME/chromium" --window-size=700,700 "$page" >"$XDG_RUNTIME_DIR/browser.out" 2>&1 &
else
  mkdir -p "$HOME/firefox"
  printf '%s\n' 'user_pref("browser.shell.checkDefaultBrowser", false);' \
    'user_pref("datareporting.policy.dataSubmissionEnabled", false);' \
    'user_pref("browser.aboutwelcome.enabled", false);' >"$HOME/firefox/user.js"
  firefox-esr --no-remote --profile "$HOME/firefox" --width 700 --height 700 "$page" \
    >"$XDG_RUNTIME_DIR/browser.out" 2>&1 &
fi
pids+=($!)

case $which in
  tenselle)
    wait_speech "Enter the first part of the verb:" 90
    echo "ok: the text box is read with its prompt"
    type_text amo
    at=$(mark)
    press Return
    expect_after "$at" "Conjugation.*1st person singular: amo.*2nd person singular: amas.*3rd person singular: amat.*1st person plural: amamus.*2nd person plural: amatis.*3rd person plural: amant" \
      "the Conjugation window is read with every form and its person"
    at=$(mark)
    press Return
    expect_after "$at" "Enter the first part of the verb:" "back in the text box, it is read with its prompt"
    ;;
  casora)
    wait_speech "Enter nominative singular:" 90
    echo "ok: the text box is read with its prompt"
    type_text rex
    at=$(mark)
    press Return
    expect_after "$at" "Declension.*To which declension does this noun belong\?" \
      "the Declension question is read with its window"
    at=$(mark)
    press Return
    expect_after "$at" "Gender.*What gender is this word\?" "the Gender question is read with its window"
    at=$(mark)
    press Return
    expect_after "$at" "Genitive Singular.*Please enter the genitive singular:" \
      "the Genitive Singular question is read with its window"
    type_text regis
    at=$(mark)
    press Return
    expect_after "$at" "Here is rex declined:.*nominative singular: rex.*genitive singular: regis.*dative singular: regi.*accusative singular: regem.*ablative singular: rege.*nominative plural: reges.*genitive plural: regum.*dative plural: regibus.*accusative plural: reges.*ablative plural: regibus" \
      "the result window is read with every form and its case"
    ;;
esac
echo "Orca said:"
speech | sed 's/^/  /'
