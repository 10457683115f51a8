// Contour tracing benchmark and correctness run.
//
//   contours_bench.exe check [SIZE LEVELS]
//       a SIZE x SIZE field (200) with LEVELS levels (10): for every level
//       the closed and open lines (an open line stored as two halves counted
//       once) and the largest distance of a point from the level by linear
//       interpolation along its edge.
//   contours_bench.exe time N
//       1000 x 1000 field, 20 levels, traced N times, each run freeing the
//       previous result first: the medians of the trace and of the free in
//       milliseconds, and the heap the result holds against the raw doubles.
//   contours_bench.exe peak
//       1000 x 1000 field, 20 levels, traced once: the most heap in use at
//       any moment of the tracing beyond what was in use before it
//       ("peak_bytes N"), what the result holds ("held_bytes N") and the
//       grid's raw doubles ("raw_bytes N"), counted at every allocation
//   contours_bench.exe digest SIZE LEVELS HOLES
//       one hash over every line and every cell list (HOLES 1: the field
//       with holes), to show that two tracers give the same results.
//
// The field and levels are the ones bench/contours_peer.py gives the peer.
#include <windows.h>
#include <malloc.h>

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

static Setup make(int n, int nlevels, bool holes = false)
{
    Setup s;
    s.n = n;
    s.data = Orv3dMakeGridData(n, n, 1e308, 10.0 / (n - 1), 10.0 / (n - 1), 0.0, 0.0, 1);
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) {
            double v = field(i * 10.0 / (n - 1), j * 10.0 / (n - 1));
            if (holes && std::cos(i * 0.37) * std::sin(j * 0.23) > 0.9) {
                s.data->grid.values[i][j] = 1e308;
                continue;
            }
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

// The grid line nearest to v, and whether v lies on it to rounding.
static int nearest(const double *grid, int n, double v)
{
    int i = (int)(std::lower_bound(grid, grid + n, v) - grid);
    if (i >= n)
        return n - 1;
    if (i > 0 && v - grid[i - 1] < grid[i] - v)
        return i - 1;
    return i;
}

static bool on_line(double line, double v)
{
    return std::fabs(v - line) <= 1e-12 * (1.0 + std::fabs(line));
}

static void release(Setup &s)
{
    Orv3dDestroy(s.chart);
    Orv3dFreeData(s.data, 1);
}

static int check(int size, int nlevels)
{
    Setup s = make(size, nlevels);
    compute_contours(s.chart);
    const Orv3dWorkData &w = s.chart->surface_work;
    int count = 0;
    OrvContourLine *lines = contour_lines(s.chart, &count);
    double worst = 0.0;
    std::vector<int> closed(nlevels), open_lines(nlevels);
    std::vector<std::vector<std::pair<double, double>>> open_starts(nlevels);
    for (int n = 0; n < count; n++) {
        const OrvContourPoint *p = lines[n].first, *last = p;
        double L = s.levels[lines[n].level];
        for (; p; p = p->next) {
            last = p;
            // The point lies on a grid edge (to rounding): interpolate along it.
            int i = nearest(w.xgrid, w.nx, p->x), j = nearest(w.ygrid, w.ny, p->y);
            bool on_x = on_line(w.xgrid[i], p->x), on_y = on_line(w.ygrid[j], p->y);
            double z;
            if (on_x && on_y) {
                z = w.values[i][j];
            } else if (on_x) {
                int j0 = w.ygrid[j] <= p->y ? j : j - 1, j1 = j0 + 1;
                z = w.values[i][j0] + (p->y - w.ygrid[j0]) / (w.ygrid[j1] - w.ygrid[j0]) * (w.values[i][j1] - w.values[i][j0]);
            } else if (on_y) {
                int i0 = w.xgrid[i] <= p->x ? i : i - 1, i1 = i0 + 1;
                z = w.values[i0][j] + (p->x - w.xgrid[i0]) / (w.xgrid[i1] - w.xgrid[i0]) * (w.values[i1][j] - w.values[i0][j]);
            } else {
                std::printf("point off the grid lines\n");
                return 1;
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
    for (int k = 0; k < nlevels; k++)
        std::printf("level %d closed %d open %d\n", k, closed[k], open_lines[k]);
    std::printf("max_level_error %.3g\n", worst);
    release(s);
    return worst <= 1e-9 ? 0 : 1;
}

// Every allocation of the program passes here (the program is linked with
// the allocator wrapped): the bytes in use and the most in use so far.
static long long heap_now, heap_peak;

extern "C" {
void *__real_malloc(size_t n);
void *__real_calloc(size_t n, size_t size);
void *__real_realloc(void *p, size_t n);
void __real_free(void *p);

static void counted(long long delta)
{
    heap_now += delta;
    if (heap_now > heap_peak)
        heap_peak = heap_now;
}

void *__wrap_malloc(size_t n)
{
    void *p = __real_malloc(n);
    if (p)
        counted((long long)_msize(p));
    return p;
}

void *__wrap_calloc(size_t n, size_t size)
{
    void *p = __real_calloc(n, size);
    if (p)
        counted((long long)_msize(p));
    return p;
}

void *__wrap_realloc(void *p, size_t n)
{
    long long old = p ? (long long)_msize(p) : 0;
    void *q = __real_realloc(p, n);
    if (q)
        counted((long long)_msize(q) - old);
    else if (p && n == 0)
        counted(-old);
    return q;
}

void __wrap_free(void *p)
{
    if (p)
        counted(-(long long)_msize(p));
    __real_free(p);
}
}

static int peak()
{
    Setup s = make(1000, 20);
    free_contour_data(s.chart);
    long long before = heap_now;
    heap_peak = heap_now;
    compute_contours(s.chart);
    long long top = heap_peak, after = heap_now;
    std::printf("peak_bytes %lld held_bytes %lld raw_bytes %lu\n", top - before, after - before,
                (unsigned long)(1000ul * 1000ul * 8ul));
    release(s);
    return 0;
}

// Bytes in use on the C runtime's heap.
static size_t heap_bytes()
{
    _HEAPINFO info;
    size_t used = 0;
    info._pentry = nullptr;
    while (_heapwalk(&info) == _HEAPOK)
        if (info._useflag == _USEDENTRY)
            used += info._size;
    return used;
}

static double now_ms()
{
    static LARGE_INTEGER f;
    LARGE_INTEGER t;
    if (!f.QuadPart)
        QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return 1000.0 * (double)t.QuadPart / (double)f.QuadPart;
}

static double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Traces N times; each run first frees the previous result, timed apart.
// The heap the result holds is measured against the grid's raw doubles.
static int timing(int runs)
{
    Setup s = make(1000, 20);
    std::vector<double> trace_ms, free_ms;
    size_t held = 0;
    for (int r = 0; r < runs; r++) {
        double a = now_ms();
        free_contour_data(s.chart);
        double b = now_ms();
        compute_contours(s.chart);
        double c = now_ms();
        if (r == 0) {
            size_t with = heap_bytes();
            free_contour_data(s.chart);
            held = with - heap_bytes();
            compute_contours(s.chart);
        }
        free_ms.push_back(b - a);
        trace_ms.push_back(c - b);
    }
    long points = 0;
    int count = 0;
    OrvContourLine *lines = contour_lines(s.chart, &count);
    for (int n = 0; n < count; n++)
        for (const OrvContourPoint *p = lines[n].first; p; p = p->next)
            points++;
    std::printf("points %ld\n", points);
    std::printf("lines %d\n", s.chart->contour_line_count);
    std::printf("free_ms %.3f\n", median(free_ms));
    std::printf("median_ms %.3f\n", median(trace_ms));
    std::printf("held_bytes %lu raw_bytes %lu\n", (unsigned long)held, (unsigned long)(1000ul * 1000ul * 8ul));
    release(s);
    return 0;
}

// A digest of every line (level, points in order) and of every cell (hole
// flag, lists in order, each segment's level, sides and end points): two
// tracers that agree here agree on everything the engine hands on.
static unsigned long long mix(unsigned long long h, const void *bytes, size_t n)
{
    const unsigned char *b = static_cast<const unsigned char *>(bytes);
    for (size_t k = 0; k < n; k++)
        h = (h ^ b[k]) * 1099511628211ull;
    return h;
}

static int digest(int n, int nlevels, bool holes)
{
    Setup s = make(n, nlevels, holes);
    compute_contours(s.chart);
    unsigned long long h = 1469598103934665603ull;
    int count = 0;
    long points = 0, segments = 0, hole_cells = 0;
    OrvContourLine *lines = contour_lines(s.chart, &count);
    for (int k = 0; k < count; k++) {
        h = mix(h, &lines[k].level, sizeof lines[k].level);
        for (const OrvContourPoint *p = lines[k].first; p; p = p->next, points++) {
            double xyz[3] = {p->x, p->y, p->z};
            h = mix(h, xyz, sizeof xyz);
        }
    }
    for (int i = 0; i + 1 < n; i++)
        for (int j = 0; j + 1 < n; j++) {
            const OrvContourCell *c = contour_cell_at(s.chart, i, j);
            if (!c)
                return 1;
            h = mix(h, &c->hole, sizeof c->hole);
            hole_cells += c->hole != 0;
            for (int l = 0; l < ORV3D_CELL_LISTS; l++)
                for (int m = 0; m < c->count[l]; m++, segments++) {
                    const OrvContourSegment &g = c->list[l][m];
                    double ends[6] = {g.p1->x, g.p1->y, g.p1->z, g.p2->x, g.p2->y, g.p2->z};
                    int facts[4] = {l, g.level, g.side1, g.side2};
                    h = mix(h, facts, sizeof facts);
                    h = mix(h, ends, sizeof ends);
                }
        }
    std::printf("digest %d %d %s lines %d points %ld segments %ld hole_cells %ld hash %016llx\n", n, nlevels,
                holes ? "holes" : "whole", count, points, segments, hole_cells, h);
    release(s);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc >= 5 && !std::strcmp(argv[1], "digest"))
        return digest(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]) != 0);
    if (argc >= 2 && !std::strcmp(argv[1], "check"))
        return check(argc >= 4 ? std::atoi(argv[2]) : 200, argc >= 4 ? std::atoi(argv[3]) : 10);
    if (argc >= 2 && !std::strcmp(argv[1], "peak"))
        return peak();
    if (argc >= 2 && !std::strcmp(argv[1], "time"))
        return timing(argc >= 3 ? std::atoi(argv[2]) : 5);
    std::fprintf(stderr, "usage: contours_bench check [SIZE LEVELS] | time N | peak | digest SIZE LEVELS HOLES\n");
    return 2;
}
