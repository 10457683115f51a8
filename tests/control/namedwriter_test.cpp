// The named-value writers through the recording sink: which values are
// written and how, enumerated values by the type library's constant names,
// sink failures, a context without a sink, and child elements.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "control/namedwriter.h"
#include "control/orvcmdtarget.h"
#include "fake_control.h"
#include "raised.h"
#include "recording_sink.h"

namespace {

using Lines = std::vector<std::string>;

// Drives the named-value writers against a sink that records each call as a line of text, then
// compares the lines, value types and reference counts. The fixture joins the sink and a root
// element into a context, which every writer takes first. Writers with a default skip equal
// values; enumerated values go out as short-lived objects carrying a constant's name. Sink
// failures are set by call number and must surface as raised errors without leaking a reference.
// The last part saves small object trees, whose elements appear only when something inside differs
// from its default.
class Named : public ::testing::Test {
protected:
    void SetUp() override { tree = COrvWriterContext(&sink, sink.NewElement(L"root")); }
    RecordingSink sink;
    // Declared after the sink, so it is destroyed first and gives back its references while the
    // sink still exists.
    COrvWriterContext tree;
};

/* An object that counts its references. */
class Counted : public IUnknown {
public:
    LONG refs = 1;
    STDMETHODIMP QueryInterface(REFIID iid, void** result) override
    {
        // Answers to IUnknown alone; the query tests use any other interface to provoke
        // E_NOINTERFACE.
        if (IsEqualIID(iid, IID_IUnknown)) {
            *result = this;
            AddRef();
            return S_OK;
        }
        *result = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return (ULONG)++refs; }
    // Never deletes, so an object can live on the stack and its count can be read after the last
    // release.
    STDMETHODIMP_(ULONG) Release() override { return (ULONG)--refs; }
};

}  // namespace

// Defaults are compared exactly. 0.1 + 0.2 differs from 0.3 and is written with all its digits. A
// bool of 2 against 1 is written as True although both count as true. A null string equals a null
// default only; otherwise it is written as an empty text, and an empty text against a null default
// is written too.
TEST_F(Named, ValueWritersTable)
{
    const wchar_t* shared = L"same";
    // Two arrays with the same text at different addresses, to prove that texts are compared and
    // not just pointers.
    wchar_t one[] = L"equal";
    wchar_t two[] = L"equal";
    CY cy;
    // CY counts ten-thousandths, so 125000 is 12.5.
    cy.int64 = 125000;
    struct Case {
        const char* what;
        std::function<void()> write;
        Lines lines;
        std::vector<VARTYPE> types;
    } cases[] = {
        { "long differs", [&] { WriteNamedLong(tree, L"Width", 3, 2); }, { "put Width=3" }, { VT_I4 } },
        { "long equal", [&] { WriteNamedLong(tree, L"Width", 2, 2); }, {}, {} },
        { "double differs", [&] { WriteNamedDouble(tree, L"Scale", 2.0, 1.0); }, { "put Scale=2" }, { VT_R8 } },
        { "double 0.1 equal", [&] { WriteNamedDouble(tree, L"Scale", 0.1, 0.1); }, {}, {} },
        { "double exact", [&] { WriteNamedDouble(tree, L"Scale", 0.1 + 0.2, 0.3); }, { "put Scale=0.30000000000000004" },
          { VT_R8 } },
        { "bool 1 1", [&] { WriteNamedBool(tree, L"IsShowing", 1, 1); }, {}, {} },
        { "bool 2 1", [&] { WriteNamedBool(tree, L"IsShowing", 2, 1); }, { "put IsShowing=True" }, { VT_BOOL } },
        { "bool 0 1", [&] { WriteNamedBool(tree, L"IsShowing", 0, 1); }, { "put IsShowing=False" }, { VT_BOOL } },
        { "string same pointer", [&] { WriteNamedString(tree, L"Text", shared, shared); }, {}, {} },
        { "string equal texts", [&] { WriteNamedString(tree, L"Text", one, two); }, {}, {} },
        { "string differs", [&] { WriteNamedString(tree, L"Text", L"a", L"b"); }, { "put Text=\"a\"" }, { VT_BSTR } },
        { "string absent default", [&] { WriteNamedString(tree, L"Text", L"", nullptr); }, { "put Text=\"\"" },
          { VT_BSTR } },
        { "string absent value", [&] { WriteNamedString(tree, L"Text", nullptr, L"x"); }, { "put Text=\"\"" },
          { VT_BSTR } },
        { "both absent", [&] { WriteNamedString(tree, L"Text", nullptr, nullptr); }, {}, {} },
        { "long always", [&] { WriteNamedLongAlways(tree, L"Count", 0); }, { "put Count=0" }, { VT_I4 } },
        { "double always", [&] { WriteNamedDoubleAlways(tree, L"Min", -1.5); }, { "put Min=-1.5" }, { VT_R8 } },
        { "bool always", [&] { WriteNamedBoolAlways(tree, L"IsBatched", 5); }, { "put IsBatched=True" }, { VT_BOOL } },
        { "short always", [&] { WriteNamedShortAlways(tree, L"Weight", -700); }, { "put Weight=-700" }, { VT_I2 } },
        { "currency always", [&] { WriteNamedCurrencyAlways(tree, L"Size", cy); }, { "put Size=12.5" }, { VT_CY } },
        { "string always", [&] { WriteNamedStringAlways(tree, L"Name", L"Arial"); }, { "put Name=\"Arial\"" },
          { VT_BSTR } },
        { "no object", [&] { WriteNamedObject(tree, L"Picture", nullptr); }, { "put Picture=Nothing" },
          { VT_UNKNOWN } },
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sink keeps adding to its records, so each case starts from empty ones.
        sink.lines.clear();
        sink.types.clear();
        c.write();
        EXPECT_EQ(sink.lines, c.lines);
        EXPECT_EQ(sink.types, c.types);
    }
}

