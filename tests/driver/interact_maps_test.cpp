// Action maps: the normalisation of (message, modifier, key), entering,
// replacing and removing entries, the 28 defaults, and the lookup of
// incoming messages.
#include <windows.h>

#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "orv3d.h"
#include "actions.h"
#include "interact.h"

// One row of the table: the triple handed in and the modifier and key expected back. There is no
// expected message, because the message must come out unchanged.
struct NormCase {
    int message, modifier, key;
    int want_modifier, want_key;
};

class Normalisation : public ::testing::TestWithParam<NormCase> {};

TEST_P(Normalisation, AsStoredAndLookedUp)
{
    NormCase c = GetParam();
    // Copies, because the function rewrites its three arguments in place and the original message
    // is needed for the comparison.
    int m = c.message, mod = c.modifier, key = c.key;
    orv3d_normalize_action(&m, &mod, &key);
    EXPECT_EQ(c.message, m);
    EXPECT_EQ(c.want_modifier, mod);
    EXPECT_EQ(c.want_key, key);
}

// The modifier uses the MK_ bits: 1 left, 2 right, 4 Shift, 8 Control, 16 middle. A press or
// double click gains its own button's bit, so a left press with 8 becomes 9; a release loses it,
// so a middle release with 24 becomes 8. Button messages also get key 0, while key messages keep
// their key and modifier as given.
INSTANTIATE_TEST_SUITE_P(
    Table, Normalisation,
    ::testing::Values(NormCase{WM_LBUTTONDOWN, 8, 0, 9, 0}, NormCase{WM_LBUTTONDBLCLK, 0, 5, 1, 0},
                      NormCase{WM_LBUTTONUP, 9, 0, 8, 0}, NormCase{WM_RBUTTONDOWN, 0, 0, 2, 0},
                      NormCase{WM_RBUTTONDBLCLK, 4, 0, 6, 0}, NormCase{WM_RBUTTONUP, 6, 0, 4, 0},
                      NormCase{WM_MBUTTONDOWN, 8, 0, 24, 0}, NormCase{WM_MBUTTONDBLCLK, 0, 0, 16, 0},
                      NormCase{WM_MBUTTONUP, 24, 3, 8, 0}, NormCase{WM_KEYDOWN, 0, VK_F3, 0, VK_F3},
                      NormCase{WM_KEYUP, 16, VK_F11, 16, VK_F11}, NormCase{WM_KEYDOWN, 0, 'R', 0, 'R'},
                      NormCase{WM_KEYDOWN, 0, 27, 0, 27}, NormCase{WM_MOUSEMOVE, 16, 0, 16, 0}));

// Uses a chart without a window: the default entries are there as soon as it is created. length()
// walks the linked list, so it also shows whether the links survive insertions and removals.
class ActionMaps : public ::testing::Test {
protected:
    Orv3dGraph *chart = nullptr;
    void SetUp() override { chart = Orv3dCreate(); ASSERT_NE(nullptr, chart); }
    void TearDown() override { Orv3dDestroy(chart); }
    int length() const
    {
        int n = 0;
        for (Orv3dActionMap *e = Orv3dGetActionMaps(chart); e; e = e->next)
            n++;
        return n;
    }
};

TEST_F(ActionMaps, TwentyEightDistinctDefaultsNewestFirst)
{
    ASSERT_EQ(ORV3D_DEFAULT_ACTION_COUNT, length());
    std::set<std::tuple<int, int, int>> seen;
    // insert() reports false for a triple already in the set, so a repeated default fails here
    // even when the count is right.
    for (Orv3dActionMap *e = Orv3dGetActionMaps(chart); e; e = e->next)
        EXPECT_TRUE(seen.insert(std::make_tuple(e->message, e->modifier, e->key)).second);
    Orv3dActionMap *head = Orv3dGetActionMaps(chart);
    // the last default entered comes first: (WM_KEYUP, 8, Shift) ModifyEnd
    EXPECT_EQ(WM_KEYUP, head->message);
    EXPECT_EQ(8, head->modifier);
    EXPECT_EQ(16, head->key);
    EXPECT_EQ(ORV3D_ACTION_MODIFY_END, head->action);
    // the first one entered is last
    Orv3dActionMap *tail = head;
    while (tail->next)
        tail = tail->next;
    EXPECT_EQ(WM_MBUTTONDOWN, tail->message);
    EXPECT_EQ(16, tail->modifier);
    EXPECT_EQ(ORV3D_ACTION_MODIFY_START, tail->action);
    // Control-left-click was stored with the left-button bit
    EXPECT_EQ(ORV3D_ACTION_ZOOM_START, orv3d_find_action(chart, WM_LBUTTONDOWN, 9, 0));
    EXPECT_EQ(ORV3D_ACTION_ZOOM_END, orv3d_find_action(chart, WM_LBUTTONUP, 8, 0));
    // A middle release loses bit 16 when normalised, so this is the same triple as one with
    // modifier 0.
    EXPECT_EQ(ORV3D_ACTION_MODIFY_END, orv3d_find_action(chart, WM_MBUTTONUP, 16, 0));
}

