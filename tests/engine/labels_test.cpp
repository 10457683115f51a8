// Chart labels: list, per-cell colours, defaults, anchors, z range, leaders
// and labels attached by pixel coordinates.
#include <gtest/gtest.h>

#include <cmath>

#include "graph.h"
#include "labels.h"
#include "orv3d.h"
#include "textdefaults.h"
#include "update.h"
#include "recording_driver.h"

namespace {

// Gives each test a fresh chart, and grid data on request through grid(). The tests write many
// chart and label fields directly and then call the layout functions themselves, so little happens
// between a change and its check.
class Labels : public ::testing::Test {
protected:
    Orv3dGraph *c = nullptr;
    Orv3dData *d = nullptr;
    void SetUp() override {
        c = Orv3dCreate();
        ASSERT_NE(c, nullptr);
    }
    void TearDown() override {
        // The chart goes first because it may still refer to the data. Tests that never call
        // grid() leave d null, which Orv3dFreeData then receives.
        Orv3dDestroy(c);
        Orv3dFreeData(d, 1);
    }
    // A 5 x 4 regular grid at x = 0..4, y = 0..3 with z = i + j; hole -1.
    void grid(double hole_at_2_2 = 0) {
        // The third argument is the hole value. Heights run from 0 at node (0, 0) to 7 at node (4,
        // 3), which the z range tests rely on.
        d = Orv3dMakeGridData(5, 4, -1.0, 1.0, 1.0, 0.0, 0.0, 1);
        for (int i = 0; i < 5; i++)
            for (int j = 0; j < 4; j++)
                d->grid.values[i][j] = i + j;
        // The parameter acts as a switch: whatever nonzero number is passed, node (2, 2) gets the
        // hole value -1.
        if (hole_at_2_2)
            d->grid.values[2][2] = -1.0;
        Orv3dSetValues(c, SURFACE_DATA, d, 0);
        // Has to follow the filled values and the assignment, so that the axis ranges are worked
        // out from this data before a test reads them.
        update_chart_state(c, ORV3D_CHANGE_ALL);
    }
    // Adds a label to the chart and writes the attach method straight into the record, without
    // going through Orv3dTextSetValues.
    Orv3dTextItem *label(int method) {
        Orv3dTextItem *t = Orv3dTextCreate(c);
        t->TEXT_ATTACH_METHOD = method;
        return t;
    }
};

// ---- per-cell colours -----------------------------------------------------

TEST_F(Labels, XYColorsMatchWholeRowsNewestWinsAndRemove)
{
    const long red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    EXPECT_EQ(-1, Orv3dGetXYColor(c, 7, 3));
    // An index of -1 matches every x, so this colours the whole row y = 3: (7, 3) and (0, 3) are
    // red, (7, 4) is not.
    Orv3dSetXYColor(c, -1, 3, red);
    EXPECT_EQ(red, Orv3dGetXYColor(c, 7, 3));
    EXPECT_EQ(red, Orv3dGetXYColor(c, 0, 3));
    EXPECT_EQ(-1, Orv3dGetXYColor(c, 7, 4));

    Orv3dSetXYColor(c, 7, 3, blue);          // newer, exact: wins
    EXPECT_EQ(blue, Orv3dGetXYColor(c, 7, 3));
    Orv3dSetXYColor(c, -1, 3, red);          // set again: moves to the end
    EXPECT_EQ(red, Orv3dGetXYColor(c, 7, 3));
    // Setting (-1, 3) a second time replaced its record and did not add a third. Its new place at
    // the end is what makes red win over the exact (7, 3).
    EXPECT_EQ(2, c->xy_color_count);

    // Colour -1 means remove, and the pair is compared literally: -1 is no wildcard here, so the
    // blue record of (7, 3) stays.
    Orv3dSetXYColor(c, -1, 3, -1);           // removal of exactly (-1, 3)
    EXPECT_EQ(blue, Orv3dGetXYColor(c, 7, 3));
    EXPECT_EQ(-1, Orv3dGetXYColor(c, 6, 3));
    Orv3dSetXYColor(c, 7, 3, -1);
    EXPECT_EQ(0, c->xy_color_count);
    // With the last record gone the list is released too, so no records means a null pointer.
    EXPECT_EQ(nullptr, c->XY_COLORS);

    // indices below -1 change nothing and find nothing
    Orv3dSetXYColor(c, -2, 0, red);
    EXPECT_EQ(0, c->xy_color_count);
    EXPECT_EQ(-1, Orv3dGetXYColor(c, -5, 0));
    EXPECT_EQ(-1, Orv3dGetXYColor(nullptr, 0, 0));
}

TEST(RecordList, CopyKeepsTheLastOfEachCell)
{
    // a and a2 name the same cell (1, 2) with different colours. A plain copy keeps all three
    // records in order; the unique one drops a and gives b (20), a2 (30) and the ending null, so
    // the later record keeps its later place.
    Orv3dCellColor a{1, 2, 10}, b{3, 4, 20}, a2{1, 2, 30};
    Orv3dCellColor *list[] = {&a, &b, &a2, nullptr};
    Orv3dCellColor **all = copy_record_list(list, 0);
    Orv3dCellColor **unique = copy_record_list(list, 1);
    ASSERT_NE(all, nullptr);
    ASSERT_NE(unique, nullptr);
    EXPECT_NE(all[2], nullptr);
    EXPECT_EQ(nullptr, all[3]);
    EXPECT_EQ(20, unique[0]->color);
    EXPECT_EQ(30, unique[1]->color);
    EXPECT_EQ(nullptr, unique[2]);
    free_record_list(all);
    free_record_list(unique);
}

// ---- defaults, list and release ------------------------------------------

TEST_F(Labels, NewLabelDefaultsReadBack)
{
    Orv3dTextItem *t = Orv3dTextCreate(c);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(c->text_items, nullptr);
    EXPECT_EQ(t, c->text_items[0]);
    // Each variable starts at a value other than the default expected for it, so one that
    // Orv3dTextGetValues does not fill fails its check.
    int font = 0, size = 0, bg = 0, fg = 0, adjust = 0, border = -1, bw = 0, method = -1;
    int line = 0, show = 0, plane = 0, layout = 0;
    Orv3dTextGetValues(t, TEXT_STROKE_FONT, &font, TEXT_STROKE_SIZE, &size,
                       TEXT_BACKGROUND_COLOR, &bg, TEXT_FOREGROUND_COLOR, &fg,
                       TEXT_ADJUST, &adjust, TEXT_BORDER, &border, TEXT_BORDER_WIDTH, &bw,
                       TEXT_ATTACH_METHOD, &method, TEXT_LINE_SHOW, &line, TEXT_SHOW, &show,
                       TEXT_PLANE, &plane, TEXT_IMAGE_LAYOUT, &layout, 0);
    EXPECT_EQ(13, font);
    EXPECT_EQ(80, size);
    EXPECT_EQ(-1, bg);
    EXPECT_EQ(-1, fg);
    EXPECT_EQ(3, adjust);
    EXPECT_EQ(0, border);
    EXPECT_EQ(2, bw);
    EXPECT_EQ(0, method);
    EXPECT_EQ(1, line);
    EXPECT_EQ(1, show);
    EXPECT_EQ(2, plane);
    EXPECT_EQ(1, layout);
    EXPECT_EQ(ORV3D_TEXT_ID_LABEL, t->identity);
    EXPECT_EQ(1, t->placed);
    EXPECT_NE(nullptr, (void *)t->font.handle);
    EXPECT_EQ(nullptr, t->strings);
    Orv3dTextDestroy(t);
    // This was the chart's sole label, so the list goes with it and becomes null.
    EXPECT_EQ(nullptr, c->text_items);
}

TEST_F(Labels, FreeTextItemReleasesAndClears)
{
    Orv3dTextItem *t = Orv3dTextCreate(c);
    const char *lines[] = {"a", "b", nullptr};
    Orv3dTextSetValues(t, TEXT_STRINGS, lines, TEXT_PRINT_FONT, "Arial,10", 0);
    // Set by hand to give free_text_item something to release. The 8 bytes hold two int32_t,
    // matching span_count, and come from malloc because the release is done in C style.
    t->span_states = static_cast<int32_t *>(malloc(8));
    t->span_count = 2;
    ASSERT_NE(nullptr, t->strings);
    free_text_item(t);
    EXPECT_EQ(nullptr, t->strings);
    EXPECT_EQ(0, t->line_count);
    EXPECT_EQ(nullptr, t->TEXT_PRINT_FONT);
    EXPECT_EQ(nullptr, t->span_states);
    EXPECT_EQ(0, t->span_count);
    EXPECT_EQ(nullptr, (void *)t->font.handle);
    // Works because the first call cleared the pointers, the counts and the font handle.
    free_text_item(t);                      // twice: nothing left to free
    // free_text_item releases what the item holds, not the item; the record and its place in the
    // chart's list still have to go.
    Orv3dTextDestroy(t);
}

TEST_F(Labels, DestroyingALabelNotInTheListLeavesTheListAlone)
{
    Orv3dTextItem *a = Orv3dTextCreate(c);
    Orv3dTextItem *b = Orv3dTextCreate(c);
    ASSERT_NE(nullptr, b);
    // b is taken out of the list by hand; destroying it must not touch a
    c->text_items = text_item_list_remove(c->text_items, b);
    ASSERT_EQ(a, c->text_items[0]);
    ASSERT_EQ(nullptr, c->text_items[1]);
    Orv3dTextDestroy(b);
    // The list still holds a, so a destroy that finds no match must neither shorten nor release
    // it.
    ASSERT_NE(nullptr, c->text_items);
    EXPECT_EQ(a, c->text_items[0]);
    EXPECT_EQ(nullptr, c->text_items[1]);
    // removing what is not there returns the list as it is
    Orv3dTextItem other{};
    EXPECT_EQ(c->text_items, text_item_list_remove(c->text_items, &other));
}

TEST(TextItemList, AddByDepthKeepsDecreasingDepth)
{
    Orv3dTextItem a{}, b{}, e{};
    a.depth = 5; b.depth = 1; e.depth = 3;
    Orv3dTextItem **list = nullptr;
    // Added with depths 1, 5, 3 and read back as 5, 3, 1. Each call returns the list to use from
    // then on, starting from null, so the result must be stored every time.
    list = text_item_list_add(list, &b, 1);
    list = text_item_list_add(list, &a, 1);
    list = text_item_list_add(list, &e, 1);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(&a, list[0]);
    EXPECT_EQ(&e, list[1]);
    EXPECT_EQ(&b, list[2]);
    EXPECT_EQ(nullptr, list[3]);
    // The items are locals and the list holds just pointers to them, so removal must not free an
    // item. Taking out the last one gives null, and nothing is left to release.
    list = text_item_list_remove(list, &e);
    list = text_item_list_remove(list, &a);
    list = text_item_list_remove(list, &b);
    EXPECT_EQ(nullptr, list);
}

// ---- anchors --------------------------------------------------------------

TEST_F(Labels, DataCoordinateAnchors)
{
    grid(1);
    Orv3dTextItem *t = label(ORV3D_ATTACH_DATA_COORD);
    double x, y, z;
    int xi, yi;

    // The grid spans x = 0 to 4, so 9.0 lies off the axis and the label gets no anchor.
    t->TEXT_ATTACH_POINT_X = 9.0;            // outside XMIN..XMAX
    t->TEXT_ATTACH_POINT_Y = 1.0;
    t->TEXT_ATTACH_POINT_Z = 2.0;
    EXPECT_EQ(0, label_anchor(c, t, &x, &y, &z, &xi, &yi, 1));

    t->TEXT_ATTACH_POINT_X = 0.5;            // hole z: taken from the surface
    t->TEXT_ATTACH_POINT_Y = 0.5;
    t->TEXT_ATTACH_POINT_Z = -1.0;
    ASSERT_EQ(1, label_anchor(c, t, &x, &y, &z, &xi, &yi, 1));
    // The corners of this cell are 0, 1, 1 and 2, so the surface at its middle is 1.0. A label
    // standing on the surface is not below it.
    EXPECT_DOUBLE_EQ(1.0, z);
    EXPECT_EQ(0, xi);
    EXPECT_EQ(0, yi);
    EXPECT_EQ(0, t->below);

    t->TEXT_ATTACH_POINT_Z = 0.2;            // under the surface (1.0)
    ASSERT_EQ(1, label_anchor(c, t, &x, &y, &z, &xi, &yi, 1));
    EXPECT_EQ(1, t->below);
    // The label itself is unchanged at 0.2; only the flag decides between an anchor and none. It
    // is reset below, because the next cases use the same chart.
    c->SOLID_SURFACE = 1;                    // a solid surface hides it
    EXPECT_EQ(0, label_anchor(c, t, &x, &y, &z, &xi, &yi, 1));
    c->SOLID_SURFACE = 0;

    // a cell with a hole corner has no surface: ZORIGIN
    c->ZORIGIN = 3.5;
    // Point (2.5, 2.5) lies in the cell of nodes 2 and 3 in both directions, and its corner (2, 2)
    // is the hole.
    t->TEXT_ATTACH_POINT_X = 2.5;
    t->TEXT_ATTACH_POINT_Y = 2.5;
    t->TEXT_ATTACH_POINT_Z = -1.0;
    ASSERT_EQ(1, label_anchor(c, t, &x, &y, &z, &xi, &yi, 1));
    EXPECT_DOUBLE_EQ(3.5, z);

    // A hidden label has no anchor, though its coordinates worked a moment ago.
    t->TEXT_SHOW = 0;
    EXPECT_EQ(0, label_anchor(c, t, &x, &y, &z, &xi, &yi, 1));
}

TEST_F(Labels, DataCoordinateOutsideTheGridSitsAtZOrigin)
{
    grid();
    // Marks XMIN as set by the user, in step with the value written next.
    c->XMIN_USE_DEFAULT = 0;
    c->XMIN = -2.0;                          // the axis reaches beyond the grid
    c->ZORIGIN = 2.0;
    Orv3dTextItem *t = label(ORV3D_ATTACH_DATA_COORD);
    // x = -1 is inside the axis (-2 to 4) but off the grid (0 to 4). Unlike a point off the axis
    // it keeps its anchor, and its hole z becomes ZORIGIN for want of a surface.
    t->TEXT_ATTACH_POINT_X = -1.0;
    t->TEXT_ATTACH_POINT_Y = 1.0;
    t->TEXT_ATTACH_POINT_Z = -1.0;
    double x, y, z;
    int xi, yi;
    ASSERT_EQ(1, label_anchor(c, t, &x, &y, &z, &xi, &yi, 1));
    EXPECT_DOUBLE_EQ(2.0, z);
}

TEST_F(Labels, DataIndexAnchorsAndBarMidpoints)
{
    grid(1);
    Orv3dTextItem *t = label(ORV3D_ATTACH_DATA_INDEX);
    double x, y, z;
    int xi, yi;
    // Node (3, 1) lies at x = 3, y = 1 with height 3 + 1 = 4. An index anchor takes all three from
    // the data, and returns the indices too.
    t->TEXT_ATTACH_INDEX_X = 3;
    t->TEXT_ATTACH_INDEX_Y = 1;
    ASSERT_EQ(1, label_anchor(c, t, &x, &y, &z, &xi, &yi, 1));
    EXPECT_DOUBLE_EQ(3.0, x);
    EXPECT_DOUBLE_EQ(1.0, y);
    EXPECT_DOUBLE_EQ(4.0, z);
    EXPECT_EQ(3, xi);
    EXPECT_EQ(1, yi);

    // A label given by index has no fallback height: a hole gives no anchor, unlike the hole z of
    // a coordinate label, which is filled in from the surface or ZORIGIN.
    t->TEXT_ATTACH_INDEX_X = 2;              // the hole node
    t->TEXT_ATTACH_INDEX_Y = 2;
    EXPECT_EQ(0, label_anchor(c, t, &x, &y, &z, &xi, &yi, 1));
    t->TEXT_ATTACH_INDEX_X = 5;              // beyond the grid
    EXPECT_EQ(0, label_anchor(c, t, &x, &y, &z, &xi, &yi, 1));
    t->TEXT_ATTACH_INDEX_X = -1;
    EXPECT_EQ(0, label_anchor(c, t, &x, &y, &z, &xi, &yi, 1));

    // In this mode the anchor moves halfway to the next node: index 1 gives x = (1 + 2) / 2 = 1.5
    // and index 0 gives y = 0.5. Index 4 has no next node, so its x stays 4.0.
    c->TYPE = 1;                             // bars between nodes
    c->XBAR_FORMAT = 1;
    c->YBAR_FORMAT = 1;
    t->TEXT_ATTACH_INDEX_X = 1;
    t->TEXT_ATTACH_INDEX_Y = 0;
    ASSERT_EQ(1, label_anchor(c, t, &x, &y, &z, &xi, &yi, 1));
    EXPECT_DOUBLE_EQ(1.5, x);
    EXPECT_DOUBLE_EQ(0.5, y);
    t->TEXT_ATTACH_INDEX_X = 4;              // the last visible index: no midpoint
    ASSERT_EQ(1, label_anchor(c, t, &x, &y, &z, &xi, &yi, 1));
    EXPECT_DOUBLE_EQ(4.0, x);

    // pixel labels have no data anchor
    t->TEXT_ATTACH_METHOD = ORV3D_ATTACH_COORD;
    EXPECT_EQ(0, label_anchor(c, t, &x, &y, &z, &xi, &yi, 1));
}

// ---- the z range ------------------------------------------------------------

TEST_F(Labels, ZRangeWidensForLabelsAboveOnlyWithTheDefaultFlag)
{
    grid();
    const double zmin = c->ZMIN, zmax = c->ZMAX;
    ASSERT_DOUBLE_EQ(0.0, zmin);
    ASSERT_DOUBLE_EQ(7.0, zmax);
    const char *one[] = {"one", nullptr};
    const char *two[] = {"one", "two", nullptr};
    Orv3dTextItem *a = label(ORV3D_ATTACH_DATA_INDEX);
    Orv3dTextItem *b = label(ORV3D_ATTACH_DATA_INDEX);
    Orv3dTextSetValues(a, TEXT_STRINGS, one, 0);
    Orv3dTextSetValues(b, TEXT_STRINGS, two, 0);

    double hz = c->zscale_norm;
    // The part of the z range the text needs. Two lines at size 80 are 0.32 high and the second
    // term adds 0.168, 0.488 together; with hz = 1 the fraction is 0.244. The one-line label needs
    // less, so b decides.
    double fb = (2 * 80 * 0.002 + 80 * 0.0003 * 7) / (2 * hz);   // the taller one
    fit_label_z_range(c);
    EXPECT_EQ(1, a->placed);
    EXPECT_DOUBLE_EQ(2 * 80 * 0.002, b->text_height);
    EXPECT_GT(b->widest_line, 0.0);
    EXPECT_DOUBLE_EQ(zmin, c->ZMIN);
    // The fraction applies to the widened range, hence the division by 1 - fb. With fb = 0.244 the
    // range 7 grows by 0.244 * 7 / 0.756, about 2.26, and 0.244 of the new 9.26 is that same 2.26.
    EXPECT_NEAR(zmax + fb * (zmax - zmin) / (1 - fb), c->ZMAX, 1e-9);

    // Undoes the widening and marks the maximum as the user's own; the same labels must then leave
    // it alone.
    c->ZMAX = zmax;
    c->ZMAX_USE_DEFAULT = 0;
    fit_label_z_range(c);
    EXPECT_DOUBLE_EQ(zmax, c->ZMAX);
}

TEST_F(Labels, ZRangeWidensBelowForLabelsUnderTheSurface)
{
    grid();
    const double zmin = c->ZMIN, zmax = c->ZMAX;
    Orv3dTextItem *t = label(ORV3D_ATTACH_DATA_COORD);
    const char *one[] = {"under", nullptr};
    Orv3dTextSetValues(t, TEXT_STRINGS, one, 0);
    t->TEXT_ATTACH_POINT_X = 1.0;
    t->TEXT_ATTACH_POINT_Y = 1.0;
    // With the label under the surface its text needs room downwards, so ZMIN moves and ZMAX
    // stays. fit_label_z_range sets the below flag itself; no earlier anchor call is needed.
    t->TEXT_ATTACH_POINT_Z = 0.5;           // surface there is 2
    fit_label_z_range(c);
    EXPECT_EQ(1, t->below);
    // One line: 0.16 + 0.168 = 0.328, so f is 0.164 when the scale is 1, and ZMIN drops by 0.164 *
    // 7 / 0.836, about 1.37.
    double f = (80 * 0.002 + 80 * 0.0003 * 7) / (2 * c->zscale_norm);
    EXPECT_DOUBLE_EQ(zmax, c->ZMAX);
    EXPECT_NEAR(zmin - f * (zmax - zmin) / (1 - f), c->ZMIN, 1e-9);
}

// ---- leaders --------------------------------------------------------------------

TEST(LeaderEnd, MeetsTheBoxByAngle)
{
    // a 40 x 20 box (halves 20, 10), anchor at (100, 100)
    struct Case { int dx, dy, draw, ex, ey; } cases[] = {
        {60, 0, 1, 140, 100},      // right: middle of the left side
        {0, -60, 1, 100, 50},      // above: middle of the bottom
        {-60, 0, 1, 60, 100},      // left: middle of the right side
        {0, 60, 1, 100, 150},      // below: middle of the top
        {50, -50, 1, 130, 60},     // above right: lower-left corner
        {-50, -50, 1, 70, 60},     // above left: lower-right corner
        {-50, 50, 1, 70, 140},     // below left: upper-right corner
        {50, 50, 1, 130, 140},     // below right: upper-left corner
        {10, 0, 0, 90, 100},       // box over the anchor: the side lies beyond
        {10, -8, 0, 110, 92},      // corner on the far side in both: nothing
        {0, 0, 0, 100, 100},       // no offset: no leader
    };
    for (const Case &k : cases) {
        // ex and ey go in as the centre of the box and come out as the end of the leader. For (50,
        // -50) the centre is (150, 50) and the lower-left corner (150 - 20, 50 + 10) = (130, 60),
        // with y growing downwards. For (10, 0) the left side would be at 90, past the anchor at
        // 100, so nothing is drawn.
        int ex = 100 + k.dx, ey = 100 + k.dy;
        int draw = leader_end(k.dx, k.dy, 20, 10, 100, 100, &ex, &ey);
        EXPECT_EQ(k.draw, draw) << k.dx << "," << k.dy;
        // Without a leader the end point has no meaning, so those rows are not compared.
        if (k.draw) {
            EXPECT_EQ(k.ex, ex) << k.dx << "," << k.dy;
            EXPECT_EQ(k.ey, ey) << k.dx << "," << k.dy;
        }
    }
}

// ---- pixel labels ---------------------------------------------------------------

TEST_F(Labels, PixelLabelBoxAndLeader)
{
    RecordingDriver rec;
    // Sends the chart's drawing to the recorder, so lines and strings can be counted and their
    // arguments read back.
    rec.install(c);
    Orv3dTextItem *t = label(ORV3D_ATTACH_COORD);
    const char *lines[] = {"pixel", nullptr};
    Orv3dTextSetValues(t, TEXT_STRINGS, lines, 0);
    t->TEXT_ATTACH_PIXEL_X = 50;
    t->TEXT_ATTACH_PIXEL_Y = 60;
    t->TEXT_OFFSET_X = 100;                 // straight right of the anchor
    t->TEXT_OFFSET_Y = 0;
    draw_pixel_labels(c);
    // The size depends on the text drawn, so it is taken from the label after drawing, and the
    // expected positions are written in terms of it.
    int w = t->box.width, h = t->box.height;
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    // The anchor (50, 60) plus the offset (100, 0) puts the centre at (150, 60); the box starts
    // half its size before that, in whole pixels.
    EXPECT_EQ(150 - w / 2, t->box.x);
    EXPECT_EQ(60 - h / 2, t->box.y);
    // An ASSERT, because the next line takes the first recorded line and there must be one.
    ASSERT_EQ(1, rec.count("draw_line"));
    const DrawRecord line = rec.ops("draw_line")[0];
    EXPECT_EQ(50, line.args[0]);
    EXPECT_EQ(60, line.args[1]);
    EXPECT_EQ(150 - w / 2, line.args[2]);   // middle of the left side
    EXPECT_EQ(60, line.args[3]);
    EXPECT_EQ(1, rec.count("draw_string_aligned"));

    // Drops the records of the first drawing, so the counts below belong to the new one.
    rec.clear();
    t->TEXT_OFFSET_X = 0;                   // no offset: no leader
    draw_pixel_labels(c);
    EXPECT_EQ(0, rec.count("draw_line"));
    // Without an offset the box is centred on the anchor itself, where a leader would have no
    // length.
    EXPECT_EQ(50 - w / 2, t->box.x);

    rec.clear();
    t->TEXT_SHOW = 0;
    draw_pixel_labels(c);
    EXPECT_EQ(0, rec.count("draw_string_aligned"));
}

}  // namespace
