/* COrvTreePage: what the pages with a tree of items and a table of tabs
 * share (titles, legend, chart labels, chart styles, contour levels and
 * styles).  Opening and a change of objects run: attach the tab and tree
 * wrappers and the page's fixed objects, build the tree, bind, build the
 * tabs (with the font sample on control 242), select tab 0; the tab state
 * is kept across a rebuild.  A new current tree item binds the page again
 * and reloads the tab.  Changes made outside the page are looked for after
 * the page painted (a posted message), never while it paints. */
#ifndef ORV_PAGES_TREEPAGE_H
#define ORV_PAGES_TREEPAGE_H

#include <string>

#include "pages/filedialog.h"
#include "pages/orvproppage.h"
#include "pages/pageids.h"

/* Posted after a paint: the page looks for changes made outside it. */
const UINT ORV_WM_OUTSIDE_CHANGES = 2027;

/* The 1-based position an item added after the selected one takes: the
 * selected item's 0-based index + 2, or 1 when none is selected (-1). */
long OrvPositionAfter(long selectedIndex);

/* A VT_I4 variant: the position key of a collection. */
VARIANT OrvPositionKey(long position);

/* The file kind a page loads and saves: the dialog's initial name, its
 * filter and the extension a name saved with the first filter gets. */
struct OrvPageFileKind {
    const wchar_t* pattern;
    const wchar_t* filter;
    const wchar_t* extension;
};

/* The count line of a collection: " Count: " (string 127) and the count. */
std::wstring OrvCountLine(long count);

class COrvTreePage : public COrvOlePropertyPage {
public:
    COrvTreePage(UINT templateId, UINT captionId, DWORD helpContext, const CLSID& clsid, int tabControlId,
                 int treeControlId, const TabDef* tabs, int tabCount);

    HRESULT GetPageClassID(CLSID* clsid) override;
    void AttachTabs() override;
    void BuildTabs() override;
    void ShowTab(int tab, bool show) override;

    COrvTree& Tree() { return m_ownTree; }

protected:
    void DoDataExchange(bool saving) override;
    bool OnNotify(NMHDR* header, LRESULT* result) override;
    bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;

    /* Takes the objects that never change while the page is open. */
    virtual void AttachObjects() {}
    /* Fills the tree from the objects. */
    virtual void BuildTree() = 0;
    /* The user chose another tree item: by default bind and reload the tab. */
    virtual void OnTreeSelectionChanged();
    /* Changes made outside the page since it last looked: true when the
     * page rebuilt what it shows. */
    virtual bool RefreshOutsideChanges() { return false; }

    /* For a tree of one parent item with numbered children: the 1-based
     * position of the current child (0 when the parent or nothing is
     * current), the position a rebuild keeps, and making child `position`
     * of `count` current (the parent for 0). */
    long ChildPosition(int parentItem) const;
    long KeptPosition(int parentItem) const { return m_wanted >= 0 ? m_wanted : ChildPosition(parentItem); }
    void SelectChild(int parentItem, long position, long count);
    /* Builds the tree again with child `position` current, then binds. */
    void RebuildAt(long position);

    /* The tree's current item's data; false when there is no current item. */
    bool CurrentItemData(DWORD* data) const;
    /* Sets the count line control's text. */
    void ShowCountLine(int id, long count);
    /* The file dialog run as the page's modal dialog; false when cancelled. */
    bool ChooseFile(bool save, const OrvPageFileKind& kind, std::wstring* path);
    /* Reads or writes a file under the wait cursor; a failure shows
     * "Error in file access.".  True on success. */
    template <class F>
    bool AccessFile(F&& access)
    {
        BOOL ok;
        {
            COrvWaitCursor wait;
            ok = access();
        }
        if (!ok)
            ShowMessageId(ORV_IDS_FILE_ACCESS_ERROR, MB_OK | MB_ICONEXCLAMATION, (UINT)-1);
        return ok != FALSE;
    }
    /* Adds an item to a collection of positions (Add with the position
     * after the selected item, 1-based; 0 for none selected) and takes the
     * collection's change counter; the new item's position. */
    template <class Collection>
    long AddAfterSelected(Collection* collection, long selectedPosition)
    {
        long position = OrvPositionAfter(selectedPosition > 0 ? selectedPosition - 1 : -1);
        VARIANT before = OrvPositionKey(position);
        if (IDispatch* added = collection->Add(&before))
            added->Release();
        collection->GetUpdateCount(TRUE);
        return position;
    }

    COrvTabs m_ownTabs;
    COrvTree m_ownTree;

private:
    const CLSID& m_clsid;
    int m_tabControlId;
    int m_treeControlId;
    const TabDef* m_tabDefs;
    int m_tabDefCount;
    bool m_refreshPosted = false;
    long m_wanted = -1;
};

#endif
