// A gallery of bar and scatter charts with their axes and chart labels,
// painted whole through the chart paint into a 480 x 360 DIB section and
// written as BMP files into the build folder for looking at.  Each case
// checks that something was painted inside the plot rectangle; the cases
// that show a feature of their own (compare) are also compared with their
// reviewed baseline pictures in tests/baseline.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "gallery_fixture.h"
#include "labels.h"

namespace {

// Runs bar and scatter charts through the gallery fixture: a test loads data with read() or
// small_grid(), sets a header with title(), sets attributes and ends in paint() or compare().
// paint() passes on a file name with .bmp added, compare() the bare name. Attribute lists are name
// and value pairs closed by a 0 in a name's place, so a 0 in a value's place does not end the
// list. The header is part of the picture, so rewording it changes the pixels a compare() case is
// held against.
struct BarsGallery : GalleryTest {
    // 5 x 4 grid with values on both sides of 0.
    void small_grid()
    {
        data = Orv3dMakeGridData(5, 4, -999.0, 1.0, 1.0, 0.0, 0.0, 1);
        // GoogleTest's fatal asserts compile only in functions returning void, so the grid leaves
        // this helper through the data member and not as a return value.
        ASSERT_NE(data, nullptr);
        // Values run from -3.0 - 1.2 = -4.2 at [0][0] to 3.0 + 1.2 = 4.2 at [4][3]. Each [i][j] is
        // minus [4 - i][3 - j], so ten lie below 0 and ten above. None is 0; the closest is 0.3
        // away, for example 1.5 - 1.2 at [3][0].
        for (int i = 0; i < 5; i++)
            for (int j = 0; j < 4; j++)
                data->grid.values[i][j] = (i - 2) * 1.5 + (j - 1.5) * 0.8;
        // Attached after the loop, so the chart gets a finished grid even if it looks at the
        // values at once.
        Orv3dSetValues(chart, SURFACE_DATA, data, 0);
    }
    void paint(const char *name) { paint_and_check(std::string(name) + ".bmp", 1, 1); }
    void compare(const char *name) { paint_and_compare(name, 1, 1); }
};

Orv3dSeriesStyle style(int pattern, int color, int width, int symbol, int symbol_color, int size)
{
    // The inner braces fill the line part, the rest the symbol. Every argument is an int, so two
    // swapped ones would still compile.
    return Orv3dSeriesStyle{{pattern, color, width}, symbol, symbol_color, size};
}

}  // namespace

// ---- bars -----------------------------------------------------------------------------

TEST_F(BarsGallery, BarsHillShaded)
{
    read("hill.dat");
    title("Bars, shaded");
    Orv3dSetValues(chart, TYPE, 1, DRAW_SHADED, 1, DRAW_MESH, 1, 0);
    paint("gal_bars_hill_shaded");
}

TEST_F(BarsGallery, BarsHillMesh)
{
    read("hill.dat");
    title("Bars, mesh");
    Orv3dSetValues(chart, TYPE, 1, DRAW_MESH, 1, DRAW_SHADED, 0, 0);
    paint("gal_bars_hill_mesh");
}

TEST_F(BarsGallery, BarsHillZoned)
{
    read("hill.dat");
    title("Bars, zones and contours");
    // Mesh and shading are both off here, so the picture rests on the zones and contours alone.
    Orv3dSetValues(chart, TYPE, 1, DRAW_MESH, 0, DRAW_SHADED, 0, DRAW_ZONES, 1, DRAW_CONTOURS, 1, 0);
    paint("gal_bars_hill_zoned");
}

TEST_F(BarsGallery, BarsSmallNegativeFixed)
{
    small_grid();
    title("Fixed bars, origin 0");
    // Origins and spacings need their decimal point: a variadic call converts nothing, and a plain
    // 50 would arrive as an int. With the origin at 0 the data, from -4.2 to 4.2, gives bars on
    // both sides of it.
    Orv3dSetValues(chart, TYPE, 1, DRAW_SHADED, 1, DRAW_MESH, 1, ZORIGIN, 0.0,
                   XBAR_FORMAT, 0, YBAR_FORMAT, 0, XBAR_SPACING, 50.0, YBAR_SPACING, 80.0, 0);
    paint("gal_bars_small_fixed");
}

TEST_F(BarsGallery, BarsSmallNegativeHistogram)
{
    small_grid();
    title("Histogram bars, origin 0");
    // Same data and origin as the fixed bars, but format 1 on both axes and no spacing, so the two
    // pictures differ by the bar format.
    Orv3dSetValues(chart, TYPE, 1, DRAW_SHADED, 1, DRAW_MESH, 1, ZORIGIN, 0.0,
                   XBAR_FORMAT, 1, YBAR_FORMAT, 1, 0);
    compare("gal_bars_small_histogram");
}

TEST_F(BarsGallery, BarsSmallZonedFromBelow)
{
    small_grid();
    title("Zoned bars seen from below");
    Orv3dSetValues(chart, TYPE, 1, DRAW_ZONES, 1, DRAW_MESH, 1, ZORIGIN, 0.0,
                   XROTATION, 110.0, ZROTATION, 30.0, 0);
    paint("gal_bars_small_below");
}

