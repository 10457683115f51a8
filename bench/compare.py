#!/usr/bin/python3
"""Runs every benchmark against its peer and prints the figures as a
Markdown table (also written to BUILD/bench/figures.md).  Run it where Wine
has its persistent server and the chart control is registered in the
prefix (scripts/bench.sh does both).

    compare.py BUILD_DIR ROUNDS

Every pair is measured in rounds, ours and the peer alternating (which goes
first changes from round to round), and a ratio is the median of the
rounds' own ratios.  Whole processes are timed from their start to their
end, with the peak resident memory the kernel counted for them.

- whole process, 200 x 200 shaded surface with mesh to an 800 x 600 PNG:
  the engine-level export client (a memory context of its own, no window)
  against gnuplot (pm3d, pngcairo) and matplotlib (plot_surface, Agg), once
  with Wine's desktop process running throughout and once with it not
  running when each of our processes starts; and the script client
  (cscript creating the control, filling the grid, exporting the PNG)
- in process: a repaint at 200 x 200 against gnuplot's replot loop, a
  rotation frame at 100 x 100, the PNG encoding, the paint cost per cell
- contours: 20 levels on 1000 x 1000 against contourpy (serial), the line
  topology of every level compared, the tracing's peak working memory and
  what its result holds against the grid's raw doubles
- the control: Save and Load of a 1000 x 1000 chart against writing and
  reading its raw doubles, a million values through Value against one
  CopyZArrayIn, and what a chart holds against its raw doubles
"""
import os
import statistics
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PY = "/usr/bin/python3"