TEST_F(ActionMaps, EnterReplaceAndRemove)
{
    Orv3dSetAction(chart, WM_KEYDOWN, 0, 'Q', ORV3D_ACTION_RESET);
    EXPECT_EQ(29, length());
    // New entries go to the head of the list, which makes the latest one easy to check.
    EXPECT_EQ('Q', Orv3dGetActionMaps(chart)->key);
    // an existing triple gets the new action only
    Orv3dSetAction(chart, WM_KEYDOWN, 0, 'Q', ORV3D_ACTION_PROPERTIES);
    EXPECT_EQ(29, length());
    EXPECT_EQ(ORV3D_ACTION_PROPERTIES, orv3d_find_action(chart, WM_KEYDOWN, 0, 'Q'));
    // removing one that does not exist does nothing
    Orv3dSetAction(chart, WM_KEYDOWN, 0, 'W', 0);
    EXPECT_EQ(29, length());
    // Action 0 removes the entry. It is also what a lookup returns when nothing matches, so no
    // stored entry can mean "no action".
    Orv3dSetAction(chart, WM_KEYDOWN, 0, 'Q', 0);
    EXPECT_EQ(28, length());
    EXPECT_EQ(0, orv3d_find_action(chart, WM_KEYDOWN, 0, 'Q'));
}

TEST_F(ActionMaps, RemoveAllAndResetKeepsOtherEntries)
{
    Orv3dRemoveAllActionMaps(chart);
    EXPECT_EQ(0, length());
    EXPECT_EQ(nullptr, Orv3dGetActionMaps(chart));
    // K is not among the default keys and R is. The reset must leave K alone and give R its
    // default action again, so the total is 28 + 1 = 29.
    Orv3dSetAction(chart, WM_KEYDOWN, 0, 'K', ORV3D_ACTION_RESET);
    Orv3dSetAction(chart, WM_KEYDOWN, 0, 'R', ORV3D_ACTION_PROPERTIES);
    Orv3dResetActionMaps(chart);
    EXPECT_EQ(29, length());
    EXPECT_EQ(ORV3D_ACTION_RESET, orv3d_find_action(chart, WM_KEYDOWN, 0, 'K'));
    EXPECT_EQ(ORV3D_ACTION_RESET, orv3d_find_action(chart, WM_KEYDOWN, 0, 'R'));
}

TEST_F(ActionMaps, IncomingKeysAreVirtualKeys)
{
    // F3 is 0x72, the code of "r": it must not reach the R entry
    EXPECT_EQ(0, orv3d_find_input_action(chart, WM_KEYDOWN, 0, VK_F3));
    EXPECT_EQ(0, orv3d_find_input_action(chart, WM_KEYDOWN, 16, VK_NUMPAD8));  // 0x68 "h"
    EXPECT_EQ(ORV3D_ACTION_RESET, orv3d_find_input_action(chart, WM_KEYDOWN, 0, 'R'));
    // F3 can be bound to an action of its own; 'R' keeps its entry
    Orv3dSetAction(chart, WM_KEYDOWN, 0, VK_F3, ORV3D_ACTION_PROPERTIES);
    EXPECT_EQ(VK_F3, Orv3dGetActionMaps(chart)->key);
    EXPECT_EQ(ORV3D_ACTION_PROPERTIES, orv3d_find_input_action(chart, WM_KEYDOWN, 0, VK_F3));
    EXPECT_EQ(ORV3D_ACTION_RESET, orv3d_find_input_action(chart, WM_KEYDOWN, 0, 'R'));
    EXPECT_EQ(0, orv3d_find_action(chart, WM_KEYDOWN, 0, 'P'));
    // buttons are still normalised
    EXPECT_EQ(ORV3D_ACTION_ZOOM_START, orv3d_find_input_action(chart, WM_LBUTTONDOWN, 9, 0));
}

TEST_F(ActionMaps, NullChartIsIgnored)
{
    // With no chart the calls that change the list do nothing, the list is null and the lookups
    // answer 0, the same as for a triple that is not found.
    Orv3dSetAction(nullptr, WM_KEYDOWN, 0, 'R', 1);
    Orv3dRemoveAllActionMaps(nullptr);
    EXPECT_EQ(nullptr, Orv3dGetActionMaps(nullptr));
    EXPECT_EQ(0, orv3d_find_action(nullptr, WM_KEYDOWN, 0, 'R'));
    EXPECT_EQ(0, orv3d_find_input_action(nullptr, WM_KEYDOWN, 0, 'R'));
}
