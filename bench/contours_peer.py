#!/usr/bin/python3
"""The peer side of the contour benchmark: the same field and levels traced
by contourpy (serial, line type Separate).

  contours_peer.py check OURS.txt [SIZE LEVELS]
                                    compares closed/open line counts per level
  contours_peer.py time N OURS_MS   times N runs and prints medians and ratio
"""
import math
import statistics
import sys
import time

import numpy as np
import contourpy


def setup(n, nlevels):
    xs = np.array([i * 10.0 / (n - 1) for i in range(n)])
    ys = xs.copy()
    z = np.empty((n, n))
    for i in range(n):
        for j in range(n):
            z[j, i] = math.sin(xs[i]) * math.cos(ys[j]) + 0.1 * xs[i]
    lo, hi = z.min(), z.max()
    levels = [lo + (hi - lo) * (k + 0.5) / nlevels for k in range(nlevels)]
    gen = contourpy.contour_generator(xs, ys, z, name="serial", line_type="Separate")
    return gen, levels


def check(ours_path, size=200, nlevels=10):
    gen, levels = setup(size, nlevels)
    ours = {}
    for line in open(ours_path):
        parts = line.split()
        if parts and parts[0] == "level":
            ours[int(parts[1])] = (int(parts[3]), int(parts[5]))
    bad = 0
    for k, L in enumerate(levels):
        closed = opened = 0
        for seg in gen.lines(L):
            if len(seg) > 1 and (seg[0] == seg[-1]).all():
                closed += 1
            else:
                opened += 1
        mark = "ok" if ours.get(k) == (closed, opened) else "DIFFERENT"
        bad += mark != "ok"
        print(f"level {k}: ours closed/open {ours.get(k)}, peer {(closed, opened)} {mark}")
    return 1 if bad else 0


def timing(runs, ours_ms):
    gen, levels = setup(1000, 20)
    ms = []
    for _ in range(runs):
        t = time.perf_counter()
        for L in levels:
            gen.lines(L)
        ms.append(1000.0 * (time.perf_counter() - t))
    peer = statistics.median(ms)
    print(f"ours median {ours_ms:.1f} ms, contourpy median {peer:.1f} ms, ratio ours/peer {ours_ms / peer:.2f}")
    return 0


if __name__ == "__main__":
    if sys.argv[1] == "check":
        sys.exit(check(sys.argv[2], *(int(a) for a in sys.argv[3:5])))
    sys.exit(timing(int(sys.argv[2]), float(sys.argv[3])))
