// The chart group's persisted state through its collection: a stream round
// trip of every member, the stored group count and chart type checked, the
// styles of states before 6.0.1, the named form's order, and the contour
// levels' counter raised by new data.
#include "classlib/pxcontexts.h"
#include "data_fields.h"
#include "group_data.h"
#include "data_fixture.h"
#include "named_form.h"

#include "objects/chartgroups.h"

namespace {

// Binds a collection for the length of a scope. The destructor unbinds it before the member itself
// is destroyed, so the control passed in must outlive this object.
struct Groups {
    explicit Groups(FakeControl& control) { groups.InitChildren(&control, &control, control.chart, ORV_OWNER_CHART_GROUP); }
    ~Groups() { groups.InitChildren(nullptr, nullptr, nullptr, -1); }
    CChartGroup& group() { return groups.Group(); }
    CChartGroupCollection groups;
};

// Moves the group away from its defaults in its data, type, labels, styles and contour, so that a
// value lost in the stream shows as a difference. The two data objects get different layouts, so
// mixing them up would show too.
void Change(CChartGroup& g)
{
    Give(g, true, Irregular);
    Give(g, false, Regular);
    g.SetChartType(2);
    // Add returns the new label with a reference for the caller. Releasing it leaves the label in
    // the collection, where StateOf finds it.
    g.RowLabels().Add(L"north", nullptr)->Release();
    g.RowLabels().Add(L"south", nullptr)->Release();
    g.Styles().StyleAt(0)->Line().SetColor(0x0000FF);
    g.Contour().SetIsZoned(TRUE);
    g.Contour().SetZoneMethod(1);
    // A level added by hand ends the computed levels, so the round trip can check that flag as
    // well as the list.
    g.Contour().Levels().Add(0.3);
    g.Contour().Styles().StyleAt(2)->Fill().SetColor(0x123456);
}

/* What the group holds, as one comparable record. */
struct GroupState {
    // The order of the fields matters, since StateOf fills them by position. A new field also has
    // to be added to the comparison, or a difference in it goes unnoticed.
    Fields elevation, contour;
    short type;
    std::vector<std::wstring> rowLabels;
    long lineColor;
    BOOL zoned;
    short zoneMethod;
    BOOL computedLevels;
    std::vector<double> levels;
    long fill3;
    bool operator==(const GroupState& o) const
    {
        return elevation == o.elevation && contour == o.contour && type == o.type && rowLabels == o.rowLabels &&
               lineColor == o.lineColor && zoned == o.zoned && zoneMethod == o.zoneMethod &&
               computedLevels == o.computedLevels && levels == o.levels && fill3 == o.fill3;
    }
};

GroupState StateOf(CChartGroup& g)
{
    // The empty braces stand for the row labels, which cannot be listed in one expression and are
    // added by the loop below.
    GroupState s{ FieldsOf(g.ElevationData()), FieldsOf(g.ContourData()), g.GetChartType(), {},
                  g.Styles().StyleAt(0)->Line().GetColor(), g.Contour().GetIsZoned(), g.Contour().GetZoneMethod(),
                  g.Contour().Levels().GetComputed(), g.Contour().Levels().Levels(),
                  g.Contour().Styles().StyleAt(2)->Fill().GetColor() };
    for (long i = 0; i < g.RowLabels().GetCount(); ++i)
        s.rowLabels.push_back(g.RowLabels().LabelAt(i)->GetTextString());
    return s;
}

std::vector<BYTE> Saved(CChartGroupCollection& groups)
{
    CMemFile file;
    {
        // The inner block ends the archive before the file's bytes are read, so whatever it still
        // buffers has reached the file by then.
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        groups.PropExchange(&px);
    }
    return std::vector<BYTE>(file.Data(), file.Data() + file.GetLength());
}

void Load(CChartGroupCollection& groups, std::vector<BYTE> bytes)
{
    // The file works on this function's own copy of the bytes, which outlives both file and
    // archive. An error raised during the read passes through to the caller.
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    CArchivePropExchange px(ar);
    groups.PropExchange(&px);
}

class ChartGroupPersist : public ::testing::Test {
protected:
    // One control is the source and the other the target, so each group has a chart of its own and
    // the attached data sets cannot be confused.
    FakeControl control;
    FakeControl other;
};

}  // namespace

