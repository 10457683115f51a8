/*
 * Keeps a property page's tree, tabs and bound objects in step. The tree is built under the update
 * lock, and OnNotify drops selection changes that arrive while it is held; otherwise a change goes
 * through RunCommit, binds the page again and reselects the tab. RebuildAt hands the wanted child
 * to the derived BuildTree through m_wanted, which KeptPosition reads. A paint only posts a
 * message, and handling that message runs RefreshOutsideChanges.
 */
#include "pages/treepage.h"

#include "pages/kitcontrols.h"
#include "pages/pageids.h"

namespace {

const int kFontSampleId = 242;

}  // namespace

long OrvPositionAfter(long selectedIndex)
{
    return selectedIndex >= 0 ? selectedIndex + 2 : 1;
}

VARIANT OrvPositionKey(long position)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I4;
    V_I4(&v) = position;
    return v;
}

std::wstring OrvCountLine(long count)
{
    wchar_t line[64];
    std::wstring prefix = LoadResString(ORV_IDS_COUNT_PREFIX);
    _snwprintf(line, 63, L"%ls%ld", prefix.c_str(), count);
    // _snwprintf writes no terminator when the text fills all 63 characters, so it is set by hand;
    // longer text is cut.
    line[63] = L'\0';
    return line;
}

// The page keeps a reference to clsid and the bare tabs pointer, so both must outlive it.
COrvTreePage::COrvTreePage(UINT templateId, UINT captionId, DWORD helpContext, const CLSID& clsid,
                           int tabControlId, int treeControlId, const TabDef* tabs, int tabCount)
    : COrvOlePropertyPage(templateId, captionId),
      m_clsid(clsid),
      m_tabControlId(tabControlId),
      m_treeControlId(treeControlId),
      m_tabDefs(tabs),
      m_tabDefCount(tabCount)
{
    SetHelpContext(helpContext);
}

HRESULT COrvTreePage::GetPageClassID(CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = m_clsid;
    return S_OK;
}

void COrvTreePage::DoDataExchange(bool saving)
{
    ReloadOnExchange(saving, false);
    m_ownTabs.SubclassDlgItem(m_tabControlId, GetSafeHwnd());
    m_ownTree.SubclassDlgItem(m_treeControlId, GetSafeHwnd());
    COrvOlePropertyPage::DoDataExchange(saving);
}

void COrvTreePage::AttachTabs()
{
    m_tabs = &m_ownTabs;
    m_tree = &m_ownTree;
    AttachObjects();
    LockUpdates();
    BuildTree();
    UnlockUpdates();
}

void COrvTreePage::BuildTabs()
{
    AddTabs(m_tabDefs, m_tabDefCount);
    // Skipped when the template has no such control, or when a rebuild of the tabs finds the
    // sample already subclassed.
    if (!m_fontSample.GetSafeHwnd() && GetDlgItem(GetSafeHwnd(), kFontSampleId))
        m_fontSample.SubclassDlgItem(kFontSampleId, GetSafeHwnd());
}

void COrvTreePage::ShowTab(int tab, bool show)
{
    ShowTableTab(m_tabDefs, m_tabDefCount, tab, show);
}

long COrvTreePage::ChildPosition(int parentItem) const
{
    // Relies on children following their parent directly in item order: parent 0 and current item
    // 3 give position 3.
    int item = m_ownTree.GetCurrentItem();
    return parentItem >= 0 && item > parentItem ? item - parentItem : 0;
}

void COrvTreePage::SelectChild(int parentItem, long position, long count)
{
    if (parentItem < 0)
        return;
    // With parent 0 and 3 children, position 5 ends on item 3.
    if (position > count)
        position = count;
    int current = parentItem + (int)(position > 0 ? position : 0);
    m_ownTree.SetCurrentItem(current);
    m_ownTree.EnsureVisible(current);
}

void COrvTreePage::RebuildAt(long position)
{
    LockUpdates();
    m_wanted = position;
    BuildTree();
    // Back to -1, so later builds keep the tree's current child; 0 would ask for the parent.
    m_wanted = -1;
    UnlockUpdates();
    // Selection changes were ignored under the lock, so the new current item is bound here.
    BindObjects();
}

bool COrvTreePage::CurrentItemData(DWORD* data) const
{
    int item = m_ownTree.GetCurrentItem();
    return item >= 0 && m_ownTree.GetItemData(item, data);
}

void COrvTreePage::ShowCountLine(int id, long count)
{
    SetDlgItemTextW(GetSafeHwnd(), id, OrvCountLine(count).c_str());
}

bool COrvTreePage::ChooseFile(bool save, const OrvPageFileKind& kind, std::wstring* path)
{
    COrvFileDialog dialog(save, kind.pattern, kind.filter);
    if (DoModalDialog(&dialog) != IDOK)
        return false;
    *path = dialog.Choice().path;
    if (save && dialog.Choice().filterIndex == 1)
        *path = OrvWithDefaultExtension(*path, kind.extension);
    return true;
}

void COrvTreePage::OnTreeSelectionChanged()
{
    BindObjects();
    ReselectTab();
}

bool COrvTreePage::OnNotify(NMHDR* header, LRESULT* result)
{
    if (header && header->hwndFrom == m_ownTree.GetSafeHwnd() && (int)header->code == ORV_TREEN_SELCHANGED) {
        if (GetUpdateLock() == 0)
            RunCommit(m_treeControlId, ORV_FAMILY_NONE, [this] { OnTreeSelectionChanged(); });
        *result = 0;
        return true;
    }
    return COrvOlePropertyPage::OnNotify(header, result);
}

bool COrvTreePage::OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result)
{
    // The flag keeps one message pending across many paints; a failed post leaves it false, so the
    // next paint tries again.
    if (message == WM_PAINT && !m_refreshPosted && GetSafeHwnd()) {
        /* Painting goes on as usual; what changed outside is looked at after it. */
        m_refreshPosted = PostMessageW(GetSafeHwnd(), ORV_WM_OUTSIDE_CHANGES, 0, 0) != FALSE;
        return false;
    }
    if (message == ORV_WM_OUTSIDE_CHANGES) {
        // Cleared before the refresh, so a paint it causes can post again.
        m_refreshPosted = false;
        RunCommit(0, ORV_FAMILY_NONE, [this] { RefreshOutsideChanges(); });
        *result = 0;
        return true;
    }
    return COrvOlePropertyPage::OnMessage(message, wparam, lparam, result);
}
