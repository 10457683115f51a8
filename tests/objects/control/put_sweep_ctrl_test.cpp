// Every property put of every object of a chart control, given hostile
// values through IDispatch as a script host gives them: doubles that are not
// finite or at the ends of their range, longs at the ends of 32 bits,
// strings empty and very long, and for every member VARIANTs of the wrong
// type. A refused put answers an exception with a description (or a type
// error) and leaves the saved state byte for byte as it was; an accepted put
// leaves a chart whose saved state loads into a fresh control and paints.
#include "dispatch_walk.h"

#define PSAPI_VERSION 2
#include <psapi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "stream_bytes.h"

namespace {

/* Members the sweep leaves alone, each with its reason. Actions (saving,
 * printing, loading, the dialogs) are methods, never puts, so the sweep
 * does not meet them. PUT_SWEEP_VERBOSE=1 lists every put taken. */
const struct {
    const wchar_t* name;
    const char* reason;
} kSkipped[] = {
    { L"DataPath", "a state that holds one loads the data from that address" },
};

bool Skipped(const std::wstring& name)
{
    for (const auto& s : kSkipped)
        if (name == s.name)
            return true;
    return false;
}

/* Which members a hostile value is given to. */
enum class Target { Double, Long, String, Any };

struct Hostile {
    const char* name;
    Target target;
    VARTYPE vt;          /* VT_R8, VT_I4, VT_BSTR, or the wrong type given */
    double number;       /* the double or the long */
    size_t length;       /* a string's length */
    bool refusedBySpec;  /* every member must refuse it */
};

const double kInf = std::numeric_limits<double>::infinity();

/* The hostile values, by the members they go to. NaN and the infinities
 * are refused by every double setter. */
const Hostile kHostile[] = {
    { "NaN", Target::Double, VT_R8, std::numeric_limits<double>::quiet_NaN(), 0, true },
    { "+Inf", Target::Double, VT_R8, kInf, 0, true },
    { "-Inf", Target::Double, VT_R8, -kInf, 0, true },
    { "1e308", Target::Double, VT_R8, 1e308, 0, false },
    { "-1e308", Target::Double, VT_R8, -1e308, 0, false },
    { "-0.0", Target::Double, VT_R8, -0.0, 0, false },
    { "0x7FFFFFFF", Target::Long, VT_I4, 2147483647.0, 0, false },
    { "-0x80000000", Target::Long, VT_I4, -2147483648.0, 0, false },
    { "-1", Target::Long, VT_I4, -1, 0, false },
    { "empty string", Target::String, VT_BSTR, 0, 0, false },
    { "100000 characters", Target::String, VT_BSTR, 0, 100000, false },
    { "another object", Target::Any, VT_DISPATCH, 0, 0, false },
    { "SAFEARRAY", Target::Any, VT_ARRAY | VT_I4, 0, 0, false },
    { "VT_NULL", Target::Any, VT_NULL, 0, 0, false },
    { "VT_EMPTY", Target::Any, VT_EMPTY, 0, 0, false },
};

bool Takes(VARTYPE vt, Target t)
{
    switch (t) {
    case Target::Double:
        return vt == VT_R8 || vt == VT_R4;
    case Target::Long:
        return vt == VT_I4 || vt == VT_I2 || vt == VT_UI4 || vt == VT_USERDEFINED;
    case Target::String:
        return vt == VT_BSTR;
    case Target::Any:
        return true;
    }
    return false;
}

/* A member set to an object (a font, a data object). */
bool TakesObject(const MemberInfo& m)
{
    return m.kind == INVOKE_PROPERTYPUTREF || m.firstVt == VT_DISPATCH || m.firstVt == VT_PTR ||
           m.firstVt == VT_UNKNOWN;
}

/* Errors a put raises before it looks at its value: an index that names
 * nothing or is no number, a read-only or missing member, an object
 * without its chart. */
HRESULT IsDirty(IUnknown* control)
{
    IPersistStreamInit* ps = nullptr;
    if (FAILED(control->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&ps))) || !ps)
        return E_NOINTERFACE;
    HRESULT hr = ps->IsDirty();
    ps->Release();
    return hr;
}

bool RefusedWhateverTheValue(HRESULT scode)
{
    for (int n : { 0, 1, 4, 5, 7, 12 })
        if (scode == (HRESULT)(0x800A2710 + n))
            return true;
    return false;
}

int RecordBox(HWND, const wchar_t*, const wchar_t*, UINT) { return IDOK; }

