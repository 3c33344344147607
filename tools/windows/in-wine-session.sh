#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND (ctest, say) inside one Wine session started before it and
# ended after it (start_wine_session in tools/windows/wine-prefix.sh), on the
# display it is given, so that no program COMMAND starts is the first of a
# session. WINEPREFIX as tools/windows/wine-run.sh takes it. Status: COMMAND's.
# Usage: tools/windows/in-wine-session.sh COMMAND [ARG...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../packages.sh"
source "$here/wine-prefix.sh"
needs wine wineserver
(($#)) || { echo "usage: tools/windows/in-wine-session.sh COMMAND [ARG...]" >&2; exit 2; }
use_wine_prefix
start_wine_session
trap end_wine_session EXIT
status=0
"$@" || status=$?
exit $status
