// The 3D view and the viewport: each write checked and read back from the
// engine by resource id, what the user's rotating changes, the two
// defaults, and the chart area's members.
#include <cmath>
#include <functional>
#include <limits>

#include "objects_fixture.h"

namespace {

// Drives the 3D view and viewport setters and compares the result with the engine's resources,
// which hold the values the getters return. A table of writes runs through setter and getter
// lookups by property name, and the fake control's call log shows whether a write was reported.
// Other tests change the engine directly to show that the getters and the default checks follow
// it.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// One row of the write table: the property name picks the setter and getter, the id names the
// engine resource that must hold the value, and the flag says whether the write succeeds or
// raises.
struct WriteCase {
    const char* property;
    int id;
    double value;
    bool accepted;
};

/* One double property of the view objects, by name. */
std::function<void(double)> Setter(CChartArea& area, const std::string& name)
{
    // The returned function refers to the area's own view objects, so it must not be used after
    // the area is gone.
    CView3D& v = area.View3D();
    CViewport& p = area.Viewport();
    if (name == "Perspective") return [&v](double x) { v.SetPerspective(x); };
    if (name == "XRotation") return [&v](double x) { v.SetXRotation(x); };
    if (name == "YRotation") return [&v](double x) { v.SetYRotation(x); };
    if (name == "ZRotation") return [&v](double x) { v.SetZRotation(x); };
    if (name == "ScaleFactor") return [&p](double x) { p.SetScaleFactor(x); };
    if (name == "HorizontalShift") return [&p](double x) { p.SetHorizontalShift(x); };
    // Any name not matched above ends up here, so a misspelt property in the table would silently
    // test the vertical shift.
    return [&p](double x) { p.SetVerticalShift(x); };
}

std::function<double()> Getter(CChartArea& area, const std::string& name)
{
    CView3D& v = area.View3D();
    CViewport& p = area.Viewport();
    if (name == "Perspective") return [&v] { return v.GetPerspective(); };
    if (name == "XRotation") return [&v] { return v.GetXRotation(); };
    if (name == "YRotation") return [&v] { return v.GetYRotation(); };
    if (name == "ZRotation") return [&v] { return v.GetZRotation(); };
    if (name == "ScaleFactor") return [&p] { return p.GetScaleFactor(); };
    if (name == "HorizontalShift") return [&p] { return p.GetHorizontalShift(); };
    // Same fall-through as in Setter; the two chains must stay in step, or a row would write one
    // property and read another.
    return [&p] { return p.GetVerticalShift(); };
}

class ViewWrites : public ChartAreaFixture {};

TEST_F(ViewWrites, EachValueIsStoredOrRefusedWithOutOfRange)
{
    // Rows sit on and just past each limit. Perspective takes 1.0 but not 0.999; scale takes 30
    // and 1/30 (0.03333...) but neither 30.0001 nor 0.0333. Rotations and shifts are refused here
    // only for NaN or infinity.
    const WriteCase cases[] = {
        { "Perspective", PERSPECTIVE_DEPTH, 1.0, true },
        { "Perspective", PERSPECTIVE_DEPTH, 2.5, true },
        { "Perspective", PERSPECTIVE_DEPTH, 1e6, true },
        { "Perspective", PERSPECTIVE_DEPTH, 0.999, false },
        { "Perspective", PERSPECTIVE_DEPTH, kNaN, false },
        { "Perspective", PERSPECTIVE_DEPTH, kInf, false },
        { "ScaleFactor", VIEW_SCALE, 30.0, true },
        { "ScaleFactor", VIEW_SCALE, 1.0 / 30.0, true },
        { "ScaleFactor", VIEW_SCALE, 30.0001, false },
        { "ScaleFactor", VIEW_SCALE, 0.0333, false },
        { "ScaleFactor", VIEW_SCALE, kNaN, false },
        { "ScaleFactor", VIEW_SCALE, -kInf, false },
        { "XRotation", XROTATION, 720.0, true },
        { "XRotation", XROTATION, -45.0, true },
        { "XRotation", XROTATION, kNaN, false },
        { "YRotation", YROTATION, 10.5, true },
        { "YRotation", YROTATION, kInf, false },
        { "ZRotation", ZROTATION, -400.0, true },
        { "ZRotation", ZROTATION, -kInf, false },
        { "HorizontalShift", VIEW_XTRANSLATE, 0.25, true },
        { "HorizontalShift", VIEW_XTRANSLATE, kNaN, false },
        { "VerticalShift", VIEW_YTRANSLATE, -0.5, true },
        { "VerticalShift", VIEW_YTRANSLATE, kInf, false },
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " = " + std::to_string(c.value));
        // Read anew for each row because the engine keeps earlier writes: after 1e6 is accepted,
        // the refused 0.999 must leave 1e6, not the initial 2.5.
        double before = EngineDouble(chart(), c.id);
        // Emptied per row so the checks below see only this write.
        control->calls.clear();
        Raised r = RaisedBy([&] { Setter(*area, c.property)(c.value); });
        if (c.accepted) {
            EXPECT_FALSE(r.raised);
            // Exact equality on purpose: an angle such as 720 or -400 must be stored as given, not
            // wrapped into one turn.
            EXPECT_EQ(EngineDouble(chart(), c.id), c.value);
            EXPECT_EQ(Getter(*area, c.property)(), EngineDouble(chart(), c.id));
            // An accepted write reports once, and nothing else may be called on the control.
            EXPECT_EQ(control->calls, (std::vector<std::string>{ "SetModifiedAndRepaint(1)" }));
        } else {
            EXPECT_EQ(r.status, (HRESULT)0x800A2712);
            EXPECT_EQ(r.text, L"Value is not within allowable range.");
            EXPECT_EQ(EngineDouble(chart(), c.id), before);
            // A refused write must not mark the control modified or repaint it.
            EXPECT_TRUE(control->calls.empty());
        }
    }
}