// Seven calls give five lines: a value equal to its default and a value without a constant are
// both dropped silently, with no error.
TEST_F(Named, EnumeratedValuesAreObjectsNamedByTheirConstant)
{
    WriteEnumPlane(tree, L"Plane", 4, 1);
    WriteEnumPlane(tree, L"Plane", 1, 1);  /* the default: nothing */
    WriteEnumPlane(tree, L"Plane", 3, 1);  /* no such constant: nothing */
    WriteEnumAnchor(tree, L"Anchor", 17, 1);
    WriteEnumAttachMethod(tree, L"AttachMethod", 2, 0);
    WriteEnumAdjust(tree, L"Adjust", 3, 1);
    WriteEnumStrokeFont(tree, L"Stroke", 0, 13);
    EXPECT_EQ(sink.lines, (Lines{ "put Plane=tq3dYZPlane", "put Anchor=tq3dAnchorNorthEast",
                                  "put AttachMethod=tq3dAttachDataCoord", "put Adjust=tq3dAdjustCenter",
                                  "put Stroke=tq3dCyrillicComplex" }));
    // The sink gets objects, not numbers, for all five.
    EXPECT_EQ(sink.types, (std::vector<VARTYPE>(5, VT_UNKNOWN)));
    // Each writer must release its object once the put returns.
    EXPECT_EQ(EnumValueObject::LiveCount(), 0);
}

TEST_F(Named, EnumeratedValueSurvivesTheSinksOwnReferencePair)
{
    // Makes the sink add and release a reference of its own during the put. That release must not
    // destroy the object, because the writer still holds one.
    sink.touchObjects = true;
    WriteEnumBorder(tree, L"Type", 9, 0);
    EXPECT_EQ(sink.lines, (Lines{ "put Type=tq3dBorderBevel" }));
    EXPECT_EQ(EnumValueObject::LiveCount(), 0);
}

