// The resource table: every documented id is located at its own row, names
// and ids convert both ways, text-item resources are exactly the documented
// ones, and ids outside the table are never located.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "orv3d.h"
#include "messages.h"

namespace {

/* The resources with their ids as documented: type x 256 + index. */
struct DocumentedResource {
    // Compared byte for byte with the name in the row and with what orv3d_resource_name returns,
    // so the capitals matter here although lookup by name ignores case.
    const char *name;
    // The high byte is the type and the low byte the index within it: 0x010A is 1 x 256 + 10, the
    // eleventh resource of type 1.
    int id;
    // 1 where the row must carry ORV3D_TEXT_RESOURCE, 0 where it must carry ORV3D_CHART_RESOURCE.
    int text;
};

// Within a type the indices run from 0 without a gap, while whole types may be absent (0x0A, 0x0D,
// 0x49). A new entry takes the next index of its type, and the two checks for 212 must change with
// it.
static const DocumentedResource documented_resources[] = {
    { "DEBUG", 0x0100, 0 },
    { "DOUBLE_BUFFER", 0x0101, 0 },
    { "DRAW_CONTOURS", 0x0102, 0 },
    { "DRAW_HIDDEN_LINES", 0x0103, 0 },
    { "DRAW_MESH", 0x0104, 0 },
    { "DRAW_SHADED", 0x0105, 0 },
    { "DRAW_ZONES", 0x0106, 0 },
    { "LEGEND_SHOW", 0x0107, 0 },
    { "REPAINT", 0x0108, 0 },
    { "SOLID_SURFACE", 0x0109, 0 },
    { "TEXT_LINE_SHOW", 0x010A, 1 },
    { "TEXT_SHOW", 0x010B, 1 },
    { "VIEW_NORMALIZED", 0x010C, 0 },
    { "XAXIS_SHOW", 0x010D, 0 },
    { "XMESH_SHOW", 0x010E, 0 },
    { "YAXIS_SHOW", 0x010F, 0 },
    { "YMESH_SHOW", 0x0110, 0 },
    { "ZAXIS_SHOW", 0x0111, 0 },
    { "TEXT_IMAGE_MINIMUM_SIZE", 0x0112, 1 },
    { "HEADER_IMAGE_MINIMUM_SIZE", 0x0113, 0 },
    { "FOOTER_IMAGE_MINIMUM_SIZE", 0x0114, 0 },
    { "USE_TRUETYPE", 0x0115, 0 },
    { "DRAW_DROP_LINES", 0x0116, 0 },
    { "IMAGE_TRANSPARENT", 0x0117, 0 },
    { "GRAPH_IMAGE_TRANSPARENT", 0x0118, 0 },
    { "HEADER_IMAGE_TRANSPARENT", 0x0119, 0 },
    { "FOOTER_IMAGE_TRANSPARENT", 0x011A, 0 },
    { "LEGEND_IMAGE_TRANSPARENT", 0x011B, 0 },
    { "TEXT_IMAGE_TRANSPARENT", 0x011C, 1 },
    { "BACKGROUND_COLOR", 0x0200, 0 },
    { "DATA_AREA_BACKGROUND_COLOR", 0x0201, 0 },
    { "FOOTER_BACKGROUND_COLOR", 0x0202, 0 },
    { "FOOTER_FOREGROUND_COLOR", 0x0203, 0 },
    { "FOREGROUND_COLOR", 0x0204, 0 },
    { "GRAPH_BACKGROUND_COLOR", 0x0205, 0 },
    { "GRAPH_FOREGROUND_COLOR", 0x0206, 0 },
    { "HEADER_BACKGROUND_COLOR", 0x0207, 0 },
    { "HEADER_FOREGROUND_COLOR", 0x0208, 0 },
    { "LEGEND_BACKGROUND_COLOR", 0x0209, 0 },
    { "LEGEND_FOREGROUND_COLOR", 0x020A, 0 },
    { "MESH_BOTTOM_COLOR", 0x020B, 0 },
    { "MESH_TOP_COLOR", 0x020C, 0 },
    { "SURFACE_BOTTOM_COLOR", 0x020D, 0 },
    { "SURFACE_TOP_COLOR", 0x020E, 0 },
    { "TEXT_BACKGROUND_COLOR", 0x020F, 1 },
    { "TEXT_FOREGROUND_COLOR", 0x0210, 1 },
    { "CONTOUR_STYLES", 0x0300, 0 },
    { "AXIS_STROKE_SIZE", 0x0400, 0 },
    { "AXIS_TITLE_STROKE_SIZE", 0x0401, 0 },
    { "BORDER_WIDTH", 0x0402, 0 },
    { "FOOTER_BORDER_WIDTH", 0x0403, 0 },
    { "FOOTER_HEIGHT", 0x0404, 0 },
    { "FOOTER_WIDTH", 0x0405, 0 },
    { "GRAPH_BORDER_WIDTH", 0x0406, 0 },
    { "GRAPH_HEIGHT", 0x0407, 0 },
    { "GRAPH_WIDTH", 0x0408, 0 },
    { "HEADER_BORDER_WIDTH", 0x0409, 0 },
    { "HEADER_HEIGHT", 0x040A, 0 },
    { "HEADER_WIDTH", 0x040B, 0 },
    { "LEGEND_BORDER_WIDTH", 0x040C, 0 },
    { "LEGEND_HEIGHT", 0x040D, 0 },
    { "LEGEND_WIDTH", 0x040E, 0 },
    { "TEXT_BORDER_WIDTH", 0x040F, 1 },
    { "TEXT_STROKE_SIZE", 0x0410, 1 },
    { "WIDTH", 0x0411, 0 },
    { "HEIGHT", 0x0412, 0 },
    { "DISTN_TABLE", 0x0500, 0 },
    { "SURFACE_DATA", 0x0600, 0 },
    { "ZONE_DATA", 0x0601, 0 },
    { "XBAR_SPACING", 0x0700, 0 },
    { "YBAR_SPACING", 0x0701, 0 },
    { "PERSPECTIVE_DEPTH", 0x0702, 0 },
    { "TEXT_ATTACH_POINT_X", 0x0703, 1 },
    { "TEXT_ATTACH_POINT_Y", 0x0704, 1 },
    { "TEXT_ATTACH_POINT_Z", 0x0705, 1 },
    { "VIEW_SCALE", 0x0706, 0 },
    { "VIEW_XTRANSLATE", 0x0707, 0 },
    { "VIEW_YTRANSLATE", 0x0708, 0 },
    { "XMAX", 0x0709, 0 },
    { "XMIN", 0x070A, 0 },
    { "XROTATION", 0x070B, 0 },
    { "XSCALE", 0x070C, 0 },
    { "YMAX", 0x070D, 0 },
    { "YMIN", 0x070E, 0 },
    { "YROTATION", 0x070F, 0 },
    { "YSCALE", 0x0710, 0 },
    { "ZMAX", 0x0711, 0 },
    { "ZMIN", 0x0712, 0 },
    { "ZORIGIN", 0x0713, 0 },
    { "ZROTATION", 0x0714, 0 },
    { "ZSCALE", 0x0715, 0 },
    { "FOOTER_FONT", 0x0800, 0 },
    { "HEADER_FONT", 0x0801, 0 },
    { "LEGEND_FONT", 0x0802, 0 },
    { "TEXT_FONT", 0x0803, 1 },
    { "AXIS_FONT", 0x0804, 0 },
    { "AXIS_TITLE_FONT", 0x0805, 0 },
    { "LEGEND_LABEL_FUNC", 0x0900, 0 },
    { "NUM_DISTN_LEVELS", 0x0B00, 0 },
    { "PROJECT_ZMAX", 0x0B01, 0 },
    { "PROJECT_ZMIN", 0x0B02, 0 },
    { "TEXT_ATTACH_INDEX_X", 0x0B03, 1 },
    { "TEXT_ATTACH_INDEX_Y", 0x0B04, 1 },
    { "XGRID_LINES", 0x0B05, 0 },
    { "XMESH_FILTER", 0x0B06, 0 },
    { "YGRID_LINES", 0x0B07, 0 },
    { "YMESH_FILTER", 0x0B08, 0 },
    { "ZGRID_LINES", 0x0B09, 0 },
    { "LEGEND_LABEL_FILTER", 0x0B0A, 0 },
    { "TEXT_ATTACH_INDEX_POINT", 0x0B0B, 1 },
    { "TEXT_ATTACH_INDEX_SERIES", 0x0B0C, 1 },
    { "FOOTER_X", 0x0C00, 0 },
    { "FOOTER_Y", 0x0C01, 0 },
    { "GRAPH_X", 0x0C02, 0 },
    { "GRAPH_Y", 0x0C03, 0 },
    { "HEADER_X", 0x0C04, 0 },
    { "HEADER_Y", 0x0C05, 0 },
    { "LEGEND_X", 0x0C06, 0 },
    { "LEGEND_Y", 0x0C07, 0 },
    { "TEXT_ATTACH_PIXEL_X", 0x0C08, 1 },
    { "TEXT_ATTACH_PIXEL_Y", 0x0C09, 1 },
    { "TEXT_OFFSET_X", 0x0C0A, 1 },
    { "TEXT_OFFSET_Y", 0x0C0B, 1 },
    { "XAXIS_TITLE", 0x0E00, 0 },
    { "YAXIS_TITLE", 0x0E01, 0 },
    { "ZAXIS_TITLE", 0x0E02, 0 },
    { "TEXT_PRINT_FONT", 0x0E03, 1 },
    { "NAME", 0x0E04, 0 },
    { "IMAGE_OBSOLETE", 0x0E05, 0 },
    { "GRAPH_IMAGE_OBSOLETE", 0x0E06, 0 },
    { "HEADER_IMAGE_OBSOLETE", 0x0E07, 0 },
    { "FOOTER_IMAGE_OBSOLETE", 0x0E08, 0 },
    { "LEGEND_IMAGE_OBSOLETE", 0x0E09, 0 },
    { "TEXT_IMAGE_OBSOLETE", 0x0E0A, 1 },
    { "LEGEND_TITLE", 0x0E0B, 0 },
    { "FOOTER_STRINGS", 0x0F00, 0 },
    { "HEADER_STRINGS", 0x0F01, 0 },
    { "LEGEND_STRINGS", 0x0F02, 0 },
    { "TEXT_STRINGS", 0x0F03, 1 },
    { "XDATA_LABELS", 0x0F04, 0 },
    { "YDATA_LABELS", 0x0F05, 0 },
    { "XVALUE_LABELS", 0x1000, 0 },
    { "YVALUE_LABELS", 0x1001, 0 },
    { "ZVALUE_LABELS", 0x1002, 0 },
    { "FOOTER_X_USE_DEFAULT", 0x1100, 0 },
    { "FOOTER_Y_USE_DEFAULT", 0x1101, 0 },
    { "GRAPH_HEIGHT_USE_DEFAULT", 0x1102, 0 },
    { "GRAPH_WIDTH_USE_DEFAULT", 0x1103, 0 },
    { "GRAPH_X_USE_DEFAULT", 0x1104, 0 },
    { "GRAPH_Y_USE_DEFAULT", 0x1105, 0 },
    { "HEADER_X_USE_DEFAULT", 0x1106, 0 },
    { "HEADER_Y_USE_DEFAULT", 0x1107, 0 },
    { "LEGEND_X_USE_DEFAULT", 0x1108, 0 },
    { "LEGEND_Y_USE_DEFAULT", 0x1109, 0 },
    { "XMAX_USE_DEFAULT", 0x110A, 0 },
    { "XMIN_USE_DEFAULT", 0x110B, 0 },
    { "YMAX_USE_DEFAULT", 0x110C, 0 },
    { "YMIN_USE_DEFAULT", 0x110D, 0 },
    { "ZMAX_USE_DEFAULT", 0x110E, 0 },
    { "ZMIN_USE_DEFAULT", 0x110F, 0 },
    { "DATA_STYLES_USE_DEFAULT", 0x1110, 0 },
    { "XGRID_LINE_STYLE_USE_DEFAULT", 0x1111, 0 },
    { "YGRID_LINE_STYLE_USE_DEFAULT", 0x1112, 0 },
    { "ZGRID_LINE_STYLE_USE_DEFAULT", 0x1113, 0 },
    { "XY_COLORS", 0x1200, 0 },
    { "XGRID_LINE_STYLE", 0x1300, 0 },
    { "YGRID_LINE_STYLE", 0x1301, 0 },
    { "ZGRID_LINE_STYLE", 0x1302, 0 },
    { "DATA_STYLES", 0x1400, 0 },
    { "IMAGE", 0x1500, 0 },
    { "GRAPH_IMAGE", 0x1501, 0 },
    { "HEADER_IMAGE", 0x1502, 0 },
    { "FOOTER_IMAGE", 0x1503, 0 },
    { "LEGEND_IMAGE", 0x1504, 0 },
    { "TEXT_IMAGE", 0x1505, 1 },
    { "FOOTER_ADJUST", 0x4000, 0 },
    { "HEADER_ADJUST", 0x4001, 0 },
    { "TEXT_ADJUST", 0x4002, 1 },
    { "LEGEND_ORIENTATION", 0x4100, 0 },
    { "LEGEND_ANCHOR", 0x4200, 0 },
    { "XANNO_METHOD", 0x4300, 0 },
    { "YANNO_METHOD", 0x4301, 0 },
    { "ZANNO_METHOD", 0x4302, 0 },
    { "TEXT_ATTACH_METHOD", 0x4400, 1 },
    { "XBAR_FORMAT", 0x4500, 0 },
    { "YBAR_FORMAT", 0x4501, 0 },
    { "BORDER", 0x4600, 0 },
    { "FOOTER_BORDER", 0x4601, 0 },
    { "GRAPH_BORDER", 0x4602, 0 },
    { "HEADER_BORDER", 0x4603, 0 },
    { "LEGEND_BORDER", 0x4604, 0 },
    { "TEXT_BORDER", 0x4605, 1 },
    { "DISTN_METHOD", 0x4700, 0 },
    { "LEGEND_STYLE", 0x4800, 0 },
    { "PREVIEW_METHOD", 0x4B00, 0 },
    { "AXIS_STROKE_FONT", 0x4C00, 0 },
    { "AXIS_TITLE_STROKE_FONT", 0x4C01, 0 },
    { "TEXT_STROKE_FONT", 0x4C02, 1 },
    { "TYPE", 0x4D00, 0 },
    { "ZONE_METHOD", 0x4E00, 0 },
    { "TEXT_PLANE", 0x4F00, 1 },
    { "IMAGE_LAYOUT", 0x5000, 0 },
    { "GRAPH_IMAGE_LAYOUT", 0x5001, 0 },
    { "HEADER_IMAGE_LAYOUT", 0x5002, 0 },
    { "FOOTER_IMAGE_LAYOUT", 0x5003, 0 },
    { "LEGEND_IMAGE_LAYOUT", 0x5004, 0 },
    { "TEXT_IMAGE_LAYOUT", 0x5005, 1 },
    { "LEGEND_DISTN_RANGE", 0x5100, 0 },
    { "FONT_ROTATION", 0x5300, 0 },
    { "XANNO_POSITION", 0x5400, 0 },
    { "YANNO_POSITION", 0x5401, 0 },
    { "ZANNO_POSITION", 0x5402, 0 },
};

// The ids marked with text 1 in documented_resources, listed a second time. The row test checks
// the marks against the flags, while the scan below checks this list against is_text_resource, so
// a change to a text resource belongs in both places.
const int documented_text_ids[] = {
    0x010A, 0x010B, 0x0112, 0x011C, 0x020F, 0x0210, 0x040F, 0x0410, 0x0703, 0x0704,
    0x0705, 0x0803, 0x0B03, 0x0B04, 0x0B0B, 0x0B0C, 0x0C08, 0x0C09, 0x0C0A, 0x0C0B,
    0x0E03, 0x0E0A, 0x0F03, 0x1505, 0x4002, 0x4400, 0x4605, 0x4C02, 0x4F00, 0x5005,
};

// Looks up each documented id and compares the row found with the documented entry, then goes from
// name to id and from id to name. A row shifted by one place fails here, because the id in the row
// would differ from the id asked for.
TEST(ResourceTable, EveryDocumentedIdFindsItsOwnRow)
{
    // Guards the list itself: an entry dropped from it would otherwise just shorten the loop and
    // pass unnoticed.
    ASSERT_EQ(212u, sizeof documented_resources / sizeof documented_resources[0]);
    for (const DocumentedResource &r : documented_resources) {
        // The same expectations run for each entry, so the name in the trace is what tells a
        // failure apart.
        SCOPED_TRACE(r.name);
        const OrvResourceRow *row = resource_row(r.id);
        // Must be an ASSERT: the lines below read through row, and a null pointer would crash the
        // whole test program instead of failing one test.
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(r.id, row->id);
        EXPECT_STREQ(r.name, row->name);
        EXPECT_EQ(r.text ? ORV3D_TEXT_RESOURCE : ORV3D_CHART_RESOURCE, row->flag);
        // The documented list holds no offsets, so this proves only that the two lookups agree,
        // not that the offset points at the right field.
        EXPECT_EQ(row->offset, resource_field_offset(r.id));
        EXPECT_EQ(r.id, orv3d_resource_id(r.name));
        EXPECT_STREQ(r.name, orv3d_resource_name(r.id));
    }
}

// Catches a surplus row, which the test above cannot see because it only asks for ids it already
// knows.
TEST(ResourceTable, TableHoldsExactly212RowsEndedByNegativeId)
{
    int n = 0;
    // The loop has no other bound, so the table must end with a negative id. An end row with id 0
    // would be counted and the walk would run on past it.
    while (orv3d_resource_table[n].id >= 0)
        n++;
    EXPECT_EQ(212, n);
}

// Uses the names directly in C++ expressions instead of looking them up as strings, and samples
// low and high types. For example 0x1113 is type 17, index 19.
TEST(ResourceTable, CompileTimeIdsMatchTheNumbering)
{
    EXPECT_EQ(0x0F01, HEADER_STRINGS);
    EXPECT_EQ(0x0108, REPAINT);
    EXPECT_EQ(0x5300, FONT_ROTATION);
    EXPECT_EQ(0x1500, IMAGE);
    EXPECT_EQ(0x1505, TEXT_IMAGE);
    EXPECT_EQ(0x1113, ZGRID_LINE_STYLE_USE_DEFAULT);
}

// Asks about all 65536 ids of two bytes rather than just the documented ones, so a wrong yes for
// an id with no row is found too.
TEST(ResourceTable, ExactlyTheThirtyDocumentedIdsAreTextResources)
{
    std::set<int> expected(std::begin(documented_text_ids), std::end(documented_text_ids));
    // A set drops duplicates, so an id entered twice in the list gives 29 or fewer here and stops
    // the test.
    ASSERT_EQ(30u, expected.size());
    std::set<int> found;
    for (int id = 0; id <= 0xFFFF; id++)
        if (is_text_resource(id))
            found.insert(id);
    // Comparing whole sets fails for a missing id as well as for a surplus one, and the failure
    // prints both sets.
    EXPECT_EQ(expected, found);
}

// Zero can stand for "unknown" because the lowest id in the table is 0x0100.
TEST(ResourceTable, NamesCompareWithoutCaseAndUnknownNamesGiveZero)
{
    EXPECT_EQ(HEADER_STRINGS, orv3d_resource_id("header_strings"));
    // One letter short of HEADER_STRINGS: the whole name has to match, a leading part is not
    // enough.
    EXPECT_EQ(0, orv3d_resource_id("HEADER_STRING"));
    EXPECT_EQ(0, orv3d_resource_id(""));
    EXPECT_EQ(0, orv3d_resource_id(nullptr));
}

// An id that must be refused, with the reason it has no row.
struct NotLocated {
    int id;
    const char *why;
};

// Has no state of its own; it only carries the parameter and ties the TEST_P below to the list of
// ids that instantiates it.
class ResourceNotLocated : public ::testing::TestWithParam<NotLocated> {};

// Runs once for each id in the list at the end. The four lookups must refuse the id first, then
// the setter and getter, which take a chart, must refuse it with a message.
TEST_P(ResourceNotLocated, IsNeverReadOutsideTheTables)
{
    const NotLocated c = GetParam();
    SCOPED_TRACE(c.why);
    EXPECT_EQ(nullptr, resource_row(c.id));
    // The refusal is -1 and not 0, since 0 is a possible offset: that of the first member of a
    // structure.
    EXPECT_EQ(-1, resource_field_offset(c.id));
    EXPECT_EQ(0, is_text_resource(c.id));
    EXPECT_EQ(nullptr, orv3d_resource_name(c.id));

    Orv3dGraph *chart = Orv3dCreate();
    ASSERT_NE(nullptr, chart);
    // The messages expected below are checked with tracing on; check_range, tested further down,
    // stays silent without it.
    chart->DEBUG = 1;
    orv3d_clear_last_message();
    EXPECT_EQ(-1, set_resource(chart, c.id, 1, 1.0));
    EXPECT_STREQ("Error in set_resource: Unknown resource", orv3d_last_message());
    // Cleared again between the two calls, so the text checked next can only come from
    // get_resource.
    orv3d_clear_last_message();
    // The setter reports failure with -1, but the getter gives 0, so the message is what marks
    // this 0 as a refusal.
    EXPECT_EQ(0, get_resource(chart, nullptr, c.id, 0));
    EXPECT_STREQ("get_resource: Unknown resource type", orv3d_last_message());
    Orv3dDestroy(chart);
}

// The ids probe different edges of the numbering. 0x0111 + 12 is 0x011D, one past the last type 1
// entry 0x011C; 0x4D01 is index 1 of a type that holds only index 0; 0x3000 falls in the gap
// between types 0x15 and 0x40; 0x5500 is one type above the highest, 0x54.
INSTANTIATE_TEST_SUITE_P(
    Ids, ResourceNotLocated,
    ::testing::Values(NotLocated{0x0A00, "type 10 has no resources"},
                      NotLocated{0x1600, "type 22 is no type"},
                      NotLocated{0x5500, "type 85 is no type"},
                      NotLocated{0x4D01, "type 77 has one resource"},
                      NotLocated{0x0111 + 12, "index past the booleans"},
                      NotLocated{0x4900, "type 73 has no resources"},
                      NotLocated{0x3000, "type 48 lies between the kinds"},
                      NotLocated{0x0000, "the list end"}));

// The arguments after the chart are the value, its lower and upper limit, a switch, a replacement
// and the message text. The order of the calls matters: the silent case has to run before DEBUG is
// set on the chart.
TEST(CheckRange, ReplacesOutOfRangeValuesAndTracesOnlyWithDebug)
{
    Orv3dGraph *chart = Orv3dCreate();
    ASSERT_NE(nullptr, chart);
    EXPECT_EQ(50, check_range(chart, 50, 0, 100, 1, 100, "Illegal number of distn levels"));
    orv3d_clear_last_message();
    // The upper limit and the replacement are both 100 here, so this call shows that 150 is
    // replaced but not which of the two was used.
    EXPECT_EQ(100, check_range(chart, 150, 0, 100, 1, 100, "Illegal number of distn levels"));
    EXPECT_STREQ("", orv3d_last_message());
    chart->DEBUG = 1;
    // With the switch at 1, a value above the range becomes the replacement 80, not the limit
    // 1000.
    EXPECT_EQ(80, check_range(chart, 5000, 1, 1000, 1, 80, "Illegal stroke font size"));
    // The caller passes only the start of the sentence; check_range adds the limits to it.
    EXPECT_STREQ("Illegal stroke font size must be between 1 and 1000", orv3d_last_message());
    // With the switch at 0 the same 5000 is cut to the upper limit and the 80 is ignored.
    EXPECT_EQ(1000, check_range(chart, 5000, 1, 1000, 0, 80, "x"));
    // Below the range the lower limit 1 is the result even with the switch at 1; the replacement
    // 80 is used only for values that are too high.
    EXPECT_EQ(1, check_range(chart, -3, 1, 1000, 1, 80, "x"));
    Orv3dDestroy(chart);
}

}  // namespace
