/* The chart group page: binding, tabs, the General, Elevation, Internet
 * and chart-type tabs.  (The Data tab: chartgroupdata.cpp; the Labels tab:
 * chartgrouplabels.cpp.) */
#include "pages/chartgrouppage.h"

#include "engine/enumnames.h"
#include "objects/chartarea.h"
#include "objects/chartgroup.h"
#include "driver/palette.h"
#include "pages/family_util.h"
#include "pages/kitcontrols.h"
#include "pages/pagedialog.h"

namespace {

/* Enumerations of the page's lists (value-name tables). */
const int kChartTypeEnum = 77;
const int kZoneMethodEnum = 78;

/* Chart-editor elements of the fixed tabs (also their help contexts). */
struct FixedTab {
    DWORD kind;
    UINT caption;  /* the caption's string id */
    long element;
};

const int kGeneralIds[] = {311, 312, 316, 317, 319, 321, 320, 313, 314};
const int kDataIds[] = {329, 333, 334, 335, 336, 337, 338, 330, 331, 339, 482, 483, 484, 332};
const int kLabelIds[] = {340, 344, 343, 341, 342, 345};
const int kElevationIds[] = {328, 322, 323, 324, 325, 326, 327};
const int kInternetIds[] = {492, 491};
const int kSurfaceIds[] = {214, 215, 216, 217, 219, 218, 220};
const int kScatterIds[] = {318};
const int kBarIds[] = {258, 259, 262, 264, 260, 261, 263, 265};
const int kBarColorIds[] = {266, 267, 268, 269, 275, 276, 277, 278, 279, 280};

template <size_t N>
int Count(const int (&)[N])
{
    return (int)N;
}

/* The index of a caption in the page captions' load order. */
int CaptionIndex(UINT id)
{
    for (int i = 0; i < ORV_PAGE_CAPTION_COUNT; ++i)
        if (ORV_PAGE_CAPTION_IDS[i] == id)
            return i;
    return 0;
}

/* Item 1 of a collection (asked for with the short 1), as a dispatch
 * object, or null. */
IDispatch* FirstItem(IDispatch* collection)
{
    DISPID id = 0;
    LPOLESTR names[] = {const_cast<LPOLESTR>(L"Item")};
    if (FAILED(collection->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)))
        return nullptr;
    VARIANT one, item;
    V_VT(&one) = VT_I2;
    V_I2(&one) = 1;
    VariantInit(&item);
    DISPPARAMS params = {&one, nullptr, 1, 0};
    HRESULT hr = collection->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET | DISPATCH_METHOD,
                                    &params, &item, nullptr, nullptr);
    if (SUCCEEDED(hr) && V_VT(&item) == VT_DISPATCH)
        return V_DISPATCH(&item);
    VariantClear(&item);
    return nullptr;
}

}  // namespace

CChartGroupPropPage::CChartGroupPropPage() : COrvOlePropertyPage(ORV_IDD_CHARTGROUP_PAGE, ORV_IDS_PAGE_CHARTGROUP)
{
    SetHelpContext(3);
}

CChartGroupPropPage::~CChartGroupPropPage()
{
    if (m_chartGroups)
        m_chartGroups->Release();
}

const std::wstring& CChartGroupPropPage::CaptionOf(UINT id) const { return Caption(CaptionIndex(id)); }

HRESULT CChartGroupPropPage::GetPageClassID(CLSID* clsid)
{
    *clsid = CLSID_OrvChartGroupPropPage;
    return S_OK;
}

void CChartGroupPropPage::DoDataExchange(bool saving)
{
    ReloadOnExchange(saving, false);
    HWND page = GetSafeHwnd();
    m_tabControl.SubclassDlgItem(ORV_IDC_CG_TABS, page);
    m_barTree.SubclassDlgItem(266, page);
    m_dataTree.SubclassDlgItem(ORV_IDC_CG_DATA_TREE, page);
    m_elevTree.SubclassDlgItem(ORV_IDC_CG_ELEV_TREE, page);
    m_labelTree.SubclassDlgItem(ORV_IDC_CG_LABEL_TREE, page);
    COrvOlePropertyPage::DoDataExchange(saving);
}

