/* "WvTreeControl": a window holding a system tree view that fills it and an
 * item model of its own.  The tree view is rebuilt from the model whenever
 * the model's shape changes.  The user's changes of the current item reach
 * the parent as WM_NOTIFY -402, requests to expand or collapse as -405 (a
 * TRUE answer refuses them); the model's own changes notify nobody. */
#include "pages/kitcontrols.h"
#include "pages/tree.h"

#include <commctrl.h>

// Keeps a flat list of items with levels as the truth and a system tree view as its picture.
// TreeProc creates one CWvTree per window and frees it with the window; COrvTree fetches that
// pointer with a private message and then works directly on the model. Changes of shape mark the
// view dirty and post one rebuild, while calls that need a tree view handle rebuild at once.
// Handles therefore last only until the next rebuild, and indexes are what callers should keep.
// The m_quiet counter separates the code's own changes from the user's.
const wchar_t ORV_TREE_CONTROL_CLASS[] = L"WvTreeControl";

/* --- the model ------------------------------------------------------- */

int COrvTreeModel::EffectiveLevel(int i) const
{
    if (!Valid(i))
        return -1;
    // Levels are limited from the top of the list down, because each limit depends on the item
    // before. Stored levels 0, 3, 3 give 0, 1, 2. The first item counts as level 0 whatever it
    // stores, and Rebuild must place items by the same rule.
    int level = 0;
    for (int j = 1; j <= i; j++) {
        int wanted = items[j].level < 0 ? 0 : items[j].level;
        level = wanted > level + 1 ? level + 1 : wanted;
    }
    return level;
}

int COrvTreeModel::Parent(int i) const
{
    int level = EffectiveLevel(i);
    // The nearest earlier item with a smaller level is the parent, since levels grow by at most
    // one from item to item. Roots and invalid indexes skip the loop and give -1.
    for (int j = i - 1; level > 0 && j >= 0; j--)
        if (EffectiveLevel(j) < level)
            return j;
    return -1;
}

int COrvTreeModel::FirstChild(int i) const
{
    // Children follow their parent directly, so only the next item can be the first child.
    if (!Valid(i) || !Valid(i + 1))
        return -1;
    return EffectiveLevel(i + 1) == EffectiveLevel(i) + 1 ? i + 1 : -1;
}

int COrvTreeModel::LastChild(int i) const
{
    int child = FirstChild(i);
    if (child < 0)
        return -1;
    for (int next = NextSibling(child); next >= 0; next = NextSibling(child))
        child = next;
    return child;
}

/* The nearest item at the same level in one direction, before the level
 * drops below it (past the parent or its last child). */
int COrvTreeModel::Sibling(int i, int step) const
{
    // With levels 0, 1, 2, 1, 0, going forward from index 1 skips the deeper item 2 and finds 3;
    // going on from 3 meets level 0 and gives -1.
    int level = EffectiveLevel(i);
    for (int j = i + step; level >= 0 && j >= 0 && j < Count(); j += step) {
        int l = EffectiveLevel(j);
        if (l < level)
            return -1;
        if (l == level)
            return j;
    }
    return -1;
}

// An item without earlier siblings is its own first sibling; only an invalid index gives -1.
int COrvTreeModel::FirstSibling(int i) const
{
    if (!Valid(i))
        return -1;
    for (int p = PreviousSibling(i); p >= 0; p = PreviousSibling(i))
        i = p;
    return i;
}

int COrvTreeModel::LastSibling(int i) const
{
    if (!Valid(i))
        return -1;
    for (int n = NextSibling(i); n >= 0; n = NextSibling(i))
        i = n;
    return i;
}

/* --- the window ------------------------------------------------------ */

const UINT WVTM_GETTREE = WM_USER + 0x50;
// Posted by Changed to the window itself, so that the rebuild waits until the calls now running
// have returned to the message loop.
const UINT WVTM_REBUILD = WM_USER + 0x51;

// The state of one tree window: the model, the tree view that shows it and the link between the
// two. TreeProc owns the object; COrvTree only borrows it.
class CWvTree {
public:
    explicit CWvTree(HWND outer) : m_outer(outer) {}

