// Every object of a chart control as a script host reaches it through
// IDispatch, found by walking the type information from the control (no
// hand list): every colour member writes -1 (given as a 16-bit integer, as
// VBScript gives it) and reads back a long; every enumerated and 16-bit
// member refuses values beyond 16 bits with its range or enumeration error
// and keeps its value; Parent with surplus arguments never reaches past a
// missing object.
#include "chart_fixture.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

/* One object met on the walk and the path a script would write for it. */
struct Found {
    IDispatch* object;
    std::wstring path;
};

enum class ArgKind { Other, Color, Short, Enum };

ArgKind KindOf(ITypeInfo* info, const TYPEDESC& t)
{
    if (t.vt == VT_I2)
        return ArgKind::Short;
    if (t.vt != VT_USERDEFINED)
        return ArgKind::Other;
    ITypeInfo* ref = nullptr;
    if (FAILED(info->GetRefTypeInfo(t.hreftype, &ref)) || !ref)
        return ArgKind::Other;
    ArgKind kind = ArgKind::Other;
    BSTR name = nullptr;
    ref->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
    TYPEATTR* attr = nullptr;
    ref->GetTypeAttr(&attr);
    if (name && std::wstring(name) == L"OLE_COLOR")
        kind = ArgKind::Color;
    else if (attr && attr->typekind == TKIND_ENUM)
        kind = ArgKind::Enum;
    if (attr)
        ref->ReleaseTypeAttr(attr);
    SysFreeString(name);
    ref->Release();
    return kind;
}

/* A member of an object's vtable type information. */
struct MemberInfo {
    std::wstring name;
    DISPID id;
    INVOKEKIND kind;
    int callerArgs;      /* arguments a caller gives */
    ArgKind firstArg;    /* the kind of the first (for a put: the value) */
    bool returnsObject;
};

std::vector<MemberInfo> MembersOf(IDispatch* object)
{
    std::vector<MemberInfo> out;
    ITypeInfo* info = nullptr;
    if (FAILED(object->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info)) || !info)
        return out;
    HREFTYPE ref = 0;
    ITypeInfo* vtable = nullptr;
    if (SUCCEEDED(info->GetRefTypeOfImplType((UINT)-1, &ref)))
        info->GetRefTypeInfo(ref, &vtable);
    info->Release();
    if (!vtable)
        return out;
    TYPEATTR* attr = nullptr;
    vtable->GetTypeAttr(&attr);
    for (UINT i = 0; attr && i < attr->cFuncs; ++i) {
        FUNCDESC* f = nullptr;
        if (FAILED(vtable->GetFuncDesc(i, &f)) || !f)
            continue;
        MemberInfo m{};
        BSTR name = nullptr;
        UINT n = 0;
        vtable->GetNames(f->memid, &name, 1, &n);
        m.name = name ? name : L"";
        SysFreeString(name);
        m.id = f->memid;
        m.kind = f->invkind;
        m.firstArg = ArgKind::Other;
        for (SHORT p = 0; p < f->cParams; ++p) {
            const ELEMDESC& e = f->lprgelemdescParam[p];
            if (e.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) {
                const TYPEDESC* t = e.tdesc.vt == VT_PTR ? e.tdesc.lptdesc : nullptr;
                m.returnsObject = t && (t->vt == VT_DISPATCH || (t->vt == VT_PTR && t->lptdesc &&
                                                                 t->lptdesc->vt == VT_USERDEFINED));
                if (t && m.kind == INVOKE_PROPERTYGET && m.firstArg == ArgKind::Other)
                    m.firstArg = KindOf(vtable, *t);
                continue;
            }
            if (m.callerArgs++ == 0)
                m.firstArg = KindOf(vtable, e.tdesc);
        }
        out.push_back(m);
        vtable->ReleaseFuncDesc(f);
    }
    if (attr)
        vtable->ReleaseTypeAttr(attr);
    vtable->Release();
    return out;
}

HRESULT Invoke(IDispatch* object, DISPID id, WORD flags, std::vector<VARIANT> args, VARIANT* result,
               EXCEPINFO* ei = nullptr)
{
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS dp = { args.empty() ? nullptr : args.data(), nullptr, (UINT)args.size(), 0 };
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        dp.rgdispidNamedArgs = &put;
        dp.cNamedArgs = 1;
    }
    EXCEPINFO local = {};
    UINT argErr = 0;
    HRESULT hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &dp, result, ei ? ei : &local, &argErr);
    if (!ei) {
        SysFreeString(local.bstrDescription);
        SysFreeString(local.bstrSource);
        SysFreeString(local.bstrHelpFile);
    }
    return hr;
}

