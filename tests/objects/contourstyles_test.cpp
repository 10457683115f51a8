// Contour styles over a real engine chart: the built-in table, the
// collection mirroring the engine's list through every change, band
// indices, files (refused when marked safe), persistence and the named form.
#include <cstdio>
#include <functional>
#include <fstream>
#include <sstream>

#include "classlib/pxcontexts.h"
#include "control/namedwriter.h"
#include "keys.h"
#include "memory_bag.h"
#include "objects/contourstylecollection.h"
#include "objects_fixture.h"
#include "recording_sink.h"
#include "text_files.h"

namespace {

const HRESULT kNoSuchItem = (HRESULT)0x800A2717;
const HRESULT kOutOfRange = (HRESULT)0x800A2712;

class ContourStylesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = std::make_unique<FakeControl>();
        styles.InitChildren(control.get(), control.get(), chart(), ORV_OWNER_CHART_GROUP);
    }
    void TearDown() override
    {
        // The collection is a member and outlives the control, so it must be unbound before the
        // chart goes.
        styles.Detach();
        control.reset();
    }
    Orv3dGraph* chart() { return control->chart; }
    // The engine keeps a list of pointers ended by a null one, so the count is found by walking
    // it; no list at all counts as 0.
    long EngineCount()
    {
        long n = 0;
        for (OrvCStyle** list = chart()->CONTOUR_STYLES; list && list[n];)
            ++n;
        return n;
    }
    OrvCStyle EngineStyle(int i) { return *chart()->CONTOUR_STYLES[i]; }
    // item counts from 1, as the keys do, and StyleAt from 0; item 0 means the first style, like
    // key 0. Item runs first so that a bad key raises before StyleAt is reached.
    long Fill(long item)
    {
        VARIANT key = Int(item);
        IDispatch* d = styles.Item(&key);
        d->Release();
        return styles.StyleAt(item == 0 ? 0 : item - 1)->Fill().GetColor();
    }
    std::vector<std::string> NamedForm()
    {
        RecordingSink sink;
        COrvWriterContext tree(&sink, sink.NewElement(L"Contour"));
        styles.WriteNamedProperties(tree);
        return sink.lines;
    }
    void Store(CMemFile& file)
    {
        // The archive is closed when the function returns, so the file is complete by the time
        // LoadFrom rewinds it.
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        styles.PropExchange(&px);
    }
    void LoadFrom(CMemFile& file)
    {
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        styles.PropExchange(&px);
    }

    std::unique_ptr<FakeControl> control;
    CContourStyleCollection styles;
};

TEST_F(ContourStylesFixture, AFreshChartHoldsTheBuiltInSpectrum)
{
    EXPECT_EQ(styles.GetCount(), 100);
    EXPECT_EQ(EngineCount(), 100);
    EXPECT_TRUE(styles.IsDefaultTable());
    EXPECT_TRUE(styles.IsDefault());
    // Colours are 0xBBGGRR, so the table runs from blue at 1 through cyan, green and yellow to red
    // at 100.
    const struct {
        long item, fill;
    } cases[] = { { 1, 0xFF0000 }, { 31, 0xFFFF00 }, { 42, 0x09FF00 }, { 72, 0x09FFFF }, { 100, 0x090BFF } };
    for (const auto& c : cases)
        EXPECT_EQ(Fill(c.item), c.fill) << c.item;
    for (long band = 0; band < 100; ++band) {
        EXPECT_EQ(OrvDefaultContourStyle(band).fill_color, EngineStyle(band).fill_color) << band;
        EXPECT_EQ(styles.StyleAt(band)->GetBandIndex(), band);
        EXPECT_EQ(styles.StyleAt(band)->Line().GetPattern(), 2);
    }
    // The built-in bands go from 0 to 99; one past the end answers with a fill of -1.
    EXPECT_EQ(OrvDefaultContourStyle(100).fill_color, -1);
    EXPECT_TRUE(NamedForm().empty());

    MemoryBag bag;
    CPropbagPropExchange px(&bag, nullptr, false);
    styles.PropExchange(&px);
    VARIANT count;
    VariantInit(&count);
    // A count that was not saved fails to read and gives 0, so a missing entry passes as well as a
    // stored 0.
    long saved = SUCCEEDED(bag.Read(L"ContourStyleCount", &count, nullptr)) ? V_I4(&count) : 0;
    EXPECT_EQ(saved, 0);
    EXPECT_LE(bag.entries.size(), 1u);
}

