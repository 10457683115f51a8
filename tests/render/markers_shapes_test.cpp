// Marker shapes through the recording drawing table: the calls and points
// of every shape, the line widths they choose, and the cached point lists
// of the filled triangles and the diamond.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view_fixture.h"
#include "recording_driver.h"
#include "markers.h"

namespace {

struct Markers : ::testing::Test {
    ViewChart c;
    RecordingDriver rec;
    void SetUp() override { rec.install(c.g); }
    // The records of painting shape at size s on (100, 50).
    std::string paint(int shape, int s) {
        OrvSymbol sym{shape, 0x0000FF, s};
        rec.clear();
        OrvMarkerPaint p = marker_painter(c.g, &sym);
        EXPECT_NE(p, nullptr);
        if (p) p(c.g, s, 100, 50);
        std::string out;
        for (const DrawRecord &r : rec.records) out += r.str() + "\n";
        return out;
    }
};

// Absolute points of a relative point list.
std::vector<Orv3dDevPoint> absolute(const std::vector<Orv3dDevPoint> &rel)
{
    std::vector<Orv3dDevPoint> out;
    Orv3dDevPoint at{0, 0};
    for (const Orv3dDevPoint &p : rel) {
        at.x += p.x;
        at.y += p.y;
        out.push_back(at);
    }
    return out;
}

}  // namespace

TEST_F(Markers, EveryShapeMakesItsCallsWithItsPointsAndWidth)
{
    // size 10: s/2 = 5, (s+1)/2 = 5, h = 7, d = 3, line width 1
    struct { int shape; std::vector<std::string> ops; } table[] = {
        {2, {"fill_arc2 95 45 11 11 0 23040"}},
        {3, {"fill_rectangle2 95 45 10 10"}},
        {6, {"set_line_attributes 1 1 2 3", "draw_line2 95 50 105 50", "draw_line2 100 45 100 55",
             "draw_line2 97 47 104 54", "draw_line2 97 53 104 46"}},
        {7, {"set_line_attributes 1 1 2 3", "draw_line2 100 45 100 55"}},
        {8, {"set_line_attributes 1 1 2 3", "draw_line2 95 50 105 50"}},
        {9, {"set_line_attributes 1 1 2 3", "draw_line2 100 45 100 55", "draw_line2 95 50 105 50"}},
        {10, {"set_line_attributes 1 1 2 3", "draw_arc2 95 45 9 9 0 23040"}},
        {11, {"set_line_attributes 1 1 2 3", "draw_rectangle2 95 45 9 9"}},
        {13, {"set_line_attributes 1 1 2 3", "draw_line2 96 46 105 55", "draw_line2 96 54 105 45"}},
        {14, {"draw_line2 93 57 107 57", "draw_line2 93 57 100 43", "draw_line2 107 57 100 43"}},
        {15, {"draw_line2 93 50 100 43", "draw_line2 100 43 107 50", "draw_line2 107 50 100 57",
              "draw_line2 100 57 93 50"}},
        {16, {"draw_line2 93 43 107 43", "draw_line2 93 43 100 57", "draw_line2 107 43 100 57"}},
        {0, {}}, {1, {}}, {17, {}}, {-3, {}},
    };
    for (const auto &t : table) {
        std::string got = paint(t.shape, 10), want;
        for (const std::string &op : t.ops) want += op + "\n";
        // compare the op and its integer arguments only
        std::vector<std::string> lines;
        size_t at = 0;
        while (at < got.size()) {
            size_t nl = got.find('\n', at);
            std::string line = got.substr(at, nl - at);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back(line);
            at = nl + 1;
        }
        ASSERT_EQ(lines.size(), t.ops.size()) << "shape " << t.shape << "\n" << got;
        for (size_t k = 0; k < lines.size(); k++)
            EXPECT_EQ(lines[k], t.ops[k]) << "shape " << t.shape;
    }
}

