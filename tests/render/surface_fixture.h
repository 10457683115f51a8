// A chart record for the surface painter and the plot area: the view
// fixture's record with a new chart's colours and switches, and helpers to
// set up the view and the node cache and to find recorded polygons.
#pragma once

#include <vector>

#include "view_fixture.h"
#include "recording_driver.h"
#include "cells.h"
#include "cube.h"
#include "plotarea.h"
#include "surface.h"

struct SurfaceChart : ViewChart {
    SurfaceChart() {
        g->BACKGROUND_COLOR = {0xFFFFFF, -1, -1};
        g->GRAPH_BACKGROUND_COLOR = {-1, -1, -1};
        g->LEGEND_BACKGROUND_COLOR = {-1, -1, -1};
        g->DATA_AREA_BACKGROUND_COLOR = {-1, -1, -1};
        g->FOREGROUND_COLOR = 0;
        g->GRAPH_FOREGROUND_COLOR = -1;
        g->SURFACE_TOP_COLOR = 0x00D0D0;      // yellow
        g->SURFACE_BOTTOM_COLOR = 0xC00000;   // blue
        g->MESH_TOP_COLOR = 0x000080;         // dark red
        g->MESH_BOTTOM_COLOR = 0x008000;      // green
        g->XAXIS_SHOW = g->YAXIS_SHOW = g->ZAXIS_SHOW = 1;
        g->DRAW_HIDDEN_LINES = 0;
        g->pen_state.width = 1;
        g->color_bits = 24;
    }
    // Mesh, shading and solid switches, then view and node cache.
    void style(int mesh, int shaded, int solid) {
        g->DRAW_MESH = mesh;
        g->DRAW_SHADED = shaded;
        g->SOLID_SURFACE = solid;
    }
    bool prepare() {
        g->paint_mode = (g->DRAW_MESH ? 1 : 0) | (g->DRAW_SHADED ? 2 : 0) |
                        (g->DRAW_ZONES ? 4 : 0) | (g->DRAW_CONTOURS ? 8 : 0);
        g->contours_wanted = g->DRAW_MESH || g->DRAW_SHADED || g->DRAW_ZONES || g->DRAW_CONTOURS;
        if (!setup_view(g))
            return false;
        draw_prepare(g);
        return g->node_cache != nullptr;
    }
    OrvNode *node(int i, int j) { return node_at(g, i, j); }
    Orv3dDevPoint dev(int i, int j) {
        OrvNode *n = node_at(g, i, j);
        return Orv3dDevPoint{n ? n->x : -1, n ? n->y : -1};
    }
    Orv3dDevPoint base(int i, int j) {
        Orv3dDevPoint p;
        base_point(g, &p, i, j);
        return p;
    }
};

inline bool same_point(const Orv3dDevPoint &a, const Orv3dDevPoint &b)
{
    return a.x == b.x && a.y == b.y;
}

// The fill_polygon2 records with the given point count.
inline std::vector<DrawRecord> polygons(const RecordingDriver &rec, size_t points)
{
    std::vector<DrawRecord> out;
    for (const DrawRecord &r : rec.records)
        if (r.op == "fill_polygon2" && r.points.size() == points)
            out.push_back(r);
    return out;
}