/* --- binding ----------------------------------------------------------- */

void CChartGroupPropPage::AttachTabs()
{
    m_tabs = &m_tabControl;
    m_tree = &m_labelTree;
    if (m_chartGroups)
        m_chartGroups->Release();
    m_chartGroups = nullptr;
    m_group = nullptr;
    m_contour = nullptr;
    m_elevation = nullptr;
    CChartArea* area = GetControl() ? GetControl()->ChartArea() : nullptr;
    m_bar = area ? &area->Bar() : nullptr;
    m_surface = area ? &area->Surface() : nullptr;
    IDispatch* control = nullptr;
    if (!GetControl() || FAILED(GetControl()->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&control))))
        return;
    m_chartGroups = orv_family::GetDispObject(control, L"ChartGroups");
    control->Release();
    if (m_chartGroups) {
        /* The group lives in the control: its reference goes at once. */
        if (IDispatch* item = FirstItem(m_chartGroups)) {
            m_group = CChartGroup::FromDispatch(item);
            item->Release();
        }
    }
    if (m_group) {
        m_contour = &m_group->Contour();
        m_elevation = &m_group->Elevation();
    }
    FillElevationTree();
    FillDataTree();
    FillLabelTree();
    FillBarColorTree();
}

void CChartGroupPropPage::BindObjects()
{
    SetEditable(m_group != nullptr);
    m_data = nullptr;
    if (!m_group)
        return;
    std::wstring text;
    int item = m_dataTree.GetCurrentItem();
    if (item >= 0 && m_dataTree.GetItemText(item, &text))
        m_data = text == CaptionOf(ORV_IDS_CAP_CONTOUR) ? m_group->ContourData()
                                                                    : m_group->ElevationData();
    else
        m_data = m_group->ElevationData();
    item = m_elevTree.GetCurrentItem();
    m_elevColor = item >= 0 && item < 4 ? item : 0;
    m_labels = SelectedCollection(&m_labelParent);
}

void CChartGroupPropPage::OnObjectsChanged()
{
    COrvOlePropertyPage::OnObjectsChanged();
    if (!GetSafeHwnd())
        return;
    /* The base rebuilt the tabs; a chart-type tab that went gives its place
     * to the first chart-type tab. */
    if (m_savedTabs.dataValid && m_savedTabs.data >= ORV_CGTAB_SURFACE && FindTabByData(m_savedTabs.data) < 0) {
        int tab = m_fixedTabs < m_tabControl.GetTabCount() ? m_fixedTabs : 0;
        m_tabControl.SetCurrentTab(tab);
        SelectTab(tab);
    }
}

/* --- tabs -------------------------------------------------------------- */

bool CChartGroupPropPage::ElementVisible(long element)
{
    IOrvPageControl* control = GetControl();
    return !control || !control->AmbientUserMode() || control->IsEditorElementVisible(element);
}

void CChartGroupPropPage::BuildTabs()
{
    static const FixedTab fixed[] = {
        {ORV_CGTAB_GENERAL, ORV_IDS_CAP_GENERAL, 81},
        {ORV_CGTAB_DATA, ORV_IDS_CAP_DATA1, 82},
        {ORV_CGTAB_LABELS, ORV_IDS_CAP_LABELS, 83},
        {ORV_CGTAB_ELEVATION, ORV_IDS_CAP_ELEVATION1, 84},
        {ORV_CGTAB_INTERNET, ORV_IDS_CAP_INTERNET, 85},
    };
    m_tabControl.DeleteAllTabs();
    for (const FixedTab& t : fixed) {
        if (!ElementVisible(t.element)) {
            ShowKind(t.kind, false);
            continue;
        }
        int i = m_tabControl.InsertTab(m_tabControl.GetTabCount(), CaptionOf(t.caption).c_str());
        m_tabControl.SetTabData(i, t.kind);
    }
    m_fixedTabs = m_tabControl.GetTabCount();
    AddChartTypeTabs();
}

