// Enumeration value-name tables: lookups by value and by name, the shape of
// every table, and the short names without a localised module.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "enumnames.h"
#include "graph.h"
#include "resmodule.h"

namespace {

struct ByValueCase {
    int type;
    int value;
    const char *name;   // expected row name
    int row_value;      // expected row value (differs when not found)
};

const ByValueCase kByValue[] = {
    {64, 3, "AdjustCenter", 3},
    {64, 7, "AdjustLeft", 1},       // not in the table: the first row
    {64, 1, "AdjustLeft", 1},
    {6, 2, "IrregularGrid", 2},
    {13, 2, "ProjectZones", 2},
    {66, 17, "AnchorNorthEast", 17},
    {66, 34, "AnchorSouthWest", 34},
    {66, 0, "AnchorNorth", 16},
    {68, 0, "AttachIndex", 0},
    {70, 9, "BorderBevel", 9},
    {73, 6, "LpatLslDash", 6},
    {74, 4, "yzplane", 4},
    {75, 100, "PreviewFull", 100},
    {75, 50, "PreviewCube", 0},
    {76, 16, "SfScriptSimplex", 16},
    {76, 13, "SfRomanSimplex", 13},
    {79, 2, "xzplane", 2},
    {79, 1, "xzplane", 2},
    {80, 7, "ImageLayoutCropFitted", 7},
    {82, 16, "SymbolOpenInvertTri", 16},
    {83, 1, "FontRotation2d", 1},
    {84, 3, "AnnoPostionNone", 3},
};

class EnumByValue : public ::testing::TestWithParam<ByValueCase> {};

TEST_P(EnumByValue, FindsFirstRowOrFirstOfTable) {
    const ByValueCase &c = GetParam();
    const OrvEnumEntry *row = OrvEnumLookupByValue(c.value, c.type);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->name, c.name);
    EXPECT_EQ(row->value, c.row_value);
}

INSTANTIATE_TEST_SUITE_P(Tables, EnumByValue, ::testing::ValuesIn(kByValue));

struct ByNameCase {
    int type;
    const char *text;
    int position;   // -1 when not found
    int value;      // stored value (the default when not found)
};

const ByNameCase kByName[] = {
    {64, "center", 5, 3},
    {64, "AdjustCenter", 2, 3},
    {64, "ADJUSTLEFT", 0, 1},
    {64, "Middle", -1, 3},
    {64, "Cent", -1, 3},          // a prefix is not a match
    {64, "CenterX", -1, 3},       // nor a longer text
    {64, "", -1, 3},
    {64, " Center", -1, 3},
    {6, "irgrid", 4, 2},
    {6, "point", 2, 3},           // the long name comes first
    {13, "zones", 3, 2},
    {66, "northEAST", 12, 17},
    {70, "3dIn", 12, 2},
    {72, "x", -1, 2},
    {73, "lslDASH", 12, 6},
    {73, "bogus", -1, 2},
    {76, "bogus", -1, 13},
    {79, "yz", 3, 4},
    {79, "xy", -1, 2},            // a plane name, but not a text plane
    {83, "3D", 5, 2},
    {84, "none", 7, 3},
    {84, "Far", 6, 2},
};

class EnumByName : public ::testing::TestWithParam<ByNameCase> {};

TEST_P(EnumByName, MatchesWholeTextIgnoringCase) {
    const ByNameCase &c = GetParam();
    int value = 12345;
    EXPECT_EQ(OrvEnumLookupByName(c.text, c.type, &value), c.position);
    EXPECT_EQ(value, c.value);
}

INSTANTIATE_TEST_SUITE_P(Tables, EnumByName, ::testing::ValuesIn(kByName));

TEST(EnumTables, TypesWithoutTableGiveNothing) {
    const int types[] = {0, 1, 2, 5, 7, 10, 11, 12, 14, 21, 63, 85, 255, -1, 1000};
    for (int type : types) {
        SCOPED_TRACE(type);
        EXPECT_EQ(OrvEnumTable(type), nullptr);
        EXPECT_EQ(OrvEnumLookupByValue(0, type), nullptr);
        int value = 777;
        EXPECT_EQ(OrvEnumLookupByName("None", type, &value), -1);
        EXPECT_EQ(value, 777);   // nothing stored
    }
}

TEST(EnumTables, TableForResourceUsesTheTypeByte) {
    EXPECT_EQ(OrvEnumTableForResource(0x4000), OrvEnumTable(64));
    EXPECT_EQ(OrvEnumTableForResource(0x4D01), OrvEnumTable(77));
    EXPECT_EQ(OrvEnumTableForResource(0x5403), OrvEnumTable(84));
    EXPECT_EQ(OrvEnumTableForResource(0x0600), OrvEnumTable(6));
    EXPECT_EQ(OrvEnumTableForResource(0x0101), nullptr);
    EXPECT_EQ(OrvEnumTableForResource(0x5500), nullptr);
}

