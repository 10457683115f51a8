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

namespace {

class DataPersist : public DataFixture {
protected:
    /* Saves `from` into a stream and loads it into a fresh bound object. */
    CData* StreamRoundTrip(CData* from, DataRef& into)
    {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            CArchivePropExchange px(ar);
            from->PropExchange(&px);
        }
        file.SeekToBegin();
        into->Init(&other, &owner, other.chart, ORV_OWNER_ELEVATION, -1);
        builds = into->GetBuildCount();
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        into->PropExchange(&px);
        return into.p;
    }
    CData* BagRoundTrip(CData* from, DataRef& into)
    {
        {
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
    FakeControl other;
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
                EXPECT_EQ(AttachedSet(other.chart, SURFACE_DATA), l->GetOwnEngineData());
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
    for (const wchar_t* name : { L"NumPoints(1)", L"NumPoints(2)", L"Xval(1,3)", L"Zval(2,1)" })
        EXPECT_NE(bag.Find(name), nullptr) << std::string(name, name + wcslen(name));
    EXPECT_EQ(bag.Find(L"Xval"), nullptr);
    loaded->Init(nullptr, nullptr, nullptr, -1, -1);

    MemoryBag grid;
    CData* g = Bind();
    Irregular(g);
    CPropbagPropExchange px(&grid, nullptr, false);
    g->PropExchange(&px);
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
    safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER,
                                      INTERFACESAFE_FOR_UNTRUSTED_CALLER);
    safety->Release();
    DeleteFileA("persist-safe.dat");
    d->SetIsSaved(FALSE);
    d->SetFileName(L"persist-safe.dat");
    DataRef loaded;
    CData* l = StreamRoundTrip(d, loaded);
    EXPECT_EQ(GetFileAttributesA("persist-safe.dat"), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(l->GetIsSaved());
    EXPECT_EQ(l->GetRowCount(), 3);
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
    EXPECT_FALSE(l->GetIsSaved());
    EXPECT_EQ(l->GetRowCount(), 3);
    EXPECT_EQ(l->GetDataValue(1, 1), 11.0);
    EXPECT_EQ(l->GetDataValue(3, 4), 34.0);
    loaded->Init(nullptr, nullptr, nullptr, -1, -1);

    /* The file gone: the load leaves the data empty and goes on. */
    DeleteFileA("persist-external.dat");
    DataRef again;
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
            ar.WriteByte(1);
            ar.WriteString(L"");
            ar.WriteString(L"");
            ar.WriteWord((WORD)c.layout);
            ar.WriteLong((DWORD)c.rows);
            ar.WriteLong((DWORD)c.columns);
            ar.WriteDouble(ORV_DATA_HOLE);
            if (c.layout == 3) {
                ar.WriteLong((DWORD)c.series);
                ar.WriteLong((DWORD)c.points);
            }
        }
        file.SeekToBegin();
        DataRef d;
        d->SetMemoryLimit(1 << 20);
        d->Init(control.get(), &owner, chart(), ORV_OWNER_ELEVATION, -1);
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        EXPECT_TRUE(RaisedBy([&] { d->PropExchange(&px); }).raised);
        EXPECT_FALSE(d->GetIsBatched());
        d->Init(nullptr, nullptr, nullptr, -1, -1);
    }
}

TEST_F(DataPersist, DataPathIsReadOnlyFromStatesThatCarryIt)
{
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
            if (c.carried)
                ar.WriteString(L"http://127.0.0.1:1/d.dat");
            ar.WriteWord(1);
            ar.WriteLong(1);
            ar.WriteLong(1);
            ar.WriteDouble(ORV_DATA_HOLE);
            for (int i = 0; i < 4; ++i)
                ar.WriteDouble(1.0);
            ar.WriteDouble(42.0);
        }
        file.SeekToBegin();
        other.loadedVersion = c.version;
        DataRef d;
        d->Init(&other, &owner, other.chart, ORV_OWNER_ELEVATION, -1);
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        d->PropExchange(&px);
        EXPECT_EQ(d->GetDataPath(), c.carried ? L"http://127.0.0.1:1/d.dat" : L"");
        EXPECT_EQ(d->GetDataValue(1, 1), 42.0);
        d->Init(nullptr, nullptr, nullptr, -1, -1);
    }
}
