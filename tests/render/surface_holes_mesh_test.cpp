// Mesh-only surfaces with holes: every cell without a hole corner gets its
// mesh edges, both through the cell walk (hidden lines removed) and through
// the one-colour polylines (hidden lines shown), and nothing drawn later
// covers them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

#include "surface_fixture.h"
#include "driver/driver_fixture.h"

namespace {

const int W = 408, H = 208;
const COLORREF kMeshTop = 0x000080, kMeshBottom = 0x008000;
const int NX = 7, NY = 6, HOLE_I = 3, HOLE_J = 2;

bool is_hole_node(int i, int j) { return i == HOLE_I && j == HOLE_J; }

bool cell_has_hole(int i, int j)
{
    return is_hole_node(i, j) || is_hole_node(i + 1, j) || is_hole_node(i, j + 1) ||
           is_hole_node(i + 1, j + 1);
}

struct MeshHoles : ::testing::TestWithParam<int> {   // the parameter: DRAW_HIDDEN_LINES
    SurfaceChart c;
    DibCanvas canvas{W, H};
    void SetUp() override {
        c.g->dc = canvas.dc();
        GetObjectA(GetStockObject(BLACK_BRUSH), sizeof c.g->brush_state, &c.g->brush_state);
        set_draw_procs(c.g, orv3d_windows_driver());
        c.grid(NX, NY, [](int i, int j) {
            return is_hole_node(i, j) ? -999.0 : 0.3 * std::sin(i * 0.7) * std::cos(j * 0.6);
        });
        c.style(1, 0, 0);
        c.g->DRAW_HIDDEN_LINES = GetParam();
        c.g->MESH_BOTTOM_COLOR = c.g->MESH_TOP_COLOR;   // lets the polyline path run
        c.g->XROTATION = 70.0;
        c.g->ZROTATION = 20.0;
    }
    void TearDown() override { orv3d_free_driver_state(c.g); }
    bool mesh_near(int x, int y) {
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++) {
                COLORREF v = canvas.pixel(x + dx, y + dy);
                if (v == kMeshTop || v == kMeshBottom) return true;
            }
        return false;
    }
    // Mesh colour along the inner part of the edge between two nodes.
    bool edge_drawn(int i1, int j1, int i2, int j2) {
        Orv3dDevPoint a = c.dev(i1, j1), b = c.dev(i2, j2);
        for (int t = 1; t < 6; t++)
            if (!mesh_near(a.x + (b.x - a.x) * t / 6, a.y + (b.y - a.y) * t / 6))
                return false;
        return true;
    }
};

TEST_P(MeshHoles, EveryCellWithoutAHoleCornerKeepsItsFourEdges)
{
    ASSERT_TRUE(c.prepare());
    draw_plot_area(c.g);
    GdiFlush();
    canvas.save_bmp(GetParam() ? "mesh_holes_shown.bmp" : "mesh_holes_removed.bmp");
    draw_prepare(c.g);   // the node cache again, for the checks
    ASSERT_TRUE(c.node(HOLE_I, HOLE_J)->hole);
    int cells = 0;
    for (int i = 0; i + 1 < NX; i++)
        for (int j = 0; j + 1 < NY; j++) {
            if (cell_has_hole(i, j))
                continue;
            cells++;
            EXPECT_TRUE(edge_drawn(i, j, i, j + 1)) << "cell " << i << "," << j << " edge 0";
            EXPECT_TRUE(edge_drawn(i, j + 1, i + 1, j + 1)) << "cell " << i << "," << j << " edge 1";
            EXPECT_TRUE(edge_drawn(i + 1, j, i + 1, j + 1)) << "cell " << i << "," << j << " edge 2";
            EXPECT_TRUE(edge_drawn(i, j, i + 1, j)) << "cell " << i << "," << j << " edge 3";
        }
    EXPECT_EQ(cells, (NX - 1) * (NY - 1) - 4);
    // inside the four cells round the hole nothing is drawn: the middle of
    // the diagonal from the hole's neighbour (2, 1) to (4, 3)
    Orv3dDevPoint a = c.dev(HOLE_I - 1, HOLE_J - 1), b = c.dev(HOLE_I + 1, HOLE_J + 1);
    Orv3dDevPoint m = {(a.x + 3 * b.x) / 4, (a.y + 3 * b.y) / 4};
    EXPECT_EQ(canvas.pixel(m.x, m.y), RGB(255, 255, 255)) << m.x << "," << m.y;
}