struct ShapeCase {
    int type;
    int values;
    int default_value;
};

const ShapeCase kShapes[] = {
    {6, 3, 1},   {13, 2, 1},  {64, 3, 3},  {65, 2, 1},  {66, 8, 1},  {67, 3, 1},
    {68, 3, 0},  {69, 2, 0},  {70, 10, 0}, {71, 2, 0},  {72, 2, 2},  {73, 7, 2},
    {74, 3, 1},  {75, 2, 0},  {76, 17, 13}, {77, 3, 0}, {78, 2, 0},  {79, 2, 2},
    {80, 7, 1},  {81, 2, 1},  {82, 16, 1}, {83, 3, 0},  {84, 4, 0},
};

class EnumShape : public ::testing::TestWithParam<ShapeCase> {};

// Long names, then short names with the same values in the same order, then
// the end row with the default; only short names carry string ids.
TEST_P(EnumShape, LongRowsShortRowsEndRow) {
    const ShapeCase &c = GetParam();
    const OrvEnumEntry *t = OrvEnumTable(c.type);
    ASSERT_NE(t, nullptr);
    for (int i = 0; i < c.values; i++) {
        SCOPED_TRACE(i);
        ASSERT_NE(t[i].name[0], '\0');
        ASSERT_NE(t[c.values + i].name[0], '\0');
        EXPECT_EQ(t[i].value, t[c.values + i].value);
        EXPECT_EQ(t[i].string_id, 0);
        int sid = t[c.values + i].string_id;
        EXPECT_TRUE(sid == 0 || (sid >= 6001 && sid <= 6073)) << sid;
    }
    EXPECT_EQ(t[2 * c.values].name[0], '\0');
    EXPECT_EQ(t[2 * c.values].value, c.default_value);
}

INSTANTIATE_TEST_SUITE_P(Tables, EnumShape, ::testing::ValuesIn(kShapes));

// Every localisable id 6001..6073 is used by some row; 6000 only marks that
// a module holds the names.
TEST(EnumTables, StringIdsCoverTheLocalisedRange) {
    std::set<int> ids;
    for (const ShapeCase &c : kShapes)
        for (const OrvEnumEntry *r = OrvEnumTable(c.type); r->name[0]; r++)
            if (r->string_id)
                ids.insert(r->string_id);
    EXPECT_EQ(ids.size(), 73u);
    EXPECT_EQ(*ids.begin(), 6001);
    EXPECT_EQ(*ids.rbegin(), 6073);
}

TEST(EnumTables, SpotCheckShortNames) {
    EXPECT_STREQ(OrvEnumTable(6)[4].name, "IrGrid");
    EXPECT_EQ(OrvEnumTable(6)[4].string_id, 6030);
    EXPECT_STREQ(OrvEnumTable(70)[11].name, "3dOut");
    EXPECT_EQ(OrvEnumTable(70)[11].string_id, 6020);
    EXPECT_STREQ(OrvEnumTable(80)[13].name, "CropFitted");
    EXPECT_EQ(OrvEnumTable(80)[13].string_id, 6073);
    EXPECT_STREQ(OrvEnumTable(76)[17].name, "CyrillicComplex");
    EXPECT_EQ(OrvEnumTable(76)[17].string_id, 0);
    EXPECT_STREQ(OrvEnumTable(84)[0].name, "AnnoPostionBoth");
}

// Our module holds no string 6000: the short names stay as built in, and
// each use is counted and released.
TEST(EnumNames, WithoutLocalisedModuleShortNamesStay) {
    Orv3dGraph *chart = static_cast<Orv3dGraph *>(calloc(1, sizeof(Orv3dGraph)));
    ASSERT_NE(chart, nullptr);
    orv3d_enum_names_restore();
    enum_name_table(chart);
    enum_name_table(chart);
    EXPECT_EQ(orv3d_enum_names_uses(), 2);
    EXPECT_STREQ(OrvEnumTable(64)[5].name, "Center");
    EXPECT_STREQ(OrvEnumTable(82)[16 + 15].name, "OpenInvertTri");
    int value = 0;
    EXPECT_EQ(OrvEnumLookupByName("Center", 64, &value), 5);
    release_enum_names();
    release_enum_names();
    release_enum_names();   // one too many: the count stays at zero
    EXPECT_EQ(orv3d_enum_names_uses(), 0);
    orv3d_free_graph_resource_module(chart);
    free(chart);
}

}  // namespace
