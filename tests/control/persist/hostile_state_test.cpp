/* Saved states and script values that come from somewhere else: a refused
 * load puts back exactly the state it found (its bytes, the host's action
 * list), a load does not change what it did not load, two saves of an
 * unchanged chart are the same bytes, a refused count leaves the data as it
 * was, and counts that announce more than a state holds are refused before
 * anything is made for them. */
#include "controls_fixture.h"

/* GetProcessMemoryInfo from kernel32. */
#define PSAPI_VERSION 2

#include <fstream>

#include <cmath>
#include <cstring>
#include <limits>

#include "actions.h"
#include "classlib/archive.h"
#include "memory_bag.h"
#include "objects/axis.h"
#include "objects/chartarea.h"
#include "objects/chartgroups.h"
#include "objects/chartstyle.h"
#include "objects/datacoordcollection.h"
#include "objects/chartlabel.h"
#include "objects/chartlabels.h"
#include "objects/actionmaps.h"
#include "objects/data.h"
#include "objects/title.h"
#include "state_bytes.h"
#include "state_grid.h"
#include "urlserver.h"

namespace {

typedef std::vector<BYTE> Bytes;

CData* Contour(COrv3dCtrl* c) { return c->ChartGroups().Group().ContourData(); }
CSurface& SurfaceOf(COrv3dCtrl* c) { return c->ChartArea().Surface(); }

/* The position of the first run of `needle` in `hay`, or npos. */
size_t Find(const Bytes& hay, const void* needle, size_t n)
{
    const BYTE* p = static_cast<const BYTE*>(needle);
    for (size_t i = 0; i + n <= hay.size(); ++i) {
        if (memcmp(hay.data() + i, p, n) == 0)
            return i;
    }
    return std::string::npos;
}

/* Where two states first differ, with the bytes around it; empty when
 * they are the same. */
std::string Difference(const Bytes& got, const Bytes& want)
{
    size_t i = 0;
    while (i < got.size() && i < want.size() && got[i] == want[i])
        ++i;
    if (i == got.size() && i == want.size())
        return std::string();
    char line[64];
    std::string out = "sizes " + std::to_string(got.size()) + " and " + std::to_string(want.size()) +
                      ", first difference at " + std::to_string(i) + ":";
    for (const Bytes* b : { &got, &want }) {
        out += "\n ";
        for (size_t k = i > 16 ? i - 16 : 0; k < i + 16 && k < b->size(); ++k) {
            snprintf(line, sizeof line, "%s%02x", k == i ? " [" : " ", (*b)[k]);
            out += line;
        }
    }
    return out;
}

void PutLong(Bytes& b, size_t at, DWORD v) { memcpy(b.data() + at, &v, 4); }

bool WriteFileBytes(const std::wstring& path, const Bytes& bytes)
{
    std::ofstream out(std::string(path.begin(), path.end()), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
    return (bool)out;
}

/* The chart's action list, newest first. */
std::vector<std::vector<int>> ActionsOf(COrv3dCtrl* c)
{
    std::vector<std::vector<int>> out;
    for (const Orv3dActionMap* e = Orv3dGetActionMaps(c->GetGraph()); e; e = e->next)
        out.push_back({ e->message, e->modifier, e->key, e->action });
    return out;
}

class HostileState : public ControlsTest {
protected:
    /* A control with something changed in every child that the refused
     * loads below could touch. */
    COrv3dCtrl* Changed()
    {
        COrv3dCtrl* c = NewControl();
        Grid(Elevation(c), 6, 5);
        SurfaceOf(c).SetRowMeshFilter(4);
        SurfaceOf(c).SetColumnMeshFilter(3);
        c->ChartArea().View3D().SetXRotation(30.0);
        c->ChartArea().Axes().Axis(2).Max().SetValue(16258.5);
        IDispatch* added = c->ChartLabels().Add();
        added->Release();
        CChartLabel* label = c->ChartLabels().LabelAt(0);
        label->Text().SetText(L"Peak");
        /* Sizes an OLE font realises as another size, which it realises
         * back as the first. */
        SetFontSize(c->Header().Font(), 16258.5);
        SetFontSize(label->Font(), 16259.25);
        c->SetPropertyPageHelpfile(L"kept.hlp");
        return c;
    }
    static void SetFontSize(COrvFont& font, double points)
    {
        IFontDisp* disp = font.GetFont();
        ASSERT_NE(disp, nullptr);
        IFont* f = nullptr;
        ASSERT_EQ(disp->QueryInterface(IID_IFont, reinterpret_cast<void**>(&f)), S_OK);
        CY size;
        size.int64 = (LONGLONG)(points * 10000);
        EXPECT_EQ(f->put_Size(size), S_OK);
        f->Release();
        disp->Release();
    }
};

/* ---- a refused load puts back what it found ---- */

TEST_F(HostileState, ARefusedLoadPutsBackTheSameBytes)
{
    COrv3dCtrl* c = Changed();
    const Bytes before = StateOf(c);
    const Bytes good = StateOf(Changed());
    Bytes badEnum = good;
    /* PreviewMethod 50: the own values end the state (double buffered,
     * preview, allow, TrueType, rotation, then "kept.hlp" after its length). */
    badEnum[badEnum.size() - 15] = 50;
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        { "cut in the data", Bytes(good.begin(), good.begin() + (ptrdiff_t)good.size() / 2) },
        { "cut at the end", Bytes(good.begin(), good.end() - 3) },
        { "an invalid stored value", badEnum },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_NE(LoadStream(c, k.bytes), S_OK);
        EXPECT_EQ(Difference(StateOf(c), before), "");
        EXPECT_NE(LoadMemory(c, k.bytes), S_OK);
        EXPECT_EQ(Difference(StateOf(c), before), "");
        EXPECT_EQ(SurfaceOf(c).GetRowMeshFilter(), 4);
        EXPECT_FALSE(c->GetIsBatched());
        EXPECT_EQ(c->GetLoadNesting(), 0);
    }
}

TEST_F(HostileState, AFailedLoadKeepsTheHostsActionList)
{
    COrv3dCtrl* c = NewControl();
    CActionMapCollection& maps = *static_cast<CActionMapCollection*>(c->EmbeddedObject(8));
    /* The host takes the right button's Properties action away. */
    const long before = maps.GetCount();
    maps.Remove(WM_RBUTTONDOWN, 0, 0);
    const auto list = ActionsOf(c);
    ASSERT_EQ((long)list.size(), before - 1);
    Bytes good = StateOf(NewControl());
    Bytes cut(good.begin(), good.end() - 3);
    ASSERT_TRUE(WriteFileBytes(L"cut.tq3", cut));

    EXPECT_FALSE(c->Load(L"cut.tq3"));
    EXPECT_EQ(ActionsOf(c), list);
    EXPECT_EQ(maps.GetCount(), before - 1);
    EXPECT_NE(LoadStream(c, cut), S_OK);
    EXPECT_EQ(ActionsOf(c), list);
    MemoryBag bag;
    ASSERT_EQ(SaveBag(NewControl(), bag), S_OK);
    const VARIANT* blob = bag.Find(L"ControlProperties");
    ASSERT_NE(blob, nullptr);
    VARIANT shortBlob;
    V_VT(&shortBlob) = VT_ARRAY | VT_UI1;
    V_ARRAY(&shortBlob) = SafeArrayCreateVector(VT_UI1, 0, 40);
    void* data = nullptr;
    SafeArrayAccessData(V_ARRAY(blob), &data);
    void* into = nullptr;
    SafeArrayAccessData(V_ARRAY(&shortBlob), &into);
    memcpy(into, data, 40); /* the count says more than the 36 bytes after it */
    SafeArrayUnaccessData(V_ARRAY(&shortBlob));
    SafeArrayUnaccessData(V_ARRAY(blob));
    bag.Put(L"ControlProperties", shortBlob);
    VariantClear(&shortBlob);
    EXPECT_NE(LoadBag(c, bag), S_OK);
    EXPECT_EQ(ActionsOf(c), list);
    EXPECT_EQ(maps.GetCount(), before - 1);
    /* A download that passes the header test and then fails; and a bag
     * whose DataPath loads before its blob fails. */
    ASSERT_TRUE(Publish("cut.tq3", cut));
    ASSERT_TRUE(Publish("good.tq3", good));
    EXPECT_FALSE(c->LoadURL(ServerUrl(L"/cut.tq3")));
    EXPECT_EQ(ActionsOf(c), list);
    c->SetDataPath(ServerUrl(L"/cut.tq3"));
    EXPECT_EQ(ActionsOf(c), list);
    VARIANT path;
    V_VT(&path) = VT_BSTR;
    V_BSTR(&path) = SysAllocString(ServerUrl(L"/good.tq3").c_str());
    bag.Put(L"DataPath", path);
    VariantClear(&path);
    EXPECT_NE(LoadBag(c, bag), S_OK);
    EXPECT_EQ(ActionsOf(c), list);
    EXPECT_EQ(maps.GetCount(), before - 1);

    /* A load that goes through starts from the default table. */
    EXPECT_EQ(LoadStream(c, good), S_OK);
    EXPECT_EQ(maps.GetCount(), before);
    EXPECT_EQ((long)ActionsOf(c).size(), before);
}

/* ---- a load changes only what it loads ---- */

TEST_F(HostileState, MeshFiltersMeetTheDataTheyWereSavedWith)
{
    /* Filters 30 and 4 on a small grid (the engine holds them to its rows)
     * and on one that takes them as they are. */
    struct Source {
        long rows, columns;
    };
    for (Source src : { Source{ 5, 5 }, Source{ 40, 6 } }) {
        SCOPED_TRACE(src.rows);
        COrv3dCtrl* a = NewControl();
        Grid(Elevation(a), src.rows, src.columns);
        SurfaceOf(a).SetRowMeshFilter(30);
        SurfaceOf(a).SetColumnMeshFilter(4);
        const long rowFilter = SurfaceOf(a).GetRowMeshFilter(), columnFilter = SurfaceOf(a).GetColumnMeshFilter();
        const Bytes saved = StateOf(a);
        for (COrv3dCtrl* b : { NewControl(), NewControl() }) {
            Grid(Elevation(b), 3, 3);
            EXPECT_EQ(LoadStream(b, saved), S_OK);
            EXPECT_EQ(SurfaceOf(b).GetRowMeshFilter(), rowFilter);
            EXPECT_EQ(SurfaceOf(b).GetColumnMeshFilter(), columnFilter);
            EXPECT_EQ(Difference(StateOf(b), saved), "") << "byte-equal on a second save";
        }
    }
    COrv3dCtrl* a = NewControl();
    Grid(Elevation(a), 40, 6);
    SurfaceOf(a).SetRowMeshFilter(30);
    SurfaceOf(a).SetColumnMeshFilter(4);
    ASSERT_EQ(SurfaceOf(a).GetRowMeshFilter(), 30);
    ASSERT_EQ(SurfaceOf(a).GetColumnMeshFilter(), 4);
    const Bytes saved = StateOf(a);

    /* Controls holding other data: a smaller grid, and the sample. */
    COrv3dCtrl* small = NewControl();
    Grid(Elevation(small), 3, 3);
    COrv3dCtrl* sample = NewControl();
    for (COrv3dCtrl* b : { small, sample }) {
        EXPECT_EQ(LoadStream(b, saved), S_OK);
        EXPECT_EQ(SurfaceOf(b).GetRowMeshFilter(), 30);
        EXPECT_EQ(SurfaceOf(b).GetColumnMeshFilter(), 4);
        EXPECT_EQ(StateOf(b), saved);
    }
    /* A refused load leaves the filters of a control whose data is smaller
     * than the state's. */
    Bytes cut(saved.begin(), saved.end() - 3);
    COrv3dCtrl* c = NewControl();
    Grid(Elevation(c), 3, 3);
    SurfaceOf(c).SetRowMeshFilter(2);
    const Bytes before = StateOf(c);
    EXPECT_NE(LoadStream(c, cut), S_OK);
    EXPECT_EQ(SurfaceOf(c).GetRowMeshFilter(), 2);
    EXPECT_EQ(StateOf(c), before);
}

TEST_F(HostileState, TwoSavesOfAnUnchangedChartAreTheSame)
{
    /* Never laid out, then shown in a window (laid out), then loaded. */
    COrv3dCtrl* fresh = NewControl();
    const Bytes first = StateOf(fresh);
    EXPECT_EQ(StateOf(fresh), first);
    ASSERT_NE(MakeWindow(), nullptr);
    const Bytes shown = StateOf(ctrl);
    EXPECT_EQ(shown, first) << "a layout's by-products are not saved";
    COrv3dCtrl* loaded = NewControl();
    ASSERT_EQ(LoadStream(loaded, shown), S_OK);
    EXPECT_EQ(StateOf(loaded), first);
    EXPECT_EQ(StateOf(loaded), StateOf(loaded));
    /* A location the client fixed is kept. */
    CDerivedLong& left = ctrl->Header().Location().Left();
    left.SetValue(17);
    const Bytes fixed = StateOf(ctrl);
    EXPECT_NE(fixed, first);
    COrv3dCtrl* again = NewControl();
    ASSERT_EQ(LoadStream(again, fixed), S_OK);
    EXPECT_EQ(again->Header().Location().Left().GetValue(), 17);
    EXPECT_FALSE(again->Header().Location().Left().GetIsDefault());
    EXPECT_EQ(StateOf(again), fixed);
}

/* ---- refused counts ---- */

TEST_F(HostileState, ARefusedCountLeavesTheDataAndItsState)
{
    struct Case {
        const char* what;
        bool elevation;
        const wchar_t* name;
        VARIANT value;
    };
    VARIANT huge, nan, wide;
    V_VT(&huge) = VT_I4;
    V_I4(&huge) = 0x7FFFFFFF;
    V_VT(&nan) = VT_R8;
    V_R8(&nan) = std::numeric_limits<double>::quiet_NaN();
    V_VT(&wide) = VT_I4;
    V_I4(&wide) = 200000000;
    const Case cases[] = {
        { "empty contour data, huge column count", false, L"ColumnCount", huge },
        { "empty contour data, huge row count", false, L"RowCount", huge },
        { "empty contour data, NaN column count", false, L"ColumnCount", nan },
        { "a grid, huge row count", true, L"RowCount", huge },
        { "a grid, columns beyond the limit", true, L"ColumnCount", wide },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        COrv3dCtrl* c = NewControl();
        CData* d = k.elevation ? Elevation(c) : Contour(c);
        const long rows = d->GetRowCount(), columns = d->GetColumnCount();
        const Bytes before = StateOf(c);
        IDispatch* disp = d->GetIDispatch(false);
        LPOLESTR name = const_cast<LPOLESTR>(k.name);
        DISPID id = 0;
        ASSERT_EQ(disp->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id), S_OK);
        VARIANT arg = k.value;
        DISPID put = DISPID_PROPERTYPUT;
        DISPPARAMS p = { &arg, &put, 1, 1 };
        EXCEPINFO info = {};
        HRESULT hr = disp->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &p, nullptr, &info, nullptr);
        EXPECT_NE(hr, S_OK);
        if (hr == DISP_E_EXCEPTION) {
            EXPECT_TRUE(info.bstrDescription && info.bstrDescription[0]) << "a refusal says why";
        }
        SysFreeString(info.bstrDescription);
        SysFreeString(info.bstrSource);
        SysFreeString(info.bstrHelpFile);
        EXPECT_EQ(d->GetRowCount(), rows);
        EXPECT_EQ(d->GetColumnCount(), columns);
        EXPECT_EQ(StateOf(c), before);
        COrv3dCtrl* other = NewControl();
        EXPECT_EQ(LoadStream(other, StateOf(c)), S_OK) << "the saved state still loads";
    }
}

