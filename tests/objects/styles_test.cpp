// Line and fill styles over a test parent that holds the records a contour
// style (owner index 14), the grid lines of an axis (15) and a chart style
// (18) hold: checks, clamping and colour translation per owner, the
// fallback without a record, defaults, persistence and the named form.
#include <map>

#include "classlib/pxcontexts.h"
#include "control/namedwriter.h"
#include "memory_bag.h"
#include "objects_fixture.h"
#include "recording_sink.h"

namespace {

/* A parent with one line record per owner index and one fill colour; a
 * record can be taken away. */
class TestStyleParent : public COrvCmdTarget, public COrvStyleParent {
public:
    // The current records by owner index; a missing key makes ReadLineRecord return false.
    std::map<int, OrvLineRecord> lines;
    // SetUp fills in index 18 only, so DefaultLineRecord returns false for 14 and 15.
    std::map<int, OrvLineRecord> defaults;
    bool hasFill = true;
    long fill = 0xFF0000;
    long fillDefault = 0xFF0000;
    // Counts line and fill writes together, so a test can show that a refused or dropped value
    // never reached the parent.
    int writes = 0;

    bool ReadLineRecord(int index, OrvLineRecord* record) override
    {
        // Uses find because operator[] would insert an empty record for a missing index, and the
        // index would then seem to have one.
        auto it = lines.find(index);
        if (it == lines.end())
            return false;
        *record = it->second;
        return true;
    }
    void WriteLineRecord(int index, const OrvLineRecord& record) override
    {
        lines[index] = record;
        ++writes;
        Changed(1);
    }
    bool DefaultLineRecord(int index, OrvLineRecord* record) override
    {
        auto it = defaults.find(index);
        if (it == defaults.end())
            return false;
        *record = it->second;
        return true;
    }
    bool ReadFillColor(long* color) override
    {
        // Without a colour the caller's variable is left untouched, so the caller must go by the
        // return value.
        if (hasFill)
            *color = fill;
        return hasFill;
    }
    void WriteFillColor(long color) override
    {
        fill = color;
        ++writes;
        Changed(1);
    }
    bool DefaultFillColor(long* color) override
    {
        *color = fillDefault;
        return true;
    }
};

// Binds one line style per owner index and one fill style to the same parent. Tests change a style
// and look at the parent's records, or change the records and ask the style.
class Styles : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = std::make_unique<FakeControl>();
        parent.Init(control.get(), control.get(), control->chart, 6, -1);
        // A record lists pattern, colour and width in that order: { 2, -1, 1 } is pattern 2,
        // colour -1, width 1.
        parent.lines[14] = { 2, 0, 1 };
        parent.lines[15] = { 2, -1, 1 };
        parent.lines[18] = { 2, 0, 1 };
        parent.defaults[18] = { 2, 0, 1 };
        for (int index : { 14, 15, 18 }) {
            auto line = std::make_unique<CLineStyle>();
            line->Init(control.get(), &parent, control->chart, index == 15 ? 9 : 6, index);
            // The local variable hides the fixture's map of the same name, so the map needs
            // this->.
            this->line[index] = std::move(line);
        }
        fillStyle.Init(control.get(), &parent, control->chart, 6, 14);
    }
    void TearDown() override
    {
        // The styles were bound to the parent and the control, so they go first, then the parent
        // is detached, and the control goes last.
        line.clear();
        fillStyle.Detach();
        parent.Detach();
        control.reset();
    }

    std::unique_ptr<FakeControl> control;
    TestStyleParent parent;
    std::map<int, std::unique_ptr<CLineStyle>> line;
    CFillStyle fillStyle;
};