INSTANTIATE_TEST_SUITE_P(HiddenLines, MeshHoles, ::testing::Values(0, 1));

// The cell walk with hidden lines removed: each complete cell is filled
// with the background once; each edge of a complete cell is drawn exactly
// once, after the fills of both its cells (by the one painted later); the
// four cells round the hole get neither fill nor edge.
TEST(MeshHolesWalk, EachCompleteCellIsFilledAndEachEdgeDrawnOnceOverItsCells)
{
    SurfaceChart c;
    c.grid(NX, NY, [](int i, int j) {
        return is_hole_node(i, j) ? -999.0 : 0.3 * std::sin(i * 0.7) * std::cos(j * 0.6);
    });
    c.style(1, 0, 0);
    c.g->XROTATION = 70.0;
    c.g->ZROTATION = 20.0;
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    draw_surface(c.g);
    std::vector<std::vector<int>> fill_at(NX, std::vector<int>(NY, -1)), fills(NX, std::vector<int>(NY, 0));
    // edges by their two nodes: (i, j, 0) to (i, j + 1), (i, j, 1) to (i + 1, j)
    std::map<std::tuple<int, int, int>, std::vector<int>> drawn;   // when each was drawn
    auto node_of = [&](const Orv3dDevPoint &p, int &ni, int &nj) {
        for (ni = 0; ni < NX; ni++)
            for (nj = 0; nj < NY; nj++)
                if (same_point(p, c.dev(ni, nj))) return true;
        return false;
    };
    auto segment = [&](const Orv3dDevPoint &a, const Orv3dDevPoint &b, int when) {
        int i1, j1, i2, j2;
        ASSERT_TRUE(node_of(a, i1, j1) && node_of(b, i2, j2));
        if (i1 > i2 || j1 > j2) { std::swap(i1, i2); std::swap(j1, j2); }
        ASSERT_EQ(std::abs(i2 - i1) + std::abs(j2 - j1), 1);
        drawn[std::make_tuple(i1, j1, i1 == i2 ? 0 : 1)].push_back(when);
    };
    for (size_t n = 0; n < rec.records.size(); n++) {
        const DrawRecord &r = rec.records[n];
        if (r.op == "fill_polygon2" && r.points.size() == 5) {
            for (int i = 0; i + 1 < NX; i++)
                for (int j = 0; j + 1 < NY; j++)
                    if (same_point(r.points[0], c.dev(i, j)) && same_point(r.points[2], c.dev(i + 1, j + 1))) {
                        fills[i][j]++;
                        fill_at[i][j] = (int)n;
                    }
        } else if (r.op == "draw_line2") {
            segment(Orv3dDevPoint{(int)r.args[0], (int)r.args[1]}, Orv3dDevPoint{(int)r.args[2], (int)r.args[3]}, (int)n);
        } else if (r.op == "draw_lines2") {
            for (size_t k = 1; k < r.points.size(); k++)
                segment(r.points[k - 1], r.points[k], (int)n);
        }
    }
    for (int i = 0; i + 1 < NX; i++)
        for (int j = 0; j + 1 < NY; j++) {
            EXPECT_EQ(fills[i][j], cell_has_hole(i, j) ? 0 : 1) << i << "," << j;
            if (cell_has_hole(i, j))
                continue;
            const std::tuple<int, int, int> edges[4] = {
                std::make_tuple(i, j, 0), std::make_tuple(i, j + 1, 1), std::make_tuple(i + 1, j, 0),
                std::make_tuple(i, j, 1)};
            for (const auto &e : edges) {
                ASSERT_EQ(drawn[e].size(), 1u) << "edge of cell " << i << "," << j;
                EXPECT_GT(drawn[e][0], fill_at[i][j]) << "edge of cell " << i << "," << j;
            }
        }
}

}  // namespace
