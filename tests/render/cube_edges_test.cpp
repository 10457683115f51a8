// Frame and annotation edges and front faces of the plot cube by where the
// eye lies, and the orientation of the floor and ceiling on the screen.
#include <gtest/gtest.h>

#include <set>

#include "surface_fixture.h"

namespace {

std::set<int> annotated(const Orv3dGraph *g)
{
    std::set<int> s;
    for (int e = 0; e < 12; e++)
        if (g->edge_annotated[e]) s.insert(e);
    return s;
}

std::set<int> drawn(const Orv3dGraph *g)
{
    std::set<int> s;
    for (int e = 0; e < 12; e++)
        if (g->edge_drawn[e]) s.insert(e);
    return s;
}

std::set<int> front(const Orv3dGraph *g)
{
    std::set<int> s;
    for (int f = 0; f < 6; f++) {
        EXPECT_TRUE(g->face_flags[f] == 1 || g->face_flags[f] == 2);
        if (g->face_flags[f] == 1) s.insert(f);
    }
    return s;
}

const std::set<int> kAll = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

struct Cube : ::testing::Test {
    SurfaceChart c;
    void SetUp() override {
        c.grid(3, 3, [](int i, int j) { return i + j; });
        c.style(0, 1, 0);
        ASSERT_TRUE(c.prepare());
    }
    void eye(double x, double y, double z) {
        c.g->eye_point[0] = x; c.g->eye_point[1] = y; c.g->eye_point[2] = z; c.g->eye_point[3] = 1;
    }
};

}  // namespace

TEST_F(Cube, FaceViewsAnnotateTheFourEdgesOfTheFrontFace)
{
    struct { double e[3]; int face; std::set<int> anno; } views[] = {
        {{3, 0, 0}, 1, {6, 7, 10, 11}}, {{-3, 0, 0}, 0, {4, 5, 8, 9}},
        {{0, 3, 0}, 3, {2, 3, 9, 11}},  {{0, -3, 0}, 2, {0, 1, 8, 10}},
        {{0, 0, 3}, 5, {1, 3, 5, 7}},   {{0, 0, -3}, 4, {0, 2, 4, 6}},
    };
    for (const auto &v : views) {
        SCOPED_TRACE(v.face);
        eye(v.e[0], v.e[1], v.e[2]);
        select_cube_edges(c.g);
        EXPECT_EQ(front(c.g), std::set<int>{v.face});
        EXPECT_EQ(annotated(c.g), v.anno);
        EXPECT_EQ(drawn(c.g), kAll);
    }
}

TEST_F(Cube, EdgeViewHidesTheNearestEdgeOfTheInnerAxis)
{
    eye(3, 3, 0);   // inside the z slab, beyond +x and +y
    select_cube_edges(c.g);
    std::set<int> d = kAll;
    d.erase(11);                                   // nearest z edge (corners 4, 5)
    EXPECT_EQ(drawn(c.g), d);
    EXPECT_EQ(annotated(c.g), (std::set<int>{9, 10, 2, 3, 6, 7}));
    EXPECT_EQ(front(c.g), (std::set<int>{1, 3}));
}

TEST_F(Cube, CornerViewAnnotatesTheSilhouetteTwoEdgesPerAxis)
{
    // the default view: rotated 45 degrees twice, from above a corner
    select_cube_edges(c.g);
    std::set<int> a = annotated(c.g);
    EXPECT_EQ(a.size(), 6u);
    for (int axis = 0; axis < 3; axis++) {
        int n = 0;
        for (int k = 0; k < 4; k++) n += a.count(4 * axis + k);
        EXPECT_EQ(n, 2) << axis;
    }
    EXPECT_EQ(drawn(c.g).size(), 9u);   // the three edges at the nearest corner are left out
    EXPECT_EQ(front(c.g).size(), 3u);
    EXPECT_EQ(front(c.g).count(5), 1u); // seen from above: the ceiling is in front
}

TEST_F(Cube, AnnotationPositionsAndHiddenAxes)
{
    c.g->XANNO_POSITION = 1;   // near
    c.g->YANNO_POSITION = 3;   // none
    c.g->ZAXIS_SHOW = 0;
    select_cube_edges(c.g);
    std::set<int> a = annotated(c.g), d = drawn(c.g);
    int x = 0;
    for (int e = 0; e < 4; e++) x += a.count(e);
    EXPECT_EQ(x, 1);
    for (int e = 4; e < 8; e++) EXPECT_EQ(a.count(e), 0u) << e;
    for (int e = 8; e < 12; e++) {
        EXPECT_EQ(a.count(e), 0u) << e;
        EXPECT_EQ(d.count(e), 0u) << e;
    }
    int yframe = 0;
    for (int e = 4; e < 8; e++) yframe += d.count(e);
    EXPECT_GT(yframe, 0);      // position none keeps the frame
    // near keeps the annotated x edge whose midpoint is closer to the eye
    SurfaceChart both;
    both.grid(3, 3, [](int i, int j) { return i + j; });
    both.style(0, 1, 0);
    ASSERT_TRUE(both.prepare());
    select_cube_edges(both.g);
    both.g->XANNO_POSITION = 2;
    select_cube_edges(both.g);
    int kept_far = -1;
    for (int e = 0; e < 4; e++) if (both.g->edge_annotated[e]) kept_far = e;
    int kept_near = -1;
    for (int e = 0; e < 4; e++) if (c.g->edge_annotated[e]) kept_near = e;
    EXPECT_NE(kept_far, -1);
    EXPECT_NE(kept_near, kept_far);
}

TEST(CubeFlags, StartAsTheWholeFrameWithoutAnnotation)
{
    SurfaceChart c;
    c.grid(3, 3, [](int i, int j) { return i + j; });
    // a record no view has been set up for yet, the eye inside the cube
    matrix_identity(c.g->rotation);
    matrix_identity(c.g->perspective);
    matrix_identity(c.g->viewport);
    c.g->eye_point[3] = 1.0;
    select_cube_edges(c.g);
    EXPECT_EQ(drawn(c.g), kAll);
    EXPECT_TRUE(annotated(c.g).empty());
    EXPECT_TRUE(front(c.g).empty());
    // once a view has chosen, an eye inside keeps that choice
    c.g->eye_point[2] = 3.0;
    select_cube_edges(c.g);
    c.g->eye_point[2] = 0.0;
    select_cube_edges(c.g);
    EXPECT_EQ(front(c.g), std::set<int>{5});
}

TEST(PlaneOrientation, FloorAndCeilingFlipWhenTheViewGoesBelow)
{
    SurfaceChart c;
    c.grid(3, 3, [](int i, int j) { return i + j; });
    ASSERT_TRUE(c.prepare());
    EXPECT_EQ(plane_orientation(c.g, 4), 1);   // from above the floor lies behind the data
    EXPECT_EQ(plane_orientation(c.g, 5), 0);
    c.g->XROTATION = -45.0;
    ASSERT_TRUE(c.prepare());
    EXPECT_EQ(plane_orientation(c.g, 4), 0);
    EXPECT_EQ(plane_orientation(c.g, 5), 1);
    EXPECT_EQ(plane_orientation(c.g, 6), 0);
}
