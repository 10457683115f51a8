#!/usr/bin/python3
"""Runs every benchmark against its peer and prints the figures as a
Markdown table (also written to BUILD/bench/figures.md).  Run it where Wine
has its persistent server (scripts/bench.sh does).

    compare.py BUILD_DIR RUNS

- whole process, 200 x 200 shaded surface with mesh to an 800 x 600 PNG:
  ours (one export per process) against gnuplot (pm3d, pngcairo) and
  matplotlib (plot_surface, Agg), RUNS paired runs, medians
- in process: a repaint at 200 x 200 against gnuplot's replot loop, and a
  rotation frame (new XROTATION and ZROTATION, one paint) at 100 x 100
- paint cost per cell at 50 to 800
- contours: 20 levels on 1000 x 1000 against contourpy (serial), the free
  of the previous result timed apart, the line topology of every level
  compared, and the heap the result holds per raw byte of the grid
"""
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PY = "/usr/bin/python3"


def winpath(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def lines_of(cmd):
    # gnuplot prints to its error stream
    out = subprocess.run(cmd, check=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True).stdout
    return [line.strip() for line in out.replace("\r", "").splitlines()]


def wall(cmd):
    t = time.perf_counter()
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - t


def values(lines, key, field=1):
    return [float(line.split()[field]) for line in lines if line.split() and line.split()[0] == key]


def main():
    build, runs = sys.argv[1], int(sys.argv[2])
    out_dir = os.path.join(build, "bench")
    os.makedirs(out_dir, exist_ok=True)
    render_exe = os.path.join(build, "examples", "render_bench.exe")
    contours_exe = os.path.join(build, "examples", "contours_bench.exe")
    for n in (100, 200):
        subprocess.run([PY, os.path.join(ROOT, "bench", "render_data.py"), os.path.join(out_dir, "n%d" % n), str(n)],
                       check=True)
    d200 = os.path.join(out_dir, "n200")
    d100 = os.path.join(out_dir, "n100")
    matrix = os.path.join(d200, "surface_matrix.txt")
    gp = os.path.join(ROOT, "bench", "render_gnuplot.gp")
    mpl = os.path.join(ROOT, "bench", "render_mpl.py")
    rows = []

    # ---- whole process, paired runs
    ours, gnu, mat = [], [], []
    ours_cmd = ["wine", render_exe, "export", winpath(os.path.join(d200, "surface.dat")),
                winpath(os.path.join(out_dir, "ours.png"))]
    gnu_cmd = ["gnuplot", "-e", "data='%s'; out='%s'; n=1" % (matrix, os.path.join(out_dir, "gnuplot.png")), gp]
    mat_cmd = [PY, mpl, matrix, os.path.join(out_dir, "matplotlib.png"), "1"]
    wall(ours_cmd)      # the first Wine start loads the libraries
    for _ in range(runs):
        ours.append(wall(ours_cmd))
        gnu.append(wall(gnu_cmd))
        mat.append(wall(mat_cmd))
    o, g, m = statistics.median(ours), statistics.median(gnu), statistics.median(mat)
    rows.append(("200 x 200 to PNG, whole process", "%.2f s" % o, "gnuplot %.2f s" % g, "%.2f" % (o / g),
                 "below 1.0"))
    rows.append(("same, against matplotlib", "%.2f s" % o, "matplotlib %.2f s" % m, "%.2f" % (o / m),
                 "0.33 or less"))

    # ---- in process
    frames = lines_of(["wine", render_exe, "frames", winpath(os.path.join(d200, "surface.dat")), str(runs)])
    repaint = statistics.median(values(frames, "repaint"))
    png = statistics.median(values(frames, "png"))
    objects = values(frames, "objects_per_frame")
    replot = lines_of(["gnuplot", "-e", "data='%s'; out='%s'; n=%d" % (matrix, os.path.join(out_dir, "replot.png"),
                                                                         runs + 1), gp])
    replot_ms = 1000.0 * statistics.median(values(replot, "run")[1:])
    rows.append(("repaint 200 x 200 in process", "%.0f ms (%.1f per s)" % (repaint, 1000.0 / repaint),
                 "gnuplot replot %.0f ms" % replot_ms, "%.2f" % (repaint / replot_ms), "0.40 or less"))
    rot = lines_of(["wine", render_exe, "frames", winpath(os.path.join(d100, "surface.dat")), str(runs)])
    rotation = statistics.median(values(rot, "rotation"))
    rows.append(("rotation frame 100 x 100 (one paint)", "%.0f ms (%.1f per s)" % (rotation, 1000.0 / rotation),
                 "", "", "under 100 ms"))
    rows.append(("PNG encoding of the 800 x 600 picture", "%.1f ms" % png, "", "", ""))
    rows.append(("pens and brushes made per frame", "%d" % (objects[0] if objects else -1), "", "", "a handful"))

    # ---- per cell
    cells = lines_of(["wine", render_exe, "cells", "3", "50", "100", "200", "400", "800"])
    per = {int(line.split()[1]): float(line.split()[3]) for line in cells if line.startswith("cells ")}
    rows.append(("paint per cell at 50 / 100 / 200 / 400 / 800",
                 " / ".join("%.1f us" % per[n] for n in sorted(per)), "", "%.2f (800 / 100)" % (per[800] / per[100]),
                 "within 1.5"))

    # ---- contours
    peer = os.path.join(ROOT, "bench", "contours_peer.py")
    topology = []
    for size, levels in ((200, 10), (1000, 20)):
        check = os.path.join(out_dir, "contours_check_%d.txt" % size)
        with open(check, "w") as f:
            f.write("\n".join(lines_of(["wine", contours_exe, "check", str(size), str(levels)])) + "\n")
        same = subprocess.run([PY, peer, "check", check, str(size), str(levels)], capture_output=True).returncode == 0
        topology.append("%d x %d: %s" % (size, size, "same" if same else "DIFFERENT"))
    timing = lines_of(["wine", contours_exe, "time", str(runs)])
    trace = values(timing, "median_ms")[0]
    frees = values(timing, "free_ms")[0]
    held_line = [line.split() for line in timing if line.startswith("held_bytes")][0]
    held, raw = float(held_line[1]), float(held_line[3])
    peer_out = subprocess.run([PY, peer, "time", str(runs), "%.3f" % trace], check=True, capture_output=True,
                              text=True).stdout
    peer_ms = float(peer_out.split("contourpy median ")[1].split()[0])
    rows.append(("20 contour levels on 1000 x 1000", "%.0f ms (free of the last result %.1f ms)" % (trace, frees),
                 "contourpy %.0f ms" % peer_ms, "%.2f" % (trace / peer_ms), "1.1 or less"))
    rows.append(("line topology per level against contourpy", ", ".join(topology), "", "", "same"))
    rows.append(("heap the contours hold per raw byte of the grid", "%.2f" % (held / raw), "", "",
                 "1.0 or less"))

    table = ["| work | ours | peer | ours / peer | goal |", "|---|---|---|---|---|"]
    table += ["| %s |" % " | ".join(r) for r in rows]
    text = "\n".join(table) + "\n"
    print(text)
    with open(os.path.join(out_dir, "figures.md"), "w") as f:
        f.write(text)
    print("pictures: %s/{ours,gnuplot,matplotlib}.png" % out_dir)
    return 0


if __name__ == "__main__":
    sys.exit(main())
