/* The chart group and its data objects in the control's saved state: round
 * trips through the stream and the property bag, the version gates of a
 * real saved state rewritten to other versions, and DataPath downloaded
 * only in run mode. */
#include "controls_fixture.h"

#include <fstream>


#include "classlib/pxcontexts.h"
#include "data_fields.h"
#include "group_data.h"
#include "datafile.h"
#include "memory_bag.h"
#include "objects/chartgroups.h"
#include "recording_sink.h"
#include "saved_state.h"
#include "site.h"
#include "state_bytes.h"
#include "urlserver.h"

namespace {

// The list lives in a static inside RecordedBoxes, so this reference stays valid for the whole
// run. ControlsTest::SetUp empties it before a test begins; a test that checks several cases in a
// loop clears it again itself.
std::vector<std::wstring>& g_boxes = RecordedBoxes();

const wchar_t kNewer[] = L"Plexa control cannot load this newer version of saved chart properties.";

CChartGroup& GroupOf(COrv3dCtrl* c) { return static_cast<CChartGroupCollection*>(c->EmbeddedObject(6))->Group(); }

// Sets something in each place GroupStateOf reads except the data path, so that a part lost on the
// way shows as a difference. The callback picks the kind of elevation data; the contour data gets
// Regular in both cases.
void Change(CChartGroup& g, void (*elevation)(CData*))
{
    Give(g, true, elevation);
    Give(g, false, Regular);
    g.SetChartType(2);
    g.RowLabels().Add(L"north", nullptr)->Release();
    g.RowLabels().Add(L"south", nullptr)->Release();
    g.Styles().StyleAt(0)->Line().SetColor(0x00FF00);
    g.Contour().SetIsContoured(TRUE);
    g.Contour().Levels().Add(0.3);
}

// A copy by value of what the tests compare, so it stays as taken when the control is later
// changed, loaded or released.
struct GroupState {
    Fields elevation, contour;
    std::wstring path;
    short type;
    std::vector<std::wstring> rowLabels;
    long lineColor;
    BOOL contoured;
    std::vector<double> levels;
    // A field added to the struct has to be added here too, or it is captured and not compared.
    // The doubles are compared exactly: the 0.3 from Change has to come back bit for bit.
    bool operator==(const GroupState& o) const
    {
        return elevation == o.elevation && contour == o.contour && path == o.path && type == o.type &&
               rowLabels == o.rowLabels && lineColor == o.lineColor && contoured == o.contoured && levels == o.levels;
    }
};

GroupState GroupStateOf(CChartGroup& g)
{
    GroupState s{ FieldsOf(g.ElevationData()),      FieldsOf(g.ContourData()), g.ElevationData()->GetDataPath(),
                  g.GetChartType(),                 {},
                  g.Styles().StyleAt(0)->Line().GetColor(), g.Contour().GetIsContoured(),
                  g.Contour().Levels().Levels() };
    for (long i = 0; i < g.RowLabels().GetCount(); ++i)
        s.rowLabels.push_back(g.RowLabels().LabelAt(i)->GetTextString());
    return s;
}

class ChartGroupState : public ControlsTest {};

}  // namespace

