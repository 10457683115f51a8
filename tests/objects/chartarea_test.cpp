// The chart area with its nine members: the defaults of a fresh chart, the
// named form with the members' names, the members' identities and the
// parent through both interfaces, a stream that carries one changed value
// of every member, and the bar's and surface's values in a bag.
#include "classlib/pxcontexts.h"
#include "memory_bag.h"
#include "named_form.h"
#include "objects_fixture.h"

namespace {

/* The object's identity: its IUnknown (no reference kept). */
IUnknown* Identity(IUnknown* p)
{
    // COM guarantees that one object gives the same IUnknown pointer whichever interface is asked,
    // so these pointers can be compared across interfaces. The result is for comparison only and
    // is valid while somebody else holds the object; null gives null.
    IUnknown* unknown = nullptr;
    if (!p || FAILED(p->QueryInterface(IID_IUnknown, (void**)&unknown)))
        return nullptr;
    unknown->Release();
    return unknown;
}

// Adds the three views the tests need: the named form, the dual interface and property gets by
// dispatch id. Dual and Get return references that the test has to release.
class ChartAreaMembers : public ChartAreaFixture {
protected:
    std::vector<std::string> NamedForm() { return NamedFormOf(L"ChartArea", area.get()); }
    IChartArea_Dual* Dual()
    {
        IChartArea_Dual* dual = nullptr;
        EXPECT_EQ(area->GetIDispatch(false)->QueryInterface(IID_IChartArea_Dual, (void**)&dual), S_OK);
        return dual;
    }
    /* A property get through IDispatch. */
    IDispatch* Get(DISPID id)
    {
        DISPPARAMS none = { nullptr, nullptr, 0, 0 };
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ(area->GetIDispatch(false)->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr,
                                                    nullptr),
                  S_OK);
        EXPECT_EQ(V_VT(&result), VT_DISPATCH);
        // The reference inside the result passes to the caller, so the variant is deliberately not
        // cleared.
        return V_VT(&result) == VT_DISPATCH ? V_DISPATCH(&result) : nullptr;
    }
};

TEST_F(ChartAreaMembers, AFreshChartAreaIsAtItsDefaultsAndWritesNothing)
{
    EXPECT_TRUE(area->IsDefault());
    EXPECT_TRUE(NamedForm().empty());
}

// Changes one member at a time and undoes it, so every case starts from a chart at its defaults.
// Comparing the complete output also proves that the unchanged members write nothing.
TEST_F(ChartAreaMembers, EachMemberIsWrittenUnderItsName)
{
    // The undo values are the defaults, such as 45 for XRotation and 80 for ColumnSpacing. In the
    // Axes case the accessor counts from 0 and the named form from 1, so Axis(1) is recorded as
    // Item(2).
    struct Case {
        const char* member;
        std::function<void()> change, undo;
        std::vector<std::string> lines;
    } cases[] = {
        { "View3D", [&] { area->View3D().SetXRotation(30.0); }, [&] { area->View3D().SetXRotation(45.0); },
          { "get View3D -> View3D", "begin", "put XRotation=30", "end" } },
        { "ViewPort", [&] { area->Viewport().SetHorizontalShift(0.5); },
          [&] { area->Viewport().SetHorizontalShift(0.0); },
          { "get ViewPort -> Viewport", "begin", "put HorizontalShift=0.5", "end" } },
        { "Surface", [&] { area->Surface().SetRowMeshFilter(3); }, [&] { area->Surface().SetRowMeshFilter(1); },
          { "get Surface -> Surface", "begin", "put RowMeshFilter=3", "end" } },
        { "Bar", [&] { area->Bar().SetColumnSpacing(50.0); }, [&] { area->Bar().SetColumnSpacing(80.0); },
          { "get Bar -> Bar", "begin", "put ColumnSpacing=50", "end" } },
        { "Axes", [&] { area->Axes().Axis(1).SetIsShowing(FALSE); }, [&] { area->Axes().Axis(1).SetIsShowing(TRUE); },
          { "get Axes -> AxisCollection", "begin", "get Item(2) -> Axis", "begin", "put IsShowing=False", "end",
            "end" } },
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_FALSE(area->IsDefault()) << c.member;
        // The member's lines are wrapped in the chart area's own get, begin and end, because
        // members are written as nested blocks.
        std::vector<std::string> want = { "get ChartArea -> ChartArea", "begin" };
        want.insert(want.end(), c.lines.begin(), c.lines.end());
        want.push_back("end");
        EXPECT_EQ(NamedForm(), want) << c.member;
        c.undo();
        EXPECT_TRUE(area->IsDefault()) << c.member;
    }
}

