// A chart record for the axis passes and the grid lines: the view
// fixture's record with a new chart's axis settings (stroke fonts, all axes
// shown, values annotation, solid grid styles), label lists it owns, and a
// 32-bpp canvas to draw into.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "view_fixture.h"
#include "text_fixture.h"
#include "axes_layout.h"
#include "axis.h"
#include "axis3d.h"
#include "cube.h"
#include "gridlines.h"
#include "text.h"

// Extends the base chart record to one ready for the axis passes. The constructor sets colours,
// fonts, annotation and grid styles and installs the Windows drawing table; a test then picks
// label lists, a flat chart or the plot rectangle. The graph gets raw pointers into the vectors
// held here, so a list stays usable only while this object lives and until the same axis is given
// new labels.
struct AxisChart : ViewChart {
    std::vector<std::string> label_text[2];
    std::vector<char *> label_ptr[2];
    std::vector<Orv3dValueLabel> value_store[3];
    std::vector<Orv3dValueLabel *> value_ptr[3];

    explicit AxisChart(int stroke_size = 40) {
        g->BACKGROUND_COLOR = {0xFFFFFF, -1, -1};
        g->GRAPH_BACKGROUND_COLOR = {-1, -1, -1};
        g->DATA_AREA_BACKGROUND_COLOR = {-1, -1, -1};
        g->FOREGROUND_COLOR = 0;
        g->GRAPH_FOREGROUND_COLOR = -1;
        g->pen_state.width = 1;
        g->color_bits = 24;
        GetObjectA(GetStockObject(BLACK_BRUSH), sizeof g->brush_state, &g->brush_state);
        g->XAXIS_SHOW = g->YAXIS_SHOW = g->ZAXIS_SHOW = 1;
        g->XANNO_METHOD = g->YANNO_METHOD = g->ZANNO_METHOD = ORV3D_ANNO_VALUES;
        g->axis_font.stroke_font = g->axis_title_font.stroke_font = 13;
        g->axis_font.stroke_size = g->axis_title_font.stroke_size = stroke_size;
        // Copies the axis font as it is now, so this has to follow the stroke font and size above.
        g->text_font = g->axis_font;
        g->FONT_ROTATION = 2;
        Orv3dLineStyle solid = {ORV3D_LPAT_SOLID, -1, 1};
        g->xgrid_style.style = g->ygrid_style.style = g->zgrid_style.style = solid;
        set_draw_procs(g, orv3d_windows_driver());
    }
    ~AxisChart() {
        // Puts the fixture's own dc back first, so the driver state is released with it even if a
        // test pointed g->dc at another canvas.
        g->dc = dc;
        orv3d_free_driver_state(g);
    }
    // Axis must be 0 (x) or 1 (y), because there are just two label stores.
    void data_labels(int axis, const char *const *names, int count) {
        label_text[axis].clear();
        label_ptr[axis].clear();
        for (int i = 0; i < count; i++)
            label_text[axis].push_back(names[i]);
        // Pointers are taken only once every string is in place: a growing vector moves its
        // strings, and a short string keeps its characters inside itself.
        for (auto &s : label_text[axis])
            label_ptr[axis].push_back(&s[0]);
        // The closing null is not part of the count handed to the graph.
        label_ptr[axis].push_back(nullptr);
        (axis == 0 ? g->XDATA_LABELS : g->YDATA_LABELS) = label_ptr[axis].data();
        (axis == 0 ? g->xdata_label_count : g->ydata_label_count) = count;
    }
    void value_labels(int axis, const std::vector<std::pair<double, const char *>> &pairs) {
        value_store[axis].clear();
        value_ptr[axis].clear();
        // Keeps the text pointer, not the characters, so the caller's strings must outlive the
        // chart; literals do.
        for (const auto &p : pairs)
            value_store[axis].push_back(Orv3dValueLabel{p.first, const_cast<char *>(p.second)});
        for (auto &v : value_store[axis])
            value_ptr[axis].push_back(&v);
        value_ptr[axis].push_back(nullptr);
        Orv3dValueLabel **list = value_ptr[axis].data();
        int n = static_cast<int>(pairs.size());
        if (axis == 0) { g->XVALUE_LABELS = list; g->xvalue_label_count = n; }
        if (axis == 1) { g->YVALUE_LABELS = list; g->yvalue_label_count = n; }
        if (axis == 2) { g->ZVALUE_LABELS = list; g->zvalue_label_count = n; }
    }
    // Flat chart (no mesh, no shading, not bars).
    void flat() {
        g->DRAW_MESH = g->DRAW_SHADED = 0;
        g->TYPE = 0;
    }
    // The plot rectangle covers the given canvas size.
    void plot(int w, int h) {
        g->graph_rect.x = 0;
        g->graph_rect.y = 0;
        g->graph_rect.width = w;
        g->graph_rect.height = h;
    }
};