/* The control's stream form; `clearDirty` as a host that saved would. */
std::vector<BYTE> SavedState(IUnknown* control, BOOL clearDirty = FALSE)
{
    std::vector<BYTE> out;
    IPersistStreamInit* ps = nullptr;
    if (FAILED(control->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&ps))) || !ps)
        return out;
    IStream* stream = nullptr;
    CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    HRESULT hr = ps->Save(stream, clearDirty);
    ps->Release();
    HGLOBAL mem = nullptr;
    if (SUCCEEDED(hr) && SUCCEEDED(GetHGlobalFromStream(stream, &mem))) {
        STATSTG st = {};
        stream->Stat(&st, STATFLAG_NONAME);
        const BYTE* p = static_cast<const BYTE*>(GlobalLock(mem));
        out.assign(p, p + st.cbSize.LowPart);
        GlobalUnlock(mem);
    }
    stream->Release();
    if (FAILED(hr))
        out.assign({ 'f', 'a', 'i', 'l' });
    return out;
}

/* Draws `control` into a memory DC through its view object. */
HRESULT Paint(IUnknown* control)
{
    IViewObject* view = nullptr;
    if (FAILED(control->QueryInterface(IID_IViewObject, reinterpret_cast<void**>(&view))) || !view)
        return E_NOINTERFACE;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 240, 180);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECTL bounds = { 0, 0, 240, 180 };
    HRESULT hr = view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, nullptr, nullptr, 0);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    view->Release();
    return hr;
}

/* Loads `state` into a fresh control and paints it there. */
std::string LoadsAndPaints(const std::vector<BYTE>& state)
{
    COrv3dCtrl* fresh = new COrv3dCtrl;
    IUnknown* u = fresh->GetControllingUnknown();
    std::string fault;
    IPersistStreamInit* ps = nullptr;
    u->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&ps));
    char text[64];
    HRESULT hr = LoadThroughStream(ps, state);
    if (hr != S_OK) {
        std::snprintf(text, sizeof text, "the saved state does not load (%08lx)", (unsigned long)hr);
        fault = text;
    } else if ((hr = Paint(u)) != S_OK) {
        std::snprintf(text, sizeof text, "the loaded chart does not paint (%08lx)", (unsigned long)hr);
        fault = text;
    }
    ps->Release();
    fresh->ExternalRelease();
    return fault;
}

struct Given {
    VARIANT v;
    Given(const Hostile& h, IDispatch* other)
    {
        VariantInit(&v);
        V_VT(&v) = h.vt;
        switch (h.vt) {
        case VT_R8:
            V_R8(&v) = h.number;
            break;
        case VT_I4:
            V_I4(&v) = (LONG)(long long)h.number;
            break;
        case VT_BSTR:
            V_BSTR(&v) = SysAllocStringLen(nullptr, (UINT)h.length);
            for (size_t i = 0; i < h.length; ++i)
                V_BSTR(&v)[i] = L'a' + (wchar_t)(i % 26);
            break;
        case VT_DISPATCH:
            V_DISPATCH(&v) = other;
            other->AddRef();
            break;
        case VT_ARRAY | VT_I4: {
            V_ARRAY(&v) = SafeArrayCreateVector(VT_I4, 0, 3);
            for (LONG i = 0; i < 3; ++i) {
                LONG x = i + 1;
                SafeArrayPutElement(V_ARRAY(&v), &i, &x);
            }
            break;
        }
        default:
            break;
        }
    }
    ~Given() { VariantClear(&v); }
};

void FreeExcep(EXCEPINFO& ei)
{
    SysFreeString(ei.bstrDescription);
    SysFreeString(ei.bstrSource);
    SysFreeString(ei.bstrHelpFile);
    ei = {};
}

class PutSweep : public DispatchWalkTest {
protected:
    void SetUp() override
    {
        DispatchWalkTest::SetUp();
        oldHook = OrvSetMessageBoxHook(&RecordBox);
    }
    void TearDown() override
    {
        OrvSetMessageBoxHook(oldHook);
        DispatchWalkTest::TearDown();
    }

