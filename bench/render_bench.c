/*
 * render_bench.c -- times the chart's own path from data to PNG file: a
 * shaded surface with mesh drawn into an 800 x 600 chart and saved as PNG,
 * N times in one process.  Prints one line per run ("run SECONDS") and the
 * process's peak working set ("peak_bytes N").
 *
 *   render_bench DATA_FILE OUTPUT_PNG N
 */
#include <windows.h>
#include <psapi.h>
#include <stdio.h>
#include <stdlib.h>

#include "orv3d.h"
#include "orv3d_data.h"
#include "datafile.h"
#include "window.h"
#include "capture.h"

int main(int argc, char **argv)
{
    char message[256] = "";
    LARGE_INTEGER freq, t0, t1;
    PROCESS_MEMORY_COUNTERS pmc;
    Orv3dGraph *chart;
    Orv3dData *data;
    HWND parent, window;
    int i, n, failures = 0;

    if (argc != 4) {
        fprintf(stderr, "usage: render_bench DATA_FILE OUTPUT_PNG N\n");
        return 2;
    }
    n = atoi(argv[3]);
    if (!Orv3dInitialize(GetModuleHandleA(NULL)))
        return 1;
    data = Orv3dReadData(argv[1], message);
    if (!data) {
        fprintf(stderr, "render_bench: %s: %s\n", argv[1], message);
        return 1;
    }
    parent = CreateWindowExA(0, "STATIC", "bench", WS_POPUP, 0, 0, 800, 600, NULL, NULL,
                             GetModuleHandleA(NULL), NULL);
    window = CreateWindowExA(0, ORV3D_WINDOW_CLASS, "bench", WS_CHILD, 0, 0, 800, 600, parent,
                             NULL, GetModuleHandleA(NULL), NULL);
    chart = Orv3dCreate();
    if (!window || !chart || !Orv3dAttachWindow(chart, window))
        return 1;
    Orv3dSetValues(chart, SURFACE_DATA, data, DRAW_MESH, 1, DRAW_SHADED, 1, SOLID_SURFACE, 1, 0);

    QueryPerformanceFrequency(&freq);
    for (i = 0; i < n; i++) {
        QueryPerformanceCounter(&t0);
        if (!Orv3dWritePNGFile(chart, argv[2], 0))
            failures++;
        QueryPerformanceCounter(&t1);
        printf("run %.6f\n", (double)(t1.QuadPart - t0.QuadPart) / (double)freq.QuadPart);
        fflush(stdout);
    }
    pmc.cb = sizeof pmc;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc))
        printf("peak_bytes %lu\n", (unsigned long)pmc.PeakWorkingSetSize);
    Orv3dDestroy(chart);
    DestroyWindow(parent);
    Orv3dFreeData(data, 1);
    Orv3dTerminate();
    return failures ? 1 : 0;
}