def winpath(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def desktop_running():
    """Whether Wine's desktop process (explorer.exe /desktop) of this prefix
    is running."""
    prefix = os.path.abspath(os.environ.get("WINEPREFIX", os.path.expanduser("~/.wine")))
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                cmd = f.read().lower()
            if b"explorer.exe" not in cmd:
                continue
            with open("/proc/%s/environ" % pid, "rb") as f:
                env = f.read().split(b"\0")
        except OSError:
            continue
        for entry in env:
            if entry.startswith(b"WINEPREFIX=") and os.path.abspath(entry[11:].decode()) == prefix:
                return True
    return False


def wait_desktop_gone(limit=30.0):
    end = time.time() + limit
    while desktop_running() and time.time() < end:
        time.sleep(0.2)
    return not desktop_running()


def run(cmd, limit=900.0, watch=None):
    """(seconds, peak resident bytes, output lines) of one process; one that
    runs past the limit is ended and counts as failed.  watch, when given,
    is called every 20 ms while the process runs."""
    t = time.perf_counter()
    p = subprocess.Popen(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    chunks = []
    last = t
    reader = threading.Thread(target=lambda: chunks.append(p.stdout.read()), daemon=True)
    reader.start()
    while True:
        pid, status, usage = os.wait4(p.pid, os.WNOHANG)
        if pid:
            break
        if time.perf_counter() - t > limit:
            p.kill()
            pid, status, usage = os.wait4(p.pid, 0)
            status = -1
            break
        if watch and time.perf_counter() - last >= 0.02:
            watch()
            last = time.perf_counter()
        time.sleep(0.001)
    seconds = time.perf_counter() - t
    p.returncode = status
    reader.join(10)
    out = b"".join(chunks)
    if status != 0:
        raise RuntimeError("%s failed:\n%s" % (" ".join(cmd), out.decode(errors="replace")))
    lines = [line.strip() for line in out.decode(errors="replace").replace("\r", "").splitlines()]
    return seconds, usage.ru_maxrss * 1024, lines


def values(lines, key, field=1):
    return [float(line.split()[field]) for line in lines if line.split() and line.split()[0] == key]


def paired(rounds, ours, peer):
    """Runs ours() and peer() alternately, each giving a number; the medians
    of each and the median of the per-round ratios."""
    a, b, r = [], [], []
    for k in range(rounds):
        if k % 2 == 0:
            x = ours()
            y = peer()
        else:
            y = peer()
            x = ours()
        a.append(x)
        b.append(y)
        r.append(x / y)
    return statistics.median(a), statistics.median(b), statistics.median(r)


def mib(n):
    return "%.1f MiB" % (n / 1048576.0)


class Hold:
    """A process of ours holding a window, so that Wine's desktop process
    keeps running while it lives."""

    def __init__(self, exe):
        self.p = subprocess.Popen(["wine", exe, "hold"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL)
        self.p.stdout.readline()

    def close(self):
        self.p.stdin.close()
        self.p.wait(timeout=60)


def main():
    build, rounds = sys.argv[1], int(sys.argv[2])
    out_dir = os.path.join(build, "bench")
    os.makedirs(out_dir, exist_ok=True)
    render_exe = os.path.join(build, "examples", "render_bench.exe")
    contours_exe = os.path.join(build, "examples", "contours_bench.exe")
    archive_exe = os.path.join(build, "examples", "archive_bench.exe")
    for n in (100, 200):
        subprocess.run([PY, os.path.join(ROOT, "bench", "render_data.py"), os.path.join(out_dir, "n%d" % n), str(n)],
                       check=True)
    d200 = os.path.join(out_dir, "n200")
    d100 = os.path.join(out_dir, "n100")
    matrix = os.path.join(d200, "surface_matrix.txt")
    gp = os.path.join(ROOT, "bench", "render_gnuplot.gp")
    mpl = os.path.join(ROOT, "bench", "render_mpl.py")
    script = os.path.join(ROOT, "bench", "export_client.vbs")
    rows = []
    notes = []

    ours_cmd = ["wine", render_exe, "export", winpath(os.path.join(d200, "surface.dat")),
                winpath(os.path.join(out_dir, "ours.png"))]
    script_cmd = ["wine", "cscript", "//nologo", winpath(script), winpath(os.path.join(out_dir, "script.png")), "200"]
    gnu_cmd = ["gnuplot", "-e", "data='%s'; out='%s'; n=1" % (matrix, os.path.join(out_dir, "gnuplot.png")), gp]
    mat_cmd = [PY, mpl, matrix, os.path.join(out_dir, "matplotlib.png"), "1"]
    peaks = {}

    def timed(name, cmd, before=None, watch=None):
        def go():
            if before:
                before()
            seconds, peak, _ = run(cmd, watch=watch)
            peaks.setdefault(name, []).append(peak)
            return seconds
        return go

    # ---- whole process, Wine's desktop process running throughout
    run(ours_cmd)       # the first Wine start loads the libraries
    hold = Hold(render_exe)
    up = desktop_running()
    o, g, rg = paired(rounds, timed("ours up", ours_cmd), timed("gnuplot", gnu_cmd))
    _, m, rm = paired(rounds, timed("ours up", ours_cmd), timed("matplotlib", mat_cmd))
    so, sg, rs = paired(rounds, timed("script up", script_cmd), timed("gnuplot", gnu_cmd))
    _, sm, rsm = paired(rounds, timed("script up", script_cmd), timed("matplotlib", mat_cmd))
    hold.close()
    state = "desktop process running" if up else "desktop process NOT running (hold failed)"
    gpeak = statistics.median(peaks["gnuplot"])
    mpeak = statistics.median(peaks["matplotlib"])
    rows.append(("200 x 200 to PNG, whole process (%s)" % state,
                 "%.2f s, peak %s" % (o, mib(statistics.median(peaks["ours up"]))),
                 "gnuplot %.2f s, peak %s" % (g, mib(gpeak)), "%.2f" % rg, "below 1.0"))
    rows.append(("same, against matplotlib", "%.2f s" % o, "matplotlib %.2f s, peak %s" % (m, mib(mpeak)),
                 "%.2f" % rm, "0.33 or less"))
    rows.append(("script client (cscript: control, 200 x 200 grid, PNG), whole process (%s)" % state,
                 "%.2f s, peak %s" % (so, mib(statistics.median(peaks["script up"]))), "gnuplot %.2f s" % sg,
                 "%.2f" % rs, "below 1.0"))
    rows.append(("same, against matplotlib", "%.2f s" % so, "matplotlib %.2f s" % sm, "%.2f" % rsm, ""))

    # ---- whole process, no desktop process when ours starts
    started = []

    def cold(name, cmd):
        def before():
            if not wait_desktop_gone():
                raise RuntimeError("Wine's desktop process does not end")

        def go():
            seen = []

            def look():
                if not seen and desktop_running():
                    seen.append(True)
            seconds = timed(name, cmd, before, look)()
            started.append(bool(seen) or desktop_running())
            return seconds
        return go

    if wait_desktop_gone():
        o2, g2, rg2 = paired(rounds, cold("ours cold", ours_cmd), timed("gnuplot", gnu_cmd))
        ours_started = sum(started)
        started.clear()
        so2, sg2, rs2 = paired(rounds, cold("script cold", script_cmd), timed("gnuplot", gnu_cmd))
        script_started = sum(started)
        rows.append(("200 x 200 to PNG, whole process (no desktop process at start; our process started it in %d of %d runs)"
                     % (ours_started, rounds), "%.2f s, peak %s" % (o2, mib(statistics.median(peaks["ours cold"]))),
                     "gnuplot %.2f s" % g2, "%.2f" % rg2, "below 1.0"))
        rows.append(("script client, whole process (no desktop process at start; started in %d of %d runs)"
                     % (script_started, rounds),
                     "%.2f s, peak %s" % (so2, mib(statistics.median(peaks["script cold"]))),
                     "gnuplot %.2f s" % sg2, "%.2f" % rs2, "below 1.0 (script: peak below gnuplot's)"))
    else:
        notes.append("Wine's desktop process did not end by itself: the runs without it were left out.")

    # ---- in process: repaint against gnuplot's replot, paired by process
    frames_cmd = ["wine", render_exe, "frames", winpath(os.path.join(d200, "surface.dat")), "5"]
    replot_cmd = ["gnuplot", "-e", "data='%s'; out='%s'; n=6" % (matrix, os.path.join(out_dir, "replot.png")), gp]
    rot, png, objects, frame_peaks = [], [], [], []

    def repaint():
        _, _, lines = run(frames_cmd)
        rot.extend(values(lines, "rotation"))
        png.extend(values(lines, "png"))
        objects.extend(values(lines, "objects_per_frame"))
        frame_peaks.extend(values(lines, "peak_bytes"))
        return statistics.median(values(lines, "repaint"))

    def replot():
        _, _, lines = run(replot_cmd)
        return 1000.0 * statistics.median(values(lines, "run")[1:])

    hold = Hold(render_exe)
    rp, gr, rr = paired(rounds, repaint, replot)
    hold.close()
    rows.append(("repaint 200 x 200 in process", "%.0f ms (%.1f per s)" % (rp, 1000.0 / rp),
                 "gnuplot replot %.0f ms" % gr, "%.2f" % rr, "0.33 or less"))
    # where a repaint's time goes: the polygon fills, the rest of the drawing
    # calls, and the painter's own work (projection, order, colours, walk)
    _, _, lines = run(["wine", render_exe, "parts", winpath(os.path.join(d200, "surface.dat")), "15"])
    part = {line.split()[1]: float(line.split()[2]) for line in lines if line.startswith("parts ")}
    calls = {line.split()[1]: int(line.split()[2]) for line in lines if line.startswith("calls ")}
    rows.append(("repaint 200 x 200: polygon fills / other drawing / the painter's own work",
                 "%.0f ms / %.0f ms / %.0f ms" % (part["full"] - part["no_fills"], part["no_fills"] - part["no_drawing"],
                                                  part["no_drawing"]),
                 "", "", ""))
    rows.append(("repaint 200 x 200: polygons per frame (outlined / plain)",
                 "%d / %d" % (calls.get("fill_outlined_polygon", 0), calls.get("fill_polygon", 0)), "", "", ""))
    _, _, lines = run(["wine", render_exe, "frames", winpath(os.path.join(d100, "surface.dat")), str(rounds)])
    rotation = statistics.median(values(lines, "rotation"))
    rows.append(("rotation frame 100 x 100 (one paint)", "%.0f ms (%.1f per s)" % (rotation, 1000.0 / rotation),
                 "", "", "under 100 ms"))
    rows.append(("PNG encoding of the 800 x 600 picture", "%.1f ms" % statistics.median(png), "", "", ""))
    rows.append(("pens and brushes made per frame", "%d" % (objects[0] if objects else -1), "", "", "a handful"))

    cells = run(["wine", render_exe, "cells", "3", "50", "100", "200", "400", "800"])[2]
    per = {int(line.split()[1]): float(line.split()[3]) for line in cells if line.startswith("cells ")}
    rows.append(("paint per cell at 50 / 100 / 200 / 400 / 800",
                 " / ".join("%.1f us" % per[n] for n in sorted(per)), "", "%.2f (800 / 100)" % (per[800] / per[100]),
                 "within 1.5"))

    for n in (200, 1000):
        lines = run(["wine", render_exe, "memory", str(n)])[2]
        line = [x.split() for x in lines if x.startswith("set_bytes")][0]
        setb, painted, raw = float(line[1]), float(line[3]), float(line[5])
        rows.append(("chart %d x %d: heap the chart holds beyond its data, per raw byte (set / painted)" % (n, n),
                     "%.2f / %.2f" % (setb / raw, painted / raw), "", "", "1.25 or less"))

    # ---- contours
    peer = os.path.join(ROOT, "bench", "contours_peer.py")
    topology = []
    for size, levels in ((200, 10), (1000, 20)):
        check = os.path.join(out_dir, "contours_check_%d.txt" % size)
        with open(check, "w") as f:
            f.write("\n".join(run(["wine", contours_exe, "check", str(size), str(levels)])[2]) + "\n")
        same = subprocess.run([PY, peer, "check", check, str(size), str(levels)], capture_output=True).returncode == 0
        topology.append("%d x %d: %s" % (size, size, "same" if same else "DIFFERENT"))
    frees = []

    def trace():
        lines = run(["wine", contours_exe, "time", "3"])[2]
        frees.extend(values(lines, "free_ms"))
        return values(lines, "median_ms")[0]

    def contourpy():
        out = run([PY, peer, "time", "3", "1"])[2]
        text = " ".join(out)
        return float(text.split("contourpy median ")[1].split()[0])

    tr, cp, rc = paired(rounds, trace, contourpy)
    rows.append(("20 contour levels on 1000 x 1000", "%.0f ms (free of the last result %.1f ms)"
                 % (tr, statistics.median(frees)), "contourpy %.0f ms" % cp, "%.2f" % rc, "1.1 or less"))
    rows.append(("line topology per level against contourpy", ", ".join(topology), "", "", "same"))
    line = [x.split() for x in run(["wine", contours_exe, "peak"])[2] if x.startswith("peak_bytes")][0]
    peak, held, raw = float(line[1]), float(line[3]), float(line[5])
    rows.append(("contour tracing's heap per raw byte of the grid: peak / held", "%.2f / %.2f" % (peak / raw, held / raw),
                 "", "", "peak 1.0 or less"))

    # ---- the control through automation
    lines = run(["wine", archive_exe, "files", "1000", str(rounds), winpath(out_dir)])[2]
    save, wr = values(lines, "save"), values(lines, "save", 3)
    load, rd = values(lines, "load"), values(lines, "load", 3)
    sizes = [x.split() for x in lines if x.startswith("sizes")][0]
    rows.append(("Save of a 1000 x 1000 chart (%s) against one raw write (%s)"
                 % (mib(float(sizes[1])), mib(float(sizes[2]))), "%.1f ms" % statistics.median(save),
                 "raw write %.1f ms" % statistics.median(wr),
                 "%.1f" % statistics.median([a / b for a, b in zip(save, wr)]), "3 or less"))
    fresh = values(lines, "fresh_read")
    rows.append(("Load of the same chart against one raw read", "%.1f ms" % statistics.median(load),
                 "raw read %.1f ms (into newly allocated memory %.1f ms)"
                 % (statistics.median(rd), statistics.median(fresh)),
                 "%.1f" % statistics.median([a / b for a, b in zip(load, rd)]), "3 or less"))
    # a damaged chart file, refused by a new control, each load its own process
    run(["wine", archive_exe, "hostile-make", "1000", winpath(out_dir)])
    refused = []
    for case in ("claims", "half", "tail"):
        path = os.path.join(out_dir, "hostile_%s.tq3" % case)
        got = [run(["wine", archive_exe, "hostile", winpath(path)])[2] for _ in range(min(rounds, 3))]
        times = [values(g, "hostile")[0] for g in got]
        grown = [values(g, "hostile", 3)[0] for g in got]
        refused.append((statistics.median(times), max(grown)))
        os.remove(path)
    rows.append(("Load refusing a damaged 1000 x 1000 chart file: counts claiming 4e18 values / cut in its values"
                 " / cut after them (time, peak growth)",
                 " / ".join("%.0f ms, %s" % (t, mib(g)) for t, g in refused), "", "",
                 "within 1 s and 64 MiB"))
    lines = run(["wine", archive_exe, "values", "1000", str(min(rounds, 3))])[2]
    by_value, by_copy = values(lines, "value"), values(lines, "value", 3)
    rows.append(("a million values: one Value put each (batched) against one CopyZArrayIn",
                 "%.0f ms" % statistics.median(by_value), "CopyZArrayIn %.0f ms" % statistics.median(by_copy),
                 "%.1f" % statistics.median([a / b for a, b in zip(by_value, by_copy)]), ""))
    lines = run(["wine", archive_exe, "held", "1000"])[2]
    held_line = [x.split() for x in lines if x.startswith("held_bytes")][0]
    rows.append(("control holding a 1000 x 1000 grid: working set per raw byte",
                 "%.2f" % (float(held_line[1]) / float(held_line[3])), "", "", "1.25 or less"))

    table = ["| work | ours | peer | ours / peer | goal |", "|---|---|---|---|---|"]
    table += ["| %s |" % " | ".join(r) for r in rows]
    text = "\n".join(table) + "\n"
    if notes:
        text += "\n" + "\n".join(notes) + "\n"
    print(text)
    with open(os.path.join(out_dir, "figures.md"), "w") as f:
        f.write(text)
    print("pictures: %s/{ours,script,gnuplot,matplotlib}.png" % out_dir)
    return 0


if __name__ == "__main__":
    sys.exit(main())
