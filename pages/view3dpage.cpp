/*
 * Shows four numbers of the bound CView3D in edit controls and writes each back when its edit
 * loses the focus. BindObjects picks the view, ShowTabKind fills the edits, and the handlers
 * listed in GetRoutes go through Commit, which sets one value and reloads all four.
 */
#include "pages/view3dpage.h"

#include "control/proppages.h"
#include "objects/chartarea.h"

namespace {

const int kTabControl = 229;
const DWORD kPageHelpContext = 12;
const int kGeneralControls[] = {230, 231, 232, 233, 234, 235, 236, 237};

}  // namespace

static const COrvOlePropertyPage::TabDef kTabs[] = {
    {0, ORV_IDS_CAP_GENERAL, 261},
};

CView3DPropPage::CView3DPropPage()
    : COrvTabbedPage(ORV_IDD_VIEW3D_PAGE, ORV_IDS_PAGE_VIEW3D, kPageHelpContext, CLSID_OrvView3DPropPage, kTabControl,
                     kTabs, 1)
{
}

void CView3DPropPage::BindObjects()
{
    // The view is borrowed from the chart area, not owned; it is null without a control or an
    // area, so each use tests it first.
    CChartArea* area = GetControl() ? GetControl()->ChartArea() : nullptr;
    m_view = area ? &area->View3D() : nullptr;
}

void CView3DPropPage::ShowTabKind(DWORD, bool show)
{
    bool editable = IsEditable() && m_view;
    // Passing false keeps merely showing the tab from marking the page changed.
    if (show && editable)
        LoadGeneral(false);
    ShowEnableControls(kGeneralControls, 8, show, editable);
}

void CView3DPropPage::LoadGeneral(bool markChanged)
{
    if (!IsEditable() || !m_view)
        return;
    SetEditDouble(231, m_view->GetPerspective());
    SetEditDouble(233, m_view->GetXRotation());
    SetEditDouble(235, m_view->GetYRotation());
    SetEditDouble(237, m_view->GetZRotation());
    if (markChanged)
        SetChanged();
}

void CView3DPropPage::Commit(int editId, void (CView3D::*set)(double))
{
    double value;
    if (!m_view || !GetEditDouble(editId, &value))
        return;
    (m_view->*set)(value);
    // Reading back makes the edit show what the view now reports, not the text as typed.
    LoadGeneral(true);
}

void CView3DPropPage::OnPerspective() { Commit(231, &CView3D::SetPerspective); }
void CView3DPropPage::OnXRotation() { Commit(233, &CView3D::SetXRotation); }
void CView3DPropPage::OnYRotation() { Commit(235, &CView3D::SetYRotation); }
void CView3DPropPage::OnZRotation() { Commit(237, &CView3D::SetZRotation); }

const OrvPageRoute* CView3DPropPage::GetRoutes() const
{
    typedef void (COrvOlePropertyPage::*Handler)();
    // The zero row ends the table, and static storage keeps the returned pointer valid. The casts
    // require the handlers to be called on a CView3DPropPage.
    static const OrvPageRoute routes[] = {
        {231, EN_KILLFOCUS, static_cast<Handler>(&CView3DPropPage::OnPerspective), ORV_FAMILY_PAGE_TAB},
        {233, EN_KILLFOCUS, static_cast<Handler>(&CView3DPropPage::OnXRotation), ORV_FAMILY_PAGE_TAB},
        {235, EN_KILLFOCUS, static_cast<Handler>(&CView3DPropPage::OnYRotation), ORV_FAMILY_PAGE_TAB},
        {237, EN_KILLFOCUS, static_cast<Handler>(&CView3DPropPage::OnZRotation), ORV_FAMILY_PAGE_TAB},
        {0, 0, nullptr, 0},
    };
    return routes;
}
