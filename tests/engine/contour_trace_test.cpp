// Contour tracing: closed and open lines, nodes on a level, saddles,
// holes, many levels, and the lines handed out as point data.
#include <gtest/gtest.h>

#include <cmath>

#include "contour_fixture.h"
#include "messages.h"

namespace {

TEST(ContourTrace, HillGivesOneClosedLineThroughEdgeMidpoints)
{
    ContourChart c;
    c.grid(3, 3, [](int i, int j) { return (i == 1 && j == 1) ? 1.0 : 0.0; });
    c.levels({0.5});
    c.trace();
    ASSERT_EQ(1, c.line_count());
    auto p = c.points(0);
    ASSERT_EQ(5u, p.size());
    EXPECT_EQ(p.front().x, p.back().x);
    EXPECT_EQ(p.front().y, p.back().y);
    for (auto &q : p) {
        // every point is the midpoint of an edge from the top node
        EXPECT_DOUBLE_EQ(0.5, std::fabs(q.x - 1.0) + std::fabs(q.y - 1.0)) << q.x << "," << q.y;
        EXPECT_EQ(0.5, q.z);
    }
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++) {
            EXPECT_EQ(1, c.cell(i, j)->segment_count);
            EXPECT_EQ(0, c.cell(i, j)->hole);
        }
    // The corner cut off in each cell is the one at the top node.
    EXPECT_EQ(1, c.cell(0, 0)->count[1]);
    EXPECT_EQ(1, c.cell(1, 0)->count[2]);
    EXPECT_EQ(1, c.cell(1, 1)->count[3]);
    EXPECT_EQ(1, c.cell(0, 1)->count[0]);
}

TEST(ContourTrace, RampGivesOneOpenLine)
{
    ContourChart c;
    c.grid(4, 3, [](int i, int) { return double(i); });
    c.levels({1.5});
    c.trace();
    ASSERT_EQ(1, c.line_count());
    auto p = c.points(0);
    ASSERT_EQ(3u, p.size());
    for (size_t k = 0; k < p.size(); k++) {
        EXPECT_EQ(1.5, p[k].x);
        EXPECT_EQ(double(k), p[k].y);
    }
    EXPECT_EQ(1, c.cell(1, 0)->count[ORV3D_CROSSING_LIST]);
    EXPECT_EQ(3, c.cell(1, 0)->list[ORV3D_CROSSING_LIST][0].side1);   // from side 3
    EXPECT_EQ(1, c.cell(1, 0)->list[ORV3D_CROSSING_LIST][0].side2);   // to side 1
}

TEST(ContourTrace, LineStartingInsideIsStoredAsTwoLines)
{
    ContourChart c;
    // A valley opening upward: its lowest crossing lies inside the window.
    c.grid(5, 5, [](int i, int j) { return (i - 2.0) * (i - 2.0) - j; });
    c.levels({-1.5});
    c.trace();
    ASSERT_EQ(2, c.line_count());
    EXPECT_EQ(c.points(0).front().x, c.points(1).front().x);
    EXPECT_EQ(c.points(0).front().y, c.points(1).front().y);
}

TEST(ContourTrace, NodeOnTheLevelCarriesTheLine)
{
    ContourChart c;
    c.grid(4, 3, [](int i, int) { return double(i); });
    c.levels({1.0});
    c.trace();
    ASSERT_EQ(1, c.line_count());
    auto p = c.points(0);
    ASSERT_EQ(3u, p.size());
    for (auto &q : p)
        EXPECT_EQ(1.0, q.x);
    // The line runs through the nodes of column 1, filed in the cells to
    // their right (the level equal to the lower end starts the line).
    EXPECT_EQ(1, c.cell(1, 0)->segment_count);
    EXPECT_EQ(0, c.cell(0, 0)->segment_count);
}

TEST(ContourTrace, SaddlePairsByTheDirection)
{
    ContourChart c;
    // Around the cell, corners 0..3 hold 1, 0, 1, 0.
    c.grid(2, 2, [](int i, int j) { return (i + j) % 2 ? 1.0 : 0.0; });
    c.levels({0.5});
    c.trace();
    EXPECT_EQ(2, c.line_count());
    OrvContourCell *cell = c.cell(0, 0);
    EXPECT_EQ(2, cell->segment_count);
    EXPECT_EQ(1, cell->count[0]);        // corner 0 cut off
    EXPECT_EQ(1, cell->count[2]);        // corner 2 cut off
}

TEST(ContourTrace, HolesStopLinesAndMarkCells)
{
    ContourChart c;
    c.grid(4, 4, [](int i, int j) { return (i == 1 && j == 1) ? -999.0 : double(i); });
    c.levels({0.5});
    c.trace();
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            EXPECT_EQ((i <= 1 && j <= 1) ? 1 : 0, c.cell(i, j)->hole) << i << "," << j;
    ASSERT_EQ(1, c.line_count());
    auto p = c.points(0);
    ASSERT_EQ(2u, p.size());
    EXPECT_EQ(2.0, p[0].y);
    EXPECT_EQ(3.0, p[1].y);

    ContourChart corner;
    corner.grid(3, 3, [](int i, int j) { return (i == 0 && j == 0) ? -999.0 : double(i + j); });
    corner.levels({2.5});
    corner.trace();
    int holes = 0;
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++)
            holes += corner.cell(i, j)->hole;
    EXPECT_EQ(1, holes);
}