TEST(EnumValue, ObjectInterface)
{
    IEnumValueObject* object = nullptr;
    // A new object starts without a reference; the one from this query is its first. That is why
    // the last Release below returns 0 and frees it.
    ASSERT_EQ((new EnumValueObject(L"tq3dYZPlane", 4))->QueryInterface(IID_IEnumValueObject,
                                                                          reinterpret_cast<void**>(&object)),
              S_OK);
    EXPECT_EQ(EnumValueObject::LiveCount(), 1);
    IUnknown* unknown = nullptr;
    EXPECT_EQ(object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
    EXPECT_EQ(unknown->Release(), 1u);
    // Starts non-null to show that a refused query clears the pointer.
    IDispatch* dispatch = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)), E_NOINTERFACE);
    EXPECT_EQ(dispatch, nullptr);
    LPOLESTR name = nullptr;
    ASSERT_EQ(object->GetName(&name), S_OK);
    EXPECT_STREQ(name, L"tq3dYZPlane");
    // GetName allocates the name with the COM task allocator, and the caller frees it.
    CoTaskMemFree(name);
    SHORT value = 0;
    EXPECT_EQ(object->GetValue(&value), S_OK);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(object->GetName(nullptr), E_POINTER);
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_EQ(EnumValueObject::LiveCount(), 0);
}

namespace {

struct Writer {
    const wchar_t* enumeration;
    void (*write)(COrvWriterContext&, const wchar_t*, short, short);
    const OrvEnumNames* names;
};

// The writers share one signature, value before default, so a single loop can check them all. An
// enumeration without a row here is not covered by that loop.
const Writer kWriters[] = {
    { L"BorderTypeConstants", WriteEnumBorder, &OrvBorderTypeNames },
    { L"ImageLayoutConstants", WriteEnumImageLayout, &OrvImageLayoutNames },
    { L"AnchorConstants", WriteEnumAnchor, &OrvAnchorNames },
    { L"AdjustConstants", WriteEnumAdjust, &OrvAdjustNames },
    { L"AttachMethodConstants", WriteEnumAttachMethod, &OrvAttachMethodNames },
    { L"OrientationConstants", WriteEnumOrientation, &OrvOrientationNames },
    { L"ChartTypeConstants", WriteEnumChartType, &OrvChartTypeNames },
    { L"DataLayoutConstants", WriteEnumDataType, &OrvDataLayoutNames },
    { L"AnnotationMethodConstants", WriteEnumAnnotationMethod, &OrvAnnotationMethodNames },
    { L"LinePatternConstants", WriteEnumLinePattern, &OrvLinePatternNames },
    { L"ShapeConstants", WriteEnumSymbolShape, &OrvShapeNames },
    { L"BarFormatConstants", WriteEnumBarFormat, &OrvBarFormatNames },
    { L"LegendTypeConstants", WriteEnumLegendType, &OrvLegendTypeNames },
    { L"PlaneConstants", WriteEnumPlane, &OrvPlaneNames },
    { L"ZoneMethodConstants", WriteEnumZoneMethod, &OrvZoneMethodNames },
    { L"DistributionRangeConstants", WriteEnumDistributionRange, &OrvDistributionRangeNames },
    { L"StrokeFontConstants", WriteEnumStrokeFont, &OrvStrokeFontNames },
    { L"FontRotationConstants", WriteEnumFontRotation, &OrvFontRotationNames },
    { L"AnnotationPositionConstants", WriteEnumAnnotationPosition, &OrvAnnotationPositionNames },
};

/* The constants of one enumeration of the type library, in its order. */
std::vector<std::pair<std::wstring, long>> LibraryConstants(ITypeLib* lib, const wchar_t* enumeration)
{
    // Walks the library's type infos until the name matches, then collects its constants. No match
    // gives an empty list, which the caller has to rule out.
    std::vector<std::pair<std::wstring, long>> out;
    for (UINT i = 0; i < lib->GetTypeInfoCount(); ++i) {
        BSTR name = nullptr;
        if (FAILED(lib->GetDocumentation((INT)i, &name, nullptr, nullptr, nullptr)))
            continue;
        bool match = name && wcscmp(name, enumeration) == 0;
        // Freed before the match is acted on, so both outcomes release it.
        SysFreeString(name);
        if (!match)
            continue;
        ITypeInfo* info = nullptr;
        if (FAILED(lib->GetTypeInfo(i, &info)))
            break;
        TYPEATTR* attr = nullptr;
        // attr stays null if this fails; the loop and the release below both check for that.
        info->GetTypeAttr(&attr);
        for (UINT v = 0; attr && v < attr->cVars; ++v) {
            VARDESC* var = nullptr;
            if (FAILED(info->GetVarDesc(v, &var)))
                continue;
            BSTR constant = nullptr;
            UINT got = 0;
            info->GetNames(var->memid, &constant, 1, &got);
            VARIANT value;
            VariantInit(&value);
            // Converted because a library may store constants in different integer types. The
            // converted copy is also independent of var, which owns the original.
            VariantChangeType(&value, var->lpvarValue, 0, VT_I4);
            out.emplace_back(constant ? constant : L"", V_I4(&value));
            SysFreeString(constant);
            info->ReleaseVarDesc(var);
        }
        if (attr)
            info->ReleaseTypeAttr(attr);
        info->Release();
        break;
    }
    return out;
}

}  // namespace