TEST_F(ChartGroupState, DataAndGroupRoundTripThroughStreamAndBag)
{
    struct Case {
        const char* what;
        void (*elevation)(CData*);
    };
    const Case cases[] = { { "irregular elevation grid", Irregular }, { "point series as elevation data", Points } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COrv3dCtrl* from = NewControl();
        Change(GroupOf(from), c.elevation);
        const GroupState saved = GroupStateOf(GroupOf(from));

        // A new target for each form keeps the bag pass from succeeding on values that the stream
        // pass had loaded.
        for (bool bag : { false, true }) {
            SCOPED_TRACE(bag ? "bag" : "stream");
            COrv3dCtrl* into = NewControl();
            CData* elevation = GroupOf(into).ElevationData();
            // Counted from here because making the control may already have built the data; what
            // matters is the difference over the load.
            const long builds = elevation->GetBuildCount();
            if (bag) {
                MemoryBag b;
                ASSERT_EQ(SaveBag(from, b), S_OK);
                ASSERT_EQ(LoadBag(into, b), S_OK);
            } else {
                ASSERT_EQ(S_OK, LoadStream(into, StateOf(from)));
            }
            EXPECT_EQ(GroupStateOf(GroupOf(into)), saved);
            // The load fills the data object the group already has, so a pointer taken before it
            // still refers to the chart's data afterwards.
            EXPECT_EQ(GroupOf(into).ElevationData(), elevation);
            /* The load's own build, after the state from before was put
             * back aside. */
            EXPECT_EQ(elevation->GetBuildCount(), builds + 1);
            EXPECT_FALSE(into->GetIsBatched());
        }
    }
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(ChartGroupState, AFreshControlLoadsItsOwnStateWithTheSampleSurface)
{
    COrv3dCtrl* into = NewControl();
    // The target gets other data first. Without that, a load that skipped the default surface
    // would go unnoticed, since a new control shows the same surface anyway.
    Give(GroupOf(into), true, Regular);
    ASSERT_EQ(S_OK, LoadStream(into, StateOf(ctrl)));
    EXPECT_TRUE(GroupOf(into).ElevationData()->IsDefaultData());
    EXPECT_TRUE(GroupOf(into).IsDefault());
}

TEST_F(ChartGroupState, RewrittenVersionsOfARealStateAreGatedAsTheirVersion)
{
    Change(GroupOf(ctrl), Irregular);
    const std::vector<BYTE> stream = StateOf(ctrl);
    struct Case {
        SavedVersion version;
        bool loads;
    };
    // The three refused versions each exceed 8.0.7 in another part. 9.0.0 and 8.1.0 carry a lower
    // revision than 7, so the gate has to compare major first, then minor, and the revision last.
    const Case cases[] = { { { 8, 0, 8 }, false }, { { 9, 0, 0 }, false }, { { 8, 1, 0 }, false },
                           { { 8, 0, 7 }, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version.major) + "." + std::to_string(c.version.minor) + "." +
                     std::to_string(c.version.revision));
        for (bool bag : { false, true }) {
            SCOPED_TRACE(bag ? "bag" : "stream");
            COrv3dCtrl* into = NewControl();
            g_boxes.clear();
            bool loaded;
            if (bag) {
                MemoryBag b;
                ASSERT_EQ(SaveBag(ctrl, b), S_OK);
                SetBagVersion(b, c.version);
                loaded = LoadBag(into, b) == S_OK;
            } else {
                loaded = LoadStream(into, WithVersion(stream, c.version)) == S_OK;
            }
            EXPECT_EQ(loaded, c.loads);
            EXPECT_EQ(g_boxes, c.loads ? std::vector<std::wstring>() : std::vector<std::wstring>{ kNewer });
            // Change set type 2 and a new control has type 0, so this tells a completed load from
            // a refused one that left the target alone.
            EXPECT_EQ(GroupOf(into).GetChartType(), c.loads ? 2 : 0);
            EXPECT_FALSE(into->GetIsBatched());
        }
    }
}