TEST_F(Styles, PatternOutsideTheEnumerationIsRefusedAndNothingIsWritten)
{
    for (int index : { 14, 15, 18 }) {
        // 8 is one above the accepted 7. 65538 is 0x10002, whose low 16 bits are 2, so a check
        // made after cutting the value to a short would accept it.
        for (long pattern : { 0L, 8L, 65538L, -1L }) {
            SCOPED_TRACE(std::to_string(index) + ": " + std::to_string(pattern));
            Raised r = RaisedBy([&] { line[index]->SetPattern(pattern); });
            EXPECT_EQ(r.status, (HRESULT)0x800A2713);
            EXPECT_EQ(parent.lines[index].pattern, 2);
        }
        line[index]->SetPattern(7);
        EXPECT_EQ(line[index]->GetPattern(), 7);
    }
    // One write for each accepted 7; the twelve refused calls add none.
    EXPECT_EQ(parent.writes, 3);
}

TEST_F(Styles, WidthIsClampedForGridAndSeriesLinesOnly)
{
    // Index 14 keeps the width as given, even -5. Indexes 15 and 18 bring it into 0 to 100 without
    // raising, so 150 is stored as 100 and -5 as 0.
    struct Case {
        int index;
        long width;
        long stored;
    } cases[] = {
        { 14, 150, 150 }, { 14, -5, -5 }, { 15, 150, 100 }, { 15, -5, 0 },
        { 15, 37, 37 },   { 18, 150, 100 }, { 18, -5, 0 },   { 18, 100, 100 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + ": " + std::to_string(c.width));
        line[c.index]->SetWidth(c.width);
        EXPECT_EQ(parent.lines[c.index].width, c.stored);
        EXPECT_EQ(line[c.index]->GetWidth(), c.stored);
    }
}

