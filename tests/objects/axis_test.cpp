// The axes of a chart area: the range ends as derived doubles, the shared
// cube fonts, the axis's own properties with their checks and Origin's
// batching, the collection's keys, the stream and the named form.
#include <cmath>
#include <limits>

#include "classlib/pxcontexts.h"
#include "control/enumvariant.h"
#include "named_form.h"
#include "objects_fixture.h"

namespace {

const HRESULT kOutOfRange = (HRESULT)0x800A2712;
const HRESULT kInvalidEnum = (HRESULT)0x800A2713;
const HRESULT kInvalidValue = (HRESULT)0x800A2714;
// Expected when a property does not apply to its object, such as Origin on the X axis or a range
// end whose owner is not a valid axis.
const HRESULT kNoSuchProperty = (HRESULT)0x800A2715;
const HRESULT kNoSuchItem = (HRESULT)0x800A2717;

class AxisTest : public ChartAreaFixture {
protected:
    CAxisCollection& axes() { return area->Axes(); }
    CAxis& x() { return axes().Axis(0); }
    CAxis& y() { return axes().Axis(1); }
    CAxis& z() { return axes().Axis(2); }
    size_t Changes()
    {
        size_t n = 0;
        for (const std::string& c : control->calls)
            n += c.rfind("SetModifiedAndRepaint", 0) == 0;
        return n;
    }
    std::vector<std::string> NamedForm() { return NamedFormOf(L"ChartArea", area.get()); }

    /* Saves `save` into a stream, then loads it into a fresh chart area
     * (with `version` as the loaded state's version) and hands that to
     * `check`. */
    template <class Save, class Check>
    void RoundTrip(Save&& save, Check&& check, COrvVersion version = OrvVersions::Current)
    {
        // The storing archive lives in its own block because its buffer is flushed to the file
        // when it is closed by its destructor. Rewinding before that would leave the loader with
        // missing data.
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            CArchivePropExchange px(ar);
            save(&px);
        }
        file.SeekToBegin();
        FakeControl other;
        // The version is set before anything is loaded, since the loading code chooses by it which
        // fields to expect. The bytes themselves are written in whatever layout `save` produces,
        // so a test of an older version has to lay them out or skip them itself.
        other.loadedVersion = version;
        CChartArea loaded;
        // The loaded area works on the chart of `other`, so a value found there after loading must
        // have come from the stream or from `check`, not from the fixture's chart.
        loaded.InitChildren(&other, &other, other.chart, 5);
        {
            CArchive ar(&file, CArchive::load);
            CArchivePropExchange px(ar);
            check(loaded, other, &px);
        }
        // The area is unhooked from the second control and its chart before both are destroyed.
        loaded.InitChildren(nullptr, nullptr, nullptr, -1);
    }
};

/* ---- derived doubles ---- */

TEST_F(AxisTest, RangeEndsReadAndWriteTheirAxisResources)
{
    // Each range end is a pair of engine resources: the value and a flag that tells the engine to
    // compute it.
    struct Case {
        int axis;
        bool max;
        WORD value;
        WORD useDefault;
    } const cases[] = {
        { 0, false, XMIN, XMIN_USE_DEFAULT }, { 0, true, XMAX, XMAX_USE_DEFAULT },
        { 1, false, YMIN, YMIN_USE_DEFAULT }, { 1, true, YMAX, YMAX_USE_DEFAULT },
        { 2, false, ZMIN, ZMIN_USE_DEFAULT }, { 2, true, ZMAX, ZMAX_USE_DEFAULT },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CAxis& axis = axes().Axis(c.axis);
        CDerivedDouble& end = c.max ? axis.Max() : axis.Min();
        EXPECT_TRUE(end.GetIsDefault());
        EXPECT_TRUE(end.IsDefault());
        // The value differs for each axis (0.5, 1.5, 2.5), so writing to another axis's resource
        // would show. All three are exact in binary, which allows the comparisons with ==.
        end.SetValue(0.5 + c.axis);
        EXPECT_EQ(EngineDouble(chart(), c.value), 0.5 + c.axis);
        // Setting a value also clears the flag; otherwise the engine would go on computing the end
        // and ignore the number.
        EXPECT_EQ(EngineWord(chart(), c.useDefault), 0);
        EXPECT_FALSE(end.GetIsDefault());
        EXPECT_EQ(end.GetValue(), 0.5 + c.axis);
        EXPECT_FALSE(axis.IsDefault());
        // Handing the end back to the engine makes the whole axis default again. The next case
        // relies on this, as the maximum is tested on the same axis right after the minimum.
        end.SetIsDefault(TRUE);
        EXPECT_EQ(EngineWord(chart(), c.useDefault), 1);
        EXPECT_TRUE(axis.IsDefault());
    }
}