    HWND m_outer;
    HWND m_view = nullptr;
    COrvTreeModel m_model;
    // Tree view handles in model order, matching the model only while m_dirty is false. An entry
    // is null when the tree view refused the item.
    std::vector<HTREEITEM> m_handles;
    // An index into the model, -1 for none. DeleteItem has to shift it when items before it go.
    int m_current = -1;
    int m_quiet = 0;           /* own changes: nothing is forwarded */
    bool m_dirty = false;
    bool m_rebuildPosted = false;
    HTREEITEM m_refused = nullptr;  /* the last expand or collapse the parent refused */

    // Many changes in a row cost one rebuild: adding 100 items posts a single message. If posting
    // fails, the flag stays false and the next change tries again, while m_dirty still makes
    // EnsureBuilt do the work.
    void Changed()
    {
        m_dirty = true;
        if (!m_rebuildPosted && PostMessageW(m_outer, WVTM_REBUILD, 0, 0))
            m_rebuildPosted = true;
    }

    void EnsureBuilt()
    {
        if (m_dirty)
            Rebuild();
    }

    UINT StateOf(int i) const
    {
        bool children = m_model.HasChildren(i);
        UINT state = 0;
        if (m_model.items[i].expanded && children)
            state |= TVIS_EXPANDED;
        /* A root is no mark: an empty one stays plain. */
        if (m_model.items[i].expanded && !children && m_model.EffectiveLevel(i) > 0)
            state |= TVIS_BOLD;
        return state;
    }