void CChartGroupPropPage::AddChartTypeTabs()
{
    struct TypeTab {
        short type;
        DWORD kind;
        UINT caption;
        long elements[3];
    };
    static const TypeTab typed[] = {
        {0, ORV_CGTAB_SURFACE, ORV_IDS_CAP_SURFACE, {11, 241, 87}},
        {2, ORV_CGTAB_SCATTER, ORV_IDS_CAP_SCATTER, {86, 86, 86}},
        {1, ORV_CGTAB_BAR, ORV_IDS_CAP_BAR, {10, 221, 88}},
        {1, ORV_CGTAB_BAR_COLORS, ORV_IDS_CAP_BAR_COLORS, {10, 222, 89}},
    };
    const short type = m_group ? m_group->GetChartType() : -1;
    for (const TypeTab& t : typed) {
        bool shown = t.type == type;
        for (long e : t.elements)
            shown = shown && ElementVisible(e);
        if (!shown) {
            ShowKind(t.kind, false);
            continue;
        }
        int i = m_tabControl.InsertTab(m_tabControl.GetTabCount(), CaptionOf(t.caption).c_str());
        m_tabControl.SetTabData(i, t.kind);
    }
}

void CChartGroupPropPage::DeleteChartTypeTabs()
{
    for (int i = m_tabControl.GetTabCount() - 1; i >= 0; --i) {
        DWORD kind = 0;
        if (m_tabControl.GetTabData(i, &kind) && kind >= ORV_CGTAB_SURFACE) {
            ShowKind(kind, false);
            m_tabControl.DeleteTab(i);
        }
    }
}

void CChartGroupPropPage::ShowTab(int tab, bool show)
{
    DWORD kind = 0;
    if (!m_tabControl.GetTabData(tab, &kind))
        return;
    ShowKind(kind, show);
    if (show) {
        static const std::pair<DWORD, DWORD> contexts[] = {
            {ORV_CGTAB_GENERAL, 81}, {ORV_CGTAB_DATA, 82},    {ORV_CGTAB_LABELS, 83},
            {ORV_CGTAB_ELEVATION, 84}, {ORV_CGTAB_INTERNET, 85}, {ORV_CGTAB_SURFACE, 87},
            {ORV_CGTAB_SCATTER, 86}, {ORV_CGTAB_BAR, 88},      {ORV_CGTAB_BAR_COLORS, 89},
        };
        for (const auto& c : contexts)
            if (c.first == kind)
                SetHelpContext(c.second);
    }
    COrvOlePropertyPage::ShowTab(tab, show);
}

void CChartGroupPropPage::ShowKind(DWORD kind, bool show)
{
    const bool editable = IsEditable();
    switch (kind) {
    case ORV_CGTAB_GENERAL:
        ShowEnableControls(kGeneralIds, Count(kGeneralIds), show, editable);
        if (show)
            LoadGeneral();
        break;
    case ORV_CGTAB_DATA:
        ShowEnableControls(kDataIds, Count(kDataIds), show, editable);
        if (show)
            LoadData();
        break;
    case ORV_CGTAB_LABELS:
        ShowEnableControls(kLabelIds, Count(kLabelIds), show, editable);
        if (show)
            LoadLabels();
        break;
    case ORV_CGTAB_ELEVATION:
        ShowEnableControls(kElevationIds, Count(kElevationIds), show, editable);
        if (show)
            LoadElevation();
        break;
    case ORV_CGTAB_INTERNET:
        ShowEnableControls(kInternetIds, Count(kInternetIds), show, editable);
        if (show && m_data)
            SetWindowTextW(GetDlgItem(GetSafeHwnd(), ORV_IDC_CG_DATAPATH), m_data->GetDataPath().c_str());
        break;
    case ORV_CGTAB_SURFACE:
        ShowEnableControls(kSurfaceIds, Count(kSurfaceIds), show, editable && m_surface);
        if (show)
            LoadSurface();
        break;
    case ORV_CGTAB_SCATTER:
        ShowEnableControls(kScatterIds, Count(kScatterIds), show, editable);
        if (show)
            LoadScatter();
        break;
    case ORV_CGTAB_BAR:
        ShowEnableControls(kBarIds, Count(kBarIds), show, editable && m_bar);
        if (show)
            LoadBar();
        break;
    case ORV_CGTAB_BAR_COLORS:
        ShowEnableControls(kBarColorIds, Count(kBarColorIds), show, editable && m_bar);
        if (show)
            LoadBarColors();
        break;
    default:
        break;
    }
}