TEST_F(AxisTest, RangeEndRefusesNonFiniteValuesAndOtherOwners)
{
    // The value before the attempts is one the engine computed. Both it and the default flag must
    // survive, so the check has to come before either resource is written.
    double before = x().Min().GetValue();
    for (double bad : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() }) {
        EXPECT_EQ(RaisedBy([&] { x().Min().SetValue(bad); }).status, kOutOfRange);
    }
    EXPECT_EQ(x().Min().GetValue(), before);
    EXPECT_TRUE(x().Min().GetIsDefault());

    // Kind and index must fit together. The first pair has a kind that is not an axis; the other
    // two have an axis kind with an index that does not belong to it.
    struct Owner {
        int kind;
        int index;
    } const strays[] = { { ORV_OWNER_GRAPH, 5 }, { ORV_OWNER_X_AXIS, 7 }, { ORV_OWNER_Z_AXIS, -1 } };
    for (const Owner& o : strays) {
        SCOPED_TRACE(o.kind * 100 + o.index);
        // The object is initialised directly, without an axis around it, and then every accessor
        // must refuse. Detach unhooks it from the control before it goes out of scope.
        CDerivedDouble stray;
        stray.Init(control.get(), control.get(), chart(), o.kind, o.index);
        EXPECT_EQ(RaisedBy([&] { stray.GetValue(); }).status, kNoSuchProperty);
        EXPECT_EQ(RaisedBy([&] { stray.SetValue(1.0); }).status, kNoSuchProperty);
        EXPECT_EQ(RaisedBy([&] { stray.GetIsDefault(); }).status, kNoSuchProperty);
        EXPECT_EQ(RaisedBy([&] { stray.SetIsDefault(TRUE); }).status, kNoSuchProperty);
        stray.Detach();
    }
}

TEST_F(AxisTest, AFixedMinimumSurvivesTheStreamAndAComputedOneStaysComputed)
{
    y().Min().SetValue(0.5);
    // The maximum is written straight into the engine and then marked as computed, so a number is
    // present although the end is not fixed. The stream has to carry the flag and must not turn
    // 4.25 into a fixed maximum.
    Orv3dSetValues(chart(), (int)ZMAX, 4.25, 0);
    Orv3dSetValues(chart(), (int)ZMAX_USE_DEFAULT, 1, 0);
    RoundTrip(
        [&](CPropExchange* px) {
            y().Min().PropExchange(px);
            z().Max().PropExchange(px);
        },
        [&](CChartArea& loaded, FakeControl& other, CPropExchange* px) {
            CAxis& ly = loaded.Axes().Axis(1);
            CAxis& lz = loaded.Axes().Axis(2);
            // An archive has no field names to search by, so the ends are read in the order they
            // were written: the minimum of Y, then the maximum of Z.
            ly.Min().PropExchange(px);
            lz.Max().PropExchange(px);
            EXPECT_EQ(ly.Min().GetValue(), 0.5);
            EXPECT_FALSE(ly.Min().GetIsDefault());
            EXPECT_TRUE(lz.Max().GetIsDefault());
            EXPECT_EQ(EngineWord(other.chart, ZMAX_USE_DEFAULT), 1);
        });
}

