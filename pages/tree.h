/* COrvTree: the pages' handle on a "WvTreeControl" window.  The tree is a
 * flat list of items found by index; each has a text, a level (0 for a
 * root; a child's level is its parent's plus one), a 32-bit data value and
 * an expanded state.  An expanded item without children is drawn bold,
 * unless it is a root. */
#ifndef ORV_PAGES_TREE_H
#define ORV_PAGES_TREE_H

#include <windows.h>
#include <string>
#include <vector>

/* The item model of a tree, with the navigation over levels. */
struct OrvTreeItem {
    std::wstring text;
    int level = 0;
    DWORD data = 0;
    bool expanded = false;
};

class COrvTreeModel {
public:
    std::vector<OrvTreeItem> items;

    int Count() const { return (int)items.size(); }
    bool Valid(int i) const { return i >= 0 && i < Count(); }
    /* The level an item takes in the tree: never deeper than one below the
     * item before it. */
    int EffectiveLevel(int i) const;
    int Parent(int i) const;
    int FirstChild(int i) const;
    int LastChild(int i) const;
    int NextSibling(int i) const { return Sibling(i, 1); }
    int PreviousSibling(int i) const { return Sibling(i, -1); }
    int FirstSibling(int i) const;
    int LastSibling(int i) const;
    bool HasChildren(int i) const { return FirstChild(i) >= 0; }

private:
    int Sibling(int i, int step) const;
};

class CWvTree;

class COrvTree {
public:
    bool SubclassDlgItem(UINT id, HWND parent);
    bool Attach(HWND window);
    void Detach() { m_hwnd = nullptr; m_tree = nullptr; }
    HWND GetSafeHwnd() const { return m_hwnd; }
    /* The system tree view inside (for tests and painting checks). */
    HWND GetTreeView() const;

    void DeleteAllItems();
    /* Adds an item at the end at level 0; its index, or -1. */
    int AddItem(const wchar_t* text);
    /* Removes an item and everything below it. */
    bool DeleteItem(int index);
    int GetCount() const;

    int GetItemLevel(int index) const;
    bool SetItemLevel(int index, int level);
    bool GetItemText(int index, std::wstring* text) const;
    bool SetItemText(int index, const wchar_t* text);
    bool GetItemData(int index, DWORD* data) const;
    bool SetItemData(int index, DWORD data);

    int GetFirstSibling(int index) const;
    int GetLastSibling(int index) const;
    int GetPreviousSibling(int index) const;
    int GetNextSibling(int index) const;
    int GetFirstChild(int index) const;
    int GetLastChild(int index) const;
    int GetParent(int index) const;

    /* The current item (-1 when none); setting it sends no notification. */
    int GetCurrentItem() const;
    bool SetCurrentItem(int index);
    bool EnsureVisible(int index);
    bool IsExpanded(int index) const;
    bool Expand(int index, bool expand);
    /* Drawn bold (an expanded item without children, not a root). */
    bool IsBold(int index) const;

private:
    HWND m_hwnd = nullptr;
    CWvTree* m_tree = nullptr;
};

#endif
