/* The contour levels page. */
#include "pages/levelspage.h"

#include <vector>

#include "control/ctrl.h"
#include "control/proppages.h"
#include "objects/contourlevels.h"
#include "pages/addcontourlevel.h"
#include "pages/levelspage_ids.h"
#include "pages/pageids.h"

namespace {

// Edits the contour levels of the control's chart group as a tree with one item per level. Each
// item carries its position counted from 1, which BindObjects copies to m_level and OnRemove uses
// to find the level. Add, Remove, Load and the count box change m_levels, drain its update
// counter, rebuild the tree, bind again and then refresh the tab. That order matters, because a
// rebuild makes the old m_level stale.
enum { kGeneral = 0 };

const COrvOlePropertyPage::TabDef kTabs[] = {
    {kGeneral, ORV_IDS_CAP_GENERAL, 281},
};

const DWORD kPageHelpContext = 13;
const long kElementLoad = 421, kElementSave = 422;
// Lies beyond the base class's family numbers, so ReloadFamily can tell this page's own controls
// from the shared families.
const int kFamilyGeneral = ORV_FAMILY_COUNT + 1;

// The filter text uses the MFC file dialog form: pairs of description and pattern separated by
// bars, with two bars at the end.
const OrvPageFileKind kLevelsFiles = {L"*.lvl", L"Contour Levels Files (*.lvl)|*.lvl|All Files (*.*)|*.*||", L".lvl"};

}  // namespace

CContourLevelsPropPage::CContourLevelsPropPage()
    : COrvTreePage(ORV_IDD_LEVELS_PAGE, ORV_IDS_PAGE_LEVELS, kPageHelpContext, CLSID_OrvContourLevelsPropPage,
                   ORV_IDC_LEVELS_TABS, ORV_IDC_LEVELS_TREE, kTabs, 1)
{
}

void CContourLevelsPropPage::AttachObjects()
{
    COrv3dCtrl* ctrl = GetControl() ? GetControl()->Ctrl() : nullptr;
    m_levels = ctrl ? &ctrl->ChartGroups().Group().Contour().Levels() : nullptr;
    // Resets the counter, so only changes made after this point count as outside changes.
    if (m_levels)
        m_levels->GetUpdateCount(TRUE);
}

void CContourLevelsPropPage::BuildTree()
{
    RebuildSelecting(nullptr);
}

// Rebuilds the tree and selects the level equal to value, or the root if value is null or not
// found. The comparison is exact, which works because callers pass a value taken from the list or
// just added to it.
void CContourLevelsPropPage::RebuildSelecting(const double* value)
{
    COrvTree& tree = Tree();
    LockUpdates();
    tree.DeleteAllItems();
    m_root = tree.AddItem(LoadResString(ORV_IDS_CAP_CONTOURLEVELS2).c_str());
    tree.SetItemData(m_root, 0);
    int current = m_root;
    std::vector<double> levels = m_levels ? m_levels->Levels() : std::vector<double>();
    for (size_t i = 0; i < levels.size(); i++) {
        int item = tree.AddItem(OrvFormatEditDouble(levels[i]).c_str());
        tree.SetItemLevel(item, 1);
        // Counting from 1 leaves 0 for the root. Levels 10, 20 and 30 get 1, 2 and 3, and
        // BindObjects reads 0 as no level selected.
        tree.SetItemData(item, (DWORD)(i + 1));
        if (value && levels[i] == *value)
            current = item;
    }
    tree.Expand(m_root, true);
    tree.SetCurrentItem(current);
    tree.EnsureVisible(current);
    // Pairs with LockUpdates above; a return added in between would leave updates locked.
    UnlockUpdates();
}

void CContourLevelsPropPage::BindObjects()
{
    DWORD data = 0;
    m_level = CurrentItemData(&data) ? (long)data : 0;
    SetEditable(m_levels != nullptr);
    // Remove needs a level as the current item, so it is disabled on the root.
    EnableWindow(GetDlgItem(GetSafeHwnd(), ORV_IDC_LEVELS_REMOVE), m_levels && m_level > 0);
    EnableWindow(GetDlgItem(GetSafeHwnd(), ORV_IDC_LEVELS_ADD), m_levels != nullptr);
}

void CContourLevelsPropPage::ShowTabKind(DWORD kind, bool show)
{
    if (kind == kGeneral)
        ShowGeneral(show);
}