TEST_F(HostileState, TheHugeContourCountReadsAsItWasThroughTheDual)
{
    CData* d = Contour(ctrl);
    IPlexaData_Dual* dual = nullptr;
    ASSERT_EQ(d->GetIDispatch(false)->QueryInterface(IID_IPlexaData_Dual, reinterpret_cast<void**>(&dual)), S_OK);
    EXPECT_EQ(dual->put_ColumnCount(2147483647), E_OUTOFMEMORY);
    EXPECT_EQ(ErrorText(), L"Insufficient memory to perform operation.");
    long columns = -1;
    EXPECT_EQ(dual->get_ColumnCount(&columns), S_OK);
    EXPECT_EQ(columns, 0);
    dual->Release();
}

/* ---- counts against the bytes a state holds ---- */

/* A saved state of point data with two series, whose hole value marks the
 * place of the series count (it follows the hole value). */
Bytes PointState(COrv3dCtrl* c, double marker)
{
    CData* d = Elevation(c);
    d->ChangeLayout(3);
    d->SetHoleValue(marker);
    d->SetNumSeries(2);
    return StateOf(c);
}

TEST_F(HostileState, AStateClaimingManySeriesIsRefusedAtOnce)
{
    const double marker = 12345.678125;
    Bytes state = PointState(NewControl(), marker);
    size_t at = Find(state, &marker, sizeof marker);
    ASSERT_NE(at, std::string::npos);
    at += sizeof marker;
    DWORD count = 0;
    memcpy(&count, state.data() + at, 4);
    ASSERT_EQ(count, 2u);
    for (DWORD claimed : { 65535u, 1000000u, 0x7FFFFFFFu }) {
        SCOPED_TRACE(claimed);
        Bytes hostile = state;
        PutLong(hostile, at, claimed);
        COrv3dCtrl* c = NewControl();
        const Bytes before = StateOf(c);
        EXPECT_NE(LoadStream(c, hostile), S_OK);
        EXPECT_EQ(StateOf(c), before);
    }
}

