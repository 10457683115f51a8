#!/usr/bin/env bash
# Installs what is missing, builds, registers the chart control in the
# private Wine prefix and runs the samples of examples/ under Xvfb and Wine:
# the sample script clients (JScript and VBScript, through Wine's script host
# cscript) create the control and save their charts as PNG (and JPEG), the
# form host shows the control in a window of its own, and the engine-level
# program renders the sample charts from examples/data.  Every picture goes
# into the output folder.  Safe to run again; a second run with nothing
# changed builds nothing.
#   scripts/demo.sh [OUTPUT_FOLDER]     (default: $BUILD_DIR/demo)
set -Eeuo pipefail
# A step that fails says which it was (set -e alone ends the run silently).
trap 'echo "demo.sh: line $LINENO failed: $BASH_COMMAND" >&2' ERR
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

# The samples: each script creates the control by its ProgID and saves its
# chart (a script's control draws at 200 x 200); the form host shows the
# control in a window of 640 x 480 and saves it at that size; then the
# engine-level sample.  Each prints a closing line ending in ": done".
xvfb-run -a -s "-screen 0 1280x1024x24" "$ROOT/scripts/with-wine.sh" bash -c '
  set -e
  said() {
    echo "$2"
    case "$2" in *": done"*) ;; *) echo "$1 failed" >&2; exit 1 ;; esac
  }
  for script in chart_demo.js chart_demo.vbs bars.vbs scatter.js contour_map.js; do
    said "$script" "$(wine cscript //nologo "$1\\$script" "$2")"
  done
  said form_host "$(wine "$4" "$2\\form_host.png" 640 480)"
  wine "$3" "$1\\data" "$2"
' demo "$(winpath "$ROOT/examples")" "$(winpath "$OUT")" "$BUILD_DIR/examples/render_charts.exe" \
  "$BUILD_DIR/examples/form_host.exe"

count=$(ls "$OUT"/*.png "$OUT"/*.jpg 2>/dev/null | wc -l)
echo
echo "Wrote $count charts into $OUT"
