// The two data queries: the surface height at a point and the z value a
// dragged node needs to lie under a window point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "graph.h"
#include "messages.h"
#include "orv3d.h"
#include "orv3d_data.h"

namespace {

class DataQuery : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart = Orv3dCreate();
        ASSERT_NE(nullptr, chart);
        chart->DEBUG = 1;
    }
    void TearDown() override
    {
        Orv3dFreeData(data, 1);
        Orv3dDestroy(chart);
    }
    // Shows a data set as the chart's surface data.
    void show(Orv3dData *d)
    {
        free_work_data(&chart->surface_work);
        chart->SURFACE_DATA = d;
        build_work_data(d, &chart->surface_work);
        data = d;
    }
    // A regular grid with origin 0 and steps 1; values given column by column.
    void show_grid(int nx, int ny, std::initializer_list<double> values, double hole = -1.0)
    {
        Orv3dData *d = Orv3dMakeGridData(nx, ny, hole, 1.0, 1.0, 0.0, 0.0, 1);
        int k = 0;
        for (double v : values) {
            d->grid.values[k / ny][k % ny] = v;
            k++;
        }
        show(d);
    }
    void set_matrix(std::initializer_list<double> m)
    {
        std::copy(m.begin(), m.end(), chart->data_to_device);
    }
    Orv3dGraph *chart = nullptr;
    Orv3dData *data = nullptr;
};

TEST_F(DataQuery, InterpolatesInsideTheCell)
{
    // values[ix][iy]: (0,0)=0 (0,1)=1 (1,0)=2 (1,1)=3
    show_grid(2, 2, {0, 1, 2, 3});
    EXPECT_DOUBLE_EQ(1.5, Orv3dZInterpolate(chart, 0.5, 0.5));
    EXPECT_DOUBLE_EQ(0.0, Orv3dZInterpolate(chart, 0.0, 0.0));
    EXPECT_DOUBLE_EQ(3.0, Orv3dZInterpolate(chart, 1.0, 1.0));  // last node: last cell
    EXPECT_DOUBLE_EQ(2.5, Orv3dZInterpolate(chart, 1.0, 0.5));
    EXPECT_DOUBLE_EQ(0.25 * 2 + 0.75, Orv3dZInterpolate(chart, 0.25, 0.75));
}

TEST_F(DataQuery, InterpolationOutsideTheGridOrNotASurface)
{
    show_grid(2, 2, {0, 1, 2, 3});
    orv3d_clear_last_message();
    EXPECT_EQ(1e308, Orv3dZInterpolate(chart, 2.0, 0.5));
    EXPECT_STREQ("Orv3dZInterpolate: \nPoint --> (2,0.5) not inside xy-grid!\n", orv3d_last_message());
    EXPECT_EQ(1e308, Orv3dZInterpolate(chart, 0.5, -0.1));

    chart->TYPE = 1;  // bars: even inside the grid there is no surface
    EXPECT_EQ(1e308, Orv3dZInterpolate(chart, 0.5, 0.5));
    EXPECT_STREQ("Orv3dZInterpolate: \nData must be of type ORV3D_TYPE_SURFACE!\n", orv3d_last_message());
    EXPECT_EQ(1e308, Orv3dZInterpolate(chart, 3.0, 0.5));
    EXPECT_STREQ("Orv3dZInterpolate: \nPoint --> (3,0.5) not inside xy-grid!"
                 "\nData must be of type ORV3D_TYPE_SURFACE!\n", orv3d_last_message());
}

TEST_F(DataQuery, InterpolationMeetsAHoleCorner)
{
    show_grid(3, 2, {0, 1, 2, -5, 4, 5}, -5.0);
    EXPECT_EQ(-5.0, Orv3dZInterpolate(chart, 0.5, 0.5));
    EXPECT_EQ(-5.0, Orv3dZInterpolate(chart, 1.5, 0.5));
}

// A grid of one column or one row has no cell: it is read along its line.
TEST_F(DataQuery, InterpolationOnASingleLine)
{
    show_grid(1, 3, {1, 3, 7});
    EXPECT_DOUBLE_EQ(2.0, Orv3dZInterpolate(chart, 0.0, 0.5));
    EXPECT_DOUBLE_EQ(7.0, Orv3dZInterpolate(chart, 0.0, 2.0));
    EXPECT_EQ(1e308, Orv3dZInterpolate(chart, 0.5, 0.5));

    Orv3dFreeData(data, 1);
    show_grid(3, 1, {1, 3, 7});
    EXPECT_DOUBLE_EQ(5.0, Orv3dZInterpolate(chart, 1.5, 0.0));

    Orv3dFreeData(data, 1);
    show_grid(1, 1, {4});
    EXPECT_DOUBLE_EQ(4.0, Orv3dZInterpolate(chart, 0.0, 0.0));
}

TEST_F(DataQuery, InterpolationWithoutUsableData)
{
    EXPECT_EQ(0.0, Orv3dZInterpolate(nullptr, 0, 0));
    EXPECT_EQ(1e308, Orv3dZInterpolate(chart, 0, 0));  // nothing shown

    Orv3dData *ir = Orv3dMakeIrGridData(2, 2, 0, 0);  // positions missing
    show(ir);
    EXPECT_EQ(1e308, Orv3dZInterpolate(chart, 0, 0));
    EXPECT_EQ(1e308, Orv3dComputeZValue(chart, 0, 0, 0, 0));

    Orv3dFreeData(data, 1);
    show(Orv3dMakePointData(1, 2, 9.0, 1));
    EXPECT_EQ(9.0, Orv3dZInterpolate(chart, 0, 0));
}