    /* Gives every value of `target` to every put that takes it (an indexed
     * put at index 1 for each index); returns the number of calls made. */
    int Sweep(Target target)
    {
        int calls = 0;
        IDispatch* other = found.front().object;  // the chart itself
        for (const Found& f : found) {
            for (const MemberInfo& m : MembersOf(f.object)) {
                if ((m.kind != INVOKE_PROPERTYPUT && m.kind != INVOKE_PROPERTYPUTREF) || m.callerArgs < 1 ||
                    Skipped(m.name))
                    continue;
                bool byRef = m.kind == INVOKE_PROPERTYPUTREF;
                if (byRef && target != Target::Any)
                    continue;
                if (!Takes(m.lastVt, target))
                    continue;
                std::vector<VARIANT> indices(m.callerArgs - 1, Long(1));
                for (const Hostile& h : kHostile) {
                    if (h.target != target)
                        continue;
                    IDispatch* otherObject = f.object == other ? found.back().object : other;
                    Given value(h, otherObject);
                    ++calls;
                    Put(f, m, indices, value.v, h.name, h.refusedBySpec, h.vt == VT_DISPATCH);
                    if (HasFatalFailure())
                        return calls;
                }
            }
        }
        return calls;
    }

    /* Gives every hostile long and every wrong type to each index of every
     * indexed put in turn (the other indices 1, the value the one there). */
    int SweepIndices()
    {
        int calls = 0;
        IDispatch* other = found.front().object;
        for (const Found& f : found) {
            for (const MemberInfo& m : MembersOf(f.object)) {
                if (m.kind != INVOKE_PROPERTYPUT || m.callerArgs < 2 || Skipped(m.name))
                    continue;
                std::vector<VARIANT> indices(m.callerArgs - 1, Long(1));
                VARIANT value;
                VariantInit(&value);
                if (Invoke(f.object, m.id, DISPATCH_PROPERTYGET, Reversed(indices), &value) != S_OK) {
                    V_VT(&value) = VT_R8;
                    V_R8(&value) = 1.0;
                }
                for (size_t at = 0; at < indices.size(); ++at) {
                    for (const Hostile& h : kHostile) {
                        if (h.target != Target::Long && h.target != Target::Any)
                            continue;
                        Given index(h, other);
                        std::vector<VARIANT> given = indices;
                        given[at] = index.v;
                        ++calls;
                        Put(f, m, given, value, std::string("1, index ") + std::to_string(at + 1) + " " + h.name,
                            false, false);
                        if (HasFatalFailure())
                            return calls;
                        // A value that is not finite is refused whatever
                        // the index, also one the setter would ignore.
                        if (m.lastVt != VT_R8)
                            continue;
                        VARIANT nan;
                        V_VT(&nan) = VT_R8;
                        V_R8(&nan) = std::numeric_limits<double>::quiet_NaN();
                        ++calls;
                        Put(f, m, given, nan, std::string("NaN, index ") + std::to_string(at + 1) + " " + h.name,
                            true, false);
                        if (HasFatalFailure())
                            return calls;
                    }
                }
                VariantClear(&value);
            }
        }
        return calls;
    }

    /* The arguments of an indexed member as DISPPARAMS hold them (last
     * first), the value of a put before them. */
    static std::vector<VARIANT> Reversed(const std::vector<VARIANT>& indices, const VARIANT* value = nullptr)
    {
        std::vector<VARIANT> args;
        if (value)
            args.push_back(*value);
        args.insert(args.end(), indices.rbegin(), indices.rend());
        return args;
    }