TEST_F(ContourStylesFixture, KeysFindTheStyles)
{
    VARIANT zero = Int(0), one = Int(1), past = Int(101);
    IDispatch* a = styles.Item(&zero);
    IDispatch* b = styles.Item(&one);
    // Key 0 finds the same object as key 1. Item hands out a counted reference per call, so both
    // are released.
    EXPECT_EQ(a, b);
    a->Release();
    b->Release();
    EXPECT_EQ(RaisedBy([&] { styles.Item(&past); }).status, kNoSuchItem);
    EXPECT_EQ(RaisedBy([&] { styles.Remove(&past); }).status, kNoSuchItem);
    Str text(L"abc");
    EXPECT_EQ(RaisedBy([&] { styles.Item(&text.v); }).status, kNoSuchItem);
    EXPECT_EQ(RaisedBy([&] { styles.Add(&text.v); }).status, kNoSuchItem);
    EXPECT_EQ(styles.GetCount(), 100);
}

TEST_F(ContourStylesFixture, AddInsertsABlackStyleAtItsBand)
{
    // Add without a key appends a black style. The reference it returns is released at once; the
    // style stays in the collection without it.
    styles.Add(nullptr)->Release();
    ASSERT_EQ(styles.GetCount(), 101);
    EXPECT_EQ(Fill(101), 0);
    EXPECT_FALSE(styles.IsDefaultTable());

    VARIANT first = Int(1);
    // Inserting at 1 pushes the others along: blue goes from 1 to 2 and the second built-in colour
    // from 2 to 3.
    styles.Add(&first)->Release();
    EXPECT_EQ(styles.GetCount(), 102);
    EXPECT_EQ(Fill(1), 0);
    EXPECT_EQ(Fill(2), 0xFF0000);
    EXPECT_EQ(Fill(3), OrvDefaultContourStyle(1).fill_color);

    // A key beyond the end appends instead of raising. The three black styles are now at 1, 102
    // and 103, and the last built-in one has moved from 100 to 101.
    VARIANT beyond = Int(200);
    styles.Add(&beyond)->Release();
    EXPECT_EQ(styles.GetCount(), 103);
    EXPECT_EQ(EngineCount(), 103);
    EXPECT_EQ(Fill(103), 0);
    EXPECT_EQ(Fill(102), 0);
    EXPECT_EQ(Fill(101), 0x090BFF);
    for (long i = 0; i < styles.GetCount(); ++i)
        EXPECT_EQ(styles.StyleAt(i)->GetBandIndex(), i);
}

TEST_F(ContourStylesFixture, CalcIndexSpreadsTheLevelBandsOverTheStyles)
{
    // Ten levels make eleven bands, spread over 100 styles: band 1 takes the first, band 11 the
    // last. Numbers outside that range are held to its ends, so 0 gives 1 and 50 gives 100.
    const struct {
        long level, style;
    } cases[] = { { 0, 1 }, { 1, 1 }, { 2, 11 }, { 11, 100 }, { 50, 100 } };
    for (const auto& c : cases) {
        VARIANT key = Int(c.level);
        EXPECT_EQ(styles.CalcIndex(&key), c.style) << c.level;
    }
    Str text(L"x");
    // A text key falls back to style 1, while a key of type VT_DATE raises.
    EXPECT_EQ(styles.CalcIndex(&text.v), 1);
    VARIANT bad;
    VariantInit(&bad);
    V_VT(&bad) = VT_DATE;
    EXPECT_EQ(RaisedBy([&] { styles.CalcIndex(&bad); }).status, (HRESULT)0x800A2714);
    // With no levels there is a single band, so key 2 also ends at the first style.
    Orv3dSetValues(chart(), NUM_DISTN_LEVELS, 0, 0);
    VARIANT two = Int(2);
    EXPECT_EQ(styles.CalcIndex(&two), 1);
}