TEST_F(Styles, ColoursAreTranslatedWhenWritten)
{
    for (int index : { 14, 15, 18 }) {
        SCOPED_TRACE(index);
        // In an OLE colour the high byte 0x80 marks a system colour index, here 5, COLOR_WINDOW.
        // The record gets the looked-up RGB value, not the index.
        line[index]->SetColor((long)0x80000005);
        EXPECT_EQ(parent.lines[index].color, (long)GetSysColor(COLOR_WINDOW));
        // -1 also has its high bit set, but it must pass through untranslated, since it is the
        // default colour of the grid lines.
        line[index]->SetColor(-1);
        EXPECT_EQ(parent.lines[index].color, -1);
        line[index]->SetColor(0x123456);
        EXPECT_EQ(line[index]->GetColor(), 0x123456);
        /* No such system colour: refused, the colour stays. */
        Raised r = RaisedBy([&] { line[index]->SetColor((long)0x8000FFFF); });
        EXPECT_EQ(r.status, (HRESULT)0x800A2712);
        EXPECT_EQ(parent.lines[index].color, 0x123456);
    }
    fillStyle.SetColor((long)0x80000005);
    EXPECT_EQ(parent.fill, (long)GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(RaisedBy([&] { fillStyle.SetColor((long)0x8000FFFF); }).status, (HRESULT)0x800A2712);
    EXPECT_EQ(parent.fill, (long)GetSysColor(COLOR_WINDOW));
}

TEST_F(Styles, WithoutARecordReadsGiveTheFallbackAndWritesChangeNothing)
{
    parent.lines.clear();
    parent.hasFill = false;
    CLineStyle other;
    // Index 3 never had a record, while the other three have just lost theirs; all four must
    // behave alike.
    other.Init(control.get(), &parent, control->chart, 6, 3);
    for (CLineStyle* l : { line[14].get(), line[15].get(), line[18].get(), &other }) {
        EXPECT_EQ(l->GetPattern(), 1);
        EXPECT_EQ(l->GetColor(), 0xFFFFFF);
        EXPECT_EQ(l->GetWidth(), 1);
        // These three setters return normally but store nothing, as the write count of 0 below
        // shows. The pattern is still checked without a record: 0 raises.
        l->SetWidth(5);
        l->SetPattern(3);
        l->SetColor(0x00FF00);
        EXPECT_EQ(RaisedBy([&] { l->SetPattern(0); }).status, (HRESULT)0x800A2713);
        EXPECT_TRUE(l->IsDefault());
    }
    EXPECT_EQ(fillStyle.GetColor(), 0xFFFFFF);
    fillStyle.SetColor(0x00FF00);
    EXPECT_EQ(parent.writes, 0);
    EXPECT_TRUE(parent.lines.empty());
    other.Detach();
}

TEST_F(Styles, DefaultsFollowTheOwner)
{
    /* A fresh chart's grid lines have colour -1: that is their default. */
    EXPECT_TRUE(line[15]->IsDefault());
    parent.lines[15].color = 0;
    EXPECT_FALSE(line[15]->IsDefault());
    EXPECT_TRUE(line[14]->IsDefault());
    // The same -1 that is the default for index 15 counts as a change for index 14.
    parent.lines[14].color = -1;
    EXPECT_FALSE(line[14]->IsDefault());
    /* A series line compares with its chart style's default. */
    EXPECT_TRUE(line[18]->IsDefault());
    // Only the default moves, from pattern 2 to 3, while the record stays. The style must
    // therefore ask its parent for the default each time.
    parent.defaults[18] = { 3, 0, 1 };
    EXPECT_FALSE(line[18]->IsDefault());
    EXPECT_TRUE(fillStyle.IsDefault());
    parent.fill = 0x00FF00;
    EXPECT_FALSE(fillStyle.IsDefault());
}

TEST_F(Styles, NamedFormWritesWhatDiffersInItsOrder)
{
    RecordingSink sink;
    COrvWriterContext tree(&sink, sink.NewElement(L"Root"));
    for (int index : { 14, 15, 18 })
        line[index]->WriteNamedProperties(tree);
    fillStyle.WriteNamedProperties(tree);
    EXPECT_TRUE(sink.lines.empty());

    // All three values differ from the default { 2, -1, 1 }. They are written as pattern, width,
    // colour, although the record holds the colour before the width.
    parent.lines[15] = { 4, 0, 3 };
    parent.fill = 0x0000FF;
    line[15]->WriteNamedProperties(tree);
    fillStyle.WriteNamedProperties(tree);
    // The pattern is written by its enumeration name and colours as decimal numbers, so the fill
    // 0x0000FF gives 255.
    EXPECT_EQ(sink.lines, (std::vector<std::string>{ "put Pattern=tq3dLineDotted", "put Width=3", "put Color=0",
                                                     "put Color=255" }));
}

TEST_F(Styles, PropertyBagRoundTripGoesThroughTheSetters)
{
    parent.lines[15] = { 5, 0x00FF00, 7 };
    MemoryBag bag;
    {
        // The last argument is false to save into the bag and true to load from it.
        CPropbagPropExchange px(&bag, nullptr, false);
        line[15]->PropExchange(&px);
    }
    // Puts the starting record back, so the values checked below can only come from the bag.
    parent.lines[15] = { 2, -1, 1 };
    {
        CPropbagPropExchange px(&bag, nullptr, true);
        line[15]->PropExchange(&px);
    }
    EXPECT_EQ(parent.lines[15].pattern, 5);
    EXPECT_EQ(parent.lines[15].color, 0x00FF00);
    EXPECT_EQ(parent.lines[15].width, 7);

    /* A stored pattern outside the enumeration fails the load. */
    MemoryBag bad;
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I2;
    V_I2(&v) = 9;
    bad.Write(L"Pattern", &v);
    CPropbagPropExchange px(&bad, nullptr, true);
    EXPECT_EQ(RaisedBy([&] { line[15]->PropExchange(&px); }).status, (HRESULT)0x800A2713);
    // The raise comes before the record is touched, so the 5 loaded earlier remains.
    EXPECT_EQ(parent.lines[15].pattern, 5);
}

TEST_F(Styles, DetachedStylesRaiseNotConnected)
{
    line[14]->Detach();
    // TearDown detaches this style again, so Detach must accept a style that is already detached.
    fillStyle.Detach();
    EXPECT_EQ(RaisedBy([&] { line[14]->SetWidth(3); }).code, 10012);
    EXPECT_EQ(RaisedBy([&] { line[14]->GetPattern(); }).code, 10012);
    EXPECT_EQ(RaisedBy([&] { fillStyle.SetColor(0); }).code, 10012);
    EXPECT_EQ(line[14]->GetParent(), nullptr);
}

}  // namespace
