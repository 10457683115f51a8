#!/usr/bin/env python3
"""Writes the sample data files of this folder in the data file layout.

hill.dat     21 x 21 regular grid of a smooth hill beside a valley
irgrid.dat   irregular grid, denser toward its middle
points.dat   three series of points: a spiral, a line and a ring
holes.dat    regular grid with a hole value and a few holes
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def g(v):
    return "%.14g" % v


def hill(x, y):
    return (3.0 * math.exp(-((x - 1.0) ** 2 + (y - 1.0) ** 2) / 1.5)
            - 2.0 * math.exp(-((x + 1.2) ** 2 + (y + 0.8) ** 2) / 1.2))


def columns(values):
    out = []
    for col in values:
        line = ""
        for iy, v in enumerate(col):
            line += g(v) + " "
            if (iy + 1) % 10 == 0:
                line += "\n"
        out.append(line + "\n")
    return "".join(out)


def positions(vals):
    out = ""
    for i, v in enumerate(vals):
        if i % 10 == 0:
            out += "\n"
        out += g(v) + " "
    return out


def grid_file(nx, ny, hole, xstep, ystep, xorig, yorig, values):
    return ("GRID %d %d\n%s\n%s %s\n%s %s\n" % (nx, ny, g(hole), g(xstep), g(ystep),
                                              g(xorig), g(yorig)) + columns(values))


def write(name, text):
    with open(os.path.join(HERE, name), "w", newline="\n") as f:
        f.write(text)


def main():
    n, step, orig = 21, 0.3, -3.0
    write("hill.dat", grid_file(n, n, 1e308, step, step, orig, orig,
                                [[hill(orig + ix * step, orig + iy * step) for iy in range(n)]
                                 for ix in range(n)]))

    xs = [-3.0, -1.5, -0.8, -0.3, 0.0, 0.3, 0.8, 1.5, 3.0]
    ys = [-2.0, -1.0, -0.4, 0.0, 0.4, 1.0, 2.0]
    write("irgrid.dat", "IRGRID %d %d\n%s\n" % (len(xs), len(ys), g(1e308))
          + positions(xs) + positions(ys) + "\n"
          + columns([[hill(x, y) for y in ys] for x in xs]))

    spiral = [(math.cos(t * 0.6) * (1 + t * 0.2), math.sin(t * 0.6) * (1 + t * 0.2), t * 0.25)
              for t in range(12)]
    line = [(-2.0 + 0.5 * k, 1.0 - 0.25 * k, 0.5 + 0.1 * k) for k in range(9)]
    ring = [(2.0 * math.cos(k * math.pi / 4), 2.0 * math.sin(k * math.pi / 4), 1.5)
            for k in range(8)]
    text = "POINT 3\n%s\n" % g(-999.0)
    for series in (spiral, line, ring):
        text += "%d\n" % len(series)
        for x, y, z in series:
            text += "%s %s %s \n" % (g(x), g(y), g(z))
    write("points.dat", text)

    hole = -999.0
    nx, ny = 10, 8
    vals = [[round(math.sin(ix * 0.5) * math.cos(iy * 0.6) * 10.0, 3) + 0.0 for iy in range(ny)]
            for ix in range(nx)]
    for ix, iy in ((2, 3), (2, 4), (3, 3), (7, 0), (9, 7)):
        vals[ix][iy] = hole
    write("holes.dat", grid_file(nx, ny, hole, 1.0, 1.0, 0.0, 0.0, vals))


if __name__ == "__main__":
    main()