TEST_F(ContourStylesFixture, CountFollowsTheEngineListThroughEveryStep)
{
    std::wstring file = BuildPath(L"contour_three.sty");
    WriteText(file, "!three styles\nred blue 2 LongDash\n#102030 #405060 1 Solid\ngreen black 3 Dotted\n\n");
    VARIANT hundred = Int(100), first = Int(1);
    // The steps build on each other and must stay in this order. After Remove(100) and Add() the
    // count is 100 again, but the last style is black, so the table is not the default one.
    const struct {
        const char* step;
        std::function<void()> run;
        long count;
        bool defaultTable;
    } steps[] = {
        { "Remove(100)", [&] { styles.Remove(&hundred); }, 99, false },
        { "Add()", [&] { styles.Add(nullptr)->Release(); }, 100, false },
        { "Add(1)", [&] { styles.Add(&first)->Release(); }, 101, false },
        { "RemoveAll", [&] { styles.RemoveAll(); }, 100, true },
        { "Remove one by one",
          [&] {
              // A hundred removals would empty the list, but a collection that runs empty gets the
              // built-in table back, so the count ends at 100 and not 0.
              for (int i = 0; i < 100; ++i)
                  styles.Remove(&first);
          },
          100, true },
        { "Load", [&] { EXPECT_TRUE(styles.Load(file)); }, 3, false },
        { "Reset", [&] { styles.Reset(); }, 100, true },
    };
    for (const auto& s : steps) {
        s.run();
        EXPECT_EQ(styles.GetCount(), s.count) << s.step;
        EXPECT_EQ(EngineCount(), s.count) << s.step;
        EXPECT_EQ(styles.IsDefaultTable(), s.defaultTable) << s.step;
        for (long i = 0; i < styles.GetCount(); ++i)
            ASSERT_EQ(styles.StyleAt(i)->GetBandIndex(), i) << s.step;
    }
    EXPECT_EQ(Fill(1), 0xFF0000);
    DeleteFileW(file.c_str());
}

TEST_F(ContourStylesFixture, RemovedStylesAreDetached)
{
    VARIANT first = Int(1);
    // The held reference keeps the style object alive after Remove, so the plain pointer from
    // StyleAt can still be called to see it raise.
    IDispatch* held = styles.Item(&first);
    CContourStyle* style = styles.StyleAt(0);
    EXPECT_TRUE(styles.Remove(&first));
    EXPECT_EQ(RaisedBy([&] { style->Fill().SetColor(0); }).code, 10012);
    EXPECT_EQ(RaisedBy([&] { style->Line().GetColor(); }).code, 10012);
    EXPECT_EQ(EngineStyle(0).fill_color, OrvDefaultContourStyle(1).fill_color);
    held->Release();

    CContourStyleCollection unbound;
    EXPECT_EQ(RaisedBy([&] { unbound.Add(nullptr); }).code, 10012);
    EXPECT_EQ(RaisedBy([&] { unbound.Reset(); }).code, 10012);
    EXPECT_EQ(RaisedBy([&] { unbound.Save(L"x.sty"); }).code, 10012);
    EXPECT_EQ(RaisedBy([&] { unbound.RemoveAll(); }).code, 10012);
}

TEST_F(ContourStylesFixture, TheNamedFormReplaysFromTheBuiltInTable)
{
    VARIANT hundred = Int(100);
    styles.Remove(&hundred);
    // The form is a list of edits to the built-in table, not a dump of it: one removal is one
    // line.
    EXPECT_EQ(NamedForm(), (std::vector<std::string>{ "call Remove(100)" }));
    styles.Add(nullptr)->Release();
    styles.Add(nullptr)->Release();
    // One removal and two additions make 101 styles, a net gain of one, so the form opens with
    // Add() and not with the earlier Remove(100).
    std::vector<std::string> lines = NamedForm();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "call Add()");
}

TEST_F(ContourStylesFixture, OneColourWriteAfterResetSavesEveryStyle)
{
    styles.Reset();
    // StyleAt(4) is item 5. One changed colour is enough to make the whole table non-default and
    // have it stored.
    styles.StyleAt(4)->Fill().SetColor(0x123456);
    EXPECT_FALSE(styles.IsDefaultTable());
    EXPECT_FALSE(styles.IsDefault());
    CMemFile file;
    Store(file);
    // Back to the built-in table, so that the changed colour has to come from the file.
    styles.Reset();
    EXPECT_EQ(Fill(5), OrvDefaultContourStyle(4).fill_color);
    LoadFrom(file);
    ASSERT_EQ(styles.GetCount(), 100);
    EXPECT_EQ(EngineCount(), 100);
    EXPECT_EQ(Fill(5), 0x123456);
    for (long band = 0; band < 100; ++band) {
        if (band != 4) {
            EXPECT_EQ(EngineStyle(band).fill_color, OrvDefaultContourStyle(band).fill_color) << band;
        }
    }
}

