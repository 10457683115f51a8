/*
 * render_bench.c -- times the chart's own path from data to picture: a
 * shaded surface with mesh in an 800 x 600 chart, as a client draws it.
 * The data is set before the window is attached, so each export paints once.
 *
 *   render_bench export DATA_FILE OUTPUT_PNG
 *       one PNG export (the whole-process run: the script times the process).
 *       The chart holds a memory context of its own and no window is made,
 *       so the capture borrows no window context; prints the process's peak
 *       working set ("peak_bytes N")
 *   render_bench export-window DATA_FILE OUTPUT_PNG
 *       the same export from a chart attached to a window of its own
 *   render_bench frames DATA_FILE N
 *       N repaints of the same chart, N rotation frames (new XROTATION and
 *       ZROTATION, one paint each), N PNG encodings of the painted picture;
 *       prints "repaint MS", "rotation MS", "png MS" per run, the pens and
 *       brushes made per repaint ("objects_per_frame N") and the process's
 *       peak working set ("peak_bytes N")
 *   render_bench hold
 *       makes a window (so that Wine's desktop process runs) and keeps it
 *       until its input ends; prints "holding" once the window is made
 *   render_bench memory N
 *       an N x N surface set into a chart, and painted once into a held
 *       memory context: what the chart holds beyond the data's own values,
 *       after the set and after the paint ("set_bytes N painted_bytes N
 *       raw_bytes N")
 *   render_bench parts DATA_FILE N
 *       where a repaint's time goes: the median of N repaints with the
 *       driver as it is, with the polygon fills left out, and with every
 *       drawing operation left out (the painter's own work); and the calls
 *       of one repaint by operation ("parts full MS", "parts no_fills MS",
 *       "parts no_drawing MS", "calls NAME N")
 *   render_bench cells N SIZE...
 *       for each grid size, a SIZE x SIZE surface generated in process,
 *       painted N times; prints "cells SIZE MEDIAN_MS US_PER_CELL"
 */
#include <windows.h>
#include <math.h>
#include <malloc.h>
#include <psapi.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "orv3d.h"
#include "orv3d_data.h"
#include "datafile.h"
#include "drawops.h"
#include "window.h"
#include "capture.h"
#include "png_dib.h"

static LARGE_INTEGER freq;

static double now_ms(void)
{
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return 1000.0 * (double)t.QuadPart / (double)freq.QuadPart;
}

/* CPU time of this thread in milliseconds (the machine's load affects it
 * less than the wall clock). */
static double cpu_ms(void)
{
    FILETIME c, e, k, u;
    ULARGE_INTEGER ku, uu;
    if (!GetThreadTimes(GetCurrentThread(), &c, &e, &k, &u))
        return 0.0;
    ku.LowPart = k.dwLowDateTime;
    ku.HighPart = k.dwHighDateTime;
    uu.LowPart = u.dwLowDateTime;
    uu.HighPart = u.dwHighDateTime;
    return (double)(ku.QuadPart + uu.QuadPart) / 10000.0;
}

static int by_value(const void *a, const void *b)
{
    double x = *(const double *)a, y = *(const double *)b;
    return x < y ? -1 : x > y;
}

static double median(double *v, int n)
{
    qsort(v, (size_t)n, sizeof *v, by_value);
    return n ? v[n / 2] : 0.0;
}

/* The benchmark function of render_data.py on [-4, 4] x [-4, 4]. */
static Orv3dData *make_surface(int n)
{
    double step = 8.0 / (n - 1);
    Orv3dData *d = Orv3dMakeGridData(n, n, 1e308, step, step, -4.0, -4.0, 1);
    int i, j;
    if (!d)
        return NULL;
    for (i = 0; i < n; i++)
        for (j = 0; j < n; j++) {
            double x = -4.0 + i * step, y = -4.0 + j * step;
            d->grid.values[i][j] = sin(x) * cos(y) * exp(-0.05 * (x * x + y * y)) + 0.3 * sin(2 * x + y);
        }
    return d;
}