TEST_F(BarsGallery, BarsSmallAxesLabels)
{
    small_grid();
    title("Data labels and value labels");
    // One name for each of the five x positions of small_grid(), then the null that ends the list.
    static char *xl[] = {(char *)"Mon", (char *)"Tue", (char *)"Wed", (char *)"Thu", (char *)"Fri", nullptr};
    Orv3dValueLabel v1{1.0, (char *)"one"}, v2{2.0, (char *)"two"}, v3{3.0, (char *)"three"};
    // Value labels carry their own position, so unlike the names on x they need not cover every
    // row.
    Orv3dValueLabel *yl[] = {&v1, &v2, &v3, nullptr};
    // The annotation method has to go with the kind of list: 2 with the data labels on x, 3 with
    // the value labels on y.
    Orv3dSetValues(chart, TYPE, 1, DRAW_SHADED, 1, DRAW_MESH, 1, ZORIGIN, 0.0,
                   XDATA_LABELS, xl, XANNO_METHOD, 2, YVALUE_LABELS, yl, YANNO_METHOD, 3,
                   XAXIS_TITLE, "Day", YAXIS_TITLE, "Shift", ZAXIS_TITLE, "Value", 0);
    compare("gal_bars_small_labels");
}

// ---- scatter ---------------------------------------------------------------------------

TEST_F(BarsGallery, PointsDropLines3d)
{
    read("points.dat");
    title("Points with drop lines");
    Orv3dSeriesStyle s0 = style(2, 0x0000FF, 1, 2, 0x0000FF, 8);
    Orv3dSeriesStyle s1 = style(2, 0x008000, 1, 4, 0x008000, 10);
    Orv3dSeriesStyle s2 = style(3, 0xFF0000, 1, 6, 0xFF0000, 9);
    // The array holds pointers to the locals above, which stay alive until the test body ends,
    // after the painting.
    Orv3dSeriesStyle *styles[] = {&s0, &s1, &s2, nullptr};
    Orv3dSetValues(chart, TYPE, 2, DRAW_MESH, 1, DRAW_DROP_LINES, 1, DATA_STYLES, styles, 0);
    compare("gal_points_3d");
}

TEST_F(BarsGallery, PointsMarkers2d)
{
    read("points.dat");
    title("Points, flat view");
    Orv3dSeriesStyle s0 = style(2, 0x0000FF, 1, 10, 0x0000FF, 10);
    Orv3dSeriesStyle s1 = style(2, 0x008000, 1, 12, 0x008000, 10);
    Orv3dSeriesStyle s2 = style(2, 0xFF0000, 1, 15, 0xFF0000, 10);
    Orv3dSeriesStyle *styles[] = {&s0, &s1, &s2, nullptr};
    // the flat view is drawn only with contours or zones asked for
    Orv3dSetValues(chart, TYPE, 2, DRAW_MESH, 0, DRAW_SHADED, 0, DRAW_CONTOURS, 1, DRAW_DROP_LINES, 1,
                   DATA_STYLES, styles, XAXIS_TITLE, "X", YAXIS_TITLE, "Y", 0);
    compare("gal_points_2d");
}

// ---- axes and grid lines -----------------------------------------------------------------

TEST_F(BarsGallery, GridLinesStyled)
{
    small_grid();
    title("Grid lines");
    // Each axis has its own pattern and colour, and y a wider line too, so styles landing on the
    // wrong axis would show against the baseline.
    Orv3dLineStyle xs{ORV3D_LPAT_DOTTED, 0x0000FF, 1}, ys{ORV3D_LPAT_SOLID, 0x00A000, 2},
        zs{ORV3D_LPAT_SHORT_DASH, 0xFF0000, 1};
    Orv3dSetValues(chart, TYPE, 1, DRAW_SHADED, 1, ZORIGIN, 0.0, XGRID_LINES, 7, YGRID_LINES, 7,
                   ZGRID_LINES, 7, XGRID_LINE_STYLE, &xs, YGRID_LINE_STYLE, &ys, ZGRID_LINE_STYLE, &zs,
                   0);
    compare("gal_gridlines");
}

TEST_F(BarsGallery, AnnoNearFarHidden)
{
    small_grid();
    title("X near, Y far, Z hidden");
    // Near keeps the x edge closer to the eye and far the other one for y. Hiding the z axis drops
    // its frame edges as well as its annotation, as the cube edge tests check.
    Orv3dSetValues(chart, TYPE, 1, DRAW_SHADED, 1, ZORIGIN, 0.0, XANNO_POSITION, 1,
                   YANNO_POSITION, 2, ZAXIS_SHOW, 0, XAXIS_TITLE, "X", YAXIS_TITLE, "Y", 0);
    paint("gal_anno_nearfar");
}

TEST_F(BarsGallery, AxesHidden2d)
{
    read("points.dat");
    title("Flat, x axis hidden");
    Orv3dSetValues(chart, TYPE, 2, DRAW_MESH, 0, DRAW_SHADED, 0, DRAW_CONTOURS, 1, XAXIS_SHOW, 0,
                   YGRID_LINES, 1, YAXIS_TITLE, "Y", 0);
    paint("gal_axes_hidden_2d");
}