TEST_F(ContourStylesFixture, AStoredCountAboveTheMaximumIsRefusedBeforeAnythingGoes)
{
    // A marker colour: had the load dropped the styles before checking the count, item 1 would not
    // still hold it.
    styles.StyleAt(0)->Fill().SetColor(0x010203);
    MemoryBag hostile;
    VARIANT count = Int(ORV_COLLECTION_MAX_ITEMS + 1);
    hostile.Write(L"ContourStyleCount", &count);
    CPropbagPropExchange px(&hostile, nullptr, true);
    EXPECT_EQ(RaisedBy([&] { styles.PropExchange(&px); }).status, kOutOfRange);
    EXPECT_EQ(styles.GetCount(), 100);
    EXPECT_EQ(Fill(1), 0x010203);
}

TEST_F(ContourStylesFixture, AStylesFileSavesAndLoadsBackEqual)
{
    std::wstring in = BuildPath(L"contour_in.sty"), out = BuildPath(L"contour_out.sty");
    // Files give colours as #rrggbb and the engine holds 0xBBGGRR, so #102030 reads as 0x302010.
    WriteText(in, "!three styles\n#102030 #405060 2 LongDash\n#0000ff #00ff00 1 Solid\n#abcdef #fedcba 3 ShortDash\n");
    ASSERT_TRUE(styles.Load(in));
    ASSERT_EQ(styles.GetCount(), 3);
    EXPECT_EQ(styles.StyleAt(0)->Line().GetPattern(), 3);
    EXPECT_EQ(Fill(1), 0x302010);
    ASSERT_TRUE(styles.Save(out));
    std::string text = ReadText(out);
    EXPECT_EQ(text.rfind("!Contour Styles for ", 0), 0u) << text;
    styles.Reset();
    ASSERT_TRUE(styles.Load(out));
    ASSERT_EQ(styles.GetCount(), 3);
    // Fill colour, line colour, width and pattern, in that order: LongDash is 3, Solid 2 and
    // ShortDash 5.
    const OrvCStyle expect[3] = { { 0x302010, 0x605040, 2, 3 }, { 0xFF0000, 0x00FF00, 1, 2 },
                                  { 0xEFCDAB, 0xBADCFE, 3, 5 } };
    for (int i = 0; i < 3; ++i) {
        OrvCStyle s = EngineStyle(i);
        EXPECT_EQ(s.fill_color, expect[i].fill_color) << i;
        EXPECT_EQ(s.line_color, expect[i].line_color) << i;
        EXPECT_EQ(s.line_width, expect[i].line_width) << i;
        EXPECT_EQ(s.line_pattern, expect[i].line_pattern) << i;
    }

    /* A missing file changes nothing. */
    EXPECT_FALSE(styles.Load(BuildPath(L"contour_missing.sty")));
    EXPECT_EQ(styles.GetCount(), 3);
    DeleteFileW(in.c_str());
    DeleteFileW(out.c_str());
}

TEST_F(ContourStylesFixture, MarkedSafeNoStylesFileIsReadOrWritten)
{
    std::wstring in = BuildPath(L"contour_safe_in.sty"), out = BuildPath(L"contour_safe_out.sty");
    WriteText(in, "red blue 2 Solid\n");
    DeleteFileW(out.c_str());
    control->safe = true;
    EXPECT_FALSE(styles.Save(out));
    EXPECT_EQ(GetFileAttributesW(out.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(styles.Load(in));
    EXPECT_EQ(styles.GetCount(), 100);
    // The same file loads once the flag is off, so the refusal came from the flag and not from the
    // file. Its one style replaces the hundred.
    control->safe = false;
    EXPECT_TRUE(styles.Load(in));
    EXPECT_EQ(styles.GetCount(), 1);
    DeleteFileW(in.c_str());
}

}  // namespace