TEST_F(Named, EveryEnumerationWriterUsesTheTypeLibrarysConstantNames)
{
    ITypeLib* lib = nullptr;
    // The empty wide literal in front joins the macro's narrow one into a wide path. REGKIND_NONE
    // loads the library without registering it.
    ASSERT_EQ(LoadTypeLibEx(L"" PLEXA_ENUM_TLB, REGKIND_NONE, &lib), S_OK);
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(RecordingSink::Narrow(w.enumeration));
        EXPECT_STREQ(w.names->enumeration, w.enumeration);
        auto constants = LibraryConstants(lib, w.enumeration);
        // With an empty list the loop below would pass without checking anything.
        ASSERT_FALSE(constants.empty());
        // Catches a name in the writer's table that the library lacks; the loop goes through the
        // library's constants and would miss it.
        EXPECT_EQ((size_t)w.names->count, constants.size());
        for (const auto& c : constants) {
            sink.lines.clear();
            // A default of value + 1000 is sure to differ, so the constant must be written. The
            // second call passes the value as its own default and must write nothing.
            w.write(tree, L"P", (short)c.second, (short)(c.second + 1000));
            EXPECT_EQ(sink.lines, (Lines{ "put P=" + RecordingSink::Narrow(c.first) }));
            sink.lines.clear();
            w.write(tree, L"P", (short)c.second, (short)c.second);
            EXPECT_TRUE(sink.lines.empty());
        }
    }
    lib->Release();
    EXPECT_EQ(EnumValueObject::LiveCount(), 0);
}

TEST_F(Named, FailingSinkCallRaisesItsCodeAndClearsTheValue)
{
    Counted object;
    const HRESULT code = (HRESULT)0x8004F123;
    // failAt is an absolute call number, so the next call is Calls() + 1, and it has to be set
    // anew before each expected failure.
    sink.failAt = sink.Calls() + 1;
    sink.failCode = code;
    Raised r = RaisedBy([&] { WriteNamedObject(tree, L"Picture", &object); });
    EXPECT_TRUE(r.raised);
    EXPECT_EQ(r.status, code);
    EXPECT_EQ(object.refs, 1);  /* the VARIANT's reference was given back */

    sink.failAt = sink.Calls() + 1;
    r = RaisedBy([&] { WriteEnumPlane(tree, L"Plane", 2, 1); });
    EXPECT_EQ(r.status, code);
    // The writer's temporary object must be released on the error path too.
    EXPECT_EQ(EnumValueObject::LiveCount(), 0);

    // Each of these reaches the sink with its first call, so the failure hits the function under
    // test itself.
    for (auto call : std::vector<std::function<void()>>{
             [&] { BeginNamedChild(tree); }, [&] { EndNamedChild(tree); },
             [&] { ReadNamedValue(tree, L"X", tree.Element()); },
             [&] { tree.CreateElement(L"aX", L"X"); } }) {
        sink.failAt = sink.Calls() + 1;
        EXPECT_EQ(RaisedBy(call).status, code);
    }
    // A failing call records nothing, so any line here would mean that some call got through.
    EXPECT_TRUE(sink.lines.empty());
}