void CContourLevelsPropPage::ShowGeneral(bool show)
{
    HWND page = GetSafeHwnd();
    bool runTime = GetControl() && GetControl()->AmbientUserMode();
    bool computed = m_levels && m_levels->GetComputed();
    // In design mode Load and Save are shown with the tab; at run time each also needs its editor
    // element to be visible.
    bool loadShown = show && (!runTime || GetControl()->IsEditorElementVisible(kElementLoad));
    bool saveShown = show && (!runTime || GetControl()->IsEditorElementVisible(kElementSave));
    const int always[] = {ORV_IDC_LEVELS_DEFAULT};
    ShowEnableControls(always, 1, show, m_levels != nullptr);
    const int load[] = {ORV_IDC_LEVELS_LOAD};
    ShowEnableControls(load, 1, loadShown, m_levels != nullptr);
    const int save[] = {ORV_IDC_LEVELS_SAVE};
    ShowEnableControls(save, 1, saveShown, IsEditable());
    const int count[] = {ORV_IDC_LEVELS_COUNT_TEXT, ORV_IDC_LEVELS_COUNT};
    ShowEnableControls(count, 2, show, computed);
    // Comes after the controls are shown, because LoadGeneral looks at whether the count box is
    // visible.
    if (show)
        LoadGeneral(false);
    (void)page;
}

void CContourLevelsPropPage::LoadGeneral(bool markChanged)
{
    if (!m_levels)
        return;
    LockUpdates();
    bool computed = m_levels->GetComputed() != FALSE;
    CheckDlgButton(GetSafeHwnd(), ORV_IDC_LEVELS_DEFAULT, computed ? BST_CHECKED : BST_UNCHECKED);
    SetEditLong(ORV_IDC_LEVELS_COUNT, m_levels->GetNumLevels());
    // Reads the box's own style bit. IsWindowVisible would also give false when a parent window is
    // hidden.
    bool shown = (GetWindowLongW(GetDlgItem(GetSafeHwnd(), ORV_IDC_LEVELS_COUNT), GWL_STYLE) & WS_VISIBLE) != 0;
    EnableWindow(GetDlgItem(GetSafeHwnd(), ORV_IDC_LEVELS_COUNT), shown && computed);
    EnableWindow(GetDlgItem(GetSafeHwnd(), ORV_IDC_LEVELS_COUNT_TEXT), shown && computed);
    UnlockUpdates();
    if (markChanged)
        SetChanged();
}

void CContourLevelsPropPage::ReloadFamily(int family, bool markChanged)
{
    if (family == kFamilyGeneral)
        LoadGeneral(markChanged);
    else
        COrvTreePage::ReloadFamily(family, markChanged);
}

bool CContourLevelsPropPage::RefreshOutsideChanges()
{
    if (!m_levels || m_levels->GetUpdateCount(TRUE) == 0)
        return false;
    // The selection goes back to the root, since an outside change may have moved or removed the
    // level that was selected.
    RebuildSelecting(nullptr);
    BindObjects();
    ReselectTab();
    return true;
}

/* --- commits ------------------------------------------------------------ */

void CContourLevelsPropPage::OnDefaultClicked()
{
    if (!m_levels)
        return;
    bool computed = IsDlgButtonChecked(GetSafeHwnd(), ORV_IDC_LEVELS_DEFAULT) == BST_CHECKED;
    m_levels->SetComputed(computed);
    m_levels->GetUpdateCount(TRUE);
    // When the box is cleared, the tree and its selection are left as they are.
    if (computed) {
        RebuildSelecting(nullptr);
        BindObjects();
    }
    ReselectTab();
    SetChanged();
}

void CContourLevelsPropPage::OnCountKillFocus()
{
    LONG count = 0;
    if (!m_levels || !GetEditLong(ORV_IDC_LEVELS_COUNT, &count))
        return;
    // The typed number is passed on as it is; LoadGeneral then shows the count that the levels
    // object reports.
    m_levels->SetNumLevels(count);
    m_levels->GetUpdateCount(TRUE);
    RebuildSelecting(nullptr);
    BindObjects();
    LoadGeneral(true);
}