TEST_F(ChartGroupState, TheRevisionIsReadFromVersion11On)
{
    const std::vector<BYTE> stream = StateOf(ctrl);
    struct Case {
        SavedVersion version;
        COrvVersion expected;
    };
    // 1.0.5 comes out as 1.0.0, because the revision 5 is not taken from a state before 1.1; 1.1.5
    // keeps it.
    const Case cases[] = { { { 1, 0, 5 }, COrvVersion(1, 0, 0) }, { { 1, 1, 5 }, COrvVersion(1, 1, 5) },
                           { { 8, 0, 7 }, COrvVersion(8, 0, 7) } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version.Word());
        /* Stream: after the version block comes the chart's identity. */
        std::vector<BYTE> bytes = WithVersion(stream, c.version);
        CMemFile file(bytes.data(), bytes.size());
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        DWORD word = 0;
        px.ExchangeVersion(word, 0x00080000, true);
        COrvVersion v;
        v.Load(&px, 7);
        EXPECT_EQ(v, c.expected);
        std::wstring id;
        // Also a check of the read position: a revision word read where there is none, or left
        // unread, would put this read two bytes off and garble the identity.
        PX_String(&px, L"ChartID", id, std::wstring());
        EXPECT_EQ(id, L"Wv_CHART.3D");

        /* Bag: a "_Revision" beside a version before 1.1 is not read. */
        MemoryBag bag;
        ASSERT_EQ(SaveBag(ctrl, bag), S_OK);
        SetBagVersion(bag, c.version);
        CPropbagPropExchange bagPx(&bag, nullptr, true);
        bagPx.ExchangeVersion(word, 0x00080000, true);
        COrvVersion fromBag;
        // Taken after ExchangeVersion, so that the version's own read is not counted: the
        // difference is 0 for 1.0 and 1 for 1.1 and 8.0.
        const int reads = bag.reads;
        fromBag.Load(&bagPx, 7);
        EXPECT_EQ(fromBag, c.expected);
        EXPECT_EQ(bag.reads - reads, c.version.HasRevision() ? 1 : 0);
    }
}

TEST_F(ChartGroupState, DataPathIsDownloadedOnlyInRunModeAfterTheStoredValues)
{
    ASSERT_FALSE(ServerUrl(L"").empty()) << "the test server is not listening";
    {
        /* A 2 x 3 grid with the values 1 to 6, served as /state-grid.dat. */
        Orv3dData* set = Orv3dMakeGridData(2, 3, ORV_DATA_HOLE, 0.5, 1.0, 0.0, 0.0, 1);
        ASSERT_NE(set, nullptr);
        // The rows become 1 2 3 and 4 5 6. The control counts from 1, so GetDataValue(2, 1) below
        // reads values[1][0], which is 1 * 3 + 0 + 1 = 4.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                set->grid.values[r][c] = r * 3 + c + 1;
        CreateDirectoryA("www", nullptr);
        char message[ORV3D_FILE_MESSAGE_SIZE] = {};
        // The result is kept and checked after the free, because a failing ASSERT leaves the test
        // at once and would leak the set.
        const bool written = Orv3dWriteData(set, "www\\state-grid.dat", message) != 0;
        Orv3dFreeData(set, 1);
        ASSERT_TRUE(written) << message;
    }
    COrv3dCtrl* from = NewControl();
    Give(GroupOf(from), true, Regular);
    GroupOf(from).ElevationData()->SetDataPath(ServerUrl(L"/state-grid.dat"));
    const std::vector<BYTE> stream = StateOf(from);
    for (bool userMode : { false, true }) {
        SCOPED_TRACE(userMode ? "run mode" : "design mode");
        COrv3dCtrl* into = NewControl();
        TestSite site;
        site.m_userMode = userMode;
        IOleObject* ole = nullptr;
        ASSERT_EQ(into->ExternalQueryInterface(IID_IOleObject, reinterpret_cast<void**>(&ole)), S_OK);
        // The site has to be attached before the load, which goes by the site's user mode when it
        // decides whether to download.
        ASSERT_EQ(ole->SetClientSite(&site), S_OK);
        ASSERT_EQ(S_OK, LoadStream(into, stream));
        CData* d = GroupOf(into).ElevationData();
        EXPECT_EQ(d->GetDataPath(), ServerUrl(L"/state-grid.dat"));
        EXPECT_EQ(d->GetRowCount(), userMode ? 2 : 3);
        EXPECT_EQ(d->GetDataValue(2, 1), userMode ? 4.0 : 21.0);
        // The site is a local of this pass, while the control lives until TearDown, so the control
        // must let go of it here.
        ole->SetClientSite(nullptr);
        ole->Release();
    }
}

