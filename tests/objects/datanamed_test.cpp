// The data object at its owner's defaults and its named form: fresh objects
// write nothing, and the form of changed data replayed by IDispatch onto a
// fresh object of the same owner gives the same data.
#include "data_fields.h"
#include "data_fixture.h"
#include "named_form.h"
#include "replay_sink.h"

namespace {

/* A data object bound as a chart group binds it, with the owner's start:
 * the sample surface for elevation data. */
struct OwnedData {
    // Binding comes first, then the default data for an elevation owner only. A contour object
    // stays as Init leaves it, so the two kinds start from different defaults.
    OwnedData(FakeControl& control, COrvCmdTarget& parent, int kind)
    {
        d->Init(&control, &parent, control.chart, kind, -1);
        if (kind == ORV_OWNER_ELEVATION)
            d->SetDefaultData();
    }
    // Unbinds before the member d lets go of the object, since a destructor's body runs before its
    // members are destroyed. The control and parent passed in must therefore outlive this object,
    // so tests declare them first.
    ~OwnedData() { d->Init(nullptr, nullptr, nullptr, -1, -1); }
    DataRef d;
};

void SampleStep(CData* d)
{
    d->SetRowDelta(1, 0.1);
    d->SetColumnDelta(1, 0.1);
}

// The layout is set before the counts and the counts before the spacings and values, which are
// addressed by index within them.
void Irregular20(CData* d)
{
    d->ChangeLayout(2);
    d->SetRowCount(20);
    d->SetColumnCount(20);
    // 20 rows have 19 gaps, so the index stops at 19. Row gaps grow from 0.51 to 0.69 and column
    // gaps shrink from 1.98 to 1.62, so swapped or shifted spacings show up in a comparison.
    for (long i = 1; i < 20; ++i) {
        d->SetRowDelta(i, 0.5 + i * 0.01);
        d->SetColumnDelta(i, 2.0 - i * 0.02);
    }
    for (long r = 1; r <= 20; ++r) {
        for (long c = 1; c <= 20; ++c)
            d->SetDataValue(r, c, r * 0.75 - c);
    }
    // Replaces 4 * 0.75 - 5 = -2 with a hole, so the form also has to carry a hole among ordinary
    // values.
    d->SetDataValue(4, 5, ORV_DATA_HOLE);
}

void WithPath(CData* d)
{
    Irregular(d);
    d->SetDataPath(L"http://127.0.0.1:1/grid.dat");
    d->SetHoleValue(-1.0);
}

class DataNamed : public DataFixture {};

}  // namespace

TEST_F(DataNamed, FreshDataOfEitherOwnerIsDefaultAndWritesNothing)
{
    for (int kind : { ORV_OWNER_ELEVATION, ORV_OWNER_CONTOUR_DATA }) {
        SCOPED_TRACE(kind);
        OwnedData fresh(*control, owner, kind);
        EXPECT_TRUE(fresh.d->IsDefault());
        EXPECT_TRUE(NamedFormOf(L"ElevationData", fresh.d.p).empty());
    }
}

