// Pictures of annotated charts drawn by the whole paint into DIB sections:
// the default three-dimensional surface with its three axes, ticks, labels,
// titles and grid lines, and a flat contour chart with its two axes.  The
// BMP files are written into the test's working folder for looking at.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "datafile.h"
#include "graph.h"
#include "orv3d.h"
#include "orv3d_data.h"
#include "paint.h"
#include "text_fixture.h"

namespace {

// Owns all that one picture needs: a canvas, a chart bound to the canvas's dc, and the data the
// chart shows. A test creates it, fills it once through load or make_grid, sets further
// attributes, then calls draw and saves or inspects the canvas. Only one data pointer is kept, and
// the destructor frees just that one. The checks are coarse, a few scale values and a count of
// inked pixels, since the saved images are meant to be judged by eye.
struct Picture {
    TextCanvas canvas;
    Orv3dGraph *chart;
    Orv3dData *data = nullptr;

    Picture(int w, int h) : canvas(w, h) {
        chart = Orv3dCreate();
        chart->WIDTH = w;
        chart->HEIGHT = h;
        orv3d_prepare_dc(chart, canvas.dc());
    }
    // Order matters: the driver state goes while chart and dc still exist, the chart then lets go
    // of the dc, and the data is freed after the chart that was given it. The canvas, being a
    // member, outlives this whole body.
    ~Picture() {
        orv3d_free_driver_state(chart);
        chart->dc = nullptr;
        Orv3dDestroy(chart);
        if (data)
            Orv3dFreeData(data, 1);
    }
    bool load(const char *name) {
        char msg[256] = "";
        std::string path = std::string(PLEXA_SOURCE_DIR) + "/examples/data/" + name;
        // A null result leaves data null, so the destructor skips freeing it and the test stops at
        // its ASSERT_TRUE.
        data = Orv3dReadData(path.c_str(), msg);
        if (!data)
            return false;
        // Attributes are passed as name and value pairs, and the final 0 ends the list.
        Orv3dSetValues(chart, SURFACE_DATA, data, 0);
        return true;
    }
    // A small regular grid: nx x ny values of f at x = i, y = j.
    template <class F>
    void make_grid(int nx, int ny, F f) {
        data = Orv3dMakeGridData(nx, ny, -999.0, 1.0, 1.0, 0.0, 0.0, 1);
        for (int i = 0; i < nx; i++)
            for (int j = 0; j < ny; j++)
                data->grid.values[i][j] = f(i, j);
        Orv3dSetValues(chart, SURFACE_DATA, data, 0);
    }
    void titles() {
        Orv3dSetValues(chart, XAXIS_TITLE, "East", YAXIS_TITLE, "North", ZAXIS_TITLE, "Height", 0);
    }
    void draw() { draw_chart(chart, ORV3D_CHANGE_ALL); }
};

TEST(AxisPictures, DefaultSurfaceWithAxesTitlesAndGridLines)
{
    Picture p(640, 480);
    ASSERT_TRUE(p.load("hill.dat"));
    p.titles();
    Orv3dSetValues(p.chart, XGRID_LINES, 3, YGRID_LINES, 5, ZGRID_LINES, 6, 0);
    p.draw();
    EXPECT_TRUE(p.canvas.save_bmp("axis_surface.bmp"));
    EXPECT_GT(p.chart->axis_scale[0].step, 0.0);
    EXPECT_GT(p.chart->axis_scale[2].step, 0.0);
    // A low threshold out of 640 x 480 = 307200 pixels: it catches an empty or nearly empty
    // picture, not a wrongly drawn one.
    EXPECT_GT(p.canvas.inked(), 1000);
}

TEST(AxisPictures, SurfaceSeenFromBehindAndBelow)
{
    Picture p(640, 480);
    ASSERT_TRUE(p.load("hill.dat"));
    p.titles();
    Orv3dSetValues(p.chart, XGRID_LINES, 3, YGRID_LINES, 5, ZGRID_LINES, 6, 0);
    p.chart->ZROTATION = 210.0;
    p.chart->XROTATION = 120.0;
    p.draw();
    EXPECT_TRUE(p.canvas.save_bmp("axis_surface_behind.bmp"));
    EXPECT_GT(p.canvas.inked(), 1000);
}

TEST(AxisPictures, FlatContourChartWithTwoAxes)
{
    Picture p(640, 480);
    ASSERT_TRUE(p.load("hill.dat"));
    p.titles();
    Orv3dSetValues(p.chart, DRAW_MESH, 0, DRAW_SHADED, 0, DRAW_CONTOURS, 1, DRAW_ZONES, 1,
                   XGRID_LINES, 1, YGRID_LINES, 1, 0);
    p.draw();
    EXPECT_TRUE(p.canvas.save_bmp("axis_contour.bmp"));
    // The z scale's low reads exactly -1.0 on this flat chart, while the x axis still gets a real
    // step.
    EXPECT_EQ(p.chart->axis_scale[2].low, -1.0);
    EXPECT_GT(p.chart->axis_scale[0].step, 0.0);
    EXPECT_GT(p.canvas.inked(), 1000);
}

TEST(AxisPictures, BarChartWithDataLabels)
{
    Picture p(640, 480);
    ASSERT_TRUE(p.load("hill.dat"));
    // Both lists hold 21 names and a closing null. No count is passed along with them, so the null
    // marks their end.
    static const char *xs[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k",
                               "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", nullptr};
    static const char *ys[] = {"north", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "mid",
                               "s9", "s8", "s7", "s6", "s5", "s4", "s3", "s2", "s1", "south", nullptr};
    Orv3dSetValues(p.chart, TYPE, 1, XANNO_METHOD, 2, YANNO_METHOD, 2, XDATA_LABELS, xs,
                   YDATA_LABELS, ys, ZAXIS_TITLE, "Height", 0);
    p.draw();
    EXPECT_TRUE(p.canvas.save_bmp("axis_bars.bmp"));

    // Few labels: one-letter ones along a sideways axis, words across.
    Picture q(640, 480);
    // The largest value is at i = 4, j = 3: 1 + 4 + 2 * 3 = 11, which the z scale's high end must
    // equal below.
    q.make_grid(5, 4, [](int i, int j) { return 1.0 + i + 2.0 * j; });
    static const char *qx[] = {"a", "b", "c", "d", "e", nullptr};
    static const char *qy[] = {"spring", "summer", "autumn", "winter", nullptr};
    Orv3dSetValues(q.chart, TYPE, 1, XANNO_METHOD, 2, YANNO_METHOD, 2, XDATA_LABELS, qx,
                   YDATA_LABELS, qy, XAXIS_TITLE, "Letter", YAXIS_TITLE, "Season", ZAXIS_TITLE, "Count", 0);
    q.draw();
    EXPECT_TRUE(q.canvas.save_bmp("axis_bars_few.bmp"));
    EXPECT_DOUBLE_EQ(q.chart->axis_scale[2].high, 11.0);   // exact: the largest value
    // Back to the first chart, p; the check just above was on q.
    const OrvAxisScale &z = p.chart->axis_scale[2];
    EXPECT_GT(z.step, 0.0);
    EXPECT_GT(p.canvas.inked(), 1000);
}

}  // namespace