TEST_F(HostileState, EveryCountAtItsMostIsRefusedOrAccepted)
{
    /* Each 32-bit field of a full state in turn set to a count's largest
     * values: every load ends, and a refused one leaves the control as it
     * was.  (How long they take and what they cost is the benchmark's.) */
    COrv3dCtrl* source = NewControl();
    Grid(Elevation(source), 4, 3);
    Grid(Contour(source), 2, 2);
    const Bytes state = StateOf(source);
    COrv3dCtrl* c = NewControl();
    const Bytes before = StateOf(c);
    for (DWORD claimed : { 10001u, 65535u, 0x7FFFFFFFu }) {
        for (size_t at = 0; at + 4 <= state.size(); ++at) {
            Bytes hostile = state;
            PutLong(hostile, at, claimed);
            HRESULT hr = LoadStream(c, hostile);
            if (hr != S_OK) {
                EXPECT_EQ(Difference(StateOf(c), before), "") << "field at " << at << " = " << claimed;
            } else {
                ASSERT_EQ(LoadStream(c, before), S_OK);
            }
        }
    }
}

}  // namespace

namespace {

TEST_F(HostileState, ScriptSeriesCountsCostWhatTheyMake)
{
    /* Point data of the chart group: each series also makes a chart style. */
    CData* d = Elevation(ctrl);
    d->ChangeLayout(3);
    IPlexaData_Dual* data = nullptr;
    ASSERT_EQ(d->GetIDispatch(false)->QueryInterface(IID_IPlexaData_Dual, reinterpret_cast<void**>(&data)), S_OK);
    {
        HRESULT hr = data->put_NumSeries(65535);
        long n = -1;
        data->get_NumSeries(&n);
        EXPECT_EQ(n, hr == S_OK ? 65535 : 0);
        EXPECT_EQ(ctrl->ChartGroups().Group().Styles().GetCount(), n);
        ASSERT_EQ(data->put_NumSeries(1), S_OK);
    }
    /* Beyond what the limit allows for the series and their styles: refused
     * at once, nothing made. */
    const long most = (long)(d->GetMemoryLimit() / (sizeof(CDataCoordCollection) + sizeof(CChartStyle)));
    EXPECT_EQ(data->put_NumSeries(most + 1), E_OUTOFMEMORY);
    long n = -1;
    data->get_NumSeries(&n);
    EXPECT_EQ(n, 1);
    data->Release();
}

}  // namespace