/* ---- cube fonts ---- */

TEST_F(AxisTest, EveryAxisHandsOutTheXAxisFonts)
{
    for (int i = 0; i < 3; ++i) {
        CAxis& axis = axes().Axis(i);
        // AnnotationFont() gives the shared font and OwnAnnotationFont() the axis's own object.
        // For all three axes the shared one must be the object that X owns, compared by address.
        EXPECT_EQ(&axis.AnnotationFont(), &x().OwnAnnotationFont());
        EXPECT_EQ(&axis.TitleFont(), &x().OwnTitleFont());
        IDispatch* a = axis.GetAnnotationFont();
        EXPECT_EQ(a, x().OwnAnnotationFont().GetIDispatch(false));
        // GetAnnotationFont returns a counted reference, unlike GetIDispatch(false), so only this
        // pointer is released.
        a->Release();
    }
    // The size is set through Y, and reading 120 through X shows that there is one font behind
    // both.
    y().AnnotationFont().SetSize(120);
    EXPECT_EQ(x().AnnotationFont().GetSize(), 120);
    /* The own fonts of Y and Z read the same resources. */
    EXPECT_EQ(z().OwnAnnotationFont().GetSize(), 120);
}

TEST_F(AxisTest, CubeFontsWriteTheAxisFontResources)
{
    struct Case {
        bool title;
        WORD stroke;
        WORD size;
    } const cases[] = { { false, AXIS_STROKE_FONT, AXIS_STROKE_SIZE }, { true, AXIS_TITLE_STROKE_FONT, AXIS_TITLE_STROKE_SIZE } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stroke);
        // The fonts are taken from Z on purpose of the sharing: they still write the common axis
        // font resources named in the table.
        CCubeFont& font = c.title ? z().TitleFont() : z().AnnotationFont();
        EXPECT_EQ(font.GetStroke(), 13);
        EXPECT_EQ(font.GetSize(), 80);
        EXPECT_TRUE(font.IsDefault());
        EXPECT_EQ(font.GetEngineFontId(), c.stroke);
        font.SetStroke(4);
        EXPECT_EQ(font.GetStroke(), 4);
        EXPECT_EQ(EngineWord(chart(), c.stroke), 4);
        // The upper limit itself is accepted; 1001, 0 and -1 below are refused, so sizes start
        // above zero.
        font.SetSize(1000);
        EXPECT_EQ(EngineWord(chart(), c.size), 1000);
        for (long bad : { 1001L, 0L, -1L })
            EXPECT_EQ(RaisedBy([&] { font.SetSize(bad); }).status, kOutOfRange);
        // 65540 is 65536 + 4, so cut down to 16 bits it would be 4, a valid stroke. It is refused
        // only if the range is checked on the full long, before any narrowing.
        for (long bad : { 17L, -1L, 65540L })
            EXPECT_EQ(RaisedBy([&] { font.SetStroke(bad); }).status, kInvalidEnum);
        EXPECT_EQ(EngineWord(chart(), c.stroke), 4);
        EXPECT_EQ(EngineWord(chart(), c.size), 1000);
        EXPECT_FALSE(font.IsDefault());
    }
    CCubeFont stray;
    // With an owner that is not an axis, reading and writing raise an error, but asking for the
    // engine font id does not: it answers ORV_NO_RESOURCE.
    stray.Init(control.get(), control.get(), chart(), ORV_OWNER_GRAPH, ORV_INDEX_AXIS_FONT);
    EXPECT_EQ(RaisedBy([&] { stray.GetStroke(); }).status, kNoSuchProperty);
    EXPECT_EQ(RaisedBy([&] { stray.SetSize(10); }).status, kNoSuchProperty);
    EXPECT_EQ(stray.GetEngineFontId(), ORV_NO_RESOURCE);
    stray.Init(nullptr, nullptr, nullptr, -1, -1);
}