TEST_F(Markers, FilledTrianglesAndTheDiamondUseRelativePointLists)
{
    struct { int shape; std::vector<Orv3dDevPoint> corners; } table[] = {
        {4, {{93, 57}, {100, 43}, {107, 57}}},             // pointing up
        {12, {{93, 43}, {100, 57}, {107, 43}}},            // pointing down
        {5, {{100, 42}, {93, 50}, {100, 58}, {108, 50}}},
    };
    for (const auto &t : table) {
        paint(t.shape, 10);
        std::vector<DrawRecord> f = rec.ops("fill_polygon2");
        ASSERT_EQ(f.size(), 1u) << t.shape;
        EXPECT_EQ(f[0].args, (std::vector<long>{(long)t.corners.size(), 1, ORV3D_COORD_RELATIVE}))
            << t.shape;
        std::vector<Orv3dDevPoint> abs = absolute(f[0].points);
        ASSERT_EQ(abs.size(), t.corners.size());
        for (size_t k = 0; k < abs.size(); k++) {
            EXPECT_EQ(abs[k].x, t.corners[k].x) << t.shape << " corner " << k;
            EXPECT_EQ(abs[k].y, t.corners[k].y) << t.shape << " corner " << k;
        }
        EXPECT_EQ(rec.count("set_line_attributes"), 0);
    }
}

TEST_F(Markers, AlternatingTrianglesOfOneSizeAndOfTwoSizesStayCorrect)
{
    // the shared list is keyed by size and direction
    struct { int shape, size, apex_y; } seq[] = {
        {4, 10, 43}, {12, 10, 57}, {4, 10, 43}, {4, 6, 46}, {12, 6, 54}, {4, 10, 43}, {12, 6, 54},
    };
    for (const auto &s : seq) {
        paint(s.shape, s.size);
        std::vector<DrawRecord> f = rec.ops("fill_polygon2");
        ASSERT_EQ(f.size(), 1u);
        std::vector<Orv3dDevPoint> abs = absolute(f[0].points);
        EXPECT_EQ(abs[1].x, 100);
        EXPECT_EQ(abs[1].y, s.apex_y) << "shape " << s.shape << " size " << s.size;
    }
    // a diamond between triangles does not disturb them, nor they it
    paint(5, 6);
    EXPECT_EQ(absolute(rec.ops("fill_polygon2")[0].points)[0].y, 50 - 4 - 1);
    paint(4, 10);
    EXPECT_EQ(absolute(rec.ops("fill_polygon2")[0].points)[1].y, 43);
    paint(5, 10);
    EXPECT_EQ(absolute(rec.ops("fill_polygon2")[0].points)[0].y, 42);
}

TEST_F(Markers, LineShapesTakeAWidthOfOneSeventhOfTheSize)
{
    struct { int shape, size, width; } table[] = {
        {7, 14, 2}, {7, 13, 1}, {8, 21, 3}, {9, 28, 4}, {13, 7, 1}, {7, 0, 1},
        {6, 28, 1}, {10, 28, 1}, {11, 28, 1},
    };
    for (const auto &t : table) {
        paint(t.shape, t.size);
        std::vector<DrawRecord> a = rec.ops("set_line_attributes");
        ASSERT_EQ(a.size(), 1u) << t.shape;
        EXPECT_EQ(a[0].args[0], t.width) << "shape " << t.shape << " size " << t.size;
    }
    // size 14 vertical line from y - 7 to y + 7
    paint(7, 14);
    EXPECT_EQ(rec.ops("draw_line2")[0].args, (std::vector<long>{100, 43, 100, 57}));
    // the open shapes keep the width that is current
    for (int shape : {14, 15, 16, 2, 3, 4, 5, 12}) {
        paint(shape, 28);
        EXPECT_EQ(rec.count("set_line_attributes"), 0) << shape;
    }
}

TEST_F(Markers, SmallSizes)
{
    paint(2, 0);   // a dot of size 0 has a 1 x 1 box
    EXPECT_EQ(rec.ops("fill_arc2")[0].args, (std::vector<long>{100, 50, 1, 1, 0, 23040}));
    paint(3, 7);   // a 7 x 7 box 3 pixels left of and above the centre
    EXPECT_EQ(rec.ops("fill_rectangle2")[0].args, (std::vector<long>{97, 47, 7, 7}));
    EXPECT_NE(marker_painter(c.g, nullptr), nullptr);
}
