// The tab and tree window classes through their wrappers, on a visible
// parent, driven by the mouse and key messages a user would send.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "page_fixture.h"
#include "pages/kitcontrols.h"
#include "pages/tabs.h"
#include "pages/tree.h"

namespace {

// Exercises the tab and tree controls both through their wrapper classes and through the native
// windows inside them. A test creates a control on a fresh parent window, attaches the wrapper,
// and compares the wrapper's answers with the notifications the parent collected in seen. Changes
// made by code are expected to stay quiet, while clicks and keys must be reported. For that reason
// tests clear seen after their setup and before the simulated input.
class KitTest : public ::testing::Test {
protected:
    // Runs once for each test suite, so TreeTest, which inherits it, registers the classes again.
    // Registration therefore has to succeed when they already exist.
    static void SetUpTestSuite() { ASSERT_TRUE(OrvRegisterPageControls(GetModuleHandleW(nullptr))); }
    // For a child window the menu argument carries the control id, which later identifies the
    // sender in the parent's messages.
    HWND Make(const wchar_t* cls, int id, int x, int y, int w, int h)
    {
        return CreateWindowExW(0, cls, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, x, y, w, h, parent_.hwnd,
                               (HMENU)(INT_PTR)id, GetModuleHandleW(nullptr), nullptr);
    }
    ParentWindow& parent_ = fresh_parent();
};

TEST_F(KitTest, RegistrationIsRepeatableAndUndone)
{
    HINSTANCE inst = GetModuleHandleW(nullptr);
    EXPECT_TRUE(OrvRegisterPageControls(inst));
    // Windows refuses to unregister a class that still has windows, so this test creates none
    // before the call.
    OrvUnregisterPageControls(inst);
    WNDCLASSW wc;
    EXPECT_FALSE(GetClassInfoW(inst, ORV_TAB_CONTROL_CLASS, &wc));
    EXPECT_FALSE(GetClassInfoW(inst, ORV_TREE_CONTROL_CLASS, &wc));
    // Registered again for the tests that follow in the same suite, which need the classes.
    EXPECT_TRUE(OrvRegisterPageControls(inst));
    EXPECT_TRUE(GetClassInfoW(inst, ORV_TAB_CONTROL_CLASS, &wc));
}

TEST_F(KitTest, TabsInsertDataCurrentDelete)
{
    HWND w = Make(ORV_TAB_CONTROL_CLASS, 206, 10, 10, 400, 200);
    ASSERT_NE(nullptr, w);
    COrvTabs tabs;
    ASSERT_TRUE(tabs.Attach(w));
    EXPECT_FALSE(COrvTabs().Attach(parent_.hwnd));  // not a tab control
    EXPECT_EQ(0, tabs.GetTabCount());
    EXPECT_EQ(0, tabs.InsertTab(0, L"Location"));
    EXPECT_EQ(1, tabs.InsertTab(5, L"Border"));      // past the end: appended
    EXPECT_EQ(1, tabs.InsertTab(1, L"Interior"));    // before Border
    ASSERT_EQ(3, tabs.GetTabCount());
    EXPECT_EQ(L"Interior", tabs.GetTabText(1));
    EXPECT_EQ(L"Border", tabs.GetTabText(2));
    for (int i = 0; i < 3; i++)
        EXPECT_TRUE(tabs.SetTabData(i, 100 + i));
    // With three tabs the last valid index is 2, so 3 must be refused. Below, -1 and
    // SetCurrentTab(3) are refused likewise.
    EXPECT_FALSE(tabs.SetTabData(3, 1));
    DWORD d = 0;
    EXPECT_TRUE(tabs.GetTabData(2, &d));
    EXPECT_EQ(102u, d);
    EXPECT_FALSE(tabs.GetTabData(-1, &d));
    EXPECT_TRUE(tabs.SetCurrentTab(2));
    EXPECT_EQ(2, tabs.GetCurrentTab());
    EXPECT_FALSE(tabs.SetCurrentTab(3));
    // Removes Interior, so Border moves from index 2 to 1. The value 102 it was given at index 2
    // must now be found at 1.
    EXPECT_TRUE(tabs.DeleteTab(1));
    ASSERT_EQ(2, tabs.GetTabCount());
    EXPECT_TRUE(tabs.GetTabData(1, &d));
    EXPECT_EQ(102u, d);  // data moved with its tab
    tabs.DeleteAllTabs();
    EXPECT_EQ(0, tabs.GetTabCount());
    EXPECT_EQ(-1, tabs.GetCurrentTab());
    // Setting the current tab tells nobody.
    EXPECT_EQ(0, count_seen(parent_.seen, WM_NOTIFY, ORV_TABN_SELCHANGE));
}

TEST_F(KitTest, ClickedTabReachesTheParentAsCommandAndNotification)
{
    HWND w = Make(ORV_TAB_CONTROL_CLASS, 206, 10, 10, 400, 200);
    COrvTabs tabs;
    ASSERT_TRUE(tabs.Attach(w));
    tabs.InsertTab(0, L"Location");
    tabs.InsertTab(1, L"Border");
    tabs.SetCurrentTab(0);
    RECT r;
    ASSERT_TRUE(tabs.GetTabRect(1, &r));
    // The control wraps an inner window, and that is the one which receives the mouse. The tab's
    // rectangle is used in the inner window's coordinates.
    HWND inner = GetWindow(w, GW_CHILD);
    ASSERT_NE(nullptr, inner);
    // Drops what creation and setup produced, so the counts of 1 below belong to the click.
    parent_.seen.clear();
    click(inner, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_EQ(1, tabs.GetCurrentTab());
    EXPECT_EQ(1, count_seen(parent_.seen, WM_COMMAND, ORV_TABN_SELCHANGE_COMMAND));
    EXPECT_EQ(1, count_seen(parent_.seen, WM_NOTIFY, ORV_TABN_SELCHANGE));
    // Messages must carry the id of the outer control, 206, and not that of the inner window.
    for (const Notification& n : parent_.seen)
        EXPECT_EQ(206u, n.id);
    save_window_png(parent_.hwnd, "kit_tabs.png");
}

class TreeTest : public KitTest {
protected:
    // Each test gets a new, empty tree. The assertions stop a test whose window could not be made
    // before it uses the wrapper.
    void SetUp() override
    {
        HWND w = Make(ORV_TREE_CONTROL_CLASS, 300, 10, 10, 300, 250);
        ASSERT_NE(nullptr, w);
        ASSERT_TRUE(tree_.Attach(w));
    }
    // Root, with children A (which has A1, A2) and B; a second root R2.
    void Fill()
    {
        const struct { const wchar_t* text; int level; } items[] = {
            {L"Root", 0}, {L"A", 1}, {L"A1", 2}, {L"A2", 2}, {L"B", 1}, {L"R2", 0}};
        // Items are listed parent first, then children, and the level together with the items
        // before it decides the parent. The level is set right after adding, so the next item
        // already finds its place. Data is 1000 plus the index, so A2 at index 3 has 1003.
        for (const auto& it : items) {
            int i = tree_.AddItem(it.text);
            tree_.SetItemLevel(i, it.level);
            tree_.SetItemData(i, 1000 + i);
        }
    }
    // Sends the key to the native view inside the control, which needs the focus to act as it
    // would for a user, and then lets pending messages run.
    void Key(UINT vk)
    {
        HWND view = tree_.GetTreeView();
        SetFocus(view);
        SendMessageW(view, WM_KEYDOWN, vk, 0);
        SendMessageW(view, WM_KEYUP, vk, 0);
        pump(1);
    }
    COrvTree tree_;
};

TEST_F(TreeTest, ItemsByIndexWithLevelsAndData)
{
    Fill();
    ASSERT_EQ(6, tree_.GetCount());
    // Indexes follow the order of Fill, and -1 means there is no such item. A (1), for example,
    // has B (4) as its next sibling, since its own children 2 and 3 are skipped. The two roots 0
    // and 5 count as siblings of each other.
    struct Nav { int item, parent, first, last, prev, next, firstSib, lastSib; } nav[] = {
        {0, -1, 1, 4, -1, 5, 0, 5},
        {1, 0, 2, 3, -1, 4, 1, 4},
        {2, 1, -1, -1, -1, 3, 2, 3},
        {3, 1, -1, -1, 2, -1, 2, 3},
        {4, 0, -1, -1, 1, -1, 1, 4},
        {5, -1, -1, -1, 0, -1, 0, 5},
    };
    for (const Nav& n : nav) {
        EXPECT_EQ(n.parent, tree_.GetParent(n.item)) << n.item;
        EXPECT_EQ(n.first, tree_.GetFirstChild(n.item)) << n.item;
        EXPECT_EQ(n.last, tree_.GetLastChild(n.item)) << n.item;
        EXPECT_EQ(n.prev, tree_.GetPreviousSibling(n.item)) << n.item;
        EXPECT_EQ(n.next, tree_.GetNextSibling(n.item)) << n.item;
        EXPECT_EQ(n.firstSib, tree_.GetFirstSibling(n.item)) << n.item;
        EXPECT_EQ(n.lastSib, tree_.GetLastSibling(n.item)) << n.item;
    }
    // The view shows the whole texts.
    pump(1);
    HWND view = tree_.GetTreeView();
    wchar_t buf[64] = L"";
    TVITEMW tv = {};
    tv.mask = TVIF_TEXT;
    // Asks the native view directly, so that a text held by the wrapper but never shown would be
    // noticed.
    tv.hItem = TreeView_GetRoot(view);
    tv.pszText = buf;
    tv.cchTextMax = 64;
    ASSERT_TRUE(SendMessageW(view, TVM_GETITEMW, 0, (LPARAM)&tv));
    EXPECT_STREQ(L"Root", buf);
    DWORD d = 0;
    EXPECT_TRUE(tree_.GetItemData(3, &d));
    EXPECT_EQ(1003u, d);
    std::wstring t;
    EXPECT_TRUE(tree_.SetItemText(3, L"A2 renamed"));
    EXPECT_TRUE(tree_.GetItemText(3, &t));
    EXPECT_EQ(L"A2 renamed", t);
    EXPECT_FALSE(tree_.GetItemText(6, &t));
    // A level deeper than one below the item before is taken as one below.
    int deep = tree_.AddItem(L"deep");
    // The new item follows R2, which has level 0, so the requested level 4 becomes 1 and R2 at
    // index 5 is its parent.
    tree_.SetItemLevel(deep, 4);
    EXPECT_EQ(1, tree_.GetItemLevel(deep));
    EXPECT_EQ(5, tree_.GetParent(deep));
}

TEST_F(TreeTest, CurrentItemAndDelete)
{
    Fill();
    EXPECT_EQ(-1, tree_.GetCurrentItem());
    EXPECT_TRUE(tree_.SetCurrentItem(4));
    EXPECT_EQ(4, tree_.GetCurrentItem());
    EXPECT_EQ(0, count_seen(parent_.seen, WM_NOTIFY, ORV_TREEN_SELCHANGED));  // own change: quiet
    // Deleting an item takes its whole subtree: indexes 1 to 3 go and 6 - 3 = 3 items remain. The
    // current item stays B although its index drops from 4 to 1.
    EXPECT_TRUE(tree_.DeleteItem(1));  // A with A1 and A2
    ASSERT_EQ(3, tree_.GetCount());
    EXPECT_EQ(1, tree_.GetCurrentItem());  // B moved up with its index
    std::wstring t;
    tree_.GetItemText(1, &t);
    EXPECT_EQ(L"B", t);
    // The native view must have a selection as well, not just the wrapper's index.
    EXPECT_EQ(1, TreeView_GetSelection(tree_.GetTreeView()) ? 1 : 0);
    // This time the current item itself goes, and no neighbour takes its place: the result is -1.
    EXPECT_TRUE(tree_.DeleteItem(1));
    EXPECT_EQ(-1, tree_.GetCurrentItem());
    EXPECT_FALSE(tree_.DeleteItem(7));
    tree_.DeleteAllItems();
    EXPECT_EQ(0, tree_.GetCount());
    EXPECT_EQ(-1, tree_.GetCurrentItem());
}

TEST_F(TreeTest, UserSelectionReachesTheParent)
{
    Fill();
    // The Down key moves to the next visible item, so the root must be open for the selection to
    // reach A.
    tree_.Expand(0, true);
    tree_.SetCurrentItem(0);
    parent_.seen.clear();
    Key(VK_DOWN);
    EXPECT_EQ(1, tree_.GetCurrentItem());
    ASSERT_EQ(1, count_seen(parent_.seen, WM_NOTIFY, ORV_TREEN_SELCHANGED));
    for (const Notification& n : parent_.seen)
        if (n.code == ORV_TREEN_SELCHANGED) {
            EXPECT_EQ(1, n.item);
        }
}

TEST_F(TreeTest, RefusedCollapseKeepsTheItemExpanded)
{
    Fill();
    tree_.Expand(0, true);
    tree_.Expand(1, true);
    // The Left key acts on the selected item, so A is selected before the key is sent.
    tree_.SetCurrentItem(1);
    EXPECT_TRUE(tree_.IsExpanded(1));
    parent_.refuse_collapse = true;
    parent_.seen.clear();
    Key(VK_LEFT);  // collapses an expanded item
    ASSERT_GE(count_seen(parent_.seen, WM_NOTIFY, ORV_TREEN_ITEMEXPANDING), 1);
    bool asked = false;
    // The two low bits hold the action itself; masking them keeps extra flags, such as
    // TVE_COLLAPSERESET, from spoiling the comparison.
    for (const Notification& n : parent_.seen)
        if (n.code == ORV_TREEN_ITEMEXPANDING && n.item == 1 && (n.action & 3) == TVE_COLLAPSE)
            asked = true;
    EXPECT_TRUE(asked);
    EXPECT_TRUE(tree_.IsExpanded(1));
    // Reads the state from the native view too: a refusal must hold there as well as in the
    // wrapper's own record.
    UINT state = TreeView_GetItemState(tree_.GetTreeView(), TreeView_GetSelection(tree_.GetTreeView()),
                                       TVIS_EXPANDED);
    EXPECT_TRUE(state & TVIS_EXPANDED);
    save_window_png(parent_.hwnd, "kit_tree.png");
    // Allowed, the same key collapses it.
    parent_.refuse_collapse = false;
    Key(VK_LEFT);
    EXPECT_FALSE(tree_.IsExpanded(1));
}

TEST_F(TreeTest, ExpandedLeafIsDrawnBold)
{
    Fill();
    tree_.Expand(0, true);
    tree_.Expand(4, true);  // B has no children
    EXPECT_TRUE(tree_.IsExpanded(4));
    EXPECT_TRUE(tree_.IsBold(4));
    EXPECT_FALSE(tree_.IsBold(0));  // expanded with children: not bold
    tree_.Expand(4, false);
    EXPECT_FALSE(tree_.IsBold(4));
    // The state survives a rebuild of the view.
    tree_.Expand(4, true);
    // Adding an item rebuilds the view, so B's expanded and bold state has to be restored from
    // what the control remembers.
    int extra = tree_.AddItem(L"R3");
    tree_.SetItemLevel(extra, 0);
    EXPECT_TRUE(tree_.IsBold(4));
}

TEST_F(TreeTest, AnEmptyExpandedRootStaysPlain)
{
    Fill();
    // R2 is as childless as B in the test before, but at level 0, and there an expanded item is
    // not drawn bold.
    tree_.Expand(5, true);  // R2: a root without children
    EXPECT_TRUE(tree_.IsExpanded(5));
    EXPECT_FALSE(tree_.IsBold(5));
    // Plain through a rebuild of the view, and once it has children it
    // is an expanded root like any other.
    int child = tree_.AddItem(L"R2a");
    tree_.SetItemLevel(child, 1);
    EXPECT_FALSE(tree_.IsBold(5));
    // R2 is a childless root once more; it must keep its expanded state and still not turn bold.
    tree_.DeleteItem(child);
    EXPECT_FALSE(tree_.IsBold(5));
    EXPECT_TRUE(tree_.IsExpanded(5));
    save_window_png(parent_.hwnd, "kit_tree_empty_root.png");
}

}  // namespace