TEST_F(ChartAreaMembers, MembersKeepTheirIdentityAndDispid4IsTheParent)
{
    /* A parent that answers as an automation object. */
    CView3D standIn;
    // Binds the area again, to the same control and chart but with the new parent. standIn is
    // local, so the area is unbound at the end of the test, before standIn is destroyed.
    area->InitChildren(control.get(), &standIn, chart(), 5);
    IChartArea_Dual* dual = Dual();
    IViewport_Dual* first = nullptr;
    IViewport_Dual* second = nullptr;
    ASSERT_EQ(dual->get_Viewport(&first), S_OK);
    ASSERT_EQ(dual->get_Viewport(&second), S_OK);
    // The raw pointers can be compared here, as both are the same interface of the same member; a
    // getter that built a new object each time would fail.
    EXPECT_EQ(first, second);
    first->Release();
    second->Release();
    // The nine members take ids 1 to 10 without 4, which is the parent and is tested separately
    // below.
    for (DISPID id : { 1, 2, 3, 5, 6, 7, 8, 9, 10 }) {
        IDispatch* a = Get(id);
        IDispatch* b = Get(id);
        EXPECT_EQ(Identity(a), Identity(b)) << "dispid " << id;
        if (a)
            a->Release();
        if (b)
            b->Release();
    }
    IDispatch* viewport = Get(5);
    EXPECT_EQ(Identity(viewport), area->Viewport().GetControllingUnknown());
    if (viewport)
        viewport->Release();

    IDispatch* parent = Get(4);
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(Identity(parent), standIn.GetControllingUnknown()) << "dispid 4 is Parent";
    parent->Release();
    parent = nullptr;
    ASSERT_EQ(dual->get_Parent(&parent), S_OK);
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(Identity(parent), standIn.GetControllingUnknown());
    parent->Release();

    IAxisCollection_Dual* axes = nullptr;
    EXPECT_EQ(dual->get_Axes(&axes), S_OK);
    ASSERT_NE(axes, nullptr);
    long count = 0;
    axes->get_Count(&count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Identity(axes), area->Axes().GetControllingUnknown());
    axes->Release();
    ISurface_Dual* surface = nullptr;
    IBar_Dual* bar = nullptr;
    EXPECT_EQ(dual->get_Surface(&surface), S_OK);
    EXPECT_EQ(dual->get_Bar(&bar), S_OK);
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(bar, nullptr);
    IDispatch* barParent = nullptr;
    bar->get_Parent(&barParent);
    // The bar's parent is the chart area itself, not the view that the area was given as its own
    // parent.
    EXPECT_EQ(Identity(barParent), area->GetControllingUnknown());
    if (barParent)
        barParent->Release();
    surface->Release();
    bar->Release();
    dual->Release();
    area->InitChildren(nullptr, nullptr, nullptr, -1);
}

/* One changed value in every member, read back from a loaded chart. */
struct MemberValues {
    double xScale, perspective, scale;
    long borderWidth, background, rowFilter;
    double columnSpacing, origin;
};

// The values follow the field order of the struct, not the order in which Change uses them; keep
// the two in step. All the fractions are exact in binary, so the comparisons after a round trip
// can demand equality.
const MemberValues kChanged = { 120.0, 3.5, 2.0, 5, 0x00FF00, 3, 50.0, 0.25 };

void Change(CChartArea& a, const MemberValues& v)
{
    a.PlotCube().SetXScale(v.xScale);
    a.Border().SetWidth(v.borderWidth);
    a.Interior().SetBackgroundColor(v.background);
    // The height is a fixed 150 here and in ExpectChanged and is not a field of MemberValues, so
    // change both together.
    a.Location().Height().SetValue(150);
    a.Axes().Axis(2).SetOrigin(v.origin);
    a.Bar().SetColumnSpacing(v.columnSpacing);
    a.Surface().SetRowMeshFilter(v.rowFilter);
    a.Viewport().SetScaleFactor(v.scale);
    a.View3D().SetPerspective(v.perspective);
}

