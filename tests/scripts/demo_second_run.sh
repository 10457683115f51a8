#!/usr/bin/env bash
# demo_second_run.sh SOURCE_FOLDER BUILD_FOLDER WORK_FOLDER: runs
# scripts/demo.sh over a build that is already complete (the tests run after
# the build), as a user's second run: ninja must find nothing to do (the image
# libraries' headers and archives are not copied again), and every sample
# must still write its pictures.  The demo gets a new private prefix of its
# own under WORK_FOLDER, so the tests' prefixes are left alone.
set -uo pipefail
root=$1 build=$2 work=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$work"
mkdir -p "$work"
started=$(date +%s)
said=$(BUILD_DIR=$build WINEPREFIX=$work/prefix bash "$root/scripts/demo.sh" "$work/demo" 2>&1)
status=$?
echo "$said"
echo "the demo took $(( $(date +%s) - started )) s"
WINEPREFIX=$work/prefix wineserver -k >/dev/null 2>&1

[ $status -eq 0 ] || fail "demo.sh exits $status"
grep -q "ninja: no work to do" <<<"$said" || fail "the second run builds something"
# Every run checks the source globs (that step alone is no work).
steps=$(grep '^\[[0-9]*/[0-9]*\]' <<<"$said" | grep -v "Re-checking globbed directories")
[ -z "$steps" ] || fail "ninja ran build steps: $steps"
for closing in "chart demo: done" "bars: done" "scatter: done" "contour map: done" "form host: done"; do
  grep -q "$closing" <<<"$said" || fail "no line \"$closing\""
done
# 5 script pictures, 2 JPEGs, the form host's, 7 engine charts as PNG and JPEG.
count=$(ls "$work/demo"/*.png "$work/demo"/*.jpg 2>/dev/null | wc -l)
[ "$count" -eq 22 ] || fail "the demo wrote $count pictures, not 22"
python3 "$root/tests/examples/png_check.py" "$work/demo/form_host.png" 640 480 "drawn>=20000" "coloured>=15000" \
  | grep -q "png check: passed" || fail "the form host's picture is 640 x 480 with its chart"

[ $failures -eq 0 ] && echo "demo second run: passed"
exit $failures
