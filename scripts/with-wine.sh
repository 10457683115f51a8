#!/usr/bin/env bash
# with-wine.sh CMD...: runs CMD with one persistent wineserver for the private
# prefix, stopping it afterwards. Wine's background services are started first
# with no pipes of ours, so that test programs end as soon as they are done.
set -uo pipefail
source "$(dirname "$0")/common.sh"
wineserver -p
prefix_settings
wine cmd /c exit </dev/null >/dev/null 2>&1
"$@"
status=$?
wineserver -k >/dev/null 2>&1
exit $status
