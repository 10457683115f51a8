// Contour tracing benchmark and correctness run.
//
//   contours_bench.exe check      200 x 200 field, 10 levels: for every level
//                                 the closed and open lines (an open line
//                                 stored as two halves counted once) and the
//                                 largest distance of a point from the level
//                                 by linear interpolation along its edge.
//   contours_bench.exe time N     1000 x 1000 field, 20 levels, traced N
//                                 times; prints the median in milliseconds.
//
// The field and levels are the ones bench/contours_peer.py gives the peer.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" {
#include "graph.h"
#include "orv3d.h"
#include "orv3d_data.h"
#include "contour.h"
#include "update.h"
}

static double field(double x, double y)
{
    return std::sin(x) * std::cos(y) + 0.1 * x;
}

struct Setup {
    Orv3dGraph *chart;
    Orv3dData *data;
    std::vector<double> levels;
    int n;
};

static Setup make(int n, int nlevels)
{
    Setup s;
    s.n = n;
    s.data = Orv3dMakeGridData(n, n, 1e308, 10.0 / (n - 1), 10.0 / (n - 1), 0.0, 0.0, 1);
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) {
            double v = field(i * 10.0 / (n - 1), j * 10.0 / (n - 1));
            s.data->grid.values[i][j] = v;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    for (int k = 0; k < nlevels; k++)
        s.levels.push_back(lo + (hi - lo) * (k + 0.5) / nlevels);
    OrvDistTable table = {nlevels, s.levels.data()};
    s.chart = Orv3dCreate();
    Orv3dSetValues(s.chart, SURFACE_DATA, s.data, DRAW_CONTOURS, 1, DISTN_METHOD, 1, DISTN_TABLE, &table, 0);
    update_chart_state(s.chart, 31);
    return s;
}

static void release(Setup &s)
{
    Orv3dDestroy(s.chart);
    Orv3dFreeData(s.data, 1);
}

static int check()
{
    Setup s = make(200, 10);
    compute_contours(s.chart);
    const Orv3dWorkData &w = s.chart->surface_work;
    int count = 0;
    OrvContourLine *lines = contour_lines(s.chart, &count);
    double worst = 0.0;
    std::vector<int> closed(10), open_lines(10);
    std::vector<std::vector<std::pair<double, double>>> open_starts(10);
    for (int n = 0; n < count; n++) {
        const OrvContourPoint *p = lines[n].first, *last = p;
        double L = s.levels[lines[n].level];
        for (; p; p = p->next) {
            last = p;
            // The point lies on a grid edge: interpolate along it.
            int i = (int)(std::lower_bound(w.xgrid, w.xgrid + w.nx, p->x) - w.xgrid);
            int j = (int)(std::lower_bound(w.ygrid, w.ygrid + w.ny, p->y) - w.ygrid);
            double z;
            if (i < w.nx && w.xgrid[i] == p->x) {
                int j0 = j > 0 ? j - 1 : 0, j1 = j0 + 1;
                if (j < w.ny && w.ygrid[j] == p->y) { j0 = j; j1 = j; }
                z = j0 == j1 ? w.values[i][j0]
                             : w.values[i][j0] + (p->y - w.ygrid[j0]) / (w.ygrid[j1] - w.ygrid[j0]) * (w.values[i][j1] - w.values[i][j0]);
            } else {
                int i0 = i - 1, i1 = i;
                if (!(j < w.ny && w.ygrid[j] == p->y)) { std::printf("point off the grid lines\n"); return 1; }
                z = w.values[i0][j] + (p->x - w.xgrid[i0]) / (w.xgrid[i1] - w.xgrid[i0]) * (w.values[i1][j] - w.values[i0][j]);
            }
            worst = std::max(worst, std::fabs(z - L));
        }
        const OrvContourPoint *f = lines[n].first;
        if (f != last && f->x == last->x && f->y == last->y) {
            closed[lines[n].level]++;
        } else {
            auto &starts = open_starts[lines[n].level];
            auto key = std::make_pair(f->x, f->y);
            auto it = std::find(starts.begin(), starts.end(), key);
            if (it != starts.end())
                starts.erase(it);            // the second half of a line
            else {
                starts.push_back(key);
                open_lines[lines[n].level]++;
            }
        }
    }
    for (int k = 0; k < 10; k++)
        std::printf("level %d closed %d open %d\n", k, closed[k], open_lines[k]);
    std::printf("max_level_error %.3g\n", worst);
    release(s);
    return worst <= 1e-9 ? 0 : 1;
}

static int timing(int runs)
{
    Setup s = make(1000, 20);
    std::vector<double> ms;
    LARGE_INTEGER f, a, b;
    QueryPerformanceFrequency(&f);
    for (int r = 0; r < runs; r++) {
        QueryPerformanceCounter(&a);
        compute_contours(s.chart);
        QueryPerformanceCounter(&b);
        ms.push_back(1000.0 * (b.QuadPart - a.QuadPart) / f.QuadPart);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("lines %d\n", s.chart->contour_line_count);
    std::printf("median_ms %.3f\n", ms[ms.size() / 2]);
    release(s);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc >= 2 && !std::strcmp(argv[1], "check"))
        return check();
    if (argc >= 2 && !std::strcmp(argv[1], "time"))
        return timing(argc >= 3 ? std::atoi(argv[2]) : 5);
    std::fprintf(stderr, "usage: contours_bench check | time N\n");
    return 2;
}
