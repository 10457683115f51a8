/*
 * Shows and edits the plot cube's scales, the contour and zone flags of its ceiling and floor
 * projections, and the viewport settings, one tab for each group. BindObjects takes pointers from
 * the control's chart area; showing a tab then loads its controls from them. A change travels
 * through the route table to a handler, which writes the control's value to the object and reloads
 * the tab, marking the page changed. The interior tab goes through ShowInterior and a routed
 * family instead of the handlers here.
 */
#include "pages/plotcubepage.h"

#include "control/proppages.h"
#include "objects/chartarea.h"
#include "pages/family_util.h"

using namespace orv_family;

namespace {

// These values are the first field of the kTabs rows and the kind passed to the switches below, so
// both must be kept in step.
enum { kGeneral = 0, kCeiling = 1, kFloor = 2, kViewport = 3, kInterior = 4 };

const int kTabControl = 207;
const DWORD kPageHelpContext = 8;

// The complete set of controls to show or hide for each tab. Some of these ids, such as 250 and
// 252, are neither loaded nor routed here. The counts are repeated as literals in ShowTabKind and
// must follow a change of the lists.
const int kGeneralControls[] = {250, 251, 252, 253};
const int kCeilingControls[] = {208, 209};
const int kFloorControls[] = {210, 211};
const int kViewportControls[] = {222, 224, 223, 225, 226, 227, 228};

}  // namespace

// The constructor passes the number of rows as the literal 5, so a new tab needs that changed too.
static const COrvOlePropertyPage::TabDef kTabs[] = {
    {kGeneral, ORV_IDS_CAP_GENERAL, 181},
    {kCeiling, ORV_IDS_CAP_CEILING, 182},
    {kFloor, ORV_IDS_CAP_FLOOR, 183},
    {kViewport, ORV_IDS_CAP_VIEWPORT, 184},
    {kInterior, ORV_IDS_CAP_INTERIOR, 185},
};

CPlotCubePropPage::CPlotCubePropPage()
    : COrvTabbedPage(ORV_IDD_PLOTCUBE_PAGE, ORV_IDS_PAGE_PLOTCUBE, kPageHelpContext, CLSID_OrvPlotCubePropPage,
                     kTabControl, kTabs, 5)
{
    RouteFamilies(1u << ORV_FAMILY_INTERIOR);
}

// Each pointer is null when something above it in the chain is missing; without a control all five
// are. They point at parts of the chart area, which this page does not own.
void CPlotCubePropPage::BindObjects()
{
    CChartArea* area = GetControl() ? GetControl()->ChartArea() : nullptr;
    m_plotCube = area ? &area->PlotCube() : nullptr;
    m_ceiling = m_plotCube ? &m_plotCube->Ceiling().Projection() : nullptr;
    m_floor = m_plotCube ? &m_plotCube->Floor().Projection() : nullptr;
    m_viewport = area ? &area->Viewport() : nullptr;
    m_interior = m_plotCube ? &m_plotCube->Interior() : nullptr;
}

bool CPlotCubePropPage::HasObjects(DWORD kind) const
{
    switch (kind) {
    case kGeneral: return m_plotCube != nullptr;
    case kCeiling: return m_ceiling != nullptr;
    case kFloor: return m_floor != nullptr;
    case kViewport: return m_viewport != nullptr;
    // The interior ends here as well, so LoadTab does nothing for it.
    default: return false;
    }
}

void CPlotCubePropPage::ShowTabKind(DWORD kind, bool show)
{
    if (kind == kInterior) {
        ShowInterior(show);
        return;
    }
    const int* ids = nullptr;
    int count = 0;
    switch (kind) {
    case kGeneral: ids = kGeneralControls; count = 4; break;
    case kCeiling: ids = kCeilingControls; count = 2; break;
    case kFloor: ids = kFloorControls; count = 2; break;
    case kViewport: ids = kViewportControls; count = 7; break;
    default: return;
    }
    bool editable = IsEditable() && HasObjects(kind);
    // Loaded before the controls appear, and without the change mark, since merely opening a tab
    // alters nothing. A tab without its object is still passed on for showing, but with editable
    // false.
    if (show && editable)
        LoadTab(kind, false);
    ShowEnableControls(ids, count, show, editable);
}

// Copies from the objects to the controls. After a commit this shows the values the objects now
// hold, which may differ from what was typed if a setter adjusted them. SetChanged is reached only
// when the page is editable and the tab has its object.
void CPlotCubePropPage::LoadTab(DWORD kind, bool markChanged)
{
    if (!IsEditable() || !HasObjects(kind))
        return;
    HWND dialog = GetSafeHwnd();
    switch (kind) {
    case kGeneral:
        SetEditDouble(251, m_plotCube->GetXScale());
        SetEditDouble(253, m_plotCube->GetYScale());
        break;
    case kCeiling:
        SetCheck(dialog, 208, m_ceiling->GetIsContoured() != FALSE);
        SetCheck(dialog, 209, m_ceiling->GetIsZoned() != FALSE);
        break;
    case kFloor:
        SetCheck(dialog, 210, m_floor->GetIsContoured() != FALSE);
        SetCheck(dialog, 211, m_floor->GetIsZoned() != FALSE);
        break;
    case kViewport:
        SetCheck(dialog, 222, m_viewport->GetIsNormalized() != FALSE);
        SetEditDouble(223, m_viewport->GetScaleFactor());
        SetEditDouble(226, m_viewport->GetHorizontalShift());
        SetEditDouble(228, m_viewport->GetVerticalShift());
        break;
    default:
        break;
    }
    if (markChanged)
        SetChanged();
}

