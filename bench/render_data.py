#!/usr/bin/env python3
"""Writes the benchmark surface: a 200 x 200 grid of one smooth function,
as the chart's data file (GRID layout) and as a plain matrix of z values
for the other plotting programs.

    render_data.py OUT_FOLDER [N]
"""
import math
import os
import sys


def z(x, y):
    return math.sin(x) * math.cos(y) * math.exp(-0.05 * (x * x + y * y)) + 0.3 * math.sin(2 * x + y)


def main():
    out = sys.argv[1]
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    os.makedirs(out, exist_ok=True)
    step = 8.0 / (n - 1)
    rows = [[z(-4.0 + i * step, -4.0 + j * step) for j in range(n)] for i in range(n)]
    with open(os.path.join(out, "surface.dat"), "w") as f:
        f.write("GRID %d %d\n1e+308\n%.10g %.10g\n-4 -4\n" % (n, n, step, step))
        for row in rows:
            f.write(" ".join("%.6g" % v for v in row) + "\n")
    with open(os.path.join(out, "surface_matrix.txt"), "w") as f:
        for row in rows:
            f.write(" ".join("%.6g" % v for v in row) + "\n")


if __name__ == "__main__":
    main()
