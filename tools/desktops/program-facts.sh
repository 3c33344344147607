# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The facts of tools/desktops/programs.ini for the shell scripts. Source it.

# program_fact PROGRAM FACT: the value of FACT in PROGRAM's section
# (tenselle or casora); fails, naming it, where there is none.
program_fact() {
  local value
  value=$(awk -v section="[$1]" -v fact="$2" '
    /^\[/ {inside = $0 == section; next}
    inside && index($0, fact " = ") == 1 {print substr($0, length(fact) + 4); found = 1; exit}
    END {exit !found}' "$(dirname "${BASH_SOURCE[0]}")/programs.ini") || {
    echo "tools/desktops/programs.ini: no $2 for $1" >&2
    return 1
  }
  echo "$value"
}

# load_program PROGRAM: sets NAME, ENTRY, WORD, RESULT (the result window's
# title for WORD), ABOUT and TO_WARNING from PROGRAM's facts; fails for a
# program that has none.
load_program() {
  NAME=$(program_fact "$1" name) && ENTRY=$(program_fact "$1" entry) &&
    WORD=$(program_fact "$1" word) && ABOUT=$(program_fact "$1" about) &&
    TO_WARNING=$(program_fact "$1" to_warning) && RESULT=$(result_title "$1" "$WORD")
}

# result_title PROGRAM WORD: the title of PROGRAM's result window for WORD.
result_title() {
  local title
  title=$(program_fact "$1" result) || return 1
  echo "${title//\{word\}/$2}"
}

# take_road STEPS OWNER TYPE KEY AWAIT: takes the steps of a to_warning
# fact, calling TYPE WORD (the word typed and Enter), KEY KEY and AWAIT TITLE
# (which prints the id of the window titled TITLE once it has the keyboard),
# and prints the id of the window the message box comes up over: the last
# one awaited, or OWNER. Fails on a step it does not know.
take_road() {
  local owner=$2 step steps
  IFS=';' read -ra steps <<<"$1"
  for step in "${steps[@]}"; do
    step=${step# }
    case $step in
      "type "*) "$3" "${step#type }" ;;
      "key "*) "$4" "${step#key }" ;;
      "await "*) owner=$("$5" "${step#await }") || return 1 ;;
      *) echo "tools/desktops/programs.ini: no such step \"$step\"" >&2; return 1 ;;
    esac
  done
  echo "$owner"
}

# program_or_usage WHICH: load_program WHICH, or the calling script's usage
# line and exit status 2 where WHICH names no program.
program_or_usage() {
  load_program "$1" 2>/dev/null && return
  echo "usage: tools/$(basename "$(dirname "$0")")/$(basename "$0") PROGRAM tenselle|casora" >&2
  exit 2
}