TEST_F(AxisTest, CubeFontNamedFormAndOldStatesKeepTheTrueTypeFont)
{
    x().AnnotationFont().SetStroke(4);
    x().AnnotationFont().SetSize(90);
    // The named form writes the stroke as the name of its constant, so 4 appears as
    // tq3dGreekComplex, while the size stays a number.
    EXPECT_EQ(NamedFormOf(L"AnnotationFont", &x().AnnotationFont()),
              (std::vector<std::string>{ "get AnnotationFont -> CubeFont", "begin", "put Stroke=tq3dGreekComplex",
                                         "put Size=90", "end" }));

    LOGFONTW big = {};
    big.lfHeight = -40;
    wcscpy(big.lfFaceName, L"Courier New");
    x().AnnotationFont().TrueTypeFont().SetFromLogFont(big);
    // Both passes save the same current layout; only the version reported to the loading side
    // differs.
    for (bool old : { true, false }) {
        SCOPED_TRACE(old);
        RoundTrip([&](CPropExchange* px) { x().AnnotationFont().PropExchange(px); },
                  [&](CChartArea& loaded, FakeControl&, CPropExchange* px) {
                      CCubeFont& font = loaded.Axes().Axis(0).AnnotationFont();
                      if (old) {
                          /* An old state holds no TrueType font: skip what the new one wrote. */
                          CCubeFont skip;
                          FakeControl scratch;
                          // The saved bytes begin with the TrueType font, which the old layout
                          // lacks. A throwaway font on its own control reads that part, leaving
                          // the stream at the stroke, where an old state would begin.
                          skip.Init(&scratch, &scratch, scratch.chart, ORV_OWNER_X_AXIS, ORV_INDEX_AXIS_FONT);
                          skip.TrueTypeFont().PropExchange(px);
                          // `scratch` is declared after `skip` and is therefore destroyed first,
                          // so the font must let go of it here.
                          skip.Init(nullptr, nullptr, nullptr, -1, -1);
                      }
                      LOGFONTW before = {};
                      // This font must differ in size from the saved one, or keeping it and
                      // replacing it would look the same below.
                      before.lfHeight = -20;
                      wcscpy(before.lfFaceName, L"Times New Roman");
                      font.TrueTypeFont().SetFromLogFont(before);
                      CY kept = {};
                      ASSERT_EQ(font.TrueTypeFont().HeldFont()->get_Size(&kept), S_OK);
                      font.PropExchange(px);
                      EXPECT_EQ(font.GetStroke(), 4);
                      EXPECT_EQ(font.GetSize(), 90);
                      CY size = {}, saved = {};
                      ASSERT_EQ(font.TrueTypeFont().HeldFont()->get_Size(&size), S_OK);
                      ASSERT_EQ(x().AnnotationFont().TrueTypeFont().HeldFont()->get_Size(&saved), S_OK);
                      /* A newer state brings the saved font (its size as the exchange rounds
                       * it); an old one leaves the font that was there. */
                      EXPECT_NE(kept.int64, saved.int64);
                      EXPECT_EQ(size.int64 == kept.int64, old);
                      // A CY counts in ten-thousandths, so 10000 is one whole point: the newer
                      // state must come within a point of the saved size. For the old state the
                      // bound is 100,000 points and does not limit anything in practice.
                      EXPECT_LT(std::abs((double)(size.int64 - saved.int64)), old ? 1e9 : 10000.0);
                  },
                  old ? OrvVersions::V5_255_0 : OrvVersions::Current);
    }
}

/* ---- the axis ---- */