    void Put(const Found& f, const MemberInfo& m, const std::vector<VARIANT>& indices, const VARIANT& given,
             const std::string& label, bool refusedBySpec, bool wrongObject)
    {
        std::string what = Narrow(f.path + L"." + m.name);
        if (!indices.empty())
            what += "(...)";
        what += " = " + label;
        SCOPED_TRACE(what);
        bool byRef = m.kind == INVOKE_PROPERTYPUTREF;
        VARIANT old;
        VariantInit(&old);
        bool hasOld = !byRef && Invoke(f.object, m.id, DISPATCH_PROPERTYGET, Reversed(indices), &old) == S_OK;
        std::vector<BYTE> before = SavedState(unknown, TRUE);
        EXCEPINFO ei = {};
        HRESULT hr = Invoke(f.object, m.id, byRef ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT,
                            Reversed(indices, &given), nullptr, &ei);
        if (ei.pfnDeferredFillIn)
            ei.pfnDeferredFillIn(&ei);
        if (FAILED(hr)) {
            ++refused;
            if (hr == DISP_E_EXCEPTION) {
                EXPECT_TRUE(ei.bstrDescription && SysStringLen(ei.bstrDescription) > 0) << "an error without words";
                // (A grid beyond the data memory limit is refused as out of
                // memory; the memory the process holds is checked below.)
                EXPECT_NE(ei.scode, E_UNEXPECTED) << "an internal error";
                if (refusedBySpec && !RefusedWhateverTheValue(ei.scode)) {
                    EXPECT_EQ(ei.scode, (HRESULT)0x800A2712) << "a value that is not finite is out of range";
                }
            } else if (hr == E_NOINTERFACE && wrongObject && TakesObject(m)) {
                // An object of another interface for an object member: the
                // query for the member's interface fails with its status.
            } else {
                EXPECT_TRUE(hr == DISP_E_TYPEMISMATCH || hr == DISP_E_BADVARTYPE)
                    << std::hex << "refused with " << hr;
            }
            EXPECT_EQ(IsDirty(unknown), S_FALSE) << "a refused put marked the chart modified";
            EXPECT_TRUE(SavedState(unknown) == before) << "a refused put changed the saved state";
        } else {
            ++accepted;
            if (IsDirty(unknown) == S_OK)
                ++dirtied;
            if (getenv("PUT_SWEEP_VERBOSE"))
                std::printf("accepted %s\n", what.c_str());
            EXPECT_FALSE(refusedBySpec) << "a value that is not finite was taken";
            std::vector<BYTE> after = SavedState(unknown);
            std::string fault = LoadsAndPaints(after);
            EXPECT_EQ(fault, "");
            EXPECT_EQ(Paint(unknown), S_OK) << "the chart itself paints";
            if (hasOld)
                Invoke(f.object, m.id, DISPATCH_PROPERTYPUT, Reversed(indices, &old), nullptr);
        }
        FreeExcep(ei);
        VariantClear(&old);
        PROCESS_MEMORY_COUNTERS pmc = { sizeof pmc };
        if (GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc)) {
            ASSERT_LT(pmc.PagefileUsage, (SIZE_T)768 << 20) << "the put made the control take memory it should refuse";
        }
    }

    void Report(const char* kind, int calls)
    {
        std::printf("%s: %d puts, %d refused, %d accepted (%d marked the chart modified)\n", kind, calls, refused,
                    accepted, dirtied);
        // The modified flag the refusals are checked against is seen to turn.
        if (accepted > 0) {
            EXPECT_GT(dirtied, 0);
        }
    }

    OrvMessageBoxHook oldHook = nullptr;
    int refused = 0, accepted = 0, dirtied = 0;
};

/* The charts the sweep runs on, each made from a fresh one by the puts
 * given (and, where asked, a point added to the first point series, whose
 * objects the walk then meets too). */
struct SetupPut {
    const wchar_t* object;
    const wchar_t* member;
    LONG value;
    WORD flags = DISPATCH_PROPERTYPUT;  /* or a method called with the value */
};

struct ChartSetup {
    const char* name;
    std::vector<SetupPut> puts;
    bool addPoint;
};

const ChartSetup kSetups[] = {
    { "Fresh", {}, false },
    { "IrregularGrid", { { L"chart.ChartGroups.Item(1).ElevationData", L"Layout", 2 } }, false },
    // Point data keep no spacings, yet a spacing that is not finite is
    // refused there too.
    { "PointSeries",
      { { L"chart.ChartGroups.Item(1).ElevationData", L"Layout", 3 },
        { L"chart.ChartGroups.Item(1).ElevationData", L"NumSeries", 2 } },
      true },
    { "Bars", { { L"chart.ChartGroups.Item(1)", L"ChartType", 1 } }, false },
    { "ScatterOfPoints",
      { { L"chart.ChartGroups.Item(1)", L"ChartType", 2 },
        { L"chart.ChartGroups.Item(1).ElevationData", L"Layout", 3 },
        { L"chart.ChartGroups.Item(1).ElevationData", L"NumSeries", 1 } },
      true },
    { "ContourGrid",
      { { L"chart.ChartGroups.Item(1).ContourData", L"RowCount", 4 },
        { L"chart.ChartGroups.Item(1).ContourData", L"ColumnCount", 4 } },
      false },
    { "LabelAtCoordinates", { { L"chart.ChartLabels.Item(1)", L"AttachMethod", 1 } }, false },
    { "LabelAtDataCoordinates", { { L"chart.ChartLabels.Item(1)", L"AttachMethod", 2 } }, false },
    // The label and its parts are then held by the sweep alone.
    { "RemovedLabel", { { L"chart.ChartLabels", L"Remove", 1, DISPATCH_METHOD } }, false },
};