TEST_F(ChartGroupState, TheNamedFormOfAControlCarriesAChangedGroupOnly)
{
    IPersistNamedValues* named = nullptr;
    ASSERT_EQ(ctrl->ExternalQueryInterface(IID_IPersistNamedValues, reinterpret_cast<void**>(&named)), S_OK);
    RecordingSink sink;
    RecordingElement* root = sink.NewElement(L"Plexa");
    ASSERT_EQ(named->SaveToSink(&sink, root), S_OK);
    EXPECT_EQ(sink.lines, (std::vector<std::string>{ "put IsBatched=True", "put IsBatched=False" }));

    GroupOf(ctrl).SetChartType(1);
    sink.lines.clear();
    ASSERT_EQ(named->SaveToSink(&sink, root), S_OK);
    // One changed value brings in the path down to it: the collection, then Item(1), counted from
    // 1, each with its own begin and end. The type goes out as a name, not as the number 1.
    EXPECT_EQ(sink.lines, (std::vector<std::string>{ "put IsBatched=True", "get ChartGroups -> ChartGroupCollection",
                                                     "begin", "get Item(1) -> ChartGroup", "begin",
                                                     "put ChartType=tq3dTypeBar", "end", "end",
                                                     "put IsBatched=False" }));
    named->Release();
}

TEST_F(ChartGroupState, ALoadReadsTheDataFileAsTheStateLeftIt)
{
    CData* d = GroupOf(ctrl).ElevationData();
    Regular(d);
    // A file left by an earlier run would satisfy the check below even if this save wrote none.
    DeleteFileA("state-external.dat");
    // With IsSaved off and a file name set, saving the state writes the data to that file.
    d->SetIsSaved(FALSE);
    d->SetFileName(L"state-external.dat");
    const std::vector<BYTE> stream = StateOf(ctrl);
    ASSERT_NE(GetFileAttributesA("state-external.dat"), INVALID_FILE_ATTRIBUTES);
    const Fields saved = FieldsOf(d);
    /* Changed after the save, in the chart only: the load takes the file's
     * values, and the copy the control keeps meanwhile writes no file. */
    d->SetDataValue(1, 1, -7.0);
    ASSERT_EQ(S_OK, LoadStream(ctrl, stream));
    EXPECT_EQ(FieldsOf(GroupOf(ctrl).ElevationData()), saved);
    EXPECT_FALSE(GroupOf(ctrl).ElevationData()->GetIsSaved());
    // This control never held the data, so matching values cannot be leftovers from before the
    // load.
    COrv3dCtrl* other = NewControl();
    ASSERT_EQ(S_OK, LoadStream(other, stream));
    EXPECT_EQ(FieldsOf(GroupOf(other).ElevationData()), saved);
}

TEST_F(ChartGroupState, AFailedLoadPutsDataKeptInAFileBackAsItWas)
{
    CData* d = GroupOf(ctrl).ElevationData();
    Regular(d);
    DeleteFileA("state-kept.dat");
    d->SetIsSaved(FALSE);
    d->SetFileName(L"state-kept.dat");
    StateOf(ctrl);
    auto contents = [] {
        std::ifstream in("state-kept.dat", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string file = contents();
    ASSERT_FALSE(file.empty());
    /* Changed in the chart only, then a state of other data that breaks
     * off in the control's own values. */
    d->SetDataValue(1, 1, -7.0);
    const Fields before = FieldsOf(d);
    COrv3dCtrl* other = NewControl();
    Give(GroupOf(other), true, Irregular);
    std::vector<BYTE> damaged = StateOf(other);
    // The control's own values stand last in the stream, so three bytes less leave the group's
    // data whole: Irregular's data has been read by the time the load fails and must be taken back
    // out.
    damaged.resize(damaged.size() - 3);
    EXPECT_NE(S_OK, LoadStream(ctrl, damaged));
    CData* after = GroupOf(ctrl).ElevationData();
    EXPECT_EQ(FieldsOf(after), before);
    EXPECT_FALSE(after->GetIsSaved());
    EXPECT_EQ(after->GetFileName(), L"state-kept.dat");
    // The file holds the values from before the -7.0, so a restore that wrote the data out, or
    // read it back from the file, would show here or in the comparison above.
    EXPECT_EQ(contents(), file);
}
