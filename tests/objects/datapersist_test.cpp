// The data object's persisted state: round trips through a binary stream
// for both grids and point data, a property bag for the flags and names,
// one build per load,
// values that stay in the state when their file cannot be written, and
// hostile counts refused before anything is sized.
#include "classlib/pxcontexts.h"
#include "data_fields.h"
#include "data_fixture.h"
#include "memory_bag.h"

#include <objsafe.h>

#include <cstring>
#include <limits>
#include <vector>

#include "objects/dataarrays.h"

namespace {

class DataPersist : public DataFixture {
protected:
    /* Saves `from` into a stream and loads it into a fresh bound object. */
    CData* StreamRoundTrip(CData* from, DataRef& into)
    {
        // The stream lives only for this call, unlike the bag, which a test can still inspect
        // afterwards.
        CMemFile file;
        {
            // The inner scope closes the archive before the file is rewound, so everything written
            // is in the file when the load starts.
            CArchive ar(&file, CArchive::store);
            CArchivePropExchange px(ar);
            from->PropExchange(&px);
        }
        file.SeekToBegin();
        // The loaded object is bound to the second control, so its set cannot be mistaken for the
        // one the source shows on the first.
        into->Init(&other, &owner, other.chart, ORV_OWNER_ELEVATION, -1);
        // Taken after Init and before the load, so builds that binding makes are not counted
        // against the load.
        builds = into->GetBuildCount();
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        into->PropExchange(&px);
        // A plain pointer for convenience: the object lives only as long as the caller's DataRef
        // holds it.
        return into.p;
    }
    CData* BagRoundTrip(CData* from, DataRef& into)
    {
        {
            // The last argument picks the direction: false writes the object into the bag, true
            // further down reads it back.
            CPropbagPropExchange px(&bag, nullptr, false);
            from->PropExchange(&px);
        }
        into->Init(&other, &owner, other.chart, ORV_OWNER_ELEVATION, -1);
        builds = into->GetBuildCount();
        CPropbagPropExchange px(&bag, nullptr, true);
        into->PropExchange(&px);
        return into.p;
    }
    MemoryBag bag;
    // Chart for the loaded objects. A test unbinds them with a null Init before its local
    // references go, so none stays bound to this control after the test body.
    FakeControl other;
    // Build count of the object just before its last load; a test expects one more afterwards.
    long builds = 0;
};

}  // namespace

TEST_F(DataPersist, EveryLayoutRoundTripsInOneBuild)
{
    struct Case {
        const char* what;
        void (*fill)(CData*);
    } cases[] = { { "regular 3 x 4", Regular }, { "irregular 4 x 3", Irregular }, { "two point series", Points } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            CData* d = Bind();
            c.fill(d);
            d->SetFileName(L"named.dat");
            for (bool viaBag : { false, true }) {
                SCOPED_TRACE(viaBag ? "bag" : "stream");
                DataRef loaded;
                CData* l = viaBag ? BagRoundTrip(d, loaded) : StreamRoundTrip(d, loaded);
                EXPECT_TRUE(FieldsOf(l) == FieldsOf(d));
                EXPECT_EQ(l->GetBuildCount(), builds + 1);
                // The set on the second control's chart must be the one the loaded object owns,
                // which shows that the single build also reached the chart.
                EXPECT_EQ(AttachedSet(other.chart, SURFACE_DATA), l->GetOwnEngineData());
                // Frees the second control's chart for the next round trip, which binds another
                // object to it.
                loaded->Init(nullptr, nullptr, nullptr, -1, -1);
            }
        }
    }
}

TEST_F(DataPersist, RepeatedNamesCarryTheirIndicesInABag)
{
    CData* d = Bind();
    Points(d);
    DataRef loaded;
    BagRoundTrip(d, loaded);
    // The indices are series, then point: Xval(1,3) is the third point of the first series. They
    // count from 1, as in the object's calls.
    for (const wchar_t* name : { L"NumPoints(1)", L"NumPoints(2)", L"Xval(1,3)", L"Zval(2,1)" })
        EXPECT_NE(bag.Find(name), nullptr) << std::string(name, name + wcslen(name));
    // Without an index every value would be written under one name, and in a bag each would
    // replace the one before.
    EXPECT_EQ(bag.Find(L"Xval"), nullptr);
    loaded->Init(nullptr, nullptr, nullptr, -1, -1);

    // A separate bag, so no name written for the point data can satisfy the checks on the grid.
    MemoryBag grid;
    CData* g = Bind();
    Irregular(g);
    CPropbagPropExchange px(&grid, nullptr, false);
    g->PropExchange(&px);
    // For the 4 x 3 grid these are the last of three row spacings, the last of two column spacings
    // and the last value, so a run that ends one too early is noticed.
    for (const wchar_t* name : { L"RowDelta(3)", L"ColumnDelta(2)", L"Value(4,3)", L"RowOrigin" })
        EXPECT_NE(grid.Find(name), nullptr) << std::string(name, name + wcslen(name));
    EXPECT_EQ(grid.Find(L"Value"), nullptr);
}

