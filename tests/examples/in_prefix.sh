#!/usr/bin/env bash
# in_prefix.sh PREFIX FOLDER CMD...: runs CMD in FOLDER with Wine using PREFIX.
set -uo pipefail
export WINEPREFIX=$1 WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
mkdir -p "$2" && cd "$2" || exit 1
shift 2
"$@"