TEST_F(AxisTest, AFreshChartHasDefaultAxesAndWritesNone)
{
    // The list is emptied so that the last check covers only the reads below: looking at defaults
    // and producing the named form must not call back into the control.
    control->calls.clear();
    EXPECT_TRUE(axes().IsDefault());
    for (int i = 0; i < 3; ++i) {
        CAxis& axis = axes().Axis(i);
        EXPECT_TRUE(axis.IsDefault());
        EXPECT_TRUE(axis.GetIsShowing());
        EXPECT_EQ(axis.GetAnnotationMethod(), 1);
        EXPECT_EQ(axis.GetAnnotationPosition(), 0);
        EXPECT_EQ(axis.MajorGrid().Style().GetColor(), -1);
    }
    EXPECT_TRUE(area->IsDefault());
    // A default area leaves out even its own "get" and "begin" lines, so the result is empty and
    // not an empty block.
    EXPECT_TRUE(NamedForm().empty());
    EXPECT_TRUE(control->calls.empty());
}

TEST_F(AxisTest, NamesAndPropertyResources)
{
    const wchar_t* names[] = { L"X", L"Y", L"Z" };
    struct Ids {
        WORD show, method, position;
    } const ids[] = { { XAXIS_SHOW, XANNO_METHOD, XANNO_POSITION },
                      { YAXIS_SHOW, YANNO_METHOD, YANNO_POSITION },
                      { ZAXIS_SHOW, ZANNO_METHOD, ZANNO_POSITION } };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CAxis& axis = axes().Axis(i);
        std::wstring name;
        axis.GetNameString(name);
        EXPECT_EQ(name, names[i]);
        // The owner kinds of the axes are consecutive, which lets an axis index be added to the
        // kind of X. Reordering those constants would break this.
        EXPECT_EQ(axis.GetOwnerKind(), ORV_OWNER_X_AXIS + i);
        // Any non-zero value counts as true and is stored as 1, not as 5.
        axis.SetIsShowing(5);
        EXPECT_TRUE(axis.GetIsShowing());
        EXPECT_EQ(EngineWord(chart(), ids[i].show), 1);
        axis.SetIsShowing(FALSE);
        EXPECT_EQ(EngineWord(chart(), ids[i].show), 0);
        axis.SetAnnotationMethod(3);
        EXPECT_EQ(EngineWord(chart(), ids[i].method), 3);
        axis.SetAnnotationPosition(2);
        EXPECT_EQ(EngineWord(chart(), ids[i].position), 2);
        EXPECT_EQ(axis.GetAnnotationMethodResourceId(), ids[i].method);
        EXPECT_EQ(axis.GetAnnotationPositionResourceId(), ids[i].position);
    }
}