void CContourLevelsPropPage::OnAdd()
{
    if (!m_levels)
        return;
    CAddContourLevelDialog dialog;
    if (DoModalDialog(&dialog) != IDOK)
        return;
    // Only an exact match is refused: with 1.5 in the list, 1.5 is rejected but 1.51 is accepted.
    // Levels are selected and removed by value, so two equal ones could not be told apart.
    for (double level : m_levels->Levels())
        if (level == dialog.m_value) {
            ShowMessageId(ORV_IDS_PAGE_DUPLICATE, MB_OK | MB_ICONEXCLAMATION, (UINT)-1);
            return;
        }
    m_levels->Add(dialog.m_value);
    m_levels->GetUpdateCount(TRUE);
    RebuildSelecting(&dialog.m_value);
    BindObjects();
    LoadGeneral(true);
}

void CContourLevelsPropPage::OnRemove()
{
    std::vector<double> levels = m_levels ? m_levels->Levels() : std::vector<double>();
    // Checks the stored position against a fresh copy of the list. A missing levels object gives
    // an empty list and ends here too.
    if (m_level < 1 || m_level > (long)levels.size())
        return;
    int item = Tree().GetCurrentItem();
    double next = 0;
    bool hasNext = false;
    /* The level after the removed one, else the one before, stays selected. */
    if (m_level < (long)levels.size()) {
        // m_level counts from 1, so as an index it already points to the following level. For 10,
        // 20 and 30, removing position 2 picks levels[2], which is 30; removing position 3 picks
        // levels[1], which is 20.
        next = levels[m_level];
        hasNext = true;
    } else if (m_level > 1) {
        next = levels[m_level - 2];
        hasNext = true;
    }
    m_levels->Remove(levels[m_level - 1]);
    // Removing the last remaining level switches computed levels on.
    if (m_levels->Levels().empty())
        m_levels->SetComputed(TRUE);
    m_levels->GetUpdateCount(TRUE);
    (void)item;
    // With computed levels on, no value is looked for and the root is selected.
    RebuildSelecting(hasNext && !m_levels->GetComputed() ? &next : nullptr);
    BindObjects();
    LoadGeneral(true);
}

void CContourLevelsPropPage::OnLoad()
{
    std::wstring path;
    if (!m_levels || !ChooseFile(false, kLevelsFiles, &path))
        return;
    // If the load fails, the tree is not rebuilt and the page is not marked changed.
    if (!AccessFile([&] { return m_levels->Load(path); }))
        return;
    m_levels->GetUpdateCount(TRUE);
    RebuildSelecting(nullptr);
    BindObjects();
    ReselectTab();
    SetChanged();
}

void CContourLevelsPropPage::OnSave()
{
    std::wstring path;
    // Saving changes nothing in the levels, so the page is neither rebuilt nor marked changed.
    if (m_levels && ChooseFile(true, kLevelsFiles, &path))
        AccessFile([&] { return m_levels->Save(path); });
}

const OrvPageRoute* CContourLevelsPropPage::GetRoutes() const
{
    typedef void (COrvOlePropertyPage::*Handler)();
    // Static, because the caller keeps a pointer to it after the return; the row of zeros ends the
    // table. Save names no family, as it has no edit to put back.
    static const OrvPageRoute routes[] = {
        {ORV_IDC_LEVELS_DEFAULT, BN_CLICKED, static_cast<Handler>(&CContourLevelsPropPage::OnDefaultClicked),
         kFamilyGeneral},
        {ORV_IDC_LEVELS_COUNT, EN_KILLFOCUS, static_cast<Handler>(&CContourLevelsPropPage::OnCountKillFocus),
         kFamilyGeneral},
        {ORV_IDC_LEVELS_ADD, BN_CLICKED, static_cast<Handler>(&CContourLevelsPropPage::OnAdd), kFamilyGeneral},
        {ORV_IDC_LEVELS_REMOVE, BN_CLICKED, static_cast<Handler>(&CContourLevelsPropPage::OnRemove), kFamilyGeneral},
        {ORV_IDC_LEVELS_LOAD, BN_CLICKED, static_cast<Handler>(&CContourLevelsPropPage::OnLoad), kFamilyGeneral},
        {ORV_IDC_LEVELS_SAVE, BN_CLICKED, static_cast<Handler>(&CContourLevelsPropPage::OnSave), ORV_FAMILY_NONE},
        {0, 0, nullptr, 0},
    };
    return routes;
}