void CChartGroupPropPage::ReloadCurrentTab()
{
    ReselectTab();
}

bool CChartGroupPropPage::OnNotify(NMHDR* header, LRESULT* result)
{
    if (!header)
        return false;
    COrvTree* trees[] = {&m_labelTree, &m_dataTree, &m_elevTree, &m_barTree};
    for (COrvTree* tree : trees) {
        if (header->hwndFrom != tree->GetSafeHwnd())
            continue;
        if ((int)header->code == ORV_TREEN_ITEMEXPANDING && tree != &m_dataTree) {
            *result = OnTreeItemExpanding(reinterpret_cast<const NMTREEVIEWW*>(header)) ? TRUE : FALSE;
            return true;
        }
        if ((int)header->code == ORV_TREEN_SELCHANGED) {
            if (GetUpdateLock() == 0) {
                BindObjects();
                ReselectTab();
            }
            *result = 0;
            return true;
        }
        return false;
    }
    return COrvOlePropertyPage::OnNotify(header, result);
}

/* --- General ----------------------------------------------------------- */

bool CChartGroupPropPage::Check(int id) const { return orv_family::IsChecked(GetSafeHwnd(), id); }

void CChartGroupPropPage::SetCheck(int id, bool on) { orv_family::SetCheck(GetSafeHwnd(), id, on); }

void CChartGroupPropPage::LoadGeneral()
{
    HWND page = GetSafeHwnd();
    InitEnumCombo(page, OrvEnumTable(kChartTypeEnum), ORV_IDC_CG_CHARTTYPE, true);
    InitEnumCombo(page, OrvEnumTable(kZoneMethodEnum), ORV_IDC_CG_ZONEMETHOD, true);
    if (!IsEditable() || !m_group)
        return;
    LockUpdates();
    orv_family::SelectEnumValue(page, ORV_IDC_CG_CHARTTYPE, kChartTypeEnum, m_group->GetChartType());
    orv_family::SelectEnumValue(page, ORV_IDC_CG_ZONEMETHOD, kZoneMethodEnum, m_contour->GetZoneMethod());
    SetCheck(ORV_IDC_CG_ISCONTOURED, m_contour->GetIsContoured() != FALSE);
    SetCheck(ORV_IDC_CG_ISZONED, m_contour->GetIsZoned() != FALSE);
    SetCheck(ORV_IDC_CG_ISMESHED, m_elevation->GetIsMeshed() != FALSE);
    SetCheck(ORV_IDC_CG_ISSHADED, m_elevation->GetIsShaded() != FALSE);
    SetCheck(ORV_IDC_CG_ISTRANSPARENT, m_elevation->GetIsTransparent() != FALSE);
    UnlockUpdates();
}

void CChartGroupPropPage::OnChartType()
{
    int type = 0;
    if (!m_group || !orv_family::SelectedEnumValue(GetSafeHwnd(), ORV_IDC_CG_CHARTTYPE, kChartTypeEnum, &type))
        return;
    m_group->SetChartType((short)type);
    SetChanged();
    /* The chart-type tabs follow the new type; the current tab stays
     * when it is a fixed one. */
    DWORD current = 0;
    int tab = m_tabControl.GetCurrentTab();
    bool fixedCurrent = tab >= 0 && m_tabControl.GetTabData(tab, &current) && current < ORV_CGTAB_SURFACE;
    DeleteChartTypeTabs();
    AddChartTypeTabs();
    if (!fixedCurrent)
        tab = 0;
    m_tabControl.SetCurrentTab(tab);
    SelectTab(tab);
}

