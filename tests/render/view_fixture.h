// A chart record holding just what the view, the node cache and the walk
// read, with the defaults of a new chart, and a small grid data set.
#pragma once

#include <cstdlib>
#include <cstring>
#include <vector>

#include "graph.h"
#include "matrix.h"
#include "view.h"
#include "nodes.h"
#include "painter_order.h"

struct ViewChart {
    Orv3dGraph *g;
    HDC dc;
    std::vector<double> xs, ys;
    std::vector<std::vector<double>> z;
    std::vector<double *> rows;

    ViewChart() {
        g = static_cast<Orv3dGraph *>(std::calloc(1, sizeof(Orv3dGraph)));
        dc = CreateCompatibleDC(NULL);
        g->dc = dc;
        g->XROTATION = 45.0;
        g->ZROTATION = 45.0;
        g->PERSPECTIVE_DEPTH = 2.5;
        g->XSCALE = g->YSCALE = g->ZSCALE = 1.0;
        g->xscale_norm = g->yscale_norm = g->zscale_norm = 1.0;
        g->VIEW_SCALE = 1.0;
        g->VIEW_NORMALIZED = 1;
        g->DRAW_MESH = 1;
        g->XMESH_SHOW = g->YMESH_SHOW = 1;
        g->XMESH_FILTER = g->YMESH_FILTER = 1;
        g->XBAR_SPACING = g->YBAR_SPACING = 80.0;
        g->min_xspacing = g->min_yspacing = 1.0;
        for (double &v : g->view_box) v = ORV3D_NOT_SET;
        g->XMIN = g->XMAX = g->YMIN = g->YMAX = g->ZMIN = g->ZMAX = ORV3D_NOT_SET;
        g->contours_wanted = 1;
        g->paint_mode = 1;
        g->graph_rect.x = 0;
        g->graph_rect.y = 0;
        g->graph_rect.width = 408;
        g->graph_rect.height = 208;
    }
    ~ViewChart() {
        node_cache_free(g);
        DeleteDC(dc);
        std::free(g);
    }

    // An nx x ny grid at x = 0, 1, ..., y = 0, 1, ... with z = zf(i, j),
    // every node visible and the axis limits at the data's ends.
    template <class F>
    void grid(int nx, int ny, F zf, double hole = -999.0) {
        xs.resize(nx); ys.resize(ny);
        z.assign(nx, std::vector<double>(ny));
        rows.resize(nx);
        double zmin = 1e300, zmax = -1e300;
        for (int i = 0; i < nx; i++) xs[i] = i;
        for (int j = 0; j < ny; j++) ys[j] = j;
        for (int i = 0; i < nx; i++) {
            for (int j = 0; j < ny; j++) {
                z[i][j] = zf(i, j);
                if (z[i][j] != hole) {
                    if (z[i][j] < zmin) zmin = z[i][j];
                    if (z[i][j] > zmax) zmax = z[i][j];
                }
            }
            rows[i] = z[i].data();
        }
        Orv3dWorkData &w = g->surface_work;
        w.valid = 1; w.empty = 0; w.type = ORV3D_DATA_IRGRID;
        w.nx = nx; w.ny = ny; w.hole = hole;
        w.xgrid = xs.data(); w.ygrid = ys.data(); w.values = rows.data();
        g->first_x = 0; g->last_x = nx - 1; g->count_x = nx;
        g->first_y = 0; g->last_y = ny - 1; g->count_y = ny;
        g->XMIN = 0; g->XMAX = nx - 1;
        g->YMIN = 0; g->YMAX = ny - 1;
        g->ZMIN = zmin; g->ZMAX = zmax;
        g->data_zmin = zmin; g->data_zmax = zmax;
    }

    // Device point of a data point through data_to_device.
    void device(double x, double y, double zz, double out[2]) const {
        double p[4] = {x, y, zz, 1.0}, q[4];
        transform_point(g->data_to_device, p, q);
        out[0] = q[0];
        out[1] = q[1];
    }
};