TEST_F(DataPersist, ValuesStayInTheStateWhenTheirFileCannotBeWritten)
{
    CData* d = Bind();
    Regular(d);
    IObjectSafety* safety = nullptr;
    ASSERT_EQ(d->ExternalQueryInterface(IID_IObjectSafety, reinterpret_cast<void**>(&safety)), S_OK);
    // Marking the object makes it refuse to write files, which is how the failed write is brought
    // about here.
    safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER,
                                      INTERFACESAFE_FOR_UNTRUSTED_CALLER);
    safety->Release();
    DeleteFileA("persist-safe.dat");
    // Asks for the values to go to the named file and not into the state. Because that write is
    // refused, the state has to keep them or they would be lost.
    d->SetIsSaved(FALSE);
    d->SetFileName(L"persist-safe.dat");
    DataRef loaded;
    CData* l = StreamRoundTrip(d, loaded);
    EXPECT_EQ(GetFileAttributesA("persist-safe.dat"), INVALID_FILE_ATTRIBUTES);
    // The state says that it holds the values itself, although the source was set not to.
    // Otherwise the load would look for a file that was never written.
    EXPECT_TRUE(l->GetIsSaved());
    EXPECT_EQ(l->GetRowCount(), 3);
    // The grid's values are row * 10 + column, so 11 and 34 are the first and the last cell of the
    // 3 x 4 grid.
    EXPECT_EQ(l->GetDataValue(1, 1), 11.0);
    EXPECT_EQ(l->GetDataValue(3, 4), 34.0);
    loaded->Init(nullptr, nullptr, nullptr, -1, -1);
}

TEST_F(DataPersist, ExternalFileIsWrittenAndReadBack)
{
    CData* d = Bind();
    Regular(d);
    DeleteFileA("persist-external.dat");
    d->SetIsSaved(FALSE);
    d->SetFileName(L"persist-external.dat");
    DataRef loaded;
    CData* l = BagRoundTrip(d, loaded);
    /* The values are in the file, not in the bag. */
    VARIANT v;
    VariantInit(&v);
    EXPECT_NE(bag.Read(L"Value", &v, nullptr), S_OK);
    // The flag comes back as it was set, so the next save goes to the file again.
    EXPECT_FALSE(l->GetIsSaved());
    EXPECT_EQ(l->GetRowCount(), 3);
    EXPECT_EQ(l->GetDataValue(1, 1), 11.0);
    EXPECT_EQ(l->GetDataValue(3, 4), 34.0);
    loaded->Init(nullptr, nullptr, nullptr, -1, -1);

    /* The file gone: the load leaves the data empty and goes on. */
    DeleteFileA("persist-external.dat");
    DataRef again;
    // Bound as contour data, which starts without the sample surface, so the zero rows below are
    // what is left when no file can be read.
    again->Init(control.get(), &owner, chart(), ORV_OWNER_CONTOUR_DATA, -1);
    CPropbagPropExchange px(&bag, nullptr, true);
    again->PropExchange(&px);
    EXPECT_EQ(again->GetRowCount(), 0);
    again->Init(nullptr, nullptr, nullptr, -1, -1);
}

TEST_F(DataPersist, HostileCountsAreRefusedBeforeAnythingIsSized)
{
    struct Case {
        const char* what;
        short layout;
        long rows, columns, series, points;
    } cases[] = {
        { "grid beyond the limit", 1, 100000, 100000, 0, 0 },
        { "negative rows", 1, -5, 3, 0, 0 },
        { "series beyond the limit", 3, 0, 0, 0x7FFFFFF, 0 },
        { "points beyond the limit", 3, 0, 0, 1, 0x7FFFFFFF },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            // The state is written by hand in the order the load reads it: a byte, two strings,
            // the layout, the counts and the hole value. A change in that order has to be made
            // here too.
            ar.WriteByte(1);
            ar.WriteString(L"");
            ar.WriteString(L"");
            ar.WriteWord((WORD)c.layout);
            ar.WriteLong((DWORD)c.rows);
            ar.WriteLong((DWORD)c.columns);
            ar.WriteDouble(ORV_DATA_HOLE);
            // Only point data goes on with a number of series and the number of points in the
            // first one.
            if (c.layout == 3) {
                ar.WriteLong((DWORD)c.series);
                ar.WriteLong((DWORD)c.points);
            }
        }
        file.SeekToBegin();
        DataRef d;
        // About a million. The grid case asks for 100000 * 100000 = 10 billion values, a product
        // that does not even fit in 32 bits, so the check must not multiply in that width.
        d->SetMemoryLimit(1 << 20);
        d->Init(control.get(), &owner, chart(), ORV_OWNER_ELEVATION, -1);
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        EXPECT_TRUE(RaisedBy([&] { d->PropExchange(&px); }).raised);
        // A load that raises must still end its batch, or later edits of the object would never
        // reach the chart.
        EXPECT_FALSE(d->GetIsBatched());
        d->Init(nullptr, nullptr, nullptr, -1, -1);
    }
}