void CChartGroupPropPage::OnIsContoured()
{
    m_contour->SetIsContoured(Check(ORV_IDC_CG_ISCONTOURED));
    SetChanged();
    LoadGeneral();
}

void CChartGroupPropPage::OnIsZoned()
{
    m_contour->SetIsZoned(Check(ORV_IDC_CG_ISZONED));
    SetChanged();
    LoadGeneral();
}

void CChartGroupPropPage::OnZoneMethod()
{
    int method = 0;
    if (!orv_family::SelectedEnumValue(GetSafeHwnd(), ORV_IDC_CG_ZONEMETHOD, kZoneMethodEnum, &method))
        return;
    m_contour->SetZoneMethod(method);
    SetChanged();
    LoadGeneral();
}

void CChartGroupPropPage::OnIsMeshed()
{
    m_elevation->SetIsMeshed(Check(ORV_IDC_CG_ISMESHED));
    SetChanged();
    LoadGeneral();
}

void CChartGroupPropPage::OnIsShaded()
{
    m_elevation->SetIsShaded(Check(ORV_IDC_CG_ISSHADED));
    SetChanged();
    LoadGeneral();
}

void CChartGroupPropPage::OnIsTransparent()
{
    m_elevation->SetIsTransparent(Check(ORV_IDC_CG_ISTRANSPARENT));
    SetChanged();
    LoadGeneral();
}

/* --- Scatter ----------------------------------------------------------- */

void CChartGroupPropPage::LoadScatter()
{
    if (IsEditable() && m_elevation)
        SetCheck(ORV_IDC_CG_HASDROPLINES, m_elevation->GetHasDropLines() != FALSE);
}

void CChartGroupPropPage::OnHasDropLines()
{
    m_elevation->SetHasDropLines(Check(ORV_IDC_CG_HASDROPLINES));
    SetChanged();
    LoadScatter();
}

/* --- Elevation colours ------------------------------------------------- */

void CChartGroupPropPage::FillElevationTree()
{
    static const UINT names[] = {ORV_IDS_CAP_MESHTOPCOLOR, ORV_IDS_CAP_MESHBOTTOMCOLOR, ORV_IDS_CAP_SHADEDTOPCOLOR,
                                 ORV_IDS_CAP_SHADEDBOTTOMCOLOR};
    LockUpdates();
    m_elevTree.DeleteAllItems();
    for (UINT name : names)
        m_elevTree.AddItem(CaptionOf(name).c_str());
    m_elevTree.SetCurrentItem(m_elevColor);
    UnlockUpdates();
}

long CChartGroupPropPage::ElevationColor()
{
    switch (m_elevColor) {
    case 1: return m_elevation->GetMeshBottomColor();
    case 2: return m_elevation->GetShadedTopColor();
    case 3: return m_elevation->GetShadedBottomColor();
    default: return m_elevation->GetMeshTopColor();
    }
}

void CChartGroupPropPage::SetElevationColor(COLORREF value)
{
    const long color = (long)value;
    switch (m_elevColor) {
    case 1: m_elevation->SetMeshBottomColor(color); break;
    case 2: m_elevation->SetShadedTopColor(color); break;
    case 3: m_elevation->SetShadedBottomColor(color); break;
    default: m_elevation->SetMeshTopColor(color); break;
    }
    RebuildPalette();
}