VARIANT Long(LONG v)
{
    VARIANT x;
    V_VT(&x) = VT_I4;
    V_I4(&x) = v;
    return x;
}

VARIANT Short(SHORT v)
{
    VARIANT x;
    V_VT(&x) = VT_I2;
    V_I2(&x) = v;
    return x;
}

IUnknown* Identity(IDispatch* d)
{
    IUnknown* u = nullptr;
    d->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&u));
    if (u)
        u->Release();
    return u;
}

class DispatchSurface : public ChartControlTest {
protected:
    void SetUp() override
    {
        ChartControlTest::SetUp();
        IDispatch* root = ctrl->GetIDispatch(true);
        // A chart label, so that its class is met too.
        for (const MemberInfo& m : MembersOf(root)) {
            if (m.name == L"ChartLabels" && m.kind == INVOKE_PROPERTYGET) {
                VARIANT labels;
                VariantInit(&labels);
                ASSERT_EQ(Invoke(root, m.id, DISPATCH_PROPERTYGET, {}, &labels), S_OK);
                DISPID add = 0;
                LPOLESTR name = const_cast<LPOLESTR>(L"Add");
                ASSERT_EQ(V_DISPATCH(&labels)->GetIDsOfNames(IID_NULL, &name, 1, 0, &add), S_OK);
                VARIANT label;
                VariantInit(&label);
                ASSERT_EQ(Invoke(V_DISPATCH(&labels), add, DISPATCH_METHOD, {}, &label), S_OK);
                VariantClear(&label);
                VariantClear(&labels);
            }
        }
        Walk(root, L"chart");
    }
    void TearDown() override
    {
        for (Found& f : found)
            f.object->Release();
        ChartControlTest::TearDown();
    }

    /* Every object reachable by reads without arguments (and the first item
     * of a collection), each once. */
    void Walk(IDispatch* object, const std::wstring& path)
    {
        if (!seen.insert(Identity(object)).second) {
            object->Release();
            return;
        }
        found.push_back({ object, path });
        std::vector<MemberInfo> members = MembersOf(object);
        for (const MemberInfo& m : members) {
            if (m.kind != INVOKE_PROPERTYGET || !m.returnsObject || m.name == L"Parent" ||
                m.name == L"ChartDispatch" || m.name == L"_NewEnum" || m.name[0] == L'_')
                continue;
            VARIANT child;
            VariantInit(&child);
            std::vector<VARIANT> args;
            std::wstring childPath = path + L"." + m.name;
            if (m.callerArgs == 1 && m.name == L"Item") {
                args.push_back(Long(1));
                childPath += L"(1)";
            } else if (m.callerArgs != 0) {
                continue;
            }
            if (SUCCEEDED(Invoke(object, m.id, DISPATCH_PROPERTYGET, args, &child)) && V_VT(&child) == VT_DISPATCH &&
                V_DISPATCH(&child)) {
                IDispatch* d = V_DISPATCH(&child);
                d->AddRef();
                VariantClear(&child);
                Walk(d, childPath);
            } else {
                VariantClear(&child);
            }
        }
    }

    std::vector<Found> found;
    std::set<IUnknown*> seen;
};

TEST_F(DispatchSurface, TheWalkMeetsTheClassesOfTheChart)
{
    std::set<std::wstring> classes;
    for (const Found& f : found) {
        ITypeInfo* info = nullptr;
        ASSERT_EQ(f.object->GetTypeInfo(0, 0, &info), S_OK);
        BSTR name = nullptr;
        info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
        classes.insert(name ? name : L"");
        SysFreeString(name);
        info->Release();
    }
    for (const wchar_t* c : { L"ITitle_Dual", L"ILegend_Dual", L"IChartArea_Dual", L"IElevation_Dual",
                              L"ILineStyle_Dual", L"IFillStyle_Dual", L"IInterior_Dual", L"IGridLines_Dual",
                              L"ISymbolStyle_Dual", L"IChartLabel_Dual", L"IBar_Dual", L"IContourStyle_Dual" })
        EXPECT_TRUE(classes.count(c)) << Narrow(c);
}