TEST_F(DataPersist, DataPathIsReadOnlyFromStatesThatCarryIt)
{
    // The data path entered the state with 5.0.2; the first two cases sit on either side of that
    // border.
    struct Case {
        COrvVersion version;
        bool carried;
    } cases[] = { { COrvVersion(5, 0, 1), false }, { COrvVersion(5, 0, 2), true }, { COrvVersion(8, 0, 7), true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version.Revision());
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            ar.WriteByte(1);
            ar.WriteString(L"");
            // The string is left out altogether for the older state, not written empty. A load
            // that expected it would take the layout's bytes for a string and misread all that
            // follows.
            if (c.carried)
                ar.WriteString(L"http://127.0.0.1:1/d.dat");
            ar.WriteWord(1);
            ar.WriteLong(1);
            ar.WriteLong(1);
            ar.WriteDouble(ORV_DATA_HOLE);
            // A regular grid has four doubles between its hole value and its first data value,
            // whatever its size.
            for (int i = 0; i < 4; ++i)
                ar.WriteDouble(1.0);
            ar.WriteDouble(42.0);
        }
        file.SeekToBegin();
        // The object learns the state's version from its control, so this must be set before the
        // load.
        other.loadedVersion = c.version;
        DataRef d;
        d->Init(&other, &owner, other.chart, ORV_OWNER_ELEVATION, -1);
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        d->PropExchange(&px);
        EXPECT_EQ(d->GetDataPath(), c.carried ? L"http://127.0.0.1:1/d.dat" : L"");
        // The last item of the state: it comes out as 42 only if everything before it was read at
        // the right place.
        EXPECT_EQ(d->GetDataValue(1, 1), 42.0);
        d->Init(nullptr, nullptr, nullptr, -1, -1);
    }
}

