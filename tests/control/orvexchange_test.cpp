// Persistence of the automation base's own pieces: the version triple read
// from a saved state, and the font object through property bags and
// archives, with the host's ambient font and the old whole-font form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/archive.h"
#include "classlib/pxcontexts.h"
#include "control/orvfont.h"
#include "control/version.h"
#include "fake_control.h"
#include "font_fixture.h"
#include "memory_bag.h"
#include "raised.h"

namespace {

using Calls = std::vector<std::string>;

// Fills a VARIANT for a bag entry. The type tag and the member written must agree, and every tag
// other than VT_I4 and VT_BOOL ends up in the short member, so this is for VT_I4, VT_BOOL and
// VT_I2. A bool goes in as VARIANT_TRUE (-1) or VARIANT_FALSE, not as 1 or 0.
template <class T>
VARIANT Value(VARTYPE vt, T value)
{
    VARIANT x;
    VariantInit(&x);
    V_VT(&x) = vt;
    if (vt == VT_I4)
        V_I4(&x) = (long)value;
    else if (vt == VT_BOOL)
        V_BOOL(&x) = value ? VARIANT_TRUE : VARIANT_FALSE;
    else
        V_I2(&x) = (short)value;
    return x;
}

/* The version triple a bag gives, read as the control reads it. */
COrvVersion LoadVersion(MemoryBag& bag, short defaultRevision)
{
    CPropbagPropExchange px(&bag, nullptr, true);
    DWORD version = 0;
    // The version has to be exchanged before Load: Load is given just the exchange and a default
    // revision, so the major and minor numbers reach it through px. An absent "_Version" yields
    // 0x00080000, which is 8.0.
    px.ExchangeVersion(version, 0x00080000, false);
    COrvVersion v;
    v.Load(&px, defaultRevision);
    return v;
}

// Makes an OLE font and hands its one reference to the caller. The size is in ten-thousandths of a
// point, so 100000 is 10 points. Fields not set here come from the default description.
IFont* MakeFont(const wchar_t* face, LONGLONG size, SHORT weight)
{
    FONTDESC d = COrvFont::DefaultDescription();
    d.lpstrName = const_cast<LPOLESTR>(face);
    d.cySize.int64 = size;
    d.sWeight = weight;
    IFont* font = nullptr;
    OleCreateFontIndirect(&d, IID_IFont, reinterpret_cast<void**>(&font));
    return font;
}

using FontExchange = FontFixture;

}  // namespace