TEST_F(DataNamed, WhatMakesDataDiffer)
{
    struct Case {
        const char* what;
        int kind;
        void (*change)(CData*);
        bool isDefault;
    };
    // Each row makes one change to a freshly bound object. The last row is the opposite case:
    // without an owner even a filled grid counts as default.
    const Case cases[] = {
        { "sample grid, step 0.1", ORV_OWNER_ELEVATION, SampleStep, false },
        { "sample grid, one value", ORV_OWNER_ELEVATION, [](CData* d) { d->SetDataValue(3, 3, 9.0); }, false },
        { "sample grid, a data path", ORV_OWNER_ELEVATION, [](CData* d) { d->SetDataPath(L"http://x/a.dat"); }, false },
        { "contour data, 3 rows and no columns", ORV_OWNER_CONTOUR_DATA, [](CData* d) { d->SetRowCount(3); }, false },
        { "contour data, a data path", ORV_OWNER_CONTOUR_DATA, [](CData* d) { d->SetDataPath(L"http://x/a.dat"); },
          false },
        { "contour data, not saved", ORV_OWNER_CONTOUR_DATA, [](CData* d) { d->SetIsSaved(FALSE); }, false },
        { "contour data, a file name only", ORV_OWNER_CONTOUR_DATA, [](CData* d) { d->SetFileName(L"a.dat"); }, false },
        { "no owner, any data", ORV_OWNER_NONE, Regular, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedData data(*control, owner, c.kind);
        c.change(data.d.p);
        EXPECT_EQ(data.d->IsDefault(), c.isDefault ? TRUE : FALSE);
    }
}

TEST_F(DataNamed, AChangedStepAndTheCountsOfContourDataAreRecorded)
{
    OwnedData sample(*control, owner, ORV_OWNER_ELEVATION);
    SampleStep(sample.d.p);
    // The whole list is compared, so the layout, counts and values that still equal the sample
    // surface must not appear, only the two steps.
    EXPECT_EQ(NamedFormOf(L"ElevationData", sample.d.p),
              (std::vector<std::string>{ "get ElevationData -> Data", "begin", "put RowDelta(1)=0.1",
                                         "put ColumnDelta(1)=0.1", "end" }));

    OwnedData contour(*control, owner, ORV_OWNER_CONTOUR_DATA);
    Irregular20(contour.d.p);
    std::vector<std::string> lines = NamedFormOf(L"ContourData", contour.d.p);
    // Stops the test here if the form is too short, because begin() + 5 below would otherwise run
    // past the end of the vector.
    ASSERT_GE(lines.size(), 5u);
    // Skips the two opening lines. The layout and counts must precede everything that is indexed,
    // or a replay would set spacings and values on a grid that has no such rows yet.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 5),
              (std::vector<std::string>{ "put Layout=tq3dDataIrregularGrid", "put RowCount=20", "put ColumnCount=20" }));
    /* 19 + 19 spacings and 400 values. */
    EXPECT_EQ(lines.size(), 2u + 3u + 38u + 400u + 1u);
}

TEST_F(DataNamed, TheFormReplayedOntoAFreshObjectGivesTheSameData)
{
    struct Case {
        const char* what;
        int kind;
        void (*fill)(CData*);
    };
    const Case cases[] = {
        { "irregular 20 x 20 contour grid", ORV_OWNER_CONTOUR_DATA, Irregular20 },
        { "sample grid with step 0.1", ORV_OWNER_ELEVATION, SampleStep },
        { "regular 3 x 4 contour grid", ORV_OWNER_CONTOUR_DATA, Regular },
        { "regular 3 x 4 elevation grid", ORV_OWNER_ELEVATION, Regular },
        { "irregular elevation grid, a data path and a hole value", ORV_OWNER_ELEVATION, WithPath },
        { "two point series", ORV_OWNER_ELEVATION, Points },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedData from(*control, owner, c.kind);
        c.fill(from.d.p);
        // Default data writes an empty form, and two untouched objects would then compare equal
        // without anything having been replayed.
        ASSERT_FALSE(from.d->IsDefault());

        FakeControl other;
        RecordingDataOwner otherOwner;
        OwnedData into(other, otherOwner, c.kind);
        {
            ReplaySink sink(into.d->GetIDispatch(false));
            COrvWriterContext tree(&sink, sink.Root());
            EXPECT_FALSE(RaisedBy([&] { from.d->WriteNamedProperties(tree); }).raised);
            // The sink keeps a failed call as a result instead of raising it, so this is checked
            // apart from the writer's own errors. The call count below rules out an empty replay.
            EXPECT_EQ(sink.failure, S_OK) << sink.failedAt;
            EXPECT_GT(sink.calls, 0);
        }
        EXPECT_EQ(FieldsOf(into.d.p), FieldsOf(from.d.p));
        EXPECT_EQ(into.d->GetDataPath(), from.d->GetDataPath());
        EXPECT_EQ(into.d->GetIsSaved(), from.d->GetIsSaved());
        EXPECT_FALSE(into.d->IsDefault());
    }
}