class PutSweepOn : public PutSweep, public ::testing::WithParamInterface<ChartSetup> {
protected:
    void SetUp() override
    {
        PutSweep::SetUp();
        if (HasFatalFailure())
            return;
        const ChartSetup& setup = GetParam();
        for (const SetupPut& p : setup.puts)
            ASSERT_EQ(Invoke(At(p.object), Id(At(p.object), p.member), p.flags, { Long(p.value) }, nullptr), S_OK)
                << Narrow(p.member);
        if (setup.addPoint) {
            IDispatch* data = At(L"chart.ChartGroups.Item(1).ElevationData");
            VARIANT series;
            VariantInit(&series);
            ASSERT_EQ(Invoke(data, Id(data, L"PointSeries"), DISPATCH_PROPERTYGET, { Long(1) }, &series), S_OK);
            ASSERT_EQ(V_VT(&series), VT_DISPATCH);
            VARIANT xyz[3];
            for (int i = 0; i < 3; ++i) {
                V_VT(&xyz[i]) = VT_R8;
                V_R8(&xyz[i]) = 3.0 - i;  // last first: X 1, Y 2, Z 3
            }
            VARIANT point;
            VariantInit(&point);
            ASSERT_EQ(Invoke(V_DISPATCH(&series), Id(V_DISPATCH(&series), L"Add"), DISPATCH_METHOD,
                             { xyz[0], xyz[1], xyz[2] }, &point),
                      S_OK);
            VariantClear(&point);
            Walk(V_DISPATCH(&series), L"chart.ChartGroups.Item(1).ElevationData.PointSeries(1)");  // takes it
        }
    }

    IDispatch* At(const std::wstring& path)
    {
        for (const Found& f : found)
            if (f.path == path)
                return f.object;
        ADD_FAILURE() << "the walk did not meet " << Narrow(path);
        return found.front().object;
    }

    static DISPID Id(IDispatch* object, const wchar_t* name)
    {
        DISPID id = DISPID_UNKNOWN;
        LPOLESTR n = const_cast<LPOLESTR>(name);
        object->GetIDsOfNames(IID_NULL, &n, 1, 0, &id);
        return id;
    }
};

class PutSweepDoubles : public PutSweepOn {};
class PutSweepLongs : public PutSweepOn {};
class PutSweepStrings : public PutSweepOn {};
class PutSweepWrongTypes : public PutSweepOn {};
class PutSweepIndices : public PutSweepOn {};

std::string SetupName(const ::testing::TestParamInfo<ChartSetup>& info) { return info.param.name; }

TEST_P(PutSweepDoubles, NotFiniteIsRefusedAndTheEndsOfTheRangeLeaveAChartThatLoadsAndPaints)
{
    int calls = Sweep(Target::Double);
    Report("doubles", calls);
    EXPECT_GE(calls, 6 * 20) << "the walk found the double members";
}

TEST_P(PutSweepLongs, TheEndsOfThirtyTwoBitsAreRefusedWithoutChangeOrLeaveAChartThatLoadsAndPaints)
{
    int calls = Sweep(Target::Long);
    Report("longs", calls);
    EXPECT_GE(calls, 3 * 40) << "the walk found the long members";
}

TEST_P(PutSweepStrings, EmptyAndLongStringsAreRefusedWithoutChangeOrLeaveAChartThatLoadsAndPaints)
{
    int calls = Sweep(Target::String);
    Report("strings", calls);
    EXPECT_GE(calls, 2 * 5) << "the walk found the string members";
}

TEST_P(PutSweepWrongTypes, AVariantOfTheWrongTypeIsRefusedWithoutChangeOrLeavesAChartThatLoadsAndPaints)
{
    int calls = Sweep(Target::Any);
    Report("wrong types", calls);
    EXPECT_GE(calls, 4 * 100) << "the walk found the members";
}

TEST_P(PutSweepIndices, HostileIndicesAreRefusedWithoutChangeOrLeaveAChartThatLoadsAndPaints)
{
    int calls = SweepIndices();
    Report("indices", calls);
    EXPECT_GE(calls, 7 * 10) << "the walk found the indexed members";
}

INSTANTIATE_TEST_SUITE_P(Charts, PutSweepDoubles, ::testing::ValuesIn(kSetups), SetupName);
INSTANTIATE_TEST_SUITE_P(Charts, PutSweepLongs, ::testing::ValuesIn(kSetups), SetupName);
INSTANTIATE_TEST_SUITE_P(Charts, PutSweepStrings, ::testing::ValuesIn(kSetups), SetupName);
INSTANTIATE_TEST_SUITE_P(Charts, PutSweepWrongTypes, ::testing::ValuesIn(kSetups), SetupName);
INSTANTIATE_TEST_SUITE_P(Charts, PutSweepIndices, ::testing::ValuesIn(kSetups), SetupName);

}  // namespace