// Shared by the numeric edits. Leaving edit 251 with "2" calls SetXScale(2), then LoadTab rewrites
// both scales of the general tab and marks the page changed. If the text gives no number, neither
// the object nor the page is touched, and value stays unread.
template <class T>
void CPlotCubePropPage::CommitDouble(DWORD kind, int editId, T* object, void (T::*set)(double))
{
    double value;
    if (!object || !GetEditDouble(editId, &value))
        return;
    (object->*set)(value);
    LoadTab(kind, true);
}

// One path serves both projections; the flag argument selects contours or zones. The check box has
// already changed when its click arrives, so its present state is the new value.
void CPlotCubePropPage::CommitFlag(DWORD kind, int checkId, CProjection* projection, int flag)
{
    if (!projection)
        return;
    projection->SetFlag(flag, IsChecked(GetSafeHwnd(), checkId) ? TRUE : FALSE);
    LoadTab(kind, true);
}

void CPlotCubePropPage::OnXScale() { CommitDouble(kGeneral, 251, m_plotCube, &CPlotCube::SetXScale); }
void CPlotCubePropPage::OnYScale() { CommitDouble(kGeneral, 253, m_plotCube, &CPlotCube::SetYScale); }
void CPlotCubePropPage::OnCeilingContoured() { CommitFlag(kCeiling, 208, m_ceiling, ORV_PROJECT_CONTOURS); }
void CPlotCubePropPage::OnCeilingZoned() { CommitFlag(kCeiling, 209, m_ceiling, ORV_PROJECT_ZONES); }
void CPlotCubePropPage::OnFloorContoured() { CommitFlag(kFloor, 210, m_floor, ORV_PROJECT_CONTOURS); }
void CPlotCubePropPage::OnFloorZoned() { CommitFlag(kFloor, 211, m_floor, ORV_PROJECT_ZONES); }

// Has its own body because the viewport has a setter for this setting, where a projection takes
// SetFlag.
void CPlotCubePropPage::OnNormalized()
{
    if (!m_viewport)
        return;
    m_viewport->SetIsNormalized(IsChecked(GetSafeHwnd(), 222) ? TRUE : FALSE);
    LoadTab(kViewport, true);
}

void CPlotCubePropPage::OnScaleFactor() { CommitDouble(kViewport, 223, m_viewport, &CViewport::SetScaleFactor); }
void CPlotCubePropPage::OnHorizontalShift()
{
    CommitDouble(kViewport, 226, m_viewport, &CViewport::SetHorizontalShift);
}
void CPlotCubePropPage::OnVerticalShift() { CommitDouble(kViewport, 228, m_viewport, &CViewport::SetVerticalShift); }

const OrvPageRoute* CPlotCubePropPage::GetRoutes() const
{
    // The table stores handlers as members of the base class. The casts are valid as long as the
    // handlers are called on a CPlotCubePropPage, which holds for a table obtained from the page
    // itself.
    typedef void (COrvOlePropertyPage::*Handler)();
    typedef CPlotCubePropPage P;
    // Edits commit when they lose the focus, so a half-typed number is not applied at each key;
    // check boxes commit on the click. The row of zeros marks the end and must stay last.
    static const OrvPageRoute routes[] = {
        {251, EN_KILLFOCUS, static_cast<Handler>(&P::OnXScale), ORV_FAMILY_PAGE_TAB},
        {253, EN_KILLFOCUS, static_cast<Handler>(&P::OnYScale), ORV_FAMILY_PAGE_TAB},
        {208, BN_CLICKED, static_cast<Handler>(&P::OnCeilingContoured), ORV_FAMILY_PAGE_TAB},
        {209, BN_CLICKED, static_cast<Handler>(&P::OnCeilingZoned), ORV_FAMILY_PAGE_TAB},
        {210, BN_CLICKED, static_cast<Handler>(&P::OnFloorContoured), ORV_FAMILY_PAGE_TAB},
        {211, BN_CLICKED, static_cast<Handler>(&P::OnFloorZoned), ORV_FAMILY_PAGE_TAB},
        {222, BN_CLICKED, static_cast<Handler>(&P::OnNormalized), ORV_FAMILY_PAGE_TAB},
        {223, EN_KILLFOCUS, static_cast<Handler>(&P::OnScaleFactor), ORV_FAMILY_PAGE_TAB},
        {226, EN_KILLFOCUS, static_cast<Handler>(&P::OnHorizontalShift), ORV_FAMILY_PAGE_TAB},
        {228, EN_KILLFOCUS, static_cast<Handler>(&P::OnVerticalShift), ORV_FAMILY_PAGE_TAB},
        {0, 0, nullptr, 0},
    };
    return routes;
}