TEST_F(ViewWrites, TheSameValueIsWrittenAndReportedAgain)
{
    // A fresh chart already has an x rotation of 45, so even this first write changes nothing, yet
    // both are reported. The log isn't cleared first, so the count of 2 also needs it to start
    // empty.
    area->View3D().SetXRotation(45.0);
    area->View3D().SetXRotation(45.0);
    EXPECT_EQ(control->calls.size(), 2u);
}

TEST_F(ViewWrites, IsNormalizedGoesAsOneOrZero)
{
    CViewport& p = area->Viewport();
    p.SetIsNormalized(FALSE);
    EXPECT_EQ(EngineWord(chart(), VIEW_NORMALIZED), 0);
    EXPECT_FALSE(p.GetIsNormalized());
    // Any non-zero flag is true: 7 must reach the engine as 1.
    p.SetIsNormalized(7);
    EXPECT_EQ(EngineWord(chart(), VIEW_NORMALIZED), 1);
    EXPECT_EQ(p.GetIsNormalized(), TRUE);
}

TEST_F(ViewWrites, EngineRotationIsWhatTheViewReadsAndItIsNoLongerDefault)
{
    CView3D& v = area->View3D();
    // Checked before the engine is touched, so the later FALSE results can only come from the
    // rotation.
    EXPECT_TRUE(v.IsDefault());
    EXPECT_TRUE(area->IsDefault());
    /* The chart window's mouse rotation writes the engine resource itself. */
    Orv3dSetValues(chart(), (int)XROTATION, 75.0, (int)ZROTATION, 10.0, 0);
    // No setter ran, so a getter that returned a cached value would still give 45 here.
    EXPECT_EQ(v.GetXRotation(), 75.0);
    EXPECT_EQ(v.GetZRotation(), 10.0);
    EXPECT_FALSE(v.IsDefault());
    // The area's default state depends on its view, so a rotation made in the engine reaches it
    // too.
    EXPECT_FALSE(area->IsDefault());
}

TEST_F(ViewWrites, FreshChartIsAtItsDefaults)
{
    CView3D& v = area->View3D();
    CViewport& p = area->Viewport();
    // These are the values a fresh engine chart reports; the IsDefault checks at the end tie the
    // objects' own defaults to them, so the two have to change together.
    EXPECT_EQ(v.GetPerspective(), 2.5);
    EXPECT_EQ(v.GetXRotation(), 45.0);
    EXPECT_EQ(v.GetYRotation(), 0.0);
    EXPECT_EQ(v.GetZRotation(), 45.0);
    EXPECT_EQ(p.GetIsNormalized(), TRUE);
    EXPECT_EQ(p.GetScaleFactor(), 1.0);
    EXPECT_EQ(p.GetHorizontalShift(), 0.0);
    EXPECT_EQ(p.GetVerticalShift(), 0.0);
    EXPECT_TRUE(v.IsDefault());
    EXPECT_TRUE(p.IsDefault());
}

TEST_F(ViewWrites, ViewportDefaultComparesTheFlagAsABoolean)
{
    /* A non-zero flag other than 1 in the engine is still TRUE. */
    Orv3dSetValues(chart(), (int)VIEW_NORMALIZED, 3, 0);
    // The flag is 3 in the engine; comparing it directly with TRUE, which is 1, would wrongly
    // report a change.
    EXPECT_TRUE(area->Viewport().IsDefault());
    // The last 0 ends the argument list; the one before it is the flag's value.
    Orv3dSetValues(chart(), (int)VIEW_NORMALIZED, 0, 0);
    EXPECT_FALSE(area->Viewport().IsDefault());
}

TEST_F(ViewWrites, MembersAreBoundToTheChartAreaAndKeepTheirIdentity)
{
    EXPECT_EQ(area->View3D().GetParentTarget(), area.get());
    EXPECT_EQ(area->Viewport().GetParentTarget(), area.get());
    EXPECT_EQ(area->View3D().GetOwnerKind(), 5);
    EXPECT_EQ(area->View3D().GetOwnerIndex(), -1);
    IDispatch* a = area->GetView3D();
    IDispatch* b = area->GetView3D();
    // Equal pointers mean repeated calls hand out the same object. Each call also gave its own
    // reference, so both are released.
    EXPECT_EQ(a, b);
    a->Release();
    b->Release();
    IDispatch* parent = area->View3D().GetParent();
    // Borrowed, unlike the pointer from GetParent, so only the parent is released below.
    IDispatch* self = area->GetIDispatch(false);
    EXPECT_EQ(parent, self);
    parent->Release();
}

}  // namespace