void CChartGroupPropPage::LoadElevation()
{
    HWND page = GetSafeHwnd();
    FillColorCombo(GetDlgItem(page, ORV_IDC_CG_ELEV_NAME), true);
    if (!IsEditable() || !m_elevation)
        return;
    COLORREF color = orv_family::ShownColor(ElevationColor());
    m_swatchColor = color;
    orv_family::ShowColor(page, ORV_IDC_CG_ELEV_RGB, ORV_IDC_CG_ELEV_NAME, ORV_IDC_CG_ELEV_SWATCH, color);
}

void CChartGroupPropPage::CommitColor(OrvColorCommit how, int editId, int comboId, COLORREF current,
                                      void (CChartGroupPropPage::*write)(COLORREF),
                                      void (CChartGroupPropPage::*reload)())
{
    COLORREF color = current;
    bool changed = false;
    switch (how) {
    case ORV_COLOR_BUTTON:
        /* A cancelled colour dialog changes nothing. */
        if (!ChooseColor(&color, GetSafeHwnd()))
            return;
        changed = true;
        break;
    case ORV_COLOR_SELECT:
        /* The same colour picked again changes nothing. */
        if (!ReadColorComboSelection(comboId, &color, true))
            return;
        changed = true;
        break;
    case ORV_COLOR_NAME:
        changed = ReadColorNameCombo(comboId, &color);
        break;
    case ORV_COLOR_EDIT:
        changed = ReadHexColorEdit(editId, &color);
        break;
    }
    if (changed)
        (this->*write)(color);
    SetChanged();
    (this->*reload)();
}

void CChartGroupPropPage::CommitElevationColor(OrvColorCommit how)
{
    if (m_elevation)
        CommitColor(how, ORV_IDC_CG_ELEV_RGB, ORV_IDC_CG_ELEV_NAME, orv_family::ShownColor(ElevationColor()),
                    &CChartGroupPropPage::SetElevationColor, &CChartGroupPropPage::LoadElevation);
}

void CChartGroupPropPage::OnElevColorButton() { CommitElevationColor(ORV_COLOR_BUTTON); }
void CChartGroupPropPage::OnElevColorSelect() { CommitElevationColor(ORV_COLOR_SELECT); }
void CChartGroupPropPage::OnElevColorNameKillFocus() { CommitElevationColor(ORV_COLOR_NAME); }
void CChartGroupPropPage::OnElevColorEditKillFocus() { CommitElevationColor(ORV_COLOR_EDIT); }

/* --- Internet ---------------------------------------------------------- */

void CChartGroupPropPage::OnDataPath()
{
    if (!m_data)
        return;
    m_data->SetDataPath(OrvDialogItemText(GetSafeHwnd(), ORV_IDC_CG_DATAPATH));
    SetChanged();
}

/* --- routes ------------------------------------------------------------ */

