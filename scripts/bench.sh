#!/usr/bin/env bash
# Benchmarks (not tests).  Builds the core library, the control and the
# benchmark programs, registers the control in the private prefix, then runs
# each benchmark under Wine against its peer (gnuplot, matplotlib, contourpy,
# raw file I/O), the two alternating, and prints the figures as one table,
# also written to build/bench/figures.md.
#   BUILD_DIR=... bash scripts/bench.sh [runs]
set -euo pipefail
source "$(dirname "$0")/common.sh"

RUNS="${1:-5}"
install_packages $BASE_PACKAGES python3-contourpy python3-numpy gnuplot-nox python3-matplotlib
configure_and_build
make_prefix

# The control, registered in the private prefix for the script client and
# the automation client (the earlier registration taken back first, so that
# the shared reference count stays at one).
winpath() { echo "Z:${1//\//\\}"; }
OCX=$(winpath "$BUILD_DIR/jqplexa8.ocx")
"$ROOT/scripts/with-wine.sh" bash -c "wine regsvr32 /u /s /n /i:design '$OCX'; wine regsvr32 /s /n /i:design '$OCX'"

cd "$BUILD_DIR"
xvfb-run -a -s "-screen 0 1280x1024x24" "$ROOT/scripts/with-wine.sh" bash -c 'wine regsvr32 /s /n /i:design jqplexa8.ocx && echo "chart of 1000 x 1000 holds: $(wine examples/data_memory.exe 1000)"'
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$ROOT/scripts/with-wine.sh" \
  /usr/bin/python3 "$ROOT/bench/compare.py" "$BUILD_DIR" "$RUNS"
