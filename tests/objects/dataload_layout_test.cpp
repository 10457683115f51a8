// A data file read over data of another layout: the object takes the file's
// layout, counts and values and nothing of what it held (no series of point
// data left under a grid, no grid counts under point data), and its named
// form replayed onto a fresh object gives the same data.
#include "data_fields.h"
#include "data_fixture.h"
#include "named_form.h"
#include "replay_sink.h"

#include <algorithm>

namespace {

/* A data object bound as a chart group's elevation data. */
struct Bound {
    Bound(FakeControl& control, COrvCmdTarget& parent) { d->Init(&control, &parent, control.chart, ORV_OWNER_ELEVATION, -1); }
    ~Bound() { d->Init(nullptr, nullptr, nullptr, -1, -1); }
    DataRef d;
};

/* Writes the data `fill` makes (on a detached object) to `name`. */
std::wstring FileOf(void (*fill)(CData*), const wchar_t* name)
{
    DataRef source;
    fill(source.p);
    DeleteFileW(name);
    EXPECT_TRUE(source->Save(name));
    return name;
}

bool Mentions(const std::vector<std::string>& lines, const std::string& word)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(word) != std::string::npos; });
}

class DataLoadLayout : public DataFixture {};

}  // namespace

TEST_F(DataLoadLayout, ALoadedFileReplacesDataOfAnyLayoutWhole)
{
    struct Case {
        const char* what;
        void (*before)(CData*);
        void (*file)(CData*);
        const wchar_t* name;
        long layout, rows, columns, series;
    };
    const Case cases[] = {
        { "points, then a regular grid", Points, Regular, L"layout-grid.dat", 1, 3, 4, 0 },
        { "points, then an irregular grid", Points, Irregular, L"layout-irgrid.dat", 2, 4, 3, 0 },
        { "a regular grid, then points", Regular, Points, L"layout-points.dat", 3, 0, 0, 2 },
        { "an irregular grid, then a regular grid", Irregular, Regular, L"layout-grid2.dat", 1, 3, 4, 0 },
        { "an irregular grid, then points", Irregular, Points, L"layout-points2.dat", 3, 0, 0, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring file = FileOf(c.file, c.name);
        DataRef expected;
        c.file(expected.p);

        Bound from(*control, owner);
        c.before(from.d.p);
        ASSERT_TRUE(from.d->Load(file));
        EXPECT_EQ(from.d->GetLayout(), c.layout);
        EXPECT_EQ(from.d->GetRowCount(), c.rows);
        EXPECT_EQ(from.d->GetColumnCount(), c.columns);
        EXPECT_EQ(from.d->GetNumSeries(), c.series);
        Fields want = FieldsOf(expected.p);
        if (c.layout == 3)
            want.rows = want.columns = 0;
        EXPECT_EQ(FieldsOf(from.d.p), want);
        /* The chart shows the loaded set, of the file's layout. */
        ASSERT_NE(AttachedSet(chart()), nullptr);
        EXPECT_EQ(AttachedSet(chart())->type, c.layout);

        std::vector<std::string> lines = NamedFormOf(L"ElevationData", from.d.p);
        EXPECT_EQ(Mentions(lines, "NumSeries"), c.layout == 3) << "a grid records no series count";

        /* The form replays onto a fresh object without an error. */
        FakeControl other;
        RecordingDataOwner otherOwner;
        Bound into(other, otherOwner);
        into.d->SetDefaultData();
        {
            ReplaySink sink(into.d->GetIDispatch(false));
            COrvWriterContext tree(&sink, sink.Root());
            EXPECT_FALSE(RaisedBy([&] { from.d->WriteNamedProperties(tree); }).raised);
            EXPECT_EQ(sink.failure, S_OK) << sink.failedAt;
        }
        Fields replayed = FieldsOf(into.d.p), loaded = FieldsOf(from.d.p);
        if (c.layout == 3)
            replayed.rows = replayed.columns = loaded.rows = loaded.columns = 0;
        EXPECT_EQ(replayed, loaded);
    }
}

TEST_F(DataLoadLayout, ADetachedObjectDropsItsSeriesToo)
{
    const std::wstring grid = FileOf(Regular, L"layout-detached.dat");
    DataRef d;
    Points(d.p);
    ASSERT_EQ(d->GetNumSeries(), 2);
    ASSERT_TRUE(d->Load(grid));
    EXPECT_EQ(d->GetLayout(), 1);
    EXPECT_EQ(d->GetNumSeries(), 0);
    EXPECT_EQ(ErrorFrom([&] { d->GetPointSeries(1); }), tqErrorTypeMismatch);
    /* A series a client still held is detached, not destroyed. */
    DataRef held;
    Points(held.p);
    IDispatch* series = held->GetPointSeries(1);
    ASSERT_TRUE(held->Load(grid));
    CDataCoordCollection* kept = held->GetPointSeriesAt(0);
    EXPECT_EQ(kept, nullptr);
    DISPID id = 0;
    LPOLESTR name = const_cast<LPOLESTR>(L"Count");
    ASSERT_EQ(series->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK);
    VARIANT count;
    VariantInit(&count);
    DISPPARAMS none = {};
    EXPECT_EQ(series->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &count, nullptr, nullptr), S_OK);
    EXPECT_EQ(V_I4(&count), 3) << "the held series keeps its points";
    series->Release();
}