typedef struct Bench {
    HWND parent, window;
    Orv3dGraph *chart;
} Bench;

/* A chart with the data set first, then attached to its window. */
static int open_chart(Bench *b, Orv3dData *data)
{
    b->parent = CreateWindowExA(0, "STATIC", "bench", WS_POPUP, 0, 0, 800, 600, NULL, NULL,
                                GetModuleHandleA(NULL), NULL);
    b->window = CreateWindowExA(0, ORV3D_WINDOW_CLASS, "bench", WS_CHILD, 0, 0, 800, 600, b->parent,
                                NULL, GetModuleHandleA(NULL), NULL);
    b->chart = Orv3dCreate();
    if (!b->window || !b->chart)
        return 0;
    Orv3dSetValues(b->chart, SURFACE_DATA, data, DRAW_MESH, 1, DRAW_SHADED, 1, SOLID_SURFACE, 1, 0);
    return Orv3dAttachWindow(b->chart, b->window);
}

static void close_chart(Bench *b)
{
    Orv3dDestroy(b->chart);
    DestroyWindow(b->parent);
}

static Orv3dData *read_data(const char *name)
{
    char message[256] = "";
    Orv3dData *data = Orv3dReadData(name, message);
    if (!data)
        fprintf(stderr, "render_bench: %s: %s\n", name, message);
    return data;
}

static int export_from_window(const char *data_name, const char *out)
{
    Bench b;
    Orv3dData *data = read_data(data_name);
    int ok;
    if (!data || !open_chart(&b, data))
        return 1;
    ok = Orv3dWritePNGFile(b.chart, out, 0);
    close_chart(&b);
    Orv3dFreeData(data, 1);
    return ok ? 0 : 1;
}

static HDC memory_context(HBITMAP *section);

/* Bytes in use on the C runtime's heap. */
static size_t heap_bytes(void)
{
    _HEAPINFO info;
    size_t used = 0;
    info._pentry = NULL;
    while (_heapwalk(&info) == _HEAPOK)
        if (info._useflag == _USEDENTRY)
            used += info._size;
    return used;
}

static void print_peak(void)
{
    PROCESS_MEMORY_COUNTERS pmc;
    pmc.cb = sizeof pmc;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc))
        printf("peak_bytes %lu\n", (unsigned long)pmc.PeakWorkingSetSize);
}

/* The export of a client without a window: the chart is given a memory
 * context to hold (a one-pixel true-colour section in it, so that the back
 * buffer made from it has that depth), and the capture paints the back
 * buffer made from that context. */
static int export_in_memory(const char *data_name, const char *out)
{
    HBITMAP section;
    HDC dc;
    Orv3dGraph *chart;
    Orv3dData *data;
    int ok;

    data = read_data(data_name);
    chart = Orv3dCreate();
    if (!data || !chart)
        return 1;
    Orv3dSetValues(chart, SURFACE_DATA, data, DRAW_MESH, 1, DRAW_SHADED, 1, SOLID_SURFACE, 1, 0);
    dc = memory_context(&section);
    if (!dc)
        return 1;
    Orv3dSetWindowSize(chart, 800, 600);
    orv3d_prepare_dc(chart, dc);
    ok = Orv3dWritePNGFile(chart, out, 0);
    print_peak();
    fflush(stdout);
    orv3d_drop_back_buffer(chart);
    orv3d_free_driver_state(chart);
    orv3d_prepare_dc(chart, NULL);
    Orv3dDestroy(chart);
    DeleteDC(dc);
    DeleteObject(section);
    Orv3dFreeData(data, 1);
    return ok ? 0 : 1;
}