TEST(ContourTrace, ListsAreSortedCounterClockwise)
{
    ContourChart c;
    c.grid(2, 2, [](int i, int j) { return i == 1 && j == 0 ? 10.0 : 0.0; });
    c.levels({2.0, 5.0, 8.0});
    c.trace();
    OrvContourCell *cell = c.cell(0, 0);
    ASSERT_EQ(3, cell->count[0]);
    // nearest to corner 0 first: the highest level
    EXPECT_EQ(2, cell->list[0][0].level);
    EXPECT_EQ(0, cell->list[0][2].level);
    EXPECT_LT(cell->list[0][0].p2->y, cell->list[0][1].p2->y);
}

TEST(ContourTrace, MoreThan255LevelsInOneCell)
{
    ContourChart c;
    c.grid(2, 2, [](int i, int) { return i * 1000.0; });
    std::vector<double> lv;
    for (int k = 0; k < 300; k++) lv.push_back(k + 0.5);
    c.levels(lv);
    c.trace();
    EXPECT_EQ(300, c.line_count());
    OrvContourCell *cell = c.cell(0, 0);
    ASSERT_EQ(300, cell->count[ORV3D_CROSSING_LIST]);
    EXPECT_EQ(300, cell->segment_count);
    for (int k = 0; k < 300; k++)
        EXPECT_EQ(299 - k, cell->list[ORV3D_CROSSING_LIST][k].level);   // right to left
    Orv3dData *d = Orv3dDataContours(c.g, 0, 1000, 1);
    ASSERT_NE(nullptr, d);
    ASSERT_EQ(300, d->point.nseries);
    EXPECT_EQ(1, d->point.series[299].npoints);
    EXPECT_EQ(299.5 / 1000.0, d->point.series[299].points[0].x);
    Orv3dFreeData(d, 1);
}

// A level index is kept in 16 bits and a list counts up to 65535: that
// many levels still trace, one more is refused with a message and leaves
// no lines (nothing is cut short or wrapped).
TEST(ContourTrace, LevelsUpToWhatASegmentCarries)
{
    struct Case {
        int levels;
        bool traced;
    } cases[] = {{ORV3D_TRACE_MAX_LEVELS, true}, {ORV3D_TRACE_MAX_LEVELS + 1, false}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.levels);
        ContourChart c;
        c.grid(2, 2, [](int i, int) { return i * 100000.0; });
        std::vector<double> lv;
        for (int n = 0; n < k.levels; n++) lv.push_back(n + 0.5);
        c.levels(lv);
        c.g->DEBUG = 1;     // the chart's messages are recorded
        orv3d_clear_last_message();
        c.trace();
        if (k.traced) {
            EXPECT_EQ(k.levels, c.line_count());
            OrvContourCell *cell = c.cell(0, 0);
            ASSERT_NE(nullptr, cell);
            ASSERT_EQ(k.levels, cell->count[ORV3D_CROSSING_LIST]);
            EXPECT_EQ(k.levels - 1, cell->list[ORV3D_CROSSING_LIST][0].level);
            EXPECT_EQ(0, cell->list[ORV3D_CROSSING_LIST][k.levels - 1].level);
        } else {
            EXPECT_EQ(0, c.line_count());
            ASSERT_NE(nullptr, orv3d_last_message());
            EXPECT_STREQ("Too many contour levels for contours", orv3d_last_message());
        }
    }
}

TEST(ContourTrace, ZoneDataTakesZFromTheSurface)
{
    ContourChart c;
    c.grid(2, 2, [](int i, int j) { return 10.0 * i + j; });   // the surface
    std::vector<double> zx = {0.0, 1.0}, zcol0 = {0.0, 0.0}, zcol1 = {1.0, 1.0};
    double *zrows[2] = {zcol0.data(), zcol1.data()};
    Orv3dWorkData &zw = c.g->zone_work;
    zw = c.g->surface_work;
    zw.values = zrows;
    Orv3dData marker{};
    c.g->ZONE_DATA = &marker;
    c.levels({0.25});
    c.trace();
    ASSERT_EQ(1, c.line_count());
    auto p = c.points(0);
    ASSERT_EQ(2u, p.size());
    EXPECT_EQ(0.25, p[0].x);
    EXPECT_DOUBLE_EQ(2.5, p[0].z);          // on side 3: linear in x along y = 0
    EXPECT_DOUBLE_EQ(3.5, p[1].z);          // on side 1: along y = 1
    c.g->ZONE_DATA = nullptr;
}

TEST(DataContours, SelectsEveryOtherLevel)
{
    ContourChart c;
    c.grid(11, 11, [](int i, int j) { return 10.0 - 0.2 * ((i - 5) * (i - 5) + (j - 5) * (j - 5)); });
    std::vector<double> lv;
    for (int k = 0; k < 10; k++) lv.push_back(0.5 + k * 0.9);
    c.levels(lv);
    c.g->contours_wanted = 1;
    Orv3dData *d = Orv3dDataContours(c.g, -3, 1000, 2);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(ORV3D_POINT, d->type);
    ASSERT_EQ(10, d->point.nseries);
    for (int k = 0; k < 10; k++) {
        if (k < 5) {
            EXPECT_GT(d->point.series[k].npoints, 0) << k;
            for (int n = 0; n < d->point.series[k].npoints; n++)
                EXPECT_EQ(lv[2 * k], d->point.series[k].points[n].z);
        } else {
            EXPECT_EQ(0, d->point.series[k].npoints) << k;
        }
    }
    Orv3dFreeData(d, 1);
    EXPECT_EQ(nullptr, Orv3dDataContours(c.g, 5, 4, 1));
    c.g->DRAW_CONTOURS = 0;
    EXPECT_EQ(nullptr, Orv3dDataContours(c.g, 0, 9, 1));
}

} // namespace
