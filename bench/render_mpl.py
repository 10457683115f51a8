#!/usr/bin/env python3
"""The benchmark surface with matplotlib: plot_surface with mesh edges,
Agg at 800 x 600 (100 dpi), N times.  Prints "run SECONDS" per run.

    render_mpl.py MATRIX_FILE OUTPUT_PNG N
"""
import sys
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402


def main():
    z = np.loadtxt(sys.argv[1])
    out, n = sys.argv[2], int(sys.argv[3])
    ny, nx = z.shape
    x, y = np.meshgrid(np.linspace(-4, 4, nx), np.linspace(-4, 4, ny))
    for _ in range(n):
        t0 = time.perf_counter()
        fig = plt.figure(figsize=(8, 6), dpi=100)
        ax = fig.add_subplot(projection="3d")
        ax.plot_surface(x, y, z, rstride=1, cstride=1, color="lightgrey", edgecolor="black",
                        linewidth=0.2, shade=True)
        ax.view_init(30, 45)
        fig.savefig(out)
        plt.close(fig)
        print("run %.6f" % (time.perf_counter() - t0), flush=True)


if __name__ == "__main__":
    main()