static int frames(const char *data_name, int n)
{
    Bench b;
    Orv3dData *data = read_data(data_name);
    PROCESS_MEMORY_COUNTERS pmc;
    long made0, made1;
    int i;
    if (!data || !open_chart(&b, data) || n < 1)
        return 1;
    orv3d_render_to_memory(b.chart);           /* warms the caches of the process */
    orv3d_driver_object_counts(&made0, NULL);
    for (i = 0; i < n; i++) {
        double t = now_ms();
        orv3d_render_to_memory(b.chart);
        printf("repaint %.3f\n", now_ms() - t);
    }
    orv3d_driver_object_counts(&made1, NULL);
    printf("objects_per_frame %ld\n", (made1 - made0) / n);
    for (i = 0; i < n; i++) {
        double t = now_ms();
        Orv3dSetValues(b.chart, XROTATION, 40.0 + 3.0 * (i % 5), ZROTATION, 30.0 + 7.0 * (i % 7), 0);
        printf("rotation %.3f\n", now_ms() - t);
    }
    for (i = 0; i < n; i++) {
        long size;
        HGLOBAL dib = capture_chart_dib(b.chart, 0, 0);
        /* the capture paints; the encoding of its picture is timed alone */
        double t1 = now_ms();
        if (dib) {
            const BITMAPINFOHEADER *h = (const BITMAPINFOHEADER *)GlobalLock(dib);
            if (h) {
                int table = orv3d_dib_color_table_size(h);
                size = dib_write_png_memory(h, NULL, 0, 0, (int)h->biClrUsed, table);
                printf("png %.3f %ld\n", now_ms() - t1, size);
                GlobalUnlock(dib);
            }
            GlobalFree(dib);
        }
    }
    pmc.cb = sizeof pmc;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc))
        printf("peak_bytes %lu\n", (unsigned long)pmc.PeakWorkingSetSize);
    close_chart(&b);
    Orv3dFreeData(data, 1);
    return 0;
}

/* ---- where the time goes ------------------------------------------------ */

static Orv3dDriver real_procs;
static long n_fill, n_outlined, n_line, n_lines, n_solid_line, n_solid_fill, n_fill_color, n_other;

static void c_fill(struct Orv3dGraph *g, const Orv3dDevPoint *p, int n, int s, int m) { n_fill++; real_procs.fill_polygon2(g, p, n, s, m); }
static void c_outlined(struct Orv3dGraph *g, const Orv3dDevPoint *p, int n) { n_outlined++; real_procs.fill_outlined_polygon(g, p, n); }
static void c_line(struct Orv3dGraph *g, int a, int b, int c, int d) { n_line++; real_procs.draw_line2(g, a, b, c, d); }
static void c_lines(struct Orv3dGraph *g, const Orv3dDevPoint *p, int n, int m) { n_lines++; real_procs.draw_lines2(g, p, n, m); }
static void c_solid_line(struct Orv3dGraph *g, long c) { n_solid_line++; real_procs.set_solid_line(g, c); }
static void c_solid_fill(struct Orv3dGraph *g, long c) { n_solid_fill++; real_procs.set_solid_fill(g, c); }
static void c_fill_color(struct Orv3dGraph *g, long c) { n_fill_color++; real_procs.set_fill_color(g, c); }

static void n_fill_op(struct Orv3dGraph *g, const Orv3dDevPoint *p, int n, int s, int m) { (void)g; (void)p; (void)n; (void)s; (void)m; n_fill++; }
static void n_outlined_op(struct Orv3dGraph *g, const Orv3dDevPoint *p, int n) { (void)g; (void)p; (void)n; n_outlined++; }
static void n_line_op(struct Orv3dGraph *g, int a, int b, int c, int d) { (void)g; (void)a; (void)b; (void)c; (void)d; }
static void n_lines_op(struct Orv3dGraph *g, const Orv3dDevPoint *p, int n, int m) { (void)g; (void)p; (void)n; (void)m; }
static void n_color_op(struct Orv3dGraph *g, long c) { (void)g; (void)c; }
static void n_mode_op(struct Orv3dGraph *g, int m) { (void)g; (void)m; }
static void n_attr_op(struct Orv3dGraph *g, int a, int b, int c, int d) { (void)g; (void)a; (void)b; (void)c; (void)d; }

