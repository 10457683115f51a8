// The drawing mapping: the screen and metafile arithmetic case by case,
// the cases that draw nothing, and the mapping as a real memory context and
// a real Windows metafile get it.
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>

#include "control/drawmap.h"
#include "dib_section.h"
#include "metafile_records.h"

namespace {

// Two tables drive the mapping functions as plain arithmetic, and further tests apply the results
// to real device contexts. A row gives the input rectangles and the window and viewport values
// expected from them, or draw = false when no mapping may result. The metafile tests go one step
// further: they record the applied mapping, close the metafile and read its records back through
// ReadRecordedMapping. The memory context tests check painted pixels and the map mode instead.
struct ScreenCase {
    const char* name;
    RECT client, bounds;
    POINT offset;
    bool draw;
    POINT wOrg;
    SIZE wExt;
    POINT vOrg;
    SIZE vExt;
};

// In the row clipped left and top, the offset -10, -5 enlarges both extents once, to 210 by 105,
// but moves the viewport origin twice: 50 - 20 = 30 and 40 - 10 = 30. Logical x 0 then lands on
// device x 30 + 10 = 40. In the last row the width INT_MAX - INT_MIN does not fit 32 bits, so
// nothing is drawn.
const ScreenCase kScreen[] = {
    {"at an offset", {0, 0, 200, 100}, {50, 40, 250, 140}, {0, 0}, true, {0, 0}, {200, 100}, {50, 40}, {200, 100}},
    {"scaled twice", {0, 0, 200, 100}, {0, 0, 400, 200}, {0, 0}, true, {0, 0}, {200, 100}, {0, 0}, {400, 200}},
    {"clipped left and top", {0, 0, 200, 100}, {50, 40, 250, 140}, {-10, -5}, true,
     {-10, -5}, {210, 105}, {30, 30}, {210, 105}},
    {"clipped left only", {0, 0, 200, 100}, {0, 0, 200, 100}, {-4, 0}, true, {-4, 0}, {204, 100}, {-8, 0}, {204, 100}},
    {"positive offset is ignored", {0, 0, 200, 100}, {50, 40, 250, 140}, {7, 9}, true,
     {0, 0}, {200, 100}, {50, 40}, {200, 100}},
    {"no client width", {0, 0, 0, 100}, {0, 0, 200, 100}, {0, 0}, false},
    {"no client height", {0, 0, 200, 0}, {0, 0, 200, 100}, {0, 0}, false},
    {"no bounds width", {0, 0, 200, 100}, {30, 0, 30, 100}, {0, 0}, false},
    {"inverted bounds", {0, 0, 200, 100}, {0, 100, 200, 0}, {0, 0}, false},
    {"bounds past 32 bits", {0, 0, 200, 100}, {INT_MIN, 0, INT_MAX, 100}, {0, 0}, false},
};

TEST(ScreenMapping, Cases)
{
    for (const ScreenCase& c : kScreen) {
        SCOPED_TRACE(c.name);
        OrvDrawMapping m = OrvScreenMapping(c.client, c.bounds, c.offset);
        ASSERT_EQ(c.draw, m.draw);
        // Rows that draw nothing list no mapping, and their remaining fields are merely zero, so
        // there is nothing to compare.
        if (!c.draw)
            continue;
        EXPECT_TRUE(m.viewport);
        EXPECT_EQ(c.wOrg.x, m.windowOrg.x);
        EXPECT_EQ(c.wOrg.y, m.windowOrg.y);
        EXPECT_EQ(c.wExt.cx, m.windowExt.cx);
        EXPECT_EQ(c.wExt.cy, m.windowExt.cy);
        EXPECT_EQ(c.vOrg.x, m.viewportOrg.x);
        EXPECT_EQ(c.vOrg.y, m.viewportOrg.y);
        EXPECT_EQ(c.vExt.cx, m.viewportExt.cx);
        EXPECT_EQ(c.vExt.cy, m.viewportExt.cy);
    }
}

// There are no viewport fields here, because a metafile mapping is expected to leave the viewport
// alone.
struct MetafileCase {
    const char* name;
    RECT device, recorded;
    int cw, ch;
    bool draw;
    POINT wOrg;
    SIZE wExt;
};

// In the offset row the origin is -10 * 200 / 400 = -5 and -20 * 100 / 300 = -6.67, kept as -6,
// and the height comes out as 99. Recorded bounds of 800 by 600 scale to 800 * 200 / 400 = 400 and
// 600 * 100 / 300 = 200. A recorded width or height of 1 gives the same result as nothing
// recorded. For 2 x 2 on an 800 by 600 device the extents would be 0.5 and 0.33, less than one
// unit, so nothing is drawn.
const MetafileCase kMetafile[] = {
    {"origin, nothing recorded", {0, 0, 400, 300}, {0, 0, 0, 0}, 200, 100, true, {0, 0}, {200, 100}},
    {"offset, nothing recorded", {10, 20, 410, 320}, {0, 0, 0, 0}, 200, 100, true, {-5, -6}, {200, 99}},
    {"recorded 1 x 1", {0, 0, 400, 300}, {0, 0, 1, 1}, 200, 100, true, {0, 0}, {200, 100}},
    {"recorded 1 wide", {10, 20, 410, 320}, {0, 0, 1, 500}, 200, 100, true, {-5, -6}, {200, 99}},
    {"recorded 2 x 2", {0, 0, 400, 300}, {0, 0, 2, 2}, 200, 100, true, {0, 0}, {1, 1}},
    {"recorded bounds", {0, 0, 400, 300}, {0, 0, 800, 600}, 200, 100, true, {0, 0}, {400, 200}},
    {"no client width", {0, 0, 400, 300}, {0, 0, 0, 0}, 0, 100, false},
    {"no client height", {0, 0, 400, 300}, {0, 0, 0, 0}, 200, -1, false},
    {"no device width", {5, 0, 5, 300}, {0, 0, 0, 0}, 200, 100, false},
    {"no device height", {0, 9, 400, 9}, {0, 0, 0, 0}, 200, 100, false},
    {"recorded window too small for the scale", {0, 0, 800, 600}, {0, 0, 2, 2}, 200, 100, false},
    {"origin past 32 bits", {-2147483000, 0, -2147482999, 1}, {0, 0, 0, 0}, 100000, 100000, false},
};

TEST(MetafileMapping, Cases)
{
    for (const MetafileCase& c : kMetafile) {
        SCOPED_TRACE(c.name);
        OrvDrawMapping m = OrvMetafileMapping(c.device, c.recorded, c.cw, c.ch);
        ASSERT_EQ(c.draw, m.draw);
        if (!c.draw)
            continue;
        EXPECT_FALSE(m.viewport);
        EXPECT_EQ(c.wOrg.x, m.windowOrg.x);
        EXPECT_EQ(c.wOrg.y, m.windowOrg.y);
        EXPECT_EQ(c.wExt.cx, m.windowExt.cx);
        EXPECT_EQ(c.wExt.cy, m.windowExt.cy);
    }
}

TEST(MetafileMapping, RecordedIntoAWindowsMetafile)
{
    const RECT bounds[] = {{0, 0, 400, 300}, {10, 20, 410, 320}};
    // The expected origins and extents are those of the first two rows of kMetafile, now checked
    // after a trip through 16-bit metafile records.
    const POINT orgs[] = {{0, 0}, {-5, -6}};
    const SIZE exts[] = {{200, 100}, {200, 99}};
    for (int i = 0; i < 2; ++i) {
        HDC dc = CreateMetaFileW(nullptr);
        ASSERT_NE(nullptr, dc);
        EXPECT_TRUE(OrvIsMetafileContext(dc));
        OrvDrawMapping m = OrvMetafileMapping(bounds[i], RECT{0, 0, 0, 0}, 200, 100);
        ASSERT_TRUE(OrvApplyDrawMapping(dc, m));
        // Closing ends the recording context and yields the handle that can be enumerated. That
        // handle belongs to the test, which deletes it once the values are copied into r.
        HMETAFILE mf = CloseMetaFile(dc);
        ASSERT_NE(nullptr, mf);
        RecordedMapping r = ReadRecordedMapping(mf);
        DeleteMetaFile(mf);
        EXPECT_EQ(1, r.mapModes);
        // Windows ignores window extents in MM_TEXT, so the scale takes effect only if the
        // anisotropic mode is recorded as well.
        EXPECT_EQ(MM_ANISOTROPIC, r.lastMapMode);
        EXPECT_EQ(orgs[i].x, r.windowOrg.x);
        EXPECT_EQ(orgs[i].y, r.windowOrg.y);
        EXPECT_EQ(exts[i].cx, r.windowExt.cx);
        EXPECT_EQ(exts[i].cy, r.windowExt.cy);
        EXPECT_EQ(0, r.viewportOrgs + r.viewportExts) << "the player sets the viewport";
    }
}

TEST(DrawMapping, ContextsThatAreNotWindowsMetafiles)
{
    DibSection dib(10, 10, 0);
    EXPECT_FALSE(OrvIsMetafileContext(dib.dc()));
    RECT frame = {0, 0, 1000, 1000};
    // An enhanced metafile is a different kind of context from a Windows metafile and must not be
    // taken for one. The frame is in hundredths of a millimetre, here 10 mm square.
    HDC emf = CreateEnhMetaFileW(nullptr, nullptr, &frame, nullptr);
    ASSERT_NE(nullptr, emf);
    EXPECT_FALSE(OrvIsMetafileContext(emf));
    DeleteEnhMetaFile(CloseEnhMetaFile(emf));
    EXPECT_FALSE(OrvIsMetafileContext(nullptr));
}

TEST(ScreenMapping, PaintsIntoAMemoryContextAtTheBounds)
{
    DibSection dib(300, 200, 0xFFFFFF);
    // The client area of 100 by 50 is stretched to 200 by 100 at 50, 40, so filling the logical
    // client rectangle must cover device x 50 to 249 and y 40 to 139.
    OrvDrawMapping m = OrvScreenMapping(RECT{0, 0, 100, 50}, RECT{50, 40, 250, 140}, POINT{0, 0});
    ASSERT_TRUE(OrvApplyDrawMapping(dib.dc(), m));
    RECT logical = {0, 0, 100, 50};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dib.dc(), &logical, red);
    DeleteObject(red);
    // The bitmap word holds red in its high byte, 0xFF0000, whereas the COLORREF from RGB(255, 0,
    // 0) is 0x0000FF.
    EXPECT_EQ(0xFF0000u, dib.raw(50, 40));
    EXPECT_EQ(0xFF0000u, dib.raw(249, 139));
    // The four pixels just outside each edge stay white, which catches an origin or extent that is
    // off by one.
    EXPECT_EQ(0xFFFFFFu, dib.raw(49, 40));
    EXPECT_EQ(0xFFFFFFu, dib.raw(50, 39));
    EXPECT_EQ(0xFFFFFFu, dib.raw(250, 139));
    EXPECT_EQ(0xFFFFFFu, dib.raw(249, 140));
}

TEST(DrawMapping, NothingIsAppliedForAMappingThatDrawsNothing)
{
    DibSection dib(10, 10, 0);
    OrvDrawMapping none = OrvScreenMapping(RECT{0, 0, 0, 0}, RECT{0, 0, 10, 10}, POINT{0, 0});
    EXPECT_FALSE(OrvApplyDrawMapping(dib.dc(), none));
    // MM_TEXT is the mode a new context starts in, so finding it here shows that the refused
    // mapping was not half applied.
    EXPECT_EQ(MM_TEXT, GetMapMode(dib.dc()));
}

}  // namespace