TEST(NamedWithoutSink, EveryCallRaisesEPointer)
{
    // A default context has neither sink nor element.
    COrvWriterContext empty;
    Counted object;
    std::vector<std::function<void()>> calls = {
        [&] { WriteNamedLongAlways(empty, L"X", 1); },
        [&] { WriteNamedStringAlways(empty, L"X", L"text"); },
        [&] { WriteNamedObject(empty, L"X", &object); },
        [&] { WriteEnumPlane(empty, L"X", 4, 1); },
        [&] { BeginNamedChild(empty); },
        [&] { EndNamedChild(empty); },
        [&] { ReadNamedValue(empty, L"X", nullptr); },
        [&] { DispatchInvokeByName(empty, L"Add", 0, nullptr, nullptr); },
        [&] { empty.CreateElement(L"aX", L"X"); },
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        Raised r = RaisedBy(calls[i]);
        EXPECT_TRUE(r.raised);
        EXPECT_EQ(r.status, E_POINTER);
    }
    // The object writers must let go of what they hold even when there is no sink to take it.
    EXPECT_EQ(object.refs, 1);
    EXPECT_EQ(EnumValueObject::LiveCount(), 0);
    EXPECT_EQ(empty.GetSink(), nullptr);
    WriteNamedLong(empty, L"X", 1, 1);  /* a default writes nothing, so it needs no sink */
}

TEST_F(Named, ContextsHoldTheirSinkAndElement)
{
    RecordingElement* child = sink.NewElement(L"child");
    // The fixture's context already holds the sink, so only the change from this count matters.
    LONG sinkRefs = sink.Refs();
    {
        COrvWriterContext inner = tree.WithElement(child);
        EXPECT_EQ(child->Refs(), 2);
        EXPECT_EQ(sink.Refs(), sinkRefs + 1);
        COrvWriterContext copy = inner;
        // The copy had raised the child's count to 3; replacing its element must release the child
        // again, back to 2.
        copy.SetElement(tree.Element());
        EXPECT_EQ(child->Refs(), 2);
        // Assignment releases the element held so far and takes the child again, giving 3.
        copy = inner;
        EXPECT_EQ(child->Refs(), 3);
        INamedValueSink* handed = inner.GetSink();
        EXPECT_EQ(handed, &sink);
        // GetSink hands out a reference that the caller must release; without this the final sink
        // count would be one too high.
        handed->Release();
    }
    EXPECT_EQ(child->Refs(), 1);
    EXPECT_EQ(sink.Refs(), sinkRefs);
}

TEST_F(Named, MethodCallsByName)
{
    VARIANT text;
    VariantInit(&text);
    V_VT(&text) = VT_BSTR;
    V_BSTR(&text) = SysAllocString(L"Line 1");
    VARIANT at;
    VariantInit(&at);
    V_VT(&at) = VT_I4;
    V_I4(&at) = 2;
    // A bitwise copy that shares the string with text. Only text is cleared at the end, since
    // clearing both would free the string twice.
    VARIANT both[] = { text, at };
    DispatchInvokeByName(tree, L"Add", 1, &text, nullptr);
    RecordingElement* item = sink.NewElement(L"ChartLabel");
    // Arguments are given in reading order. The last parameter is the element that receives the
    // result, or null when none is wanted.
    DispatchInvokeByName(tree, L"Insert", 2, both, item);
    EXPECT_EQ(sink.lines, (Lines{ "call Add(\"Line 1\")", "call Insert(\"Line 1\",2) -> ChartLabel" }));
    VariantClear(&text);
}