namespace {

/* Fails every engine series after the first `n` from now on. */
int g_seriesLeft = 0;
int FailingSeries(Orv3dSeries* series, int npoints)
{
    if (g_seriesLeft <= 0)
        return 0;
    --g_seriesLeft;
    return Orv3dAllocSeries(series, npoints);
}

TEST_F(HostileState, ASeriesCountThatCannotBeBuiltLeavesTheSeries)
{
    CData* d = Elevation(ctrl);
    d->ChangeLayout(3);
    d->SetNumSeries(1);
    const Bytes before = StateOf(ctrl);
    Orv3dData* shown = d->GetOwnEngineData();
    g_seriesLeft = 2;
    auto* saved = orv_data_alloc_series;
    orv_data_alloc_series = &FailingSeries;
    IPlexaData_Dual* data = nullptr;
    ASSERT_EQ(d->GetIDispatch(false)->QueryInterface(IID_IPlexaData_Dual, reinterpret_cast<void**>(&data)), S_OK);
    EXPECT_EQ(data->put_NumSeries(3), E_OUTOFMEMORY);
    orv_data_alloc_series = saved;
    long n = -1;
    EXPECT_EQ(data->get_NumSeries(&n), S_OK);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(d->GetOwnEngineData(), shown) << "the chart keeps the set it showed";
    EXPECT_EQ(ctrl->ChartGroups().Group().Styles().GetCount(), 1);
    EXPECT_EQ(Difference(StateOf(ctrl), before), "");
    EXPECT_EQ(data->put_NumSeries(3), S_OK);
    data->Release();
}

}  // namespace
