/* The chart style page. */
#include "pages/chartstylepage.h"

#include "control/ctrl.h"
#include "control/proppages.h"
#include "objects/chartgroup.h"
#include "objects/chartstyle.h"
#include "objects/chartstylecollection.h"
#include "pages/chartstylepage_ids.h"
#include "pages/pageids.h"

namespace {

enum { kLine = 0, kSymbol = 1 };

const COrvOlePropertyPage::TabDef kTabs[] = {
    {kLine, ORV_IDS_CAP_LINESTYLE, 431},
    {kSymbol, ORV_IDS_CAP_SYMBOLSTYLE, 432},
};

const DWORD kPageHelpContext = 14;

std::wstring Numbered(UINT captionId, long number)
{
    wchar_t text[64];
    _snwprintf(text, 63, L"%ls%ld", LoadResString(captionId).c_str(), number);
    text[63] = L'\0';
    return text;
}

}  // namespace

CChartStylePropPage::CChartStylePropPage()
    : COrvTreePage(ORV_IDD_CHARTSTYLE_PAGE, ORV_IDS_CAP_CHARTSTYLES, kPageHelpContext, CLSID_OrvChartStylePropPage,
                   ORV_IDC_CHARTSTYLE_TABS, ORV_IDC_CHARTSTYLE_TREE, kTabs, 2)
{
    RouteFamilies((1u << ORV_FAMILY_LINESTYLE) | (1u << ORV_FAMILY_SYMBOLSTYLE));
}

void CChartStylePropPage::AttachObjects()
{
    COrv3dCtrl* ctrl = GetControl() ? GetControl()->Ctrl() : nullptr;
    m_group = ctrl ? &ctrl->ChartGroups().Group() : nullptr;
    m_styles = m_group ? &m_group->Styles() : nullptr;
    if (m_group) {
        /* The styles as many as the chart's series before they are shown. */
        ctrl->ChartGroups().SyncChartStyles(TRUE);
        m_styles->GetUpdateCount(TRUE);
    }
}

long CChartStylePropPage::SelectedPosition() const
{
    return ChildPosition(m_groupItem);
}

void CChartStylePropPage::BuildTree()
{
    COrvTree& tree = Tree();
    long keep = KeptPosition(-1);
    tree.DeleteAllItems();
    m_groupItem = -1;
    if (!m_styles)
        return;
    /* One chart group: item 1 of the control's chart groups. */
    m_groupItem = tree.AddItem(Numbered(ORV_IDS_CAP_CHARTGROUP, 1).c_str());
    tree.SetItemData(m_groupItem, (DWORD)(uintptr_t)m_styles);
    long count = m_styles->GetCount();
    for (long i = 0; i < count; i++) {
        int item = tree.AddItem(Numbered(ORV_IDS_CAP_CHARTSTYLE, i + 1).c_str());
        tree.SetItemLevel(item, 1);
        tree.SetItemData(item, (DWORD)(uintptr_t)m_styles->StyleAt(i));
    }
    tree.Expand(m_groupItem, true);
    SelectChild(m_groupItem, keep, count);
}

void CChartStylePropPage::Rebuild(long position)
{
    RebuildAt(position);
}

void CChartStylePropPage::BindObjects()
{
    long position = SelectedPosition();
    m_style = m_styles && position > 0 ? m_styles->StyleAt(position - 1) : nullptr;
    m_lineStyle = m_style ? &m_style->Line() : nullptr;
    m_symbolStyle = m_style ? &m_style->Symbol() : nullptr;
    m_fillStyle = nullptr;
    SetEditable(m_style != nullptr);
    EnableWindow(GetDlgItem(GetSafeHwnd(), ORV_IDC_CHARTSTYLE_REMOVE), m_style != nullptr);
    EnableWindow(GetDlgItem(GetSafeHwnd(), ORV_IDC_CHARTSTYLE_ADD), m_styles != nullptr);
    ShowCountLine(ORV_IDC_CHARTSTYLE_COUNT, m_styles ? m_styles->GetCount() : 0);
}

void CChartStylePropPage::ShowTabKind(DWORD kind, bool show)
{
    if (kind == kLine)
        ShowLineStyle(show);
    else if (kind == kSymbol)
        ShowSymbolStyle(show);
}

bool CChartStylePropPage::RefreshOutsideChanges()
{
    if (!m_styles || m_styles->GetUpdateCount(TRUE) <= 0)
        return false;
    Rebuild(SelectedPosition());
    ReselectTab();
    Tree().EnsureVisible(Tree().GetCurrentItem());
    return true;
}

void CChartStylePropPage::AfterChange()
{
    if (COrv3dCtrl* ctrl = GetControl() ? GetControl()->Ctrl() : nullptr)
        ctrl->InvalidateUnlessBatched(nullptr);
    SetChanged();
}

void CChartStylePropPage::OnAdd()
{
    if (!m_styles)
        return;
    Rebuild(AddAfterSelected(m_styles, SelectedPosition()));
    ReselectTab();
    AfterChange();
}

void CChartStylePropPage::OnRemove()
{
    long position = SelectedPosition();
    if (!m_styles || position < 1)
        return;
    VARIANT key = OrvPositionKey(position);
    bool removed = false;
    try {
        removed = m_styles->Remove(&key) != FALSE;
    } catch (const COrvException&) {
        /* The collection refused, as for a style the chart still uses. */
        removed = false;
    }
    if (!removed) {
        ShowMessageId(ORV_IDS_CHARTSTYLE_IN_USE, MB_OK, (UINT)-1);
        return;
    }
    m_styles->GetUpdateCount(TRUE);
    long count = m_styles->GetCount();
    Rebuild(position <= count ? position : count);
    ReselectTab();
    AfterChange();
}

const OrvPageRoute* CChartStylePropPage::GetRoutes() const
{
    typedef void (COrvOlePropertyPage::*Handler)();
    static const OrvPageRoute routes[] = {
        {ORV_IDC_CHARTSTYLE_ADD, BN_CLICKED, static_cast<Handler>(&CChartStylePropPage::OnAdd), ORV_FAMILY_NONE},
        {ORV_IDC_CHARTSTYLE_REMOVE, BN_CLICKED, static_cast<Handler>(&CChartStylePropPage::OnRemove),
         ORV_FAMILY_NONE},
        {0, 0, nullptr, 0},
    };
    return routes;
}
