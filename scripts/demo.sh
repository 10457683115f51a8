#!/usr/bin/env bash
# Installs what is missing, builds, and renders the sample charts (PNG and
# JPEG) from examples/data under Xvfb and Wine.  Safe to run again.
#   scripts/demo.sh [OUTPUT_FOLDER]     (default: $BUILD_DIR/demo)
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages $BASE_PACKAGES
configure_and_build
make_prefix

OUT=${1:-$BUILD_DIR/demo}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
rm -f "$OUT"/*.png "$OUT"/*.jpg

# Wine sees the Linux root as drive Z:.
winpath() { echo "Z:${1//\//\\}"; }

# The chart control, registered in the private prefix at design time (full
# path and type library), so that any program of the prefix can create it;
# the earlier registration of a previous run is taken back first, so that
# the shared reference count stays at one.
OCX=$(winpath "$BUILD_DIR/jqplexa8.ocx")
"$ROOT/scripts/with-wine.sh" bash -c "wine regsvr32 /u /s /n /i:design '$OCX'; wine regsvr32 /s /n /i:design '$OCX'"
echo "Registered $BUILD_DIR/jqplexa8.ocx (JqPlexa8.Control.1)"

xvfb-run -a -s "-screen 0 1280x1024x24" "$ROOT/scripts/with-wine.sh" \
  wine "$BUILD_DIR/examples/render_charts.exe" "$(winpath "$ROOT/examples/data")" "$(winpath "$OUT")"

count=$(ls "$OUT"/*.png "$OUT"/*.jpg 2>/dev/null | wc -l)
echo
echo "Wrote $count charts into $OUT"
