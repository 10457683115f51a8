// The property page lists, the open-page list and the frame position.
#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>

#include <climits>
#include <set>
#include <string>

#include "control/proppages.h"

namespace {

// The first tests compare the fixed page table with the class ID lists derived from it, complete
// and filtered by a predicate on the element number. The next ones fill, overfill and empty a
// null-terminated array of open pages. The last ones convert a frame position between screen and
// parent coordinates, with a marker value for a position that is not set.
TEST(PageLists, TwelvePagesInFrameOrderWithTheirElements)
{
    // Element numbers are not array positions: they jump from 9 to 12, so the 3D view page sits at
    // index 9 with element 12.
    const struct {
        const wchar_t* progId;
        short element;
    } expected[ORV_PAGE_COUNT] = {
        {L"JqPlexa8.PlexaPropPage", 1},         {L"JqPlexa8.AxisPropPage", 2},
        {L"JqPlexa8.ChartGroupPropPage", 3},    {L"JqPlexa8.ContourStylePropPage", 4},
        {L"JqPlexa8.TitlePropPage", 5},         {L"JqPlexa8.LegendPropPage", 6},
        {L"JqPlexa8.ChartAreaPropPage", 7},     {L"JqPlexa8.PlotCubePropPage", 8},
        {L"JqPlexa8.ChartLabelPropPage", 9},    {L"JqPlexa8.View3DPropPage", 12},
        {L"JqPlexa8.ContourLevelsPropPage", 13}, {L"JqPlexa8.ChartStylePropPage", 14},
    };
    ULONG count = 0;
    const CLSID* all = OrvAllPageIDs(&count);
    ASSERT_EQ((ULONG)ORV_PAGE_COUNT, count);
    // CLSID has no ordering for a std::set, so the text form is stored; a duplicate ID would leave
    // the set smaller than the page count.
    std::set<std::wstring> distinct;
    for (int i = 0; i < ORV_PAGE_COUNT; ++i) {
        const OrvPageEntry& page = OrvControlPages()[i];
        EXPECT_STREQ(expected[i].progId, page.progId);
        EXPECT_EQ(expected[i].element, page.element);
        EXPECT_TRUE(IsEqualCLSID(*page.clsid, all[i]));
        // A GUID in text form takes 38 characters and a terminating null, which fits in 40.
        wchar_t text[40];
        StringFromGUID2(all[i], text, 40);
        distinct.insert(text);
    }
    EXPECT_EQ((size_t)ORV_PAGE_COUNT, distinct.size());
    EXPECT_EQ(all, OrvAllPageIDs(nullptr)) << "built once and shared";
    EXPECT_TRUE(IsEqualCLSID(CLSID_Orv3dPropPage, all[0]));
    EXPECT_TRUE(IsEqualCLSID(CLSID_OrvChartStylePropPage, all[11]));
}

TEST(PageLists, VisiblePagesFollowTheEditorElements)
{
    std::vector<CLSID> shown = OrvVisiblePageIDs([](short) { return true; });
    ASSERT_EQ((size_t)ORV_PAGE_COUNT, shown.size());
    for (int i = 0; i < ORV_PAGE_COUNT; ++i)
        EXPECT_TRUE(IsEqualCLSID(*OrvControlPages()[i].clsid, shown[i]));

    // The general page and the 3D view page hidden; elements 10 and 11 have
    // no page and change nothing.
    std::vector<CLSID> some = OrvVisiblePageIDs([](short e) { return e != 1 && e != 12 && e != 10 && e != 11; });
    // Hiding two pages closes the gaps without reordering. The label page moves from index 8 to 7,
    // past one hidden page, and the contour levels page from 10 to 8, past two.
    ASSERT_EQ((size_t)ORV_PAGE_COUNT - 2, some.size());
    EXPECT_TRUE(IsEqualCLSID(CLSID_OrvAxisPropPage, some[0]));
    EXPECT_TRUE(IsEqualCLSID(CLSID_OrvChartLabelPropPage, some[7]));
    EXPECT_TRUE(IsEqualCLSID(CLSID_OrvContourLevelsPropPage, some[8]));

    EXPECT_TRUE(OrvVisiblePageIDs([](short) { return false; }).empty());
    // A null predicate shows no page rather than all of them.
    EXPECT_TRUE(OrvVisiblePageIDs(nullptr).empty());
}

// The list stores pointers, so a page is known by its address alone and n is never read.
struct Page {
    int n;
};

TEST(OpenPages, AtMostTwentyListedInOrder)
{
    Page pages[21];
    // The extra slot keeps a null after the last entry even when the list is full, and that null
    // is how the end is found.
    Page* list[ORV_OPEN_PAGES_MAX + 1] = {};
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(OrvAddOpenPage(list, &pages[i])) << i;
    EXPECT_EQ(20, OrvOpenPageCount(list));
    EXPECT_FALSE(OrvAddOpenPage(list, &pages[20])) << "a 21st page is not listed";
    EXPECT_EQ(20, OrvOpenPageCount(list));
    EXPECT_EQ(nullptr, list[20]) << "the list stays terminated";
    // The result means "is listed", not "was added", so a page already present answers true even
    // in a full list.
    EXPECT_TRUE(OrvAddOpenPage(list, &pages[3])) << "a listed page stays listed";
    EXPECT_EQ(20, OrvOpenPageCount(list));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(&pages[i], list[i]);

    // Removing moves the later entries up; the 21st page now fits.
    OrvRemoveOpenPage(list, &pages[5]);
    EXPECT_EQ(19, OrvOpenPageCount(list));
    EXPECT_EQ(&pages[4], list[4]);
    // Page 6 moved from slot 6 to slot 5, page 19 from slot 19 to slot 18, and the slot freed at
    // the end is null again.
    EXPECT_EQ(&pages[6], list[5]);
    EXPECT_EQ(&pages[19], list[18]);
    EXPECT_EQ(nullptr, list[19]);
    OrvRemoveOpenPage(list, &pages[20]);   // not listed: nothing
    EXPECT_EQ(19, OrvOpenPageCount(list));
    EXPECT_TRUE(OrvAddOpenPage(list, &pages[20]));
    EXPECT_EQ(&pages[20], list[19]);
}

TEST(OpenPages, FirstAndLastAndNone)
{
    Page a, b;
    Page* list[ORV_OPEN_PAGES_MAX + 1] = {};
    EXPECT_FALSE(OrvAddOpenPage(list, (Page*)nullptr));
    EXPECT_EQ(0, OrvOpenPageCount(list));
    OrvAddOpenPage(list, &a);
    OrvAddOpenPage(list, &a);
    OrvAddOpenPage(list, &b);
    // Adding the first page twice leaves one entry, so one removal is enough to take it out.
    EXPECT_EQ(2, OrvOpenPageCount(list));
    OrvRemoveOpenPage(list, &a);
    EXPECT_EQ(&b, list[0]);
    OrvRemoveOpenPage(list, &b);
    EXPECT_EQ(0, OrvOpenPageCount(list));
    OrvRemoveOpenPage(list, &b);
    EXPECT_EQ(0, OrvOpenPageCount(list));
}

TEST(FramePosition, RoundTripRelativeToTheParent)
{
    const RECT parent = {100, 50, 500, 400};
    POINT pos = {30, 40};
    // Adding the parent's corner gives 100 + 30 = 130 and 50 + 40 = 90. The way back subtracts it:
    // 700 - 100 = 600 and 20 - 50 = -30, so a stored position may be negative.
    OrvFramePositionToScreen(&pos, &parent);
    EXPECT_EQ(130, pos.x);
    EXPECT_EQ(90, pos.y);
    pos = {700, 20};   // the pages moved the frame
    OrvFramePositionFromScreen(&pos, &parent);
    EXPECT_EQ(600, pos.x);
    EXPECT_EQ(-30, pos.y);
    OrvFramePositionToScreen(&pos, &parent);
    EXPECT_EQ(700, pos.x);
    EXPECT_EQ(20, pos.y);
}

TEST(FramePosition, UnsetWithoutParentOrPosition)
{
    const RECT parent = {100, 50, 500, 400};
    struct {
        POINT pos;
        const RECT* parent;
    } cases[] = {
        {{ORV_FRAME_UNSET, ORV_FRAME_UNSET}, &parent},
        {{ORV_FRAME_UNSET, 10}, &parent},
        {{10, ORV_FRAME_UNSET}, &parent},
        {{10, 20}, nullptr},
    };
    for (auto& c : cases) {
        // Each case runs through both conversions. One unset coordinate or a missing parent must
        // unset both coordinates, never leaving half a position.
        for (int back = 0; back < 2; ++back) {
            POINT p = c.pos;
            if (back)
                OrvFramePositionFromScreen(&p, c.parent);
            else
                OrvFramePositionToScreen(&p, c.parent);
            EXPECT_FALSE(OrvFramePositionSet(p)) << c.pos.x << "," << c.pos.y;
            EXPECT_EQ(ORV_FRAME_UNSET, p.x);
            EXPECT_EQ(ORV_FRAME_UNSET, p.y);
        }
    }
    // Past the 32-bit range either way.
    POINT p = {INT_MAX - 10, 0};
    // INT_MAX - 10 + 100 overflows a 32-bit coordinate, as INT_MIN + 10 - 50 does below; both must
    // come out unset instead of wrapping round.
    OrvFramePositionToScreen(&p, &parent);
    EXPECT_FALSE(OrvFramePositionSet(p));
    p = {0, INT_MIN + 10};
    OrvFramePositionFromScreen(&p, &parent);
    EXPECT_FALSE(OrvFramePositionSet(p));
    EXPECT_TRUE(OrvFramePositionSet(POINT{0, 0}));
    // The corner 0, 0 and negative coordinates are real positions, so neither may be mistaken for
    // the unset marker.
    EXPECT_TRUE(OrvFramePositionSet(POINT{-1, -1}));
}

TEST(FramePosition, FrameOriginIsParentLessOwner)
{
    // 120 - 20 = 100 and 80 - 30 = 50; a parent that starts left of and above its owner gives
    // negative values.
    POINT p = OrvFrameOrigin(RECT{120, 80, 400, 300}, RECT{20, 30, 900, 700});
    EXPECT_EQ(100, p.x);
    EXPECT_EQ(50, p.y);
    p = OrvFrameOrigin(RECT{0, 0, 10, 10}, RECT{20, 30, 900, 700});
    EXPECT_EQ(-20, p.x);
    EXPECT_EQ(-30, p.y);
}

}  // namespace