const OrvPageRoute* CChartGroupPropPage::GetRoutes() const
{
    typedef void (COrvOlePropertyPage::*Handler)();
#define ROUTE(id, code, fn) {(WORD)(id), (WORD)(code), static_cast<Handler>(&CChartGroupPropPage::fn), ORV_FAMILY_NONE}
    static const OrvPageRoute routes[] = {
        ROUTE(ORV_IDC_CG_CHARTTYPE, CBN_SELENDOK, OnChartType),
        ROUTE(ORV_IDC_CG_ISCONTOURED, BN_CLICKED, OnIsContoured),
        ROUTE(ORV_IDC_CG_ISZONED, BN_CLICKED, OnIsZoned),
        ROUTE(ORV_IDC_CG_ZONEMETHOD, CBN_SELENDOK, OnZoneMethod),
        ROUTE(ORV_IDC_CG_ISMESHED, BN_CLICKED, OnIsMeshed),
        ROUTE(ORV_IDC_CG_ISSHADED, BN_CLICKED, OnIsShaded),
        ROUTE(ORV_IDC_CG_ISTRANSPARENT, BN_CLICKED, OnIsTransparent),
        ROUTE(ORV_IDC_CG_HASDROPLINES, BN_CLICKED, OnHasDropLines),
        ROUTE(ORV_IDC_CG_LAYOUT, CBN_SELENDOK, OnLayout),
        ROUTE(ORV_IDC_CG_ROWS, EN_KILLFOCUS, OnRows),
        ROUTE(ORV_IDC_CG_COLUMNS, EN_KILLFOCUS, OnColumns),
        ROUTE(ORV_IDC_CG_LOAD, BN_CLICKED, OnLoad),
        ROUTE(ORV_IDC_CG_SAVE, BN_CLICKED, OnSave),
        ROUTE(ORV_IDC_CG_SMOOTH, BN_CLICKED, OnSmooth),
        ROUTE(ORV_IDC_CG_ENTER_DATA, BN_CLICKED, OnEnterData),
        ROUTE(ORV_IDC_CG_EDIT_DATA, BN_CLICKED, OnEditData),
        ROUTE(ORV_IDC_CG_EDIT_ROW, BN_CLICKED, OnEditRow),
        ROUTE(ORV_IDC_CG_EDIT_COLUMN, BN_CLICKED, OnEditColumn),
        ROUTE(ORV_IDC_CG_LABEL_TEXT, EN_KILLFOCUS, OnLabelText),
        ROUTE(ORV_IDC_CG_LABEL_ADD, BN_CLICKED, OnLabelAdd),
        ROUTE(ORV_IDC_CG_LABEL_REMOVE, BN_CLICKED, OnLabelRemove),
        ROUTE(ORV_IDC_CG_DATAPATH, EN_KILLFOCUS, OnDataPath),
        ROUTE(ORV_IDC_CG_ELEV_SWATCH, BN_CLICKED, OnElevColorButton),
        ROUTE(ORV_IDC_CG_ELEV_NAME, CBN_SELENDOK, OnElevColorSelect),
        ROUTE(ORV_IDC_CG_ELEV_NAME, CBN_KILLFOCUS, OnElevColorNameKillFocus),
        ROUTE(ORV_IDC_CG_ELEV_RGB, EN_KILLFOCUS, OnElevColorEditKillFocus),
        ROUTE(ORV_IDC_CG_ISSOLID, BN_CLICKED, OnSurfaceCheck),
        ROUTE(ORV_IDC_CG_ROWMESH, BN_CLICKED, OnSurfaceCheck),
        ROUTE(ORV_IDC_CG_COLUMNMESH, BN_CLICKED, OnSurfaceCheck),
        ROUTE(ORV_IDC_CG_ROWMESHFILTER, EN_KILLFOCUS, OnRowMeshFilter),
        ROUTE(ORV_IDC_CG_COLUMNMESHFILTER, EN_KILLFOCUS, OnColumnMeshFilter),
        ROUTE(ORV_IDC_CG_ROWFORMAT, CBN_SELENDOK, OnRowFormat),
        ROUTE(ORV_IDC_CG_COLUMNFORMAT, CBN_SELENDOK, OnColumnFormat),
        ROUTE(ORV_IDC_CG_ROWSPACING, EN_KILLFOCUS, OnRowSpacing),
        ROUTE(ORV_IDC_CG_COLUMNSPACING, EN_KILLFOCUS, OnColumnSpacing),
        ROUTE(ORV_IDC_CG_BAR_ADD, BN_CLICKED, OnBarColorAdd),
        ROUTE(ORV_IDC_CG_BAR_REMOVE, BN_CLICKED, OnBarColorRemove),
        ROUTE(ORV_IDC_CG_BAR_SWATCH, BN_CLICKED, OnBarColorButton),
        ROUTE(ORV_IDC_CG_BAR_NAME, CBN_SELENDOK, OnBarColorSelect),
        ROUTE(ORV_IDC_CG_BAR_NAME, CBN_KILLFOCUS, OnBarColorNameKillFocus),
        ROUTE(ORV_IDC_CG_BAR_RGB, EN_KILLFOCUS, OnBarColorEditKillFocus),
        {0, 0, nullptr, 0},
    };
#undef ROUTE
    return routes;
}