TEST(QueryOrRaise, ComPtrQueryInterface)
{
    // Starts non-null so that clearing it shows. A null source is not an error here: the result is
    // null and nothing is raised.
    void* out = reinterpret_cast<void*>(1);
    ComPtrQueryInterface(nullptr, IID_IUnknown, &out);
    EXPECT_EQ(out, nullptr);

    Counted object;
    object.AddRef();  /* the reference the call takes over */
    ComPtrQueryInterface(&object, IID_IUnknown, &out);
    EXPECT_EQ(out, &object);
    EXPECT_EQ(object.refs, 2);  /* the source's reference went, the result's came */
    object.Release();

    object.AddRef();
    out = reinterpret_cast<void*>(1);
    // The source's reference is used up on failure as well, taking the count from 2 to 1, so a
    // caller must not release it again after the raise.
    Raised r = RaisedBy([&] { ComPtrQueryInterface(&object, IID_IDispatch, &out); });
    EXPECT_TRUE(r.raised);
    EXPECT_EQ(r.status, E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(object.refs, 1);
}

/* ---- child elements ---- */

namespace {

class View : public COrvCmdTarget {
public:
    double perspective = 1.0;
    // Has to use the same default as WriteNamedProperties, or a changed value would be skipped or
    // an empty element written.
    BOOL IsDefault() override { return perspective == 1.0; }
    void WriteNamedProperties(COrvWriterContext& tree) override
    {
        WriteNamedDouble(tree, L"Perspective", perspective, 1.0);
    }
    std::wstring GetElementName() override { return L"View3D"; }
};

class Area : public COrvCmdTarget {
public:
    View view;
    long width = 0;
    // Must ask the view too. SaveChildToBag skips a child at its defaults, so a change in the view
    // alone would otherwise be lost along with the whole area.
    BOOL IsDefault() override { return width == 0 && view.IsDefault(); }
    void WriteNamedProperties(COrvWriterContext& tree) override
    {
        WriteNamedLong(tree, L"Width", width, 0);
        SaveChildToBag(tree, L"View3D", &view);
    }
    std::wstring GetElementName() override { return L"ChartArea"; }
};

}  // namespace

TEST_F(Named, ChildrenAtTheirDefaultsWriteNothing)
{
    COrvCmdTarget owner;
    Area area;
    owner.SaveChildToBag(tree, L"ChartArea", &area);
    EXPECT_TRUE(sink.lines.empty());
    owner.SaveChildToBag(tree, L"Base", &owner);  /* the base is at its defaults */
    EXPECT_TRUE(sink.lines.empty());
}

TEST_F(Named, OneValueDeepInAChildMakesEveryParentElement)
{
    COrvCmdTarget owner;
    Area area;
    // The area's own width stays 0, so the view alone makes the area differ. The elements nest,
    // and no Width line appears.
    area.view.perspective = 2.5;
    owner.SaveChildToBag(tree, L"ChartArea", &area);
    EXPECT_EQ(sink.lines, (Lines{ "get ChartArea -> ChartArea", "begin", "get View3D -> View3D", "begin",
                                  "put Perspective=2.5", "end", "end" }));
}

TEST_F(Named, FailureInsideAChildReachesTheCaller)
{
    COrvCmdTarget owner;
    Area area;
    area.width = 4;
    sink.failAt = sink.Calls() + 4;  /* create, get, begin, then the put fails */
    sink.failCode = E_ACCESSDENIED;
    EXPECT_EQ(RaisedBy([&] { owner.SaveChildToBag(tree, L"ChartArea", &area); }).status, E_ACCESSDENIED);
    // The raise leaves before the closing call, so there is a begin without an end, and the failed
    // put is not recorded.
    EXPECT_EQ(sink.lines, (Lines{ "get ChartArea -> ChartArea", "begin" }));
}