TEST_F(ChartGroupPersist, EveryMemberRoundTripsThroughTheStream)
{
    Groups from(control);
    Change(from.group());
    const GroupState saved = StateOf(from.group());
    // These two stop the test if the source was not really changed; a round trip of default values
    // would prove little.
    ASSERT_EQ(saved.type, 2);
    ASSERT_FALSE(saved.computedLevels);
    EXPECT_FALSE(from.groups.IsDefault());

    Groups into(other);
    CData* elevation = into.group().ElevationData();
    CData* contour = into.group().ContourData();
    // Taken after binding, so the load's own builds can be counted. A load sets many values but
    // must end in a single build for each data object, not one for each value.
    const long builds[2] = { elevation->GetBuildCount(), contour->GetBuildCount() };
    Load(into.groups, Saved(from.groups));
    EXPECT_EQ(StateOf(into.group()), saved);
    /* The same objects took the values, each with one build, and the chart
     * shows them. */
    EXPECT_EQ(into.group().ElevationData(), elevation);
    EXPECT_EQ(elevation->GetBuildCount(), builds[0] + 1);
    EXPECT_EQ(contour->GetBuildCount(), builds[1] + 1);
    EXPECT_EQ(AttachedSet(other.chart), elevation->GetOwnEngineData());
    EXPECT_EQ(AttachedSet(other.chart, ZONE_DATA), contour->GetOwnEngineData());
    EXPECT_FALSE(elevation->GetIsBatched());
}

TEST_F(ChartGroupPersist, ANewGroupIsDefaultAndItsStreamStartsWithTheCount)
{
    Groups fresh(control);
    EXPECT_TRUE(fresh.group().IsDefault());
    EXPECT_TRUE(fresh.groups.IsDefault());
    // The named form leaves out a collection in its default state altogether, while the stream
    // below still holds its values.
    EXPECT_TRUE(NamedFormOf(L"ChartGroups", &fresh.groups).empty());
    std::vector<BYTE> bytes = Saved(fresh.groups);
    ASSERT_GE(bytes.size(), 4u);
    // The count is a four-byte long with its low byte first, so 1 is stored as 1, 0, 0, 0.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 4), (std::vector<BYTE>{ 1, 0, 0, 0 }));
}

TEST_F(ChartGroupPersist, AStoredCountOtherThanOneFailsBeforeTheGroupIsRead)
{
    Groups from(control);
    Change(from.group());
    const std::vector<BYTE> good = Saved(from.groups);
    // Read back as a signed long, 0xFFFFFFFF is -1 and 0x7FFFFFFF the largest value. Both must be
    // refused by the check itself, not by an attempt to read that many groups.
    for (DWORD count : { 0u, 2u, 0xFFFFFFFFu, 0x7FFFFFFFu }) {
        SCOPED_TRACE(count);
        std::vector<BYTE> bytes = good;
        memcpy(bytes.data(), &count, 4);
        Groups into(other);
        const long builds = into.group().ElevationData()->GetBuildCount();
        EXPECT_EQ(ErrorFrom([&] { Load(into.groups, bytes); }), tqErrorOutOfRange);
        // An unchanged build count, default data and type 0 together show that the error came
        // before any of the group's values were taken.
        EXPECT_EQ(into.group().ElevationData()->GetBuildCount(), builds);
        EXPECT_TRUE(into.group().ElevationData()->IsDefaultData());
        EXPECT_EQ(into.group().GetChartType(), 0);
    }
}

TEST_F(ChartGroupPersist, AnIllegalStoredChartTypeFailsWithTheDataAttached)
{
    Groups from(control);
    Change(from.group());
    std::vector<BYTE> bytes = Saved(from.groups);
    /* The chart type is the last value of the group. */
    bytes[bytes.size() - 2] = 3;
    Groups into(other);
    // The type is read after the data, so this error arrives when the data objects already hold
    // the stored values. The load is not rolled back: the data stays attached with its batch
    // closed, and the type keeps its old value 0.
    EXPECT_EQ(ErrorFrom([&] { Load(into.groups, bytes); }), tqErrorInvalidEnum);
    CData* elevation = into.group().ElevationData();
    EXPECT_EQ(FieldsOf(elevation), FieldsOf(from.group().ElevationData()));
    EXPECT_EQ(AttachedSet(other.chart), elevation->GetOwnEngineData());
    EXPECT_FALSE(elevation->GetIsBatched());
    EXPECT_EQ(into.group().GetChartType(), 0);
}