TEST_F(DataPersist, ARefusedRunOfValuesLeavesTheValuesThatWereThere)
{
    /* A state of the same counts as the object: its run of values is read
     * into a block of its own, so a refusal at any point of it leaves the
     * object's values and the set the chart shows as they were. */
    DataRef source;
    source->Init(&other, &owner, other.chart, ORV_OWNER_ELEVATION, -1);
    Regular(source.p);
    for (long r = 1; r <= 3; ++r) {
        // Gives 111 to 134, apart from the 11 to 34 of the target object, so even one value taken
        // from a refused run can be seen.
        for (long c = 1; c <= 4; ++c)
            source->SetDataValue(r, c, 100.0 + r * 10.0 + c);
    }
    CMemFile good;
    {
        CArchive ar(&good, CArchive::store);
        CArchivePropExchange px(ar);
        source->PropExchange(&px);
    }
    const std::vector<BYTE> bytes(good.Data(), good.Data() + good.GetLength());
    /* The run is the last 12 doubles of the state. */
    const size_t run = bytes.size() - 12 * sizeof(double);
    // Returns a copy of the state with one double of the run replaced; index 5 lies 40 bytes into
    // the run. The bytes are copied with memcpy because that place need not be aligned for a
    // double.
    auto with = [&](size_t index, double v) {
        std::vector<BYTE> b = bytes;
        memcpy(b.data() + run + index * sizeof(double), &v, sizeof v);
        return b;
    };
    struct Case {
        const char* what;
        std::vector<BYTE> state;
        int failAllocation; /* the n-th allocation of the arrays fails, 0 none */
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Bad values stand at the start, in the middle and at the end of the run, so refusing only
    // after some values were stored would be noticed. The cut case loses half of the last double.
    const Case cases[] = {
        { "NaN first", with(0, std::numeric_limits<double>::quiet_NaN()), 0 },
        { "an infinity in the middle", with(5, inf), 0 },
        { "minus infinity last", with(11, -inf), 0 },
        { "cut in the run", std::vector<BYTE>(bytes.begin(), bytes.end() - 4), 0 },
        { "no memory for the run", bytes, 1 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DataRef d;
        d->Init(control.get(), &owner, chart(), ORV_OWNER_ELEVATION, -1);
        Regular(d.p);
        const Fields before = FieldsOf(d.p);
        const Orv3dData* shown = d->GetOwnEngineData();
        ASSERT_NE(shown, nullptr);
        // The values are copied out, since the set behind the pointer may be replaced or changed
        // by the load. Reading 12 doubles from the first row relies on the rows lying in one
        // block.
        const std::vector<double> shownValues(shown->grid.values[0], shown->grid.values[0] + 12);
        CMemFile file(k.state.data(), k.state.size());
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        {
            void* (*saved)(size_t) = orv_data_alloc;
            // Static because the replacement must be a plain function pointer, so its lambda
            // cannot capture a local. It is set again for each case, as a static is initialised
            // only once.
            static int left;
            left = k.failAllocation;
            // With 1 the first allocation brings the counter to 0 and fails. Later ones take it
            // below 0 and succeed, so exactly one request is refused.
            if (left)
                orv_data_alloc = [](size_t bytes) -> void* { return --left == 0 ? nullptr : calloc(1, bytes); };
            EXPECT_TRUE(RaisedBy([&] { d->PropExchange(&px); }).raised);
            // The hook is global, so it must be put back before anything else runs. The error is
            // caught inside RaisedBy and EXPECT does not leave the test, so this line is reached
            // when the load raises.
            orv_data_alloc = saved;
        }
        EXPECT_EQ(FieldsOf(d.p), before);
        const Orv3dData* now = d->GetOwnEngineData();
        ASSERT_NE(now, nullptr);
        // Values are compared and not addresses, so a set that was rebuilt with the same content
        // is accepted.
        EXPECT_EQ(std::vector<double>(now->grid.values[0], now->grid.values[0] + 12), shownValues);
        EXPECT_FALSE(d->GetIsBatched());
        d->Init(nullptr, nullptr, nullptr, -1, -1);
    }
    /* The state itself loads. */
    DataRef d;
    // The counterpart to the refusals: the unchanged bytes load into an object prepared in the
    // same way, so it was the damage that was refused and not the state as such.
    d->Init(control.get(), &owner, chart(), ORV_OWNER_ELEVATION, -1);
    Regular(d.p);
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    CArchivePropExchange px(ar);
    d->PropExchange(&px);
    EXPECT_EQ(FieldsOf(d.p), FieldsOf(source.p));
    d->Init(nullptr, nullptr, nullptr, -1, -1);
    source->Init(nullptr, nullptr, nullptr, -1, -1);
}

TEST(DataArrays, AllFiniteFindsEveryInfinityAndNaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // The extremes of the finite range: the largest double has the highest exponent below that of
    // infinity and NaN, so a check that is too strict by one step would refuse it.
    const double tiny = std::numeric_limits<double>::denorm_min(), big = std::numeric_limits<double>::max();
    /* Runs longer than the test's block of 4096, with the bad value at
     * the edges of a block. */
    const size_t n = 3 * 4096 + 7;
    struct Case {
        const char* what;
        size_t at;      /* where the value goes, n for none */
        double value;
        bool finite;
    };
    // The run is 12295 long, three blocks and a rest of 7. Index 4095 ends the first block, 4096
    // starts the second, 8192 starts the third, and n - 1 falls in the rest, which has to be
    // checked too.
    const Case cases[] = {
        { "all finite", n, 0.0, true },
        { "the largest", 17, big, true },
        { "minus the largest", 4095, -big, true },
        { "a denormal", 4096, tiny, true },
        { "minus zero", 0, -0.0, true },
        { "the hole value", 9, ORV_DATA_HOLE, true },
        { "NaN first", 0, nan, false },
        { "NaN last", n - 1, nan, false },
        { "infinity at a block's end", 4095, inf, false },
        { "minus infinity at a block's start", 8192, -inf, false },
        { "a signalling NaN", 5000, std::numeric_limits<double>::signaling_NaN(), false },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<double> v(n, 1.5);
        // A position of n means no value is placed, so that run keeps its 1.5 throughout.
        if (k.at < n)
            v[k.at] = k.value;
        EXPECT_EQ(OrvAllFinite(v.data(), v.size()), k.finite);
    }
    // An empty run has nothing that is not finite, and with a count of 0 the pointer may be null.
    EXPECT_TRUE(OrvAllFinite(nullptr, 0));
}