TEST_F(AxisTest, EnumerationsOutsideTheirConstantsAreRefused)
{
    // Methods run from 1 to 3 and positions from 0 to 3, so 0 is refused for one and accepted for
    // the other. 65537 is 65536 + 1 and would pass as method 1 if it were narrowed to a short
    // before the check.
    struct Case {
        bool position;
        long value;
        bool accepted;
    } const cases[] = {
        { false, 0, false }, { false, 1, true }, { false, 3, true }, { false, 4, false }, { false, 65537, false },
        { true, -1, false }, { true, 0, true },  { true, 3, true },  { true, 4, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CAxis& axis = y();
        // The axis keeps what earlier cases set, so the comparison value is read anew each time.
        // After method 3 is accepted, the refused 4 must leave 3 in place.
        short before = c.position ? axis.GetAnnotationPosition() : axis.GetAnnotationMethod();
        Raised r = RaisedBy([&] { c.position ? axis.SetAnnotationPosition(c.value) : axis.SetAnnotationMethod(c.value); });
        short after = c.position ? axis.GetAnnotationPosition() : axis.GetAnnotationMethod();
        if (c.accepted) {
            EXPECT_FALSE(r.raised);
            EXPECT_EQ(after, c.value);
        } else {
            EXPECT_EQ(r.status, kInvalidEnum);
            EXPECT_EQ(after, before);
        }
    }
}

TEST_F(AxisTest, OriginExistsOnTheZAxisAndKeepsTheBatchingAsFound)
{
    for (bool batched : { false, true }) {
        SCOPED_TRACE(batched);
        // SetOrigin batches its changes and then has to restore the state it found, on or off. The
        // call list is cleared after this line so that its first entry comes from SetOrigin and
        // not from the test.
        control->SetIsBatched(batched);
        control->calls.clear();
        z().SetOrigin(2.5);
        EXPECT_EQ(z().GetOrigin(), 2.5);
        EXPECT_EQ(EngineDouble(chart(), ZORIGIN), 2.5);
        EXPECT_EQ(control->GetIsBatched() != FALSE, batched);
        if (!batched)
            EXPECT_EQ(control->calls.front(), "SetIsBatched(1)");
        /* A refused value leaves the batching as well. */
        EXPECT_EQ(RaisedBy([&] { z().SetOrigin(std::numeric_limits<double>::infinity()); }).status, kOutOfRange);
        // A refused infinity must not leave the control batched, which would happen if the error
        // left the setter before the state was restored.
        EXPECT_EQ(control->GetIsBatched() != FALSE, batched);
        EXPECT_EQ(z().GetOrigin(), 2.5);
    }
    control->SetIsBatched(FALSE);
    control->calls.clear();
    for (CAxis* axis : { &x(), &y() }) {
        EXPECT_EQ(RaisedBy([&] { axis->GetOrigin(); }).status, kNoSuchProperty);
        EXPECT_EQ(RaisedBy([&] { axis->SetOrigin(1.0); }).status, kNoSuchProperty);
    }
    // X and Y have no origin, and they refuse it before touching the control: not even a switch of
    // batching is recorded.
    EXPECT_TRUE(control->calls.empty());
}

TEST_F(AxisTest, NamedFormOfAnAxis)
{
    z().SetOrigin(1.0);
    // Only what differs from the default is written, with the containers needed to reach it. Z has
    // index 2 but appears as Item(3), because the collection's keys start at 1.
    EXPECT_EQ(NamedForm(), (std::vector<std::string>{ "get ChartArea -> ChartArea", "begin", "get Axes -> AxisCollection",
                                                      "begin", "get Item(3) -> Axis", "begin", "put Origin=1", "end",
                                                      "end", "end" }));
    z().SetOrigin(0.0);
    x().SetAnnotationPosition(3);
    x().SetAnnotationMethod(3);
    x().Title().SetText(L"Width");
    x().MajorGrid().SetIsOnXYPlane(TRUE);
    // The lines follow the axis's fixed order and not the order of the calls above: the position
    // was set first but comes last.
    EXPECT_EQ(NamedFormOf(L"Item", &x()),
              (std::vector<std::string>{ "get Item -> Axis", "begin", "put AnnotationMethod=tq3dAnnotateValueLabels",
                                         "get Title -> Label", "begin", "put Text=\"Width\"", "end",
                                         "get MajorGrid -> GridLines", "begin", "put IsOnXYPlane=True", "end",
                                         "put AnnotationPosition=tq3dAnnotationPositionNone", "end" }));
}

TEST_F(AxisTest, StreamOfTheAxes)
{
    z().SetOrigin(2.5);
    y().SetAnnotationPosition(2);
    x().SetIsShowing(FALSE);
    RoundTrip([&](CPropExchange* px) { axes().PropExchange(px); },
              [&](CChartArea& loaded, FakeControl& other, CPropExchange* px) {
                  loaded.Axes().PropExchange(px);
                  EXPECT_EQ(loaded.Axes().Axis(2).GetOrigin(), 2.5);
                  EXPECT_EQ(loaded.Axes().Axis(1).GetAnnotationPosition(), 2);
                  EXPECT_FALSE(loaded.Axes().Axis(0).GetIsShowing());
                  // Loading must also reach the engine of the second chart, not just the object's
                  // own getter.
                  EXPECT_EQ(EngineWord(other.chart, XAXIS_SHOW), 0);
                  EXPECT_TRUE(loaded.Axes().Axis(0).IsDefault() == FALSE);
              });
}

TEST_F(AxisTest, AStoredAxisCountOtherThanThreeFailsBeforeAnyAxisIsRead)
{
    for (long count : { 0L, 2L, 4L, -1L }) {
        SCOPED_TRACE(count);
        RoundTrip(
            [&](CPropExchange* px) {
                // The exchange functions take the value by non-const reference, so the constant
                // count is copied first.
                long stored = count;
                PX_Long(px, L"AxisCount", stored, 3);
                // Further data follows the count, so the stream does not simply end there.
                BOOL hidden = FALSE;
                PX_Bool(px, L"IsShowing", hidden, TRUE);
            },
            [&](CChartArea& loaded, FakeControl& other, CPropExchange* px) {
                // An origin set before the load serves as a marker. With a wrong count the load
                // must stop early enough that both this value and the visibility of X stay
                // untouched.
                loaded.Axes().Axis(2).SetOrigin(1.5);
                EXPECT_EQ(RaisedBy([&] { loaded.Axes().PropExchange(px); }).status, kOutOfRange);
                EXPECT_EQ(loaded.Axes().Axis(2).GetOrigin(), 1.5);
                EXPECT_EQ(EngineWord(other.chart, XAXIS_SHOW), 1);
            });
    }
}

TEST_F(AxisTest, AStateOlderThanEightZeroSevenResetsThePosition)
{
    /* The Z axis as a 7.0.3 state holds it: no position after the origin. */
    RoundTrip(
        [&](CPropExchange* px) {
            // These calls repeat the axis's own order in the stream. If the axis's exchange gains
            // or moves a field, this list has to keep the old layout, because it stands for states
            // already saved.
            z().AnnotationFont().PropExchange(px);
            z().TitleFont().PropExchange(px);
            z().Title().PropExchange(px);
            z().Min().PropExchange(px);
            z().Max().PropExchange(px);
            z().ValueLabels().PropExchange(px);
            z().MajorGrid().PropExchange(px);
            BOOL showing = TRUE;
            PX_Bool(px, L"IsShowing", showing, TRUE);
            // Method 3 and origin 2.5 differ from the defaults 1 and 0, so finding them after the
            // load shows that the fields were read in step.
            short method = 3;
            PX_Short(px, L"AnnotationMethod", method, 1);
            double origin = 2.5;
            PX_Double(px, L"Origin", origin, 0.0);
        },
        [&](CChartArea& loaded, FakeControl&, CPropExchange* px) {
            CAxis& lz = loaded.Axes().Axis(2);
            // The position is set to 3 beforehand, so the 0 expected below proves that loading
            // resets it and does not merely leave it alone.
            lz.SetAnnotationPosition(3);
            lz.PropExchange(px);
            EXPECT_EQ(lz.GetAnnotationMethod(), 3);
            EXPECT_EQ(lz.GetOrigin(), 2.5);
            EXPECT_EQ(lz.GetAnnotationPosition(), 0);
        },
        OrvVersions::V7_0_3);
}

/* ---- the collection ---- */

VARIANT Key(VARTYPE vt, long n = 0, const wchar_t* text = nullptr)
{
    // Types without a case, such as VT_EMPTY, get only their type tag. A VT_BSTR key owns a newly
    // allocated string, which the user of the key must clear.
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = vt;
    switch (vt) {
    case VT_I2: V_I2(&v) = (short)n; break;
    case VT_I4: V_I4(&v) = n; break;
    case VT_R8: V_R8(&v) = (double)n; break;
    case VT_BSTR: V_BSTR(&v) = SysAllocString(text); break;
    default: break;
    }
    return v;
}

TEST_F(AxisTest, ItemKeys)
{
    // The referenced long holds 3, so this key must find Z. It has to outlive the variant, which
    // stores only its address.
    long four = 3;
    VARIANT byRef;
    VariantInit(&byRef);
    V_VT(&byRef) = VT_I4 | VT_BYREF;
    V_I4REF(&byRef) = &four;
    VARIANT object;
    VariantInit(&object);
    V_VT(&object) = VT_DISPATCH;
    // The pointer is borrowed: no reference is added for the variant, so this key must not be
    // passed to VariantClear.
    V_DISPATCH(&object) = x().GetIDispatch(false);
    VARIANT missing;
    VariantInit(&missing);
    // This is how Automation passes an optional argument that the caller left out.
    V_VT(&missing) = VT_ERROR;
    V_ERROR(&missing) = DISP_E_PARAMNOTFOUND;

    // Unmatched keys fall into three groups. An unknown name and -1 give Nothing without an error;
    // other integers outside 1 to 3, an empty key and a missing one are no such item; a double or
    // an object is an invalid value.
    struct Case {
        const char* what;
        VARIANT key;
        int axis;      /* -1: Nothing */
        HRESULT error; /* S_OK: no error */
    } cases[] = {
        { "I2 1", Key(VT_I2, 1), 0, S_OK },          { "I4 2", Key(VT_I4, 2), 1, S_OK },
        { "by ref 3", byRef, 2, S_OK },              { "z", Key(VT_BSTR, 0, L"z"), 2, S_OK },
        { "Z", Key(VT_BSTR, 0, L"Z"), 2, S_OK },     { "y", Key(VT_BSTR, 0, L"y"), 1, S_OK },
        { "W", Key(VT_BSTR, 0, L"W"), -1, S_OK },    { "-1", Key(VT_I4, -1), -1, S_OK },
        { "0", Key(VT_I4, 0), -1, kNoSuchItem },     { "4", Key(VT_I4, 4), -1, kNoSuchItem },
        { "-2", Key(VT_I4, -2), -1, kNoSuchItem },   { "empty", Key(VT_EMPTY), -1, kNoSuchItem },
        { "missing", missing, -1, kNoSuchItem },     { "2.0", Key(VT_R8, 2), -1, kInvalidValue },
        { "object", object, -1, kInvalidValue },
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        IDispatch* found = nullptr;
        // When Item raises, `found` keeps its null, so the check for Nothing below holds for
        // refused keys too.
        Raised r = RaisedBy([&] { found = axes().Item(&c.key); });
        EXPECT_EQ(r.status, c.error);
        if (c.axis < 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            EXPECT_EQ(found, axes().Axis(c.axis).GetIDispatch(false));
        }
        if (found)
            found->Release();
        // Only the string keys own anything. Clearing the object key would release a reference
        // that was not taken.
        if (V_VT(&c.key) == VT_BSTR)
            VariantClear(&c.key);
    }
    EXPECT_EQ(axes().GetCount(), 3);
}

TEST_F(AxisTest, EnumeratorGivesXYZThenFalse)
{
    IUnknown* unknown = axes().GetNewEnum();
    IEnumVARIANT* e = nullptr;
    ASSERT_EQ(unknown->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&e)), S_OK);
    // The enumerator obtained by QueryInterface holds its own reference, so the first pointer can
    // go at once.
    unknown->Release();
    for (int i = 0; i < 3; ++i) {
        VARIANT v;
        VariantInit(&v);
        ULONG fetched = 0;
        ASSERT_EQ(e->Next(1, &v, &fetched), S_OK);
        ASSERT_EQ(V_VT(&v), VT_DISPATCH);
        EXPECT_EQ(V_DISPATCH(&v), axes().Axis(i).GetIDispatch(false));
        // Each item arrives with a reference of its own, which clearing the variant gives back.
        VariantClear(&v);
    }
    VARIANT v;
    VariantInit(&v);
    // Starting from 5 shows that Next writes the count even when it has nothing left to return.
    ULONG fetched = 5;
    EXPECT_EQ(e->Next(1, &v, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
    e->Release();
}

TEST_F(AxisTest, TheStreamHoldsAxisCountThree)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        axes().PropExchange(&px);
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    // The count is read raw, without the collection's own loading code, which shows that it is the
    // very first value in the stream.
    EXPECT_EQ(ar.ReadLong(), 3u);
}

}  // namespace