static double median_repaint(Bench *b, double *ms, int n)
{
    int i;
    for (i = 0; i < n; i++) {
        double t = now_ms();
        orv3d_render_to_memory(b->chart);
        ms[i] = now_ms() - t;
    }
    return median(ms, n);
}

static int parts(const char *data_name, int n)
{
    Bench b;
    Orv3dData *data = read_data(data_name);
    double *ms = (double *)malloc(sizeof *ms * (size_t)(n > 0 ? n : 1));
    if (!data || !ms || n < 1 || !open_chart(&b, data))
        return 1;
    orv3d_render_to_memory(b.chart);
    real_procs = draw_procs;
    printf("parts full %.3f\n", median_repaint(&b, ms, n));

    draw_procs.fill_polygon2 = c_fill;
    if (real_procs.fill_outlined_polygon)
        draw_procs.fill_outlined_polygon = c_outlined;
    draw_procs.draw_line2 = c_line;
    draw_procs.draw_lines2 = c_lines;
    draw_procs.set_solid_line = c_solid_line;
    draw_procs.set_solid_fill = c_solid_fill;
    draw_procs.set_fill_color = c_fill_color;
    n_fill = n_outlined = n_line = n_lines = n_solid_line = n_solid_fill = n_fill_color = n_other = 0;
    orv3d_render_to_memory(b.chart);
    printf("calls fill_polygon %ld\ncalls fill_outlined_polygon %ld\ncalls draw_line %ld\ncalls draw_lines %ld\n"
           "calls set_solid_line %ld\ncalls set_solid_fill %ld\ncalls set_fill_color %ld\n",
           n_fill, n_outlined, n_line, n_lines, n_solid_line, n_solid_fill, n_fill_color);
    draw_procs = real_procs;

    draw_procs.fill_polygon2 = n_fill_op;
    draw_procs.fill_outlined_polygon = real_procs.fill_outlined_polygon ? n_outlined_op : NULL;
    printf("parts no_fills %.3f\n", median_repaint(&b, ms, n));

    draw_procs.draw_line = draw_procs.draw_line2 = n_line_op;
    draw_procs.draw_lines = draw_procs.draw_lines2 = n_lines_op;
    draw_procs.fill_polygon = n_fill_op;
    draw_procs.set_solid_line = draw_procs.set_solid_fill = draw_procs.set_fill_color = n_color_op;
    draw_procs.set_foreground = n_color_op;
    draw_procs.set_fill_mode = n_mode_op;
    draw_procs.set_line_attributes = n_attr_op;
    printf("parts no_drawing %.3f\n", median_repaint(&b, ms, n));
    draw_procs = real_procs;
    free(ms);
    close_chart(&b);
    Orv3dFreeData(data, 1);
    return 0;
}

static int cells(int n, int argc, char **argv)
{
    int a, i;
    double *ms = (double *)malloc(sizeof *ms * (size_t)(n > 0 ? n : 1));
    if (!ms || n < 1)
        return 1;
    for (a = 0; a < argc; a++) {
        int size = atoi(argv[a]);
        Orv3dData *data = size >= 2 ? make_surface(size) : NULL;
        Bench b;
        double m, c0, cpu;
        if (!data || !open_chart(&b, data))
            return 1;
        orv3d_render_to_memory(b.chart);
        c0 = cpu_ms();
        for (i = 0; i < n; i++) {
            double t = now_ms();
            orv3d_render_to_memory(b.chart);
            ms[i] = now_ms() - t;
        }
        cpu = (cpu_ms() - c0) / n;
        m = median(ms, n);
        printf("cells %d %.3f %.3f cpu %.3f %.3f\n", size, m, 1000.0 * m / ((double)(size - 1) * (size - 1)),
               cpu, 1000.0 * cpu / ((double)(size - 1) * (size - 1)));
        fflush(stdout);
        close_chart(&b);
        Orv3dFreeData(data, 1);
    }
    free(ms);
    return 0;
}