TEST_F(ChartGroupPersist, StatesBefore601CarryNoStyles)
{
    Groups from(control);
    Change(from.group());
    /* The group's values as a state of version 5 wrote them: everything
     * but the styles. */
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        // The count is written by hand because the collection's own exchange would write the
        // styles as well. The order of the calls below is the order in which the load reads, so it
        // must not change.
        long count = 1;
        PX_Long(&px, L"ChartGroupCount", count, 1);
        CChartGroup& g = from.group();
        g.ElevationData()->PropExchange(&px);
        g.ContourData()->PropExchange(&px);
        /* The elevation without its drop lines (its last value, from
         * 6.0.1 on). */
        CMemFile elevation;
        {
            // The elevation goes through an archive of its own, so that its length is known and
            // the last byte can be left out of the copy.
            CArchive part(&elevation, CArchive::store);
            CArchivePropExchange partPx(part);
            g.Elevation().PropExchange(&partPx);
        }
        ar.WriteBytes(elevation.Data(), elevation.GetLength() - 1);
        // The casts bring three different classes to their common base so that one loop can write
        // them in stream order.
        for (COrvCmdTarget* m : { (COrvCmdTarget*)&g.Contour(), (COrvCmdTarget*)&g.RowLabels(),
                                  (COrvCmdTarget*)&g.ColumnLabels() })
            m->PropExchange(&px);
        // Type 1 is neither the default 0 nor the 2 set by Change. Reading it back shows that the
        // load kept its place; had it read styles here, it would have taken these bytes for them.
        short type = 1;
        PX_Short(&px, L"ChartType", type, 0);
    }
    std::vector<BYTE> old(file.Data(), file.Data() + file.GetLength());
    struct Case {
        COrvVersion version;
        bool readsStyles;
    } cases[] = { { OrvVersions::V5_0_3, false }, { OrvVersions::V5_255_0, false } };
    for (const Case& c : cases) {
        // Set before the load, which goes by this version to decide whether the stream holds
        // styles.
        other.loadedVersion = c.version;
        Groups into(other);
        const long styles = into.group().Styles().GetCount();
        Load(into.groups, old);
        EXPECT_EQ(into.group().GetChartType(), 1);
        EXPECT_EQ(into.group().Styles().GetCount(), styles);
        EXPECT_TRUE(into.group().Styles().IsDefault());
        EXPECT_EQ(FieldsOf(into.group().ContourData()), FieldsOf(from.group().ContourData()));
    }
    /* From 6.0.1 on the styles are read. */
    other.loadedVersion = OrvVersions::V6_0_1;
    Groups into(other);
    Load(into.groups, Saved(from.groups));
    EXPECT_EQ(into.group().Styles().StyleAt(0)->Line().GetColor(), 0x0000FF);
}

TEST_F(ChartGroupPersist, TheNamedFormWritesTheMembersInItsOrder)
{
    Groups g(control);
    Change(g.group());
    // Change leaves the column labels and the elevation alone, so both are altered here; members
    // in their default state would be missing from the lines.
    g.group().ColumnLabels().Add(L"east", nullptr)->Release();
    g.group().Elevation().SetHasDropLines(TRUE);
    std::vector<std::string> lines = NamedFormOf(L"ChartGroups", &g.groups);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "get ChartGroups -> ChartGroupCollection");
    EXPECT_EQ(lines[2], "get Item(1) -> ChartGroup");
    /* The group's own lines: its values, then its members' elements. */
    std::vector<std::string> top;
    // Keeps the lines directly inside the group's block. "get RowLabels" is met at depth 1 and
    // kept, the "begin" after it raises the depth to 2 and hides the label lines, and its "end"
    // brings the depth back to 1.
    int depth = 0;
    for (size_t i = 3; i < lines.size(); ++i) {
        if (lines[i] == "begin")
            ++depth;
        else if (lines[i] == "end")
            --depth;
        else if (depth == 1)
            top.push_back(lines[i]);
    }
    EXPECT_EQ(top, (std::vector<std::string>{ "put ChartType=tq3dTypeScatter", "get RowLabels -> LabelCollection",
                                              "get ColumnLabels -> LabelCollection", "get ContourData -> Data",
                                              "get ElevationData -> Data", "get Contour -> Contour",
                                              "get Elevation -> Elevation", "get Styles -> ChartStyleCollection" }));
}

TEST_F(ChartGroupPersist, NewDataRaisesTheLevelsCounter)
{
    Groups g(control);
    CContourLevels& levels = g.group().Contour().Levels();
    // TRUE clears the counter, so the counts below start from zero; FALSE reads it and leaves it
    // as it is.
    levels.GetUpdateCount(TRUE);
    g.group().ElevationData()->SetDataValue(1, 1, 5.0);
    EXPECT_EQ(levels.GetUpdateCount(FALSE), 1);
    // Replacing the whole data may raise the counter more than once, so the test asks for at least
    // one more and not for an exact number.
    Give(g.group(), true, Regular);
    EXPECT_GE(levels.GetUpdateCount(FALSE), 2);
}