// Compares with kChanged directly, so it fits only a chart area that was changed with those
// values.
void ExpectChanged(CChartArea& a)
{
    EXPECT_EQ(a.PlotCube().GetXScale(), kChanged.xScale);
    EXPECT_EQ(a.Border().GetWidth(), kChanged.borderWidth);
    EXPECT_EQ(a.Interior().GetBackgroundColor(), kChanged.background);
    EXPECT_EQ(a.Location().Height().GetValue(), 150);
    EXPECT_EQ(a.Axes().Axis(2).GetOrigin(), kChanged.origin);
    EXPECT_EQ(a.Bar().GetColumnSpacing(), kChanged.columnSpacing);
    EXPECT_EQ(a.Surface().GetRowMeshFilter(), kChanged.rowFilter);
    EXPECT_EQ(a.Viewport().GetScaleFactor(), kChanged.scale);
    EXPECT_EQ(a.View3D().GetPerspective(), kChanged.perspective);
}

// Saves a changed area and loads it into a fresh one on a chart of its own, so a value that
// matches can only have come through the stream.
TEST_F(ChartAreaMembers, AStreamCarriesEveryMember)
{
    Change(*area, kChanged);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        area->PropExchange(&px);
    }
    file.SeekToBegin();
    FakeControl other;
    CChartArea loaded;
    // The second control serves as both control and parent.
    loaded.InitChildren(&other, &other, other.chart, 5);
    {
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        loaded.PropExchange(&px);
    }
    ExpectChanged(loaded);
    loaded.InitChildren(nullptr, nullptr, nullptr, -1);
}

// The whole area is saved, but just the bar and the surface are loaded, each reading its values
// from the same bag by name.
TEST_F(ChartAreaMembers, ABagCarriesTheBarAndTheSurfaceUnderTheirNames)
{
    Change(*area, kChanged);
    MemoryBag bag;
    {
        CPropbagPropExchange px(&bag, nullptr, false);
        area->PropExchange(&px);
    }
    // Unlike the named form, the bag also receives values that are at their defaults, such as
    // RowSpacing 80. The names carry no member prefix, so they have to be distinct across the
    // members.
    struct Case {
        const wchar_t* name;
        double value;
    } cases[] = { { L"RowFormat", 0 },       { L"ColumnFormat", 0 },     { L"RowSpacing", 80.0 },
                  { L"ColumnSpacing", 50.0 }, { L"DataColorCount", 0 },  { L"IsSolid", 0 },
                  { L"IsRowMeshShowing", -1 }, { L"IsColumnMeshShowing", -1 }, { L"RowMeshFilter", 3 },
                  { L"ColumnMeshFilter", 1 } };
    for (const Case& c : cases) {
        VARIANT v;
        VariantInit(&v);
        // Asks the bag for a double whatever type was stored, so one comparison serves
        // enumerations, counts, flags and spacings. A true flag arrives as -1, the value of
        // VARIANT_TRUE.
        V_VT(&v) = VT_R8;
        EXPECT_EQ(bag.Read(c.name, &v, nullptr), S_OK) << std::string(c.name, c.name + wcslen(c.name));
        EXPECT_EQ(V_R8(&v), c.value) << std::string(c.name, c.name + wcslen(c.name));
    }
    FakeControl other;
    CChartArea loaded;
    loaded.InitChildren(&other, &other, other.chart, 5);
    {
        CPropbagPropExchange px(&bag, nullptr, true);
        loaded.Bar().PropExchange(&px);
        loaded.Surface().PropExchange(&px);
    }
    EXPECT_EQ(loaded.Bar().GetColumnSpacing(), kChanged.columnSpacing);
    EXPECT_EQ(loaded.Surface().GetRowMeshFilter(), kChanged.rowFilter);
    // The bag came from an area with a changed perspective, but the view was not loaded, so
    // loading the bar and the surface must leave it at its defaults.
    EXPECT_TRUE(loaded.View3D().IsDefault());
    loaded.InitChildren(nullptr, nullptr, nullptr, -1);
}

}  // namespace
