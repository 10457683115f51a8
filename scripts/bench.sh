#!/usr/bin/env bash
# Benchmarks (not tests).  Builds the core library, then for each benchmark
# builds its program, runs it under Wine and compares with its peer.
#   BUILD_DIR=... bash scripts/bench.sh [runs]
set -euo pipefail
source "$(dirname "$0")/common.sh"

RUNS="${1:-5}"
install_packages $BASE_PACKAGES python3-contourpy python3-numpy
configure_and_build
make_prefix

# ---- contour tracing against contourpy ----
CXX=i686-w64-mingw32-g++-posix
EXE="$BUILD_DIR/contours_bench.exe"
# the code-generation flags of cmake/mingw-i686.cmake
$CXX -O2 -msse2 -mfpmath=sse -mstackrealign -std=gnu++17 -D__USE_MINGW_ANSI_STDIO=1 -DWIN32_LEAN_AND_MEAN=1 \
  -I"$ROOT/engine" -I"$ROOT/driver" -I"$ROOT/render" \
  "$ROOT/bench/contours_bench.cpp" -o "$EXE" \
  "$BUILD_DIR/liborv3d_core.a" -L"$BUILD_DIR/deps/prefix/lib" -lpng -ljpeg -lz \
  -static -lgdi32 -luser32 -lkernel32 -ladvapi32 -lversion -lcomdlg32 -lwinspool -lole32 -loleaut32 -luuid
cd "$BUILD_DIR"
run() { xvfb-run -a -s "-screen 0 1280x1024x24" "$ROOT/scripts/with-wine.sh" "$@"; }
run wine "$EXE" check | tr -d '\r' > contours_check.txt
cat contours_check.txt
/usr/bin/python3 "$ROOT/bench/contours_peer.py" check contours_check.txt
OURS_MS=$(run wine "$EXE" time "$RUNS" | tr -d '\r' | awk '/median_ms/ {print $2}')
/usr/bin/python3 "$ROOT/bench/contours_peer.py" time "$RUNS" "$OURS_MS"

# ---- rendering a shaded surface with mesh to PNG, against gnuplot and matplotlib ----
# A 200 x 200 grid drawn at 800 x 600 and saved as PNG, RUNS times in one
# process each; the median time per picture, its ratio to ours, and each
# program's peak resident memory.
install_packages gnuplot-nox python3-matplotlib time
cd "$BUILD_DIR"
RB="$BUILD_DIR/render_bench"
mkdir -p "$RB"
/usr/bin/python3 "$ROOT/bench/render_data.py" "$RB" 200
winpath() { echo "Z:${1//\//\\}"; }
xvfb-run -a -s "-screen 0 1280x1024x24" "$ROOT/scripts/with-wine.sh" \
  /usr/bin/time -f "%M" -o "$RB/ours.mem" \
  wine "$BUILD_DIR/examples/render_bench.exe" "$(winpath "$RB/surface.dat")" \
  "$(winpath "$RB/ours.png")" "$RUNS" | tr -d '\r' > "$RB/ours.txt"
/usr/bin/time -f "%M" -o "$RB/gnuplot.mem" \
  gnuplot -e "data='$RB/surface_matrix.txt'; out='$RB/gnuplot.png'; n=$RUNS" \
  "$ROOT/bench/render_gnuplot.gp" > "$RB/gnuplot.txt" 2>&1
/usr/bin/time -f "%M" -o "$RB/matplotlib.mem" \
  /usr/bin/python3 "$ROOT/bench/render_mpl.py" "$RB/surface_matrix.txt" "$RB/matplotlib.png" \
  "$RUNS" > "$RB/matplotlib.txt"
/usr/bin/python3 - "$RB" <<'PY'
import statistics, sys, os
rb = sys.argv[1]
def median(name):
    runs = [float(l.split()[1]) for l in open(os.path.join(rb, name + ".txt")) if l.startswith("run ")]
    return statistics.median(runs) if runs else float("nan")
def peak(name):
    try:
        return int(open(os.path.join(rb, name + ".mem")).read().split()[-1]) / 1024.0
    except Exception:
        return float("nan")
ours = median("ours")
print("render 200x200 shaded surface with mesh, 800x600 PNG (median of runs, peak RSS)")
for name, label in (("ours", "ours (under Wine)"), ("gnuplot", "gnuplot pm3d pngcairo"),
                    ("matplotlib", "matplotlib plot_surface Agg")):
    m = median(name)
    print("  %-30s %9.1f ms  x%6.2f of ours  peak %7.1f MiB" % (label, m * 1000, m / ours, peak(name)))
for line in open(os.path.join(rb, "ours.txt")):
    if line.startswith("peak_bytes"):
        print("  ours: peak working set inside Wine %.1f MiB" % (int(line.split()[1]) / 1048576.0))
print("  pictures: %s/{ours,gnuplot,matplotlib}.png" % rb)
PY