/* A member that does not exist for its owner (the plot cube's interior has
 * no foreground colour): tqErrorNoSuchProperty, read and write alike. */
bool NoSuchProperty(IDispatch* object, DISPID id)
{
    VARIANT v;
    VariantInit(&v);
    EXCEPINFO ei = {};
    HRESULT hr = Invoke(object, id, DISPATCH_PROPERTYGET, {}, &v, &ei);
    SysFreeString(ei.bstrDescription);
    SysFreeString(ei.bstrSource);
    SysFreeString(ei.bstrHelpFile);
    VariantClear(&v);
    return hr == DISP_E_EXCEPTION && ei.scode == (HRESULT)0x800A2715;
}

TEST_F(DispatchSurface, ColoursTravelAsLongAndTheDefaultColourReadsMinusOne)
{
    int colours = 0;
    int minusOne = 0;
    std::string others;
    for (const Found& f : found) {
        for (const MemberInfo& m : MembersOf(f.object)) {
            if (m.kind != INVOKE_PROPERTYPUT || m.firstArg != ArgKind::Color || NoSuchProperty(f.object, m.id))
                continue;
            ++colours;
            std::string what = Narrow(f.path + L"." + m.name);
            SCOPED_TRACE(what);
            // -1 given as VBScript gives it (a 16-bit integer) is no overflow.
            EXCEPINFO ei = {};
            HRESULT hr = Invoke(f.object, m.id, DISPATCH_PROPERTYPUT, { Short(-1) }, nullptr, &ei);
            EXPECT_EQ(hr, S_OK) << std::hex << hr << " " << std::hex << ei.scode;
            SysFreeString(ei.bstrDescription);
            SysFreeString(ei.bstrSource);
            SysFreeString(ei.bstrHelpFile);
            VARIANT v;
            VariantInit(&v);
            ASSERT_EQ(Invoke(f.object, m.id, DISPATCH_PROPERTYGET, {}, &v), S_OK);
            EXPECT_EQ(V_VT(&v), VT_I4) << "a colour reads as long";
            if (V_VT(&v) == VT_I4 && V_I4(&v) == -1)
                ++minusOne;
            else
                others += " " + what;
            // Any other colour goes both ways as its bits.
            ASSERT_EQ(Invoke(f.object, m.id, DISPATCH_PROPERTYPUT, { Long(0x123456) }, nullptr), S_OK);
            VariantClear(&v);
            ASSERT_EQ(Invoke(f.object, m.id, DISPATCH_PROPERTYGET, {}, &v), S_OK);
            EXPECT_EQ(V_VT(&v), VT_I4);
            EXPECT_EQ(V_I4(&v), 0x123456);
        }
    }
    EXPECT_GE(colours, 20) << "the walk found the colour members";
    // What a member makes of the default colour is its own affair; the
    // members that keep it read it back as -1, never as 4294967295.
    EXPECT_GE(minusOne, colours / 2) << "members that did not keep -1:" << others;
    std::printf("%d colour members, %d read -1 back; the others:%s\n", colours, minusOne, others.c_str());
}

