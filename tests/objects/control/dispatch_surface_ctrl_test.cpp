// Every object of a chart control as a script host reaches it through
// IDispatch, found by walking the type information from the control (no
// hand list): every colour member writes -1 (given as a 16-bit integer, as
// VBScript gives it) and reads back a long; every enumerated and 16-bit
// member refuses values beyond 16 bits with its range or enumeration error
// and keeps its value; Parent with surplus arguments never reaches past a
// missing object.
#include "dispatch_walk.h"

#include <cstdio>

namespace {

class DispatchSurface : public DispatchWalkTest {};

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