// ---- chart labels and fonts --------------------------------------------------------------

TEST_F(BarsGallery, LabelsOnBars)
{
    small_grid();
    title("Chart labels");
    Orv3dSetValues(chart, TYPE, 1, DRAW_SHADED, 1, DRAW_MESH, 1, ZORIGIN, 0.0, 0);
    Orv3dTextItem *a = Orv3dTextCreate(chart), *b = Orv3dTextCreate(chart), *c = Orv3dTextCreate(chart);
    // Checked before any attribute is set, so that no null label reaches Orv3dTextSetValues.
    ASSERT_TRUE(a && b && c);
    char *sa[] = {(char *)"By pixel", nullptr};
    char *sb[] = {(char *)"Index 4,3", nullptr};
    char *sc[] = {(char *)"Point", (char *)"(1, 1, 2)", nullptr};
    // Method 1 attaches by pixel, so this label keeps its place when the view turns; it is also
    // the one without a connecting line.
    Orv3dTextSetValues(a, TEXT_STRINGS, sa, TEXT_ATTACH_METHOD, 1, TEXT_ATTACH_PIXEL_X, 60,
                       TEXT_ATTACH_PIXEL_Y, 80, TEXT_BORDER, 4, 0);
    // Method 0 attaches by grid index. In the indices of grid.values, [4][3] is the last node and
    // the highest, 4.2.
    Orv3dTextSetValues(b, TEXT_STRINGS, sb, TEXT_ATTACH_METHOD, 0, TEXT_ATTACH_INDEX_X, 4,
                       TEXT_ATTACH_INDEX_Y, 3, TEXT_LINE_SHOW, 1, TEXT_BORDER, 3, 0);
    // Method 2 attaches to a point in data coordinates, which need not be a data value: no node of
    // small_grid() equals 2.0.
    Orv3dTextSetValues(c, TEXT_STRINGS, sc, TEXT_ATTACH_METHOD, 2, TEXT_ATTACH_POINT_X, 1.0,
                       TEXT_ATTACH_POINT_Y, 1.0, TEXT_ATTACH_POINT_Z, 2.0, TEXT_LINE_SHOW, 1,
                       TEXT_BORDER, 9, 0);
    compare("gal_labels_bars");
}

TEST_F(BarsGallery, LabelsOnPoints)
{
    read("points.dat");
    title("Labels on points");
    Orv3dSetValues(chart, TYPE, 2, DRAW_MESH, 1, DRAW_DROP_LINES, 1, 0);
    Orv3dTextItem *a = Orv3dTextCreate(chart);
    ASSERT_TRUE(a);
    char *sa[] = {(char *)"Series 1, point 4", nullptr};
    // Scatter data is addressed by series and point where the bar label used x and y indices; the
    // method is 0 in both.
    Orv3dTextSetValues(a, TEXT_STRINGS, sa, TEXT_ATTACH_METHOD, 0, TEXT_ATTACH_INDEX_SERIES, 1,
                       TEXT_ATTACH_INDEX_POINT, 4, TEXT_LINE_SHOW, 1, TEXT_BORDER, 4, 0);
    paint("gal_labels_points");
}

// One font setting. The name serves as test suffix, header and file name, so it must be unique and
// hold only letters, digits and underscores.
struct FontCase {
    const char *name;
    int truetype;
    int rotation;
    bool baseline;   // one TrueType and one stroke case are pinned
};

class BarsGalleryFonts : public BarsGallery, public ::testing::WithParamInterface<FontCase> {};

TEST_P(BarsGalleryFonts, BarsWithTitles)
{
    const FontCase &f = GetParam();
    small_grid();
    title(f.name);
    Orv3dSetValues(chart, TYPE, 1, DRAW_SHADED, 1, DRAW_MESH, 1, ZORIGIN, 0.0, USE_TRUETYPE, f.truetype,
                   FONT_ROTATION, f.rotation, XAXIS_TITLE, "X title", YAXIS_TITLE, "Y title",
                   ZAXIS_TITLE, "Z title", 0);
    // The name is part of the baseline's name too: tt_none is compared as gal_font_tt_none, so
    // renaming a pinned case parts it from its picture.
    std::string name = std::string("gal_font_") + f.name;
    if (f.baseline)
        compare(name.c_str());
    else
        paint(name.c_str());
}

// Two font kinds times three rotations make six cases. The last argument names each test after its
// case instead of by a running number.
INSTANTIATE_TEST_SUITE_P(Fonts, BarsGalleryFonts,
                         ::testing::Values(FontCase{"tt_none", 1, 0, true}, FontCase{"tt_2d", 1, 1, false},
                                           FontCase{"tt_3d", 1, 2, false}, FontCase{"stroke_none", 0, 0, false},
                                           FontCase{"stroke_2d", 0, 1, false}, FontCase{"stroke_3d", 0, 2, true}),
                         [](const ::testing::TestParamInfo<FontCase> &i) { return std::string(i.param.name); });