static int hold(void)
{
    HWND w = CreateWindowExA(0, "STATIC", "bench hold", WS_POPUP, 0, 0, 10, 10, NULL, NULL,
                             GetModuleHandleA(NULL), NULL);
    if (!w)
        return 1;
    printf("holding\n");
    fflush(stdout);
    while (getchar() != EOF)
        ;
    DestroyWindow(w);
    return 0;
}

/* A held memory context with a one-pixel true-colour section selected. */
static HDC memory_context(HBITMAP *section)
{
    BITMAPINFO bi;
    void *bits = NULL;
    HDC dc = CreateCompatibleDC(NULL);
    memset(&bi, 0, sizeof bi);
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = 1;
    bi.bmiHeader.biHeight = 1;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    *section = dc ? CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, NULL, 0) : NULL;
    if (!*section) {
        if (dc)
            DeleteDC(dc);
        return NULL;
    }
    SelectObject(dc, *section);
    return dc;
}

static int memory(int n)
{
    Orv3dData *data = n >= 2 ? make_surface(n) : NULL;
    Orv3dGraph *chart;
    HBITMAP section;
    HDC dc = memory_context(&section);
    size_t before, set, painted;
    if (!data || !dc)
        return 1;
    /* the heap's own bookkeeping settles with a first chart */
    chart = Orv3dCreate();
    Orv3dDestroy(chart);
    before = heap_bytes();
    chart = Orv3dCreate();
    Orv3dSetValues(chart, SURFACE_DATA, data, DRAW_MESH, 1, DRAW_SHADED, 1, SOLID_SURFACE, 1, 0);
    set = heap_bytes();
    Orv3dSetWindowSize(chart, 800, 600);
    orv3d_prepare_dc(chart, dc);
    orv3d_render_to_memory(chart);
    painted = heap_bytes();
    printf("set_bytes %lu painted_bytes %lu raw_bytes %lu\n", (unsigned long)(set - before),
           (unsigned long)(painted - before), (unsigned long)((size_t)n * n * sizeof(double)));
    orv3d_drop_back_buffer(chart);
    orv3d_free_driver_state(chart);
    orv3d_prepare_dc(chart, NULL);
    Orv3dDestroy(chart);
    DeleteDC(dc);
    DeleteObject(section);
    Orv3dFreeData(data, 1);
    return 0;
}

int main(int argc, char **argv)
{
    int rc = 2;
    QueryPerformanceFrequency(&freq);
    if (!Orv3dInitialize(GetModuleHandleA(NULL)))
        return 1;
    if (argc == 4 && !strcmp(argv[1], "export"))
        rc = export_in_memory(argv[2], argv[3]);
    else if (argc == 4 && !strcmp(argv[1], "export-window"))
        rc = export_from_window(argv[2], argv[3]);
    else if (argc == 4 && !strcmp(argv[1], "frames"))
        rc = frames(argv[2], atoi(argv[3]));
    else if (argc == 2 && !strcmp(argv[1], "hold"))
        rc = hold();
    else if (argc == 3 && !strcmp(argv[1], "memory"))
        rc = memory(atoi(argv[2]));
    else if (argc == 4 && !strcmp(argv[1], "parts"))
        rc = parts(argv[2], atoi(argv[3]));
    else if (argc >= 4 && !strcmp(argv[1], "cells"))
        rc = cells(atoi(argv[2]), argc - 3, argv + 3);
    else
        fprintf(stderr, "usage: render_bench export DATA OUT | export-window DATA OUT | frames DATA N | parts DATA N | hold | memory N | cells N SIZE...\n");
    Orv3dTerminate();
    return rc;
}