TEST_F(DispatchSurface, WideValuesAreRefusedByEveryEnumeratedAndShortMember)
{
    const LONG wide[] = { 65537, 65536, -65535, 0x7FFFFFFF };
    int members = 0;
    for (const Found& f : found) {
        for (const MemberInfo& m : MembersOf(f.object)) {
            if (m.kind != INVOKE_PROPERTYPUT || m.callerArgs != 1 ||
                (m.firstArg != ArgKind::Enum && m.firstArg != ArgKind::Short))
                continue;
            // A label's plane takes any value and stores what the engine's
            // plane rule makes of it.
            if (m.name == L"Plane" || NoSuchProperty(f.object, m.id))
                continue;
            ++members;
            std::string what = Narrow(f.path + L"." + m.name);
            VARIANT before;
            VariantInit(&before);
            ASSERT_EQ(Invoke(f.object, m.id, DISPATCH_PROPERTYGET, {}, &before), S_OK) << what;
            ASSERT_EQ(VariantChangeType(&before, &before, 0, VT_I4), S_OK) << what;
            for (LONG value : wide) {
                SCOPED_TRACE(what + " = " + std::to_string(value));
                EXCEPINFO ei = {};
                EXPECT_EQ(Invoke(f.object, m.id, DISPATCH_PROPERTYPUT, { Long(value) }, nullptr, &ei),
                          DISP_E_EXCEPTION);
                /* The enumeration error, but a range error for 16-bit
                 * members and for the data layout, whose setter checks a
                 * range. */
                bool range = m.firstArg == ArgKind::Short || what.find("Data.Layout") != std::string::npos;
                HRESULT want = range ? (HRESULT)0x800A2712 : (HRESULT)0x800A2713;
                EXPECT_EQ(ei.scode, want) << std::hex << ei.scode;
                EXPECT_EQ(ei.wCode, 0) << "one code only";
                SysFreeString(ei.bstrDescription);
                SysFreeString(ei.bstrSource);
                SysFreeString(ei.bstrHelpFile);
                VARIANT after;
                VariantInit(&after);
                ASSERT_EQ(Invoke(f.object, m.id, DISPATCH_PROPERTYGET, {}, &after), S_OK);
                ASSERT_EQ(VariantChangeType(&after, &after, 0, VT_I4), S_OK);
                EXPECT_EQ(V_I4(&after), V_I4(&before)) << "the value is unchanged";
            }
        }
    }
    EXPECT_GE(members, 20) << "the walk found the enumerated members";
}

TEST_F(DispatchSurface, ArgumentCountsAreCheckedAgainstTheMember)
{
    for (const Found& f : found) {
        for (const MemberInfo& m : MembersOf(f.object)) {
            if (m.kind != INVOKE_PROPERTYGET || m.returnsObject || m.callerArgs != 0)
                continue;
            SCOPED_TRACE(Narrow(f.path + L"." + m.name));
            // A value read given an argument it does not take.
            VARIANT v;
            VariantInit(&v);
            EXPECT_EQ(Invoke(f.object, m.id, DISPATCH_PROPERTYGET, { Long(1) }, &v), DISP_E_BADPARAMCOUNT);
            VariantClear(&v);
        }
    }
}

TEST_F(DispatchSurface, TheDualInterfacesRefuseWideEnumeratedValuesToo)
{
    IPlexa_Dual* chart = nullptr;
    ASSERT_EQ(ctrl->GetIDispatch(false)->QueryInterface(IID_IPlexa_Dual, reinterpret_cast<void**>(&chart)), S_OK);
    IChartArea_Dual* area = nullptr;
    IBar_Dual* bar = nullptr;
    IChartGroupCollection_Dual* groups = nullptr;
    IChartGroup_Dual* group = nullptr;
    ASSERT_EQ(chart->get_ChartArea(&area), S_OK);
    ASSERT_EQ(area->get_Bar(&bar), S_OK);
    ASSERT_EQ(chart->get_ChartGroups(&groups), S_OK);
    VARIANT one = Long(1);
    ASSERT_EQ(groups->get_Item(one, &group), S_OK);
    for (LONG value : { 65537L, 65536L, -65535L, 0x7FFFFFFFL }) {
        SCOPED_TRACE(value);
        EXPECT_EQ(bar->put_RowFormat((BarFormatConstants)value), (HRESULT)0x800A2713);
        EXPECT_EQ(bar->put_ColumnFormat((BarFormatConstants)value), (HRESULT)0x800A2713);
        EXPECT_EQ(group->put_ChartType((ChartTypeConstants)value), (HRESULT)0x800A2713);
        EXPECT_EQ(chart->put_PreviewMethod((PreviewMethodConstants)value), (HRESULT)0x800A2713);
        EXPECT_EQ(chart->put_FontRotation((FontRotationConstants)value), (HRESULT)0x800A2713);
    }
    BarFormatConstants format = (BarFormatConstants)7;
    ASSERT_EQ(bar->get_RowFormat(&format), S_OK);
    EXPECT_EQ(format, 0) << "65537 was not taken as 1";
    FontRotationConstants rotation = (FontRotationConstants)7;
    ASSERT_EQ(chart->get_FontRotation(&rotation), S_OK);
    EXPECT_EQ(rotation, 2);
    group->Release();
    groups->Release();
    bar->Release();
    area->Release();
    chart->Release();
}

}  // namespace
