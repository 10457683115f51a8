/*
 * render_charts.c -- a small client of the chart engine: reads the sample
 * data files and writes a handful of charts as PNG and JPEG files.
 *
 *   render_charts DATA_FOLDER OUTPUT_FOLDER
 *
 * Every chart is drawn in a hidden chart window of its own size and saved
 * through the engine's export functions.  Exit status 0 when every picture
 * was written.
 */
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include "orv3d.h"
#include "orv3d_data.h"
#include "datafile.h"
#include "window.h"
#include "capture.h"

#define CHART_WIDTH  640
#define CHART_HEIGHT 480

typedef struct Sample {
    const char *output;     /* file name without extension */
    const char *data;       /* sample data file */
    const char *title;
    int mesh, shaded, zones, contours, solid;  /* zones are filled on a shaded surface only */
    double x_rotation, z_rotation;
} Sample;

static const Sample samples[] = {
    {"surface",             "hill.dat",   "Surface",                  1, 0, 0, 0, 1, 45.0, 30.0},
    {"shaded_surface",      "hill.dat",   "Shaded surface",           0, 1, 0, 0, 1, 45.0, 30.0},
    {"shaded_mesh",         "hill.dat",   "Shaded surface with mesh", 1, 1, 0, 0, 1, 45.0, 30.0},
    {"mesh",                "hill.dat",   "Mesh",                     1, 0, 0, 0, 0, 60.0, 45.0},
    {"holes_shaded",        "holes.dat",  "Shaded, with holes",       1, 1, 0, 0, 1, 70.0, 20.0},
    {"holes_mesh",          "holes.dat",  "Mesh, with holes",         1, 0, 0, 0, 0, 70.0, 20.0},
    {"irregular_zones",     "irgrid.dat", "Irregular grid, zones and contours", 1, 1, 1, 1, 1, 45.0, 30.0},
};

static int render(HWND parent, const char *data_folder, const char *out_folder, const Sample *s)
{
    char path[MAX_PATH], message[256] = "";
    char *header[2];
    Orv3dGraph *chart;
    Orv3dData *data;
    HWND window;
    int ok = 1;

    snprintf(path, sizeof path, "%s\\%s", data_folder, s->data);
    data = Orv3dReadData(path, message);
    if (!data) {
        fprintf(stderr, "render_charts: %s: %s\n", path, message);
        return 0;
    }
    chart = Orv3dCreate();
    window = CreateWindowExA(0, ORV3D_WINDOW_CLASS, s->title, WS_CHILD, 0, 0, CHART_WIDTH,
                             CHART_HEIGHT, parent, NULL, GetModuleHandleA(NULL), NULL);
    if (!chart || !window || !Orv3dAttachWindow(chart, window)) {
        fprintf(stderr, "render_charts: no chart window\n");
        ok = 0;
        goto done;
    }
    header[0] = (char *)s->title;
    header[1] = NULL;
    Orv3dSetValues(chart, SURFACE_DATA, data, HEADER_STRINGS, header,
                   DRAW_MESH, s->mesh, DRAW_SHADED, s->shaded, DRAW_ZONES, s->zones,
                   DRAW_CONTOURS, s->contours, SOLID_SURFACE, s->solid,
                   XROTATION, s->x_rotation, ZROTATION, s->z_rotation, 0);

    snprintf(path, sizeof path, "%s\\%s.png", out_folder, s->output);
    if (!Orv3dSaveImageAsPng(chart, path, 0)) {
        fprintf(stderr, "render_charts: cannot write %s\n", path);
        ok = 0;
    } else {
        printf("%s\n", path);
    }
    snprintf(path, sizeof path, "%s\\%s.jpg", out_folder, s->output);
    if (!Orv3dSaveImageAsJpeg(chart, path, 90, 0, 1, 0)) {
        fprintf(stderr, "render_charts: cannot write %s\n", path);
        ok = 0;
    } else {
        printf("%s\n", path);
    }

done:
    if (chart)
        Orv3dDestroy(chart);
    if (window)
        DestroyWindow(window);
    Orv3dFreeData(data, 1);
    return ok;
}

int main(int argc, char **argv)
{
    HWND parent;
    size_t i;
    int failures = 0;

    if (argc != 3) {
        fprintf(stderr, "usage: render_charts DATA_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    if (!Orv3dInitialize(GetModuleHandleA(NULL))) {
        fprintf(stderr, "render_charts: the chart window class cannot be registered\n");
        return 1;
    }
    CreateDirectoryA(argv[2], NULL);
    parent = CreateWindowExA(0, "STATIC", "charts", WS_POPUP, 0, 0, CHART_WIDTH, CHART_HEIGHT,
                             NULL, NULL, GetModuleHandleA(NULL), NULL);
    for (i = 0; i < sizeof samples / sizeof samples[0]; i++)
        failures += !render(parent, argv[1], argv[2], &samples[i]);
    if (parent)
        DestroyWindow(parent);
    Orv3dTerminate();
    return failures ? 1 : 0;
}