    void Rebuild()
    {
        m_dirty = false;
        // Emptying and refilling the view moves its selection. The counter keeps those moves from
        // the parent and from m_current, which is needed below to restore the selection. It is a
        // counter rather than a flag because quiet sections can nest.
        m_quiet++;
        SendMessageW(m_view, WM_SETREDRAW, FALSE, 0);
        TreeView_DeleteAllItems(m_view);
        m_handles.assign(m_model.items.size(), nullptr);
        std::vector<HTREEITEM> open;  /* the last item of each level so far */
        for (int i = 0; i < m_model.Count(); i++) {
            int wanted = m_model.items[i].level < 0 ? 0 : m_model.items[i].level;
            // The size of open is the deepest level allowed here. For levels 0, 1, 1 it holds two
            // handles when the third item comes; cutting it to one drops the earlier sibling and
            // leaves the root as parent.
            size_t level = (size_t)wanted > open.size() ? open.size() : (size_t)wanted;
            open.resize(level);
            TVINSERTSTRUCTW ins = {};
            ins.hParent = level > 0 ? open[level - 1] : TVI_ROOT;
            ins.hInsertAfter = TVI_LAST;
            ins.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE;
            ins.item.pszText = const_cast<wchar_t*>(m_model.items[i].text.c_str());
            ins.item.lParam = i;
            ins.item.state = StateOf(i);
            ins.item.stateMask = TVIS_EXPANDED | TVIS_BOLD;
            m_handles[i] = (HTREEITEM)SendMessageW(m_view, TVM_INSERTITEMW, 0, (LPARAM)&ins);
            open.push_back(m_handles[i]);
        }
        /* An expanded state given before the children existed. */
        for (int i = 0; i < m_model.Count(); i++)
            if (m_model.items[i].expanded && m_model.HasChildren(i) && m_handles[i])
                TreeView_Expand(m_view, m_handles[i], TVE_EXPAND);
        // An index that no longer has an item in the view is given up here, so m_current never
        // names a missing one after a rebuild.
        if (m_model.Valid(m_current) && m_handles[m_current])
            TreeView_SelectItem(m_view, m_handles[m_current]);
        else
            m_current = -1;
        // Drawing was off during the refill, so the whole view has to be invalidated once it is on
        // again.
        SendMessageW(m_view, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(m_view, nullptr, TRUE);
        m_quiet--;
    }

    // May rebuild the view, which makes handles fetched earlier invalid. Null for an invalid index
    // or an item the view did not take.
    HTREEITEM Handle(int i)
    {
        EnsureBuilt();
        return m_model.Valid(i) && i < (int)m_handles.size() ? m_handles[i] : nullptr;
    }

    int IndexOf(HTREEITEM h) const
    {
        for (size_t i = 0; i < m_handles.size(); i++)
            if (m_handles[i] == h)
                return (int)i;
        return -1;
    }

    void RefreshState(int i)
    {
        // While a rebuild is pending nothing needs doing, as Rebuild sets the state itself;
        // m_handles may also be shorter than the model then.
        HTREEITEM h = m_model.Valid(i) && !m_dirty ? m_handles[i] : nullptr;
        if (!h)
            return;
        TVITEMW item = {};
        item.mask = TVIF_STATE;
        item.hItem = h;
        // Only the bold mark is set here; opening and closing goes through TreeView_Expand.
        item.stateMask = TVIS_BOLD;
        item.state = StateOf(i) & TVIS_BOLD;
        SendMessageW(m_view, TVM_SETITEMW, 0, (LPARAM)&item);
    }

    LRESULT OnInnerNotify(NMHDR* hdr)
    {
        HWND parent = GetParent(m_outer);
        UINT id = (UINT)GetDlgCtrlID(m_outer);
        switch (hdr->code) {
        case TVN_SELCHANGEDW:
        case TVN_SELCHANGEDA: {
            NMTREEVIEWW* tv = reinterpret_cast<NMTREEVIEWW*>(hdr);
            if (m_quiet)
                return 0;  /* own changes keep their own idea of the current item */
            int old = m_current;
            // The new current item is stored before the parent hears of it, so GetCurrentItem
            // already gives it inside the parent's handler. The parent gets model indexes in the
            // lParam fields, old and new.
            m_current = IndexOf(tv->itemNew.hItem);
            NMTREEVIEWW out = {};
            out.hdr = {m_outer, id, (UINT)ORV_TREEN_SELCHANGED};
            out.action = tv->action;
            out.itemOld.hItem = tv->itemOld.hItem;
            out.itemOld.lParam = old;
            out.itemNew.hItem = tv->itemNew.hItem;
            out.itemNew.lParam = m_current;
            SendMessageW(parent, WM_NOTIFY, id, (LPARAM)&out);
            return 0;
        }
        case TVN_ITEMEXPANDINGW:
        case TVN_ITEMEXPANDINGA: {
            // Expansions made by this code are allowed without asking the parent.
            if (m_quiet)
                return FALSE;
            NMTREEVIEWW* tv = reinterpret_cast<NMTREEVIEWW*>(hdr);
            NMTREEVIEWW out = {};
            out.hdr = {m_outer, id, (UINT)ORV_TREEN_ITEMEXPANDING};
            out.action = tv->action;
            out.itemNew.hItem = tv->itemNew.hItem;
            out.itemNew.lParam = IndexOf(tv->itemNew.hItem);
            bool refused = SendMessageW(parent, WM_NOTIFY, id, (LPARAM)&out) != 0;
            /* Some tree views collapse whatever the answer: remember the
             * refusal and undo the collapse when it is reported. */
            m_refused = refused ? tv->itemNew.hItem : nullptr;
            return refused ? TRUE : FALSE;
        }
        case TVN_ITEMEXPANDEDW:
        case TVN_ITEMEXPANDEDA: {
            NMTREEVIEWW* tv = reinterpret_cast<NMTREEVIEWW*>(hdr);
            int i = IndexOf(tv->itemNew.hItem);
            if (!m_model.Valid(i))
                return 0;
            // The state is read from the view, and this case does not look at m_quiet. The model
            // thus also follows openings the code causes indirectly, as when selecting an item
            // opens its collapsed parent.
            bool expanded = (TreeView_GetItemState(m_view, tv->itemNew.hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
            if (m_refused == tv->itemNew.hItem) {
                // Cleared before the undo, so that a report raised by the undo itself takes the
                // ordinary path instead of counting as refused again.
                m_refused = nullptr;
                if (expanded != m_model.items[i].expanded) {
                    m_quiet++;
                    TreeView_Expand(m_view, tv->itemNew.hItem, m_model.items[i].expanded ? TVE_EXPAND : TVE_COLLAPSE);
                    m_quiet--;
                }
                return 0;
            }
            m_model.items[i].expanded = expanded;
            return 0;
        }
        default: {
            if (m_quiet)
                return 0;
            // Only the plain header goes on to the parent, so its handler must not read the longer
            // structures that some codes have.
            NMHDR out = {m_outer, id, hdr->code};
            return SendMessageW(parent, WM_NOTIFY, id, (LPARAM)&out);
        }
        }
    }
};

namespace {

// Null before WM_CREATE has stored the object and after WM_NCDESTROY has cleared it; TreeProc gets
// messages at both times.
CWvTree* TreeOf(HWND outer)
{
    return reinterpret_cast<CWvTree*>(GetWindowLongPtrW(outer, 0));
}

LRESULT CALLBACK TreeProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    CWvTree* tree = TreeOf(hwnd);
    switch (message) {
    case WM_CREATE: {
        const CREATESTRUCTW* cs = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(hwnd, GWL_EXSTYLE, GetWindowLongPtrW(hwnd, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
        tree = new (std::nothrow) CWvTree(hwnd);
        if (!tree)
            return -1;
        tree->m_view = CreateWindowExW(WS_EX_CLIENTEDGE, WC_TREEVIEWW, L"",
                                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                                           TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                                       0, 0, cs->cx, cs->cy, hwnd, (HMENU)1, cs->hInstance, nullptr);
        // The object is not stored in the window yet, so it is freed here. The WM_NCDESTROY that
        // follows the failed creation finds a null pointer and deletes nothing.
        if (!tree->m_view) {
            delete tree;
            return -1;
        }
        SetWindowLongPtrW(hwnd, 0, (LONG_PTR)tree);
        HWND parent = GetParent(hwnd);
        HFONT font = parent ? (HFONT)SendMessageW(parent, WM_GETFONT, 0, 0) : nullptr;
        if (font)
            SendMessageW(tree->m_view, WM_SETFONT, (WPARAM)font, FALSE);
        return 0;
    }
    case WM_NCDESTROY:
        // The child view is already destroyed at this point, so its last notifications still found
        // the object. Clearing the slot first keeps later messages from reaching freed memory.
        SetWindowLongPtrW(hwnd, 0, 0);
        delete tree;
        return DefWindowProcW(hwnd, message, wparam, lparam);
    case WVTM_GETTREE:
        return (LRESULT)tree;
    case WVTM_REBUILD:
        if (tree) {
            // Cleared before the rebuild, so that a later change can post again. If a call needing
            // a handle has rebuilt in the meantime, EnsureBuilt does nothing.
            tree->m_rebuildPosted = false;
            tree->EnsureBuilt();
        }
        return 0;
    case WM_SIZE:
        if (tree)
            MoveWindow(tree->m_view, 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
        return 0;
    case WM_SETFONT:
    case WM_GETFONT:
        return tree ? SendMessageW(tree->m_view, message, wparam, lparam) : 0;
    case WM_SETFOCUS:
        if (tree)
            SetFocus(tree->m_view);
        return 0;
    case WM_ENABLE:
        if (tree)
            EnableWindow(tree->m_view, (BOOL)wparam);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_NOTIFY: {
        NMHDR* hdr = reinterpret_cast<NMHDR*>(lparam);
        if (tree && hdr && hdr->hwndFrom == tree->m_view)
            return tree->OnInnerNotify(hdr);
        return 0;
    }
    case WM_NOTIFYFORMAT:
        return NFR_UNICODE;
    default:
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

}  // namespace

bool OrvRegisterTreeControlClass(HINSTANCE instance)
{
    return OrvRegisterKitClass(instance, ORV_TREE_CONTROL_CLASS, TreeProc);
}

/* --- the wrapper ------------------------------------------------------ */

bool COrvTree::SubclassDlgItem(UINT id, HWND parent)
{
    return Attach(GetDlgItem(parent, id));
}

bool COrvTree::Attach(HWND window)
{
    m_hwnd = nullptr;
    m_tree = nullptr;
    // The class is checked before the private message is sent, because numbers above WM_USER mean
    // something different to every window class.
    if (!OrvIsWindowOfClass(window, ORV_TREE_CONTROL_CLASS))
        return false;
    m_tree = reinterpret_cast<CWvTree*>(SendMessageW(window, WVTM_GETTREE, 0, 0));
    // The pointer belongs to the window, so Detach must come before any further use once the
    // window is gone.
    if (m_tree)
        m_hwnd = window;
    return m_tree != nullptr;
}

HWND COrvTree::GetTreeView() const
{
    return m_tree ? m_tree->m_view : nullptr;
}

void COrvTree::DeleteAllItems()
{
    if (!m_tree)
        return;
    m_tree->m_model.items.clear();
    m_tree->m_current = -1;
    m_tree->m_handles.clear();
    // Emptying the view drops its selection, which the parent must not see as a choice of the
    // user. View and model are both empty afterwards, so a rebuild already posted has nothing to
    // do.
    m_tree->m_quiet++;
    TreeView_DeleteAllItems(m_tree->m_view);
    m_tree->m_quiet--;
    m_tree->m_dirty = false;
}

int COrvTree::AddItem(const wchar_t* text)
{
    if (!m_tree)
        return -1;
    OrvTreeItem item;
    item.text = text ? text : L"";
    m_tree->m_model.items.push_back(item);
    // The item reaches the view later, so its level can still be set without a second rebuild.
    m_tree->Changed();
    return m_tree->m_model.Count() - 1;
}

bool COrvTree::DeleteItem(int index)
{
    if (!m_tree || !m_tree->m_model.Valid(index))
        return false;
    COrvTreeModel& m = m_tree->m_model;
    int level = m.EffectiveLevel(index);
    int end = index + 1;
    // Everything deeper that follows belongs to the item. With levels 0, 1, 2, 1, deleting index 1
    // gives end 3 and removes two items; a current item of 3 becomes 1, and one of 1 or 2 becomes
    // -1.
    while (end < m.Count() && m.EffectiveLevel(end) > level)
        end++;
    int& cur = m_tree->m_current;
    if (cur >= index && cur < end)
        cur = -1;
    else if (cur >= end)
        cur -= end - index;
    m.items.erase(m.items.begin() + index, m.items.begin() + end);
    m_tree->Changed();
    // Rebuilding at once brings the handles back in step with the shifted indexes.
    m_tree->EnsureBuilt();
    return true;
}

int COrvTree::GetCount() const
{
    return m_tree ? m_tree->m_model.Count() : 0;
}

int COrvTree::GetItemLevel(int index) const
{
    // The level as shown, which can be smaller than the one given to SetItemLevel.
    return m_tree && m_tree->m_model.Valid(index) ? m_tree->m_model.EffectiveLevel(index) : -1;
}

bool COrvTree::SetItemLevel(int index, int level)
{
    if (!m_tree || !m_tree->m_model.Valid(index) || level < 0)
        return false;
    if (m_tree->m_model.items[index].level != level) {
        // Stored as given, even if too deep for its place now; it can take effect later when the
        // items before it change.
        m_tree->m_model.items[index].level = level;
        m_tree->Changed();
    }
    return true;
}

bool COrvTree::GetItemText(int index, std::wstring* text) const
{
    if (!m_tree || !m_tree->m_model.Valid(index))
        return false;
    *text = m_tree->m_model.items[index].text;
    return true;
}

bool COrvTree::SetItemText(int index, const wchar_t* text)
{
    if (!m_tree || !m_tree->m_model.Valid(index))
        return false;
    m_tree->m_model.items[index].text = text ? text : L"";
    // With a rebuild pending the new text is picked up there. Otherwise the one item is updated in
    // place, since a text does not alter the tree's shape.
    if (!m_tree->m_dirty && m_tree->m_handles[index]) {
        TVITEMW item = {};
        item.mask = TVIF_TEXT;
        item.hItem = m_tree->m_handles[index];
        item.pszText = const_cast<wchar_t*>(m_tree->m_model.items[index].text.c_str());
        SendMessageW(m_tree->m_view, TVM_SETITEMW, 0, (LPARAM)&item);
    }
    return true;
}

bool COrvTree::GetItemData(int index, DWORD* data) const
{
    if (!m_tree || !m_tree->m_model.Valid(index))
        return false;
    *data = m_tree->m_model.items[index].data;
    return true;
}

bool COrvTree::SetItemData(int index, DWORD data)
{
    if (!m_tree || !m_tree->m_model.Valid(index))
        return false;
    // The data lives only in the model, so the view needs no update.
    m_tree->m_model.items[index].data = data;
    return true;
}

// These walk the model alone and are right even before the view has been rebuilt.
int COrvTree::GetFirstSibling(int index) const { return m_tree ? m_tree->m_model.FirstSibling(index) : -1; }
int COrvTree::GetLastSibling(int index) const { return m_tree ? m_tree->m_model.LastSibling(index) : -1; }
int COrvTree::GetPreviousSibling(int index) const { return m_tree ? m_tree->m_model.PreviousSibling(index) : -1; }
int COrvTree::GetNextSibling(int index) const { return m_tree ? m_tree->m_model.NextSibling(index) : -1; }
int COrvTree::GetFirstChild(int index) const { return m_tree ? m_tree->m_model.FirstChild(index) : -1; }
int COrvTree::GetLastChild(int index) const { return m_tree ? m_tree->m_model.LastChild(index) : -1; }
int COrvTree::GetParent(int index) const { return m_tree ? m_tree->m_model.Parent(index) : -1; }

int COrvTree::GetCurrentItem() const
{
    return m_tree ? m_tree->m_current : -1;
}

bool COrvTree::SetCurrentItem(int index)
{
    if (!m_tree)
        return false;
    // A negative index clears the selection, for which a null handle is what the tree view
    // expects; for any other index a null handle means failure.
    HTREEITEM h = index >= 0 ? m_tree->Handle(index) : nullptr;
    if (index >= 0 && !h)
        return false;
    m_tree->m_quiet++;
    TreeView_SelectItem(m_tree->m_view, h);
    m_tree->m_quiet--;
    // Set by hand, because the quiet section above keeps the notification from doing it.
    m_tree->m_current = index >= 0 ? index : -1;
    return true;
}

bool COrvTree::EnsureVisible(int index)
{
    HTREEITEM h = m_tree ? m_tree->Handle(index) : nullptr;
    if (!h)
        return false;
    m_tree->m_quiet++;
    TreeView_EnsureVisible(m_tree->m_view, h);
    m_tree->m_quiet--;
    return true;
}

bool COrvTree::IsExpanded(int index) const
{
    return m_tree && m_tree->m_model.Valid(index) && m_tree->m_model.items[index].expanded;
}

bool COrvTree::Expand(int index, bool expand)
{
    if (!m_tree || !m_tree->m_model.Valid(index))
        return false;
    m_tree->m_model.items[index].expanded = expand;
    HTREEITEM h = m_tree->Handle(index);
    // An item without children has nothing to open in the view; its flag only decides the bold
    // mark, which RefreshState updates.
    if (h && m_tree->m_model.HasChildren(index)) {
        m_tree->m_quiet++;
        TreeView_Expand(m_tree->m_view, h, expand ? TVE_EXPAND : TVE_COLLAPSE);
        m_tree->m_quiet--;
        // Written again because the view's report during TreeView_Expand stores the state it finds
        // in the same field.
        m_tree->m_model.items[index].expanded = expand;
    }
    m_tree->RefreshState(index);
    return true;
}

bool COrvTree::IsBold(int index) const
{
    // Asks the view rather than the model, after any pending rebuild, so the answer is what is
    // really drawn.
    HTREEITEM h = m_tree ? m_tree->Handle(index) : nullptr;
    return h && (TreeView_GetItemState(m_tree->m_view, h, TVIS_BOLD) & TVIS_BOLD) != 0;
}