TEST(VersionLoad, FromABagWithAndWithoutRevision)
{
    // The stored long holds the major number in its high word and the minor in its low word:
    // 0x00010001 is 1.1, and 0x0000FFFF is 0.65535, the last value below 1.0. An absent revision
    // becomes 7, the default passed in, but for states older than 1.1 the revision is 0 whether or
    // not one is stored. A stored -1 comes back as 0xFFFF because the revision is compared as an
    // unsigned word.
    struct Case {
        const char* what;
        long stored;   /* "_Version"; 0: absent */
        short revision;
        bool hasRevision;
        COrvVersion expected;
    } cases[] = {
        { "8.0 revision 6", 0x00080000, 6, true, { 8, 0, 6 } },
        { "8.0 without revision", 0x00080000, 0, false, { 8, 0, 7 } },
        { "7.0 revision 3", 0x00070000, 3, true, { 7, 0, 3 } },
        { "1.1 without revision", 0x00010001, 0, false, { 1, 1, 7 } },
        { "1.1 revision -1", 0x00010001, -1, true, { 1, 1, 0xFFFF } },
        { "1.0 ignores a revision", 0x00010000, 5, true, { 1, 0, 0 } },
        { "0.9 ignores a revision", 0x0000FFFF, 5, true, { 0, 0xFFFF, 0 } },
        { "no version: the default", 0, 2, true, { 8, 0, 2 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryBag bag;
        // Zero stands for "leave the entry out", so the last row tests the default version while
        // its stored revision 2 still counts.
        if (c.stored)
            bag.Put(L"_Version", Value(VT_I4, c.stored));
        if (c.hasRevision)
            bag.Put(L"_Revision", Value(VT_I2, c.revision));
        COrvVersion v = LoadVersion(bag, 7);
        EXPECT_EQ(v.Major(), c.expected.Major());
        EXPECT_EQ(v.Minor(), c.expected.Minor());
        EXPECT_EQ(v.Revision(), c.expected.Revision());
    }
}

TEST(VersionLoad, SavingLeavesTheTripleAndTheBagAlone)
{
    MemoryBag bag;
    CPropbagPropExchange px(&bag, nullptr, false);
    COrvVersion v(3, 2, 1);
    // On a saving exchange Load must neither read nor write. The default revision 7 differs from
    // the 1 already held, so applying it by mistake would show.
    v.Load(&px, 7);
    EXPECT_TRUE(v == COrvVersion(3, 2, 1));
    EXPECT_TRUE(bag.entries.empty());
}

TEST(VersionLoad, RevisionOfAnotherTypeIsRefused)
{
    MemoryBag bag;
    bag.Put(L"_Version", Value(VT_I4, 0x00080000));
    // The text cannot be turned into a number. The load has to raise here; falling back to the
    // default 7 is meant for an absent revision, not for a damaged one.
    bag.PutText(L"_Revision", L"seven");
    EXPECT_TRUE(RaisedBy([&] { LoadVersion(bag, 7); }).raised);
}

TEST_F(FontExchange, PropertyBagRoundTrip)
{
    MemoryBag bag;
    {
        COrvFont font;
        font.Init(&control, &control, control.chart, 2, -1);
        font.SetFromLogFont(Logfont("Times New Roman", -20, FW_BOLD, 1));
        // SetFromLogFont has already notified the control, so the record is emptied to leave just
        // what saving causes.
        control.calls.clear();
        CPropbagPropExchange px(&bag, nullptr, false);
        font.PropExchange(&px);
        EXPECT_TRUE(control.calls.empty());  /* saving changes nothing */
    }
    // Comparing the whole sequence pins the order of the writes as well as the names.
    EXPECT_EQ(bag.Names(), (std::vector<std::wstring>{ L"IsAmbientFont", L"Name", L"Size", L"Bold", L"Italic",
                                                       L"Underline", L"Strikethrough", L"Weight", L"Charset" }));
    ASSERT_NE(bag.Find(L"Size"), nullptr);
    EXPECT_EQ(V_VT(bag.Find(L"Size")), VT_CY);
    EXPECT_EQ(V_VT(bag.Find(L"Weight")), VT_I2);
    EXPECT_EQ(V_BOOL(bag.Find(L"IsAmbientFont")), VARIANT_FALSE);

    // The state is loaded into another control and another owner kind (3, the footer, instead of
    // 2, the header). Nothing of the first owner may therefore be needed to restore the font.
    FakeControl other;
    COrvFont loaded;
    loaded.Init(&other, &other, other.chart, 3, -1);
    CPropbagPropExchange px(&bag, nullptr, true);
    loaded.PropExchange(&px);
    EXPECT_FALSE(loaded.GetIsAmbientFont());
    LOGFONTA engine = EngineLogfont(other.chart, FOOTER_FONT);
    EXPECT_EQ(engine.lfWeight, FW_BOLD);
    EXPECT_TRUE(engine.lfItalic);
    // Nine properties were read, yet the control hears of one change: the values are gathered
    // first and the font is applied once.
    EXPECT_EQ(other.calls, (Calls{ "SetModifiedAndRepaint(1)" }));
}

TEST_F(FontExchange, ArchiveRoundTrip)
{
    // An archive holds values without names, so loading must read the same fields in the same
    // order as saving wrote them. The storing archive and its font are gone before the file is
    // rewound, and loading starts on finished data.
    CMemFile file;
    {
        COrvFont font;
        font.Init(&control, &control, control.chart, 4, -1);
        font.SetFromLogFont(Logfont("Arial", -24, FW_LIGHT));
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        font.PropExchange(&px);
    }
    file.SeekToBegin();
    COrvFont loaded;
    loaded.Init(&control, &control, control.chart, 9, 12);
    CArchive ar(&file, CArchive::load);
    CArchivePropExchange px(ar);
    loaded.PropExchange(&px);
    // Bytes left over would mean that loading read fewer fields than saving wrote, and whatever
    // followed the font in an archive would be misread.
    EXPECT_EQ(file.Remaining(), 0u);
    LOGFONTA engine = EngineLogfont(control.chart, AXIS_TITLE_FONT);
    EXPECT_EQ(engine.lfWeight, FW_LIGHT);
    // The face is compared with what the engine reports, not with a literal, as the system may
    // substitute a face. A light weight adds no word to the font string, so without the size the
    // face is all that remains.
    EXPECT_EQ(loaded.FontString(FALSE), std::string(engine.lfFaceName));
}

TEST_F(FontExchange, LoadingAnAmbientFontTakesTheHostsFont)
{
    control.ambient = MakeFont(L"Times New Roman", 100000, FW_BOLD);
    MemoryBag bag;  /* empty: IsAmbientFont takes its default, true */
    COrvFont font;
    font.Init(&control, &control, control.chart, 2, -1);
    // Init leaves the ambient flag set. Clearing it first proves that the true seen after the load
    // comes from the load.
    font.SetFont(nullptr);
    EXPECT_FALSE(font.GetIsAmbientFont());
    CPropbagPropExchange px(&bag, nullptr, true);
    font.PropExchange(&px);
    EXPECT_TRUE(font.GetIsAmbientFont());
    LOGFONTA engine = EngineLogfont(control.chart, HEADER_FONT);
    EXPECT_STREQ(engine.lfFaceName, "Times New Roman");
    EXPECT_EQ(engine.lfWeight, FW_BOLD);
    EXPECT_TRUE(font.IsDefault());  /* following the host counts as untouched */
    IFont* held = font.HeldFont();
    EXPECT_NE(held, control.ambient);  /* a copy: the host's font is the host's */
}

TEST_F(FontExchange, SavingAnAmbientFontDoesNotReapplyIt)
{
    COrvFont font;
    font.Init(&control, &control, control.chart, 2, -1);
    font.SetFromLogFont(Logfont("Courier New", -13, FW_NORMAL));
    {
        MemoryBag empty;
        CPropbagPropExchange load(&empty, nullptr, true);
        // The flag becomes true while the host has no font to offer. The host's font appears after
        // this step, so if Times New Roman reached the engine later, saving would have to be what
        // applied it.
        font.PropExchange(&load);  /* takes the default: there is no ambient font */
    }
    EXPECT_TRUE(font.GetIsAmbientFont());
    control.ambient = MakeFont(L"Times New Roman", 100000, FW_BOLD);
    control.calls.clear();
    MemoryBag bag;
    CPropbagPropExchange px(&bag, nullptr, false);
    font.PropExchange(&px);
    // An ambient font belongs to the host, so the flag is all that gets stored; name, size and the
    // rest would freeze a font the host may change.
    EXPECT_EQ(bag.Names(), (std::vector<std::wstring>{ L"IsAmbientFont" }));
    EXPECT_TRUE(control.calls.empty());
    EXPECT_STRNE(EngineLogfont(control.chart, HEADER_FONT).lfFaceName, "Times New Roman");
}

TEST_F(FontExchange, ResetTakesTheAmbientFont)
{
    control.ambient = MakeFont(L"Times New Roman", 80000, FW_NORMAL);
    COrvFont font;
    font.Init(&control, &control, control.chart, 4, -1);
    font.SetFromLogFont(Logfont("Arial", -30, FW_BOLD));
    // A reset exchange has no storage behind it and gives each property its default. For
    // IsAmbientFont that is true, which replaces the explicit Arial by the host's font.
    CResetPropExchange px;
    font.PropExchange(&px);
    EXPECT_TRUE(font.GetIsAmbientFont());
    EXPECT_STREQ(EngineLogfont(control.chart, LEGEND_FONT).lfFaceName, "Times New Roman");
}

TEST_F(FontExchange, StatesBefore112CarryTheWholeFont)
{
    // The form to read is chosen by the version the control says it loaded, not by what the bag
    // contains. The bag below holds both forms with different faces, so the face that reaches the
    // engine tells which one was read.
    control.loadedVersion = OrvVersions::V1_1_1;
    MemoryBag bag;
    bag.Put(L"IsAmbientFont", Value(VT_BOOL, 0));
    bag.PutText(L"Font", L"Times New Roman,14,Bold,Italic");
    bag.PutText(L"Name", L"Arial");  /* the newer form is not read */
    COrvFont font;
    font.Init(&control, &control, control.chart, 3, -1);
    CPropbagPropExchange px(&bag, nullptr, true);
    font.PropExchange(&px);
    LOGFONTA engine = EngineLogfont(control.chart, FOOTER_FONT);
    EXPECT_STREQ(engine.lfFaceName, "Times New Roman");
    EXPECT_EQ(engine.lfWeight, FW_BOLD);
    EXPECT_TRUE(engine.lfItalic);
    EXPECT_FALSE(font.GetIsAmbientFont());

    control.loadedVersion = OrvVersions::V1_1_2;  /* from 1.1.2 on: property by property */
    COrvFont newer;
    newer.Init(&control, &control, control.chart, 3, -1);
    // The same bag is read again through a fresh exchange. Both fonts write the footer, so the
    // second load replaces the face set by the first.
    CPropbagPropExchange again(&bag, nullptr, true);
    newer.PropExchange(&again);
    EXPECT_STREQ(EngineLogfont(control.chart, FOOTER_FONT).lfFaceName, "Arial");
}

TEST_F(FontExchange, DamagedValuesAreRefusedAndTheFontStays)
{
    COrvFont font;
    font.Init(&control, &control, control.chart, 2, -1);
    font.SetFromLogFont(Logfont("Times New Roman", -20, FW_BOLD));
    // The handle is kept to show that a failed load hands over no new font. The size is text that
    // is no number, so the exchange raises midway, after the ambient flag; values already read by
    // then must not reach the engine.
    HFONT before = font.HeldHandle();
    MemoryBag bag;
    bag.Put(L"IsAmbientFont", Value(VT_BOOL, 0));
    bag.PutText(L"Size", L"huge");
    CPropbagPropExchange px(&bag, nullptr, true);
    EXPECT_TRUE(RaisedBy([&] { font.PropExchange(&px); }).raised);
    EXPECT_EQ(font.HeldHandle(), before);
    EXPECT_STREQ(EngineLogfont(control.chart, HEADER_FONT).lfFaceName, "Times New Roman");
}
