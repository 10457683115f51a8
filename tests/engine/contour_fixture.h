// A chart record for contour tests: the view fixture's grid and view with
// contour styles, levels and the flags the tracing reads.
#pragma once

#include <cstdlib>
#include <vector>

#include "render/view_fixture.h"
#include "contour.h"
#include "cstyle.h"
#include "levels.h"
#include "zones.h"

struct ContourChart : ViewChart {
    ContourChart() {
        g->TYPE = 0;
        g->DRAW_MESH = 0;
        g->DRAW_CONTOURS = 1;
        g->CONTOUR_STYLES = make_default_cstyle_list(&g->contour_style_count);
        g->FOREGROUND_COLOR = 0;
        g->GRAPH_FOREGROUND_COLOR = -1;
        g->color_bits = 24;
    }
    ~ContourChart() {
        free_contours(g);
        free_cstyle_list(g->CONTOUR_STYLES);
    }
    void levels(const std::vector<double> &v) {
        std::free(g->levels);
        g->levels = static_cast<double *>(std::malloc(v.size() * sizeof(double) + 1));
        for (size_t k = 0; k < v.size(); k++) g->levels[k] = v[k];
        g->level_count = (int)v.size();
    }
    void trace() { compute_contours(g); }
    // View and node cache (which also projects the contour points).
    void view() { setup_view(g); draw_prepare(g); }
    int line_count() const { return g->contour_line_count; }
    const OrvContourLine &line(int n) const { return static_cast<OrvContourLine *>(g->contour_lines)[n]; }
    std::vector<OrvContourPoint> points(int n) const {
        std::vector<OrvContourPoint> v;
        for (const OrvContourPoint *p = line(n).first; p; p = p->next) v.push_back(*p);
        return v;
    }
    OrvContourCell *cell(int i, int j) { return contour_cell_at(g, i, j); }
};
