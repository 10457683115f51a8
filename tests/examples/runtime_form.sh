#!/usr/bin/env bash
# runtime_form.sh PREFIX BUILD_FOLDER SNIPPETS OUTPUT: the README's run-time
# registration in a prefix of its own: the DLL copied into the system folder
# and registered by file name only, the README's first script run from
# another folder (it finds the DLL on the search path), then the run-time
# unregistration, after which the script can no longer create the control.
set -uo pipefail
prefix=$1 build=$2 snippets=$3 out=$4
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$out" && rm -f "$out"/first_js.*
(cd "$build" && bash -e "$snippets/register-runtime.sh") || fail "the run-time registration"

clsid=$(wine reg query 'HKCR\JqPlexa8.Control.1\CLSID' /ve 2>/dev/null | tr -d '\r' | grep -o '{[0-9A-Fa-f-]*}')
server=$(wine reg query "HKCR\\CLSID\\$clsid\\InprocServer32" /ve 2>/dev/null | tr -d '\r' | awk '/REG_SZ/ {print $NF}')
echo "InprocServer32 of $clsid: $server"
[ "$server" = "jqplexa8.ocx" ] || fail "the run-time form records the file name only (found '$server')"

said=$(cd "$out" && wine cscript //nologo "$(winepath -w "$snippets/first.js")" 2>/dev/null | tr -d '\r')
echo "$said"
case "$said" in *"first.js: done"*) ;; *) fail "first.js runs against the control registered at run time" ;; esac
python3 "$(dirname "$0")/png_check.py" "$out/first_js.png" 200 200 "drawn>=1500" | grep -q "png check: passed" \
  || fail "first.js writes its 200 x 200 picture"

line=$(grep -m1 'regsvr32 /u jqplexa8.ocx' "$snippets/unregister.sh")
[ -n "$line" ] || fail "the README unregisters the run-time form"
(cd "$build" && bash -ec "$line") || fail "the run-time unregistration"
said=$(cd "$out" && wine cscript //nologo "$(winepath -w "$snippets/first.js")" 2>/dev/null | tr -d '\r')
echo "after unregistering: $said"
case "$said" in *"first.js: error"*) ;; *) fail "the control is gone once unregistered" ;; esac

[ $failures -eq 0 ] && echo "runtime form: passed"
exit $failures
