#!/usr/bin/env bash
# fresh_prefix.sh PREFIX: a new, empty 32-bit Wine prefix in PREFIX (any old
# one is thrown away), with its wineserver kept running and Wine's background
# services started with no pipes of ours, so that the programs the tests run
# in it end as soon as they are done.  stop_prefix.sh ends it.
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
[ -d "$prefix" ] && { wineserver -k >/dev/null 2>&1 || true; }
rm -rf "$prefix"
mkdir -p "$prefix"
wineboot -i </dev/null >/dev/null 2>&1 || true
wineserver -w
[ -f "$prefix/system.reg" ] || { echo "FAIL: no prefix made in $prefix"; exit 1; }
wineserver -p </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1
echo "prefix ready: $prefix"