// Device x = 100 + 10 x, device y = 200 - 10 y - 20 z: a node's vertical
// runs straight up the window.
TEST_F(DataQuery, DraggedZValueOnAnObliqueView)
{
    show_grid(2, 2, {0, 1, 2, 3});
    set_matrix({10, 0, 0, 100,  0, -10, -20, 200,  0, 0, 0, 0,  0, 0, 0, 1});
    // node (1, 1) is at x 1, y 1; at window y 150: z = (200 - 10 - 150) / 20
    EXPECT_DOUBLE_EQ(2.0, Orv3dComputeZValue(chart, 1, 1, 110, 150));
    // a window point beside the vertical is taken to its foot on it
    EXPECT_DOUBLE_EQ(2.0, Orv3dComputeZValue(chart, 1, 1, 300, 150));
    EXPECT_DOUBLE_EQ(9.5, Orv3dComputeZValue(chart, 0, 0, 0, 10));
}

// With perspective (w = 1 + 0.1 z) and a node at x 0 the vertical stays at
// window x 100; the z that draws at window y s solves s (1 + 0.1 z) =
// 200 - 10 y - 20 z.
TEST_F(DataQuery, DraggedZValueThroughPerspective)
{
    Orv3dData *d = Orv3dMakeIrGridData(2, 2, -1.0, 1);
    d->irgrid.xgrid[0] = 0; d->irgrid.xgrid[1] = 4;
    d->irgrid.ygrid[0] = 0; d->irgrid.ygrid[1] = 2;
    d->irgrid.values[0][1] = 1.0;
    show(d);
    set_matrix({10, 0, 10, 100,  0, -10, -20, 200,  0, 0, 0, 0,  0, 0, 0.1, 1});
    double s = 120, y = 2;
    EXPECT_NEAR((200 - 10 * y - s) / (0.1 * s + 20), Orv3dComputeZValue(chart, 0, 1, 100, 120), 1e-12);
}

// Seen straight down a node's vertical every z draws at the same pixel: the
// node keeps its own z.
TEST_F(DataQuery, DraggedZValueStraightDown)
{
    show_grid(2, 2, {0, 1, 2, 3});
    set_matrix({10, 0, 0, 100,  0, -10, 0, 200,  0, 0, 1, 0,  0, 0, 0, 1});
    double z = Orv3dComputeZValue(chart, 1, 0, 110, 50);
    EXPECT_FALSE(std::isnan(z));
    EXPECT_EQ(2.0, z);
    set_matrix({0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 1});
    EXPECT_EQ(3.0, Orv3dComputeZValue(chart, 1, 1, 5, 5));
}

TEST_F(DataQuery, DraggedZValueOfABadNode)
{
    show_grid(2, 2, {0, 1, -1, 3});
    set_matrix({10, 0, 0, 100,  0, -10, -20, 200,  0, 0, 0, 0,  0, 0, 0, 1});
    struct { int i, j; const char *text; } cases[] = {
        {2, 0, "Orv3dComputeZValue: Indices out of range!\n"},
        {0, -1, "Orv3dComputeZValue: Indices out of range!\n"},
        {1, 0, "Orv3dComputeZValue: Can't compute z value for a hole!\n"},
    };
    for (const auto &c : cases) {
        orv3d_clear_last_message();
        EXPECT_EQ(-1.0, Orv3dComputeZValue(chart, c.i, c.j, 0, 0)) << c.i << "," << c.j;
        EXPECT_STREQ(c.text, orv3d_last_message());
    }
    chart->DEBUG = 0;  // grid faults are reported only with DEBUG
    orv3d_clear_last_message();
    EXPECT_EQ(-1.0, Orv3dComputeZValue(chart, 5, 5, 0, 0));
    EXPECT_STREQ("", orv3d_last_message());
    EXPECT_EQ(0.0, Orv3dComputeZValue(nullptr, 0, 0, 0, 0));
}

TEST_F(DataQuery, DraggedZValueOfAPoint)
{
    Orv3dData *p = Orv3dMakePointData(2, 2, -7.0, 1);
    p->point.series[1].points[0] = {1.0, 1.0, 0.5};
    p->point.series[1].points[1] = {0.0, 0.0, 3.0};
    show(p);
    chart->DEBUG = 0;  // point faults are reported whatever DEBUG says
    set_matrix({10, 0, 0, 100,  0, -10, -20, 200,  0, 0, 0, 0,  0, 0, 0, 1});
    EXPECT_DOUBLE_EQ(2.0, Orv3dComputeZValue(chart, 1, 0, 110, 150));

    orv3d_clear_last_message();
    EXPECT_EQ(-7.0, Orv3dComputeZValue(chart, 2, 0, 0, 0));
    EXPECT_STREQ("Orv3dComputeZValue: Series 2 out of range!\n", orv3d_last_message());
    EXPECT_EQ(-7.0, Orv3dComputeZValue(chart, 0, 2, 0, 0));
    EXPECT_STREQ("Orv3dComputeZValue: Point value 2 out of range in series 0!\n", orv3d_last_message());
}

}  // namespace
