#include "pages/axispage.h"

#include <algorithm>
#include <vector>

#include "control/ctrl.h"
#include "control/fontdialog.h"
#include "control/proppages.h"
#include "engine/orv3d.h"
#include "objects/axes.h"
#include "objects/chartarea.h"
#include "pages/addvaluelabel.h"
#include "pages/family_util.h"
#include "pages/kitcontrols.h"

using namespace orv_family;

namespace {

enum { kGeneral = 0, kScale = 1, kTitle = 2, kGridLines = 3, kGridStyle = 4, kValueLabels = 5, kFont = 6 };

const int kTabControl = 283;
const int kAxisTreeControl = 284;
const int kLabelTreeControl = 406;
const DWORD kPageHelpContext = 2;
/* The Font tab also needs the axes' annotation element shown. */
const long kAnnotationElement = 66;

const int kAnnotationMethodEnum = 67;
const int kAnnotationPositionEnum = 84;
const int kStrokeFontEnum = 76;

const int kGeneralControls[] = {287, 285, 288, 309, 286, 550, 551};
const int kScaleControls[] = {289, 291, 290, 292, 293, 294};
const int kTitleControls[] = {296, 295, 301, 297, 298, 299, 300, 536, 537, 538};
const int kGridLineControls[] = {366, 367, 368};
const int kValueLabelControls[] = {406, 409, 410, 411, 412, 407, 408, 413};
const int kFontControls[] = {304, 303, 302, 306, 305, 539, 540, 541};

struct TabControls {
    const int* ids;
    int count;
};

TabControls ControlsOf(DWORD kind)
{
    switch (kind) {
    case kGeneral: return {kGeneralControls, 7};
    case kScale: return {kScaleControls, 6};
    case kTitle: return {kTitleControls, 10};
    case kGridLines: return {kGridLineControls, 3};
    case kValueLabels: return {kValueLabelControls, 8};
    case kFont: return {kFontControls, 8};
    default: return {nullptr, 0};
    }
}

}  // namespace

static const COrvOlePropertyPage::TabDef kTabs[] = {
    {kGeneral, ORV_IDS_CAP_GENERAL, 61},
    {kScale, ORV_IDS_CAP_SCALE, 62},
    {kTitle, ORV_IDS_CAP_TITLE, 63},
    {kGridLines, ORV_IDS_CAP_GRIDLINES, 64},
    {kGridStyle, ORV_IDS_CAP_GRIDSTYLE, 67},
    {kValueLabels, ORV_IDS_CAP_VALUELABELS, 65},
    {kFont, ORV_IDS_CAP_FONT1, 68},
};

CAxisPropPage::CAxisPropPage()
    : COrvTabbedPage(ORV_IDD_AXIS_PAGE, ORV_IDS_PAGE_AXES, kPageHelpContext, CLSID_OrvAxisPropPage, kTabControl,
                     kTabs, 7)
{
    RouteFamilies(1u << ORV_FAMILY_LINESTYLE);
}

void CAxisPropPage::DoDataExchange(bool saving)
{
    COrvTabbedPage::DoDataExchange(saving);
    m_axisTree.SubclassDlgItem(kAxisTreeControl, GetSafeHwnd());
    m_labelTree.SubclassDlgItem(kLabelTreeControl, GetSafeHwnd());
}

void CAxisPropPage::AttachTabs()
{
    COrvTabbedPage::AttachTabs();
    m_tree = &m_axisTree;
    CChartArea* area = GetControl() ? GetControl()->ChartArea() : nullptr;
    m_axes = area ? &area->Axes() : nullptr;
    FillAxisTree();
}

void CAxisPropPage::FillAxisTree()
{
    DWORD selected = 0;
    int current = m_axisTree.GetCurrentItem();
    if (current >= 0)
        m_axisTree.GetItemData(current, &selected);
    LockUpdates();
    m_axisTree.DeleteAllItems();
    m_topItem = m_axisTree.AddItem(LoadResString(ORV_IDS_CAP_AXES).c_str());
    int select = -1;
    for (int i = 0; m_axes && i < 3; i++) {
        CAxis& axis = m_axes->Axis(i);
        int item = m_axisTree.AddItem(axis.Name().c_str());
        m_axisTree.SetItemLevel(item, 1);
        m_axisTree.SetItemData(item, (DWORD)(UINT_PTR)&axis);
        if (selected && selected == (DWORD)(UINT_PTR)&axis)
            select = item;
    }
    m_axisTree.Expand(m_topItem, true);
    UnlockUpdates();
    if (select >= 0) {
        m_axisTree.SetCurrentItem(select);
        m_axisTree.EnsureVisible(select);
    } else {
        SelectTreeFirstChild(m_topItem, &m_axisTree);
    }
}

void CAxisPropPage::BuildTabs()
{
    /* The Font tab (the last) also needs the axes' annotation shown. */
    if (IsEditorElementShown(kAnnotationElement)) {
        AddTabs(kTabs, 7);
    } else {
        AddTabs(kTabs, 6);
        ShowTabKind(kFont, false);
    }
}

void CAxisPropPage::BindObjects()
{
    DWORD data = 0;
    int item = m_axisTree.GetCurrentItem();
    m_axis = item >= 0 && m_axisTree.GetItemData(item, &data) ? reinterpret_cast<CAxis*>((UINT_PTR)data) : nullptr;
    SetEditable(m_axis != nullptr);
    m_label = m_axis ? &m_axis->Title() : nullptr;
    m_lineStyle = m_axis ? &m_axis->MajorGrid().Style() : nullptr;
    m_font = m_axis ? &m_axis->AnnotationFont().TrueTypeFont() : nullptr;
    CValueLabelCollection* labels = m_axis ? &m_axis->ValueLabels() : nullptr;
    if (labels != m_valueLabels) {
        m_valueLabels = labels;
        FillValueLabelTree(nullptr);
    }
    m_valueLabel = SelectedValueLabel();
}

CValueLabel* CAxisPropPage::SelectedValueLabel()
{
    DWORD data = 0;
    m_valueLabelItem = m_labelTree.GetCurrentItem();
    if (!m_valueLabels || m_valueLabelItem < 0 || !m_labelTree.GetItemData(m_valueLabelItem, &data) || !data)
        return nullptr;
    CValueLabel* label = reinterpret_cast<CValueLabel*>((UINT_PTR)data);
    for (long i = 0; i < m_valueLabels->GetCount(); i++)
        if (m_valueLabels->LabelAt(i) == label)
            return label;
    return nullptr;
}

void CAxisPropPage::FillValueLabelTree(CValueLabel* select)
{
    LockUpdates();
    m_labelTree.DeleteAllItems();
    int top = m_labelTree.AddItem(LoadResString(ORV_IDS_CAP_VALUE_LABELS).c_str());
    std::vector<CValueLabel*> sorted;
    for (long i = 0; m_valueLabels && i < m_valueLabels->GetCount(); i++)
        sorted.push_back(m_valueLabels->LabelAt(i));
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](CValueLabel* a, CValueLabel* b) { return a->GetValue() < b->GetValue(); });
    int selectItem = -1;
    for (CValueLabel* label : sorted) {
        int item = m_labelTree.AddItem(label->Label().GetTextString().c_str());
        m_labelTree.SetItemLevel(item, 1);
        m_labelTree.SetItemData(item, (DWORD)(UINT_PTR)label);
        if (label == select)
            selectItem = item;
    }
    m_labelTree.Expand(top, true);
    if (selectItem >= 0) {
        m_labelTree.SetCurrentItem(selectItem);
        m_labelTree.EnsureVisible(selectItem);
    } else {
        SelectTreeFirstChild(top, &m_labelTree);
    }
    UnlockUpdates();
    m_valueLabel = SelectedValueLabel();
}

bool CAxisPropPage::OnNotify(NMHDR* header, LRESULT* result)
{
    bool axisTree = header && header->hwndFrom == m_axisTree.GetSafeHwnd();
    bool labelTree = header && header->hwndFrom == m_labelTree.GetSafeHwnd();
    if ((axisTree || labelTree) && (int)header->code == ORV_TREEN_SELCHANGED) {
        if (GetUpdateLock() == 0) {
            BindObjects();
            ReselectTab();
        }
        *result = 0;
        return true;
    }
    if (labelTree && (int)header->code == ORV_TREEN_ITEMEXPANDING) {
        *result = OnTreeItemExpanding(reinterpret_cast<const NMTREEVIEWW*>(header)) ? TRUE : FALSE;
        return true;
    }
    return COrvTabbedPage::OnNotify(header, result);
}

/* --- tabs ---------------------------------------------------------------- */

void CAxisPropPage::ShowTabKind(DWORD kind, bool show)
{
    if (kind == kGridStyle) {
        ShowLineStyle(show);
        if (show && !IsEditable())
            ClearLineStyle();
        return;
    }
    TabControls c = ControlsOf(kind);
    if (!c.ids)
        return;
    bool editable = IsEditable();
    if (show) {
        if (editable)
            LoadTab(kind, false);
        else
            ClearTab(kind);
    }
    ShowEnableControls(c.ids, c.count, show, editable);
    if (!show || !editable)
        return;
    HWND dialog = GetSafeHwnd();
    int axisKind = m_axis->GetOwnerKind();
    switch (kind) {
    case kGeneral:
        EnableControl(dialog, 286, axisKind == ORV_OWNER_Z_AXIS);
        break;
    case kTitle:
        EnableFontControls(298, 537, 538);
        break;
    case kFont:
        EnableFontControls(302, 540, 541);
        break;
    case kGridLines:
        EnableControl(dialog, 366, axisKind != ORV_OWNER_Z_AXIS);
        EnableControl(dialog, 367, axisKind != ORV_OWNER_Y_AXIS);
        EnableControl(dialog, 368, axisKind != ORV_OWNER_X_AXIS);
        break;
    case kValueLabels:
        EnableControl(dialog, 410, m_valueLabel != nullptr);
        EnableControl(dialog, 412, m_valueLabel != nullptr);
        EnableControl(dialog, 408, m_valueLabel != nullptr);
        break;
    default:
        break;
    }
}

void CAxisPropPage::EnableFontControls(int strokeId, int trueTypeEditId, int buttonId)
{
    COrv3dCtrl* ctrl = GetControl() ? GetControl()->Ctrl() : nullptr;
    bool trueType = ctrl && ctrl->GetUseTrueType();
    HWND dialog = GetSafeHwnd();
    EnableControl(dialog, strokeId, !trueType);
    EnableControl(dialog, trueTypeEditId, trueType);
    EnableControl(dialog, buttonId, trueType);
}

void CAxisPropPage::LoadTab(DWORD kind, bool markChanged)
{
    if (!IsEditable() || !m_axis)
        return;
    HWND dialog = GetSafeHwnd();
    switch (kind) {
    case kGeneral:
        InitEnumCombo(dialog, OrvEnumTable(kAnnotationMethodEnum), 288, true);
        InitEnumCombo(dialog, OrvEnumTable(kAnnotationPositionEnum), 551, true);
        SelectEnumValue(dialog, 288, kAnnotationMethodEnum, m_axis->GetAnnotationMethod());
        SelectEnumValue(dialog, 551, kAnnotationPositionEnum, m_axis->GetAnnotationPosition());
        SetCheck(dialog, 287, m_axis->GetIsShowing() != FALSE);
        if (m_axis->GetOwnerKind() == ORV_OWNER_Z_AXIS)
            SetEditDouble(286, m_axis->GetOrigin());
        else
            SetControlText(dialog, 286, L"");
        break;
    case kScale:
        SetEditDouble(291, m_axis->Min().GetValue());
        SetEditDouble(292, m_axis->Max().GetValue());
        SetCheck(dialog, 293, m_axis->Min().GetIsDefault() != FALSE);
        SetCheck(dialog, 294, m_axis->Max().GetIsDefault() != FALSE);
        break;
    case kTitle: {
        CCubeFont& font = m_axis->TitleFont();
        InitEnumCombo(dialog, OrvEnumTable(kStrokeFontEnum), 298, true);
        SetControlText(dialog, 295, m_axis->Title().GetTextString());
        SelectEnumValue(dialog, 298, kStrokeFontEnum, font.GetStroke());
        SetEditLong(300, font.GetSize());
        SetControlText(dialog, 537, Widen(font.TrueTypeFont().FontString(TRUE).c_str()));
        break;
    }
    case kFont: {
        CCubeFont& font = m_axis->AnnotationFont();
        InitEnumCombo(dialog, OrvEnumTable(kStrokeFontEnum), 302, true);
        SelectEnumValue(dialog, 302, kStrokeFontEnum, font.GetStroke());
        SetEditLong(305, font.GetSize());
        SetControlText(dialog, 540, Widen(font.TrueTypeFont().FontString(TRUE).c_str()));
        break;
    }
    case kGridLines: {
        CGridLines& grid = m_axis->MajorGrid();
        SetCheck(dialog, 366, grid.GetIsOnXYPlane() != FALSE);
        SetCheck(dialog, 367, grid.GetIsOnXZPlane() != FALSE);
        SetCheck(dialog, 368, grid.GetIsOnYZPlane() != FALSE);
        break;
    }
    case kValueLabels:
        m_valueLabel = SelectedValueLabel();
        if (m_valueLabel) {
            SetEditDouble(410, m_valueLabel->GetValue());
            SetControlText(dialog, 412, m_valueLabel->Label().GetTextString());
        } else {
            SetControlText(dialog, 410, L"");
            SetControlText(dialog, 412, L"");
        }
        SetControlText(dialog, 413,
                       LoadResString(ORV_IDS_COUNT_PREFIX) +
                           std::to_wstring(m_valueLabels ? m_valueLabels->GetCount() : 0));
        break;
    default:
        break;
    }
    if (markChanged)
        SetChanged();
}

void CAxisPropPage::ClearTab(DWORD kind)
{
    HWND dialog = GetSafeHwnd();
    TabControls c = ControlsOf(kind);
    for (int i = 0; i < c.count; i++) {
        HWND control = GetDlgItem(dialog, c.ids[i]);
        wchar_t cls[16] = L"";
        GetClassNameW(control, cls, 16);
        if (_wcsicmp(cls, L"Edit") == 0)
            SetWindowTextW(control, L"");
        else if (_wcsicmp(cls, L"ComboBox") == 0)
            SendMessageW(control, CB_SETCURSEL, (WPARAM)-1, 0);
        else if (_wcsicmp(cls, L"Button") == 0 && (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) ==
                                                      BS_AUTOCHECKBOX)
            SetCheck(dialog, c.ids[i], false);
    }
    if (kind == kValueLabels) {
        LockUpdates();
        m_labelTree.DeleteAllItems();
        UnlockUpdates();
        SetControlText(dialog, 413, L"");
    }
}

/* --- commits ----------------------------------------------------------- */

void CAxisPropPage::OnShowing()
{
    if (!m_axis)
        return;
    m_axis->SetIsShowing(IsChecked(GetSafeHwnd(), 287) ? TRUE : FALSE);
    LoadTab(kGeneral, true);
}

void CAxisPropPage::OnAnnotationMethod()
{
    int value;
    if (!m_axis || !SelectedEnumValue(GetSafeHwnd(), 288, kAnnotationMethodEnum, &value))
        return;
    m_axis->SetAnnotationMethod(value);
    LoadTab(kGeneral, true);
}

void CAxisPropPage::OnOrigin()
{
    double value;
    /* Only the Z axis has an origin: the edit of the others is empty. */
    if (!m_axis || m_axis->GetOwnerKind() != ORV_OWNER_Z_AXIS || !GetEditDouble(286, &value))
        return;
    m_axis->SetOrigin(value);
    LoadTab(kGeneral, true);
}

void CAxisPropPage::OnAnnotationPosition()
{
    int value;
    if (!m_axis || !SelectedEnumValue(GetSafeHwnd(), 551, kAnnotationPositionEnum, &value))
        return;
    m_axis->SetAnnotationPosition(value);
    LoadTab(kGeneral, true);
}

void CAxisPropPage::CommitDerived(int editId, bool max)
{
    double value;
    if (!m_axis || !GetEditDouble(editId, &value))
        return;
    (max ? m_axis->Max() : m_axis->Min()).SetValue(value);
    LoadTab(kScale, true);
}

void CAxisPropPage::CommitDerivedDefault(int checkId, bool max)
{
    if (!m_axis)
        return;
    (max ? m_axis->Max() : m_axis->Min()).SetIsDefault(IsChecked(GetSafeHwnd(), checkId) ? TRUE : FALSE);
    LoadTab(kScale, true);
}

void CAxisPropPage::OnMin() { CommitDerived(291, false); }
void CAxisPropPage::OnMax() { CommitDerived(292, true); }
void CAxisPropPage::OnMinDefault() { CommitDerivedDefault(293, false); }
void CAxisPropPage::OnMaxDefault() { CommitDerivedDefault(294, true); }

void CAxisPropPage::OnTitleText()
{
    std::wstring text;
    if (!m_axis || !GetEditString(295, &text))
        return;
    m_axis->Title().SetText(text);
    LoadTab(kTitle, true);
}

void CAxisPropPage::CommitStroke(int comboId, CCubeFont& font, DWORD kind)
{
    int value;
    if (!SelectedEnumValue(GetSafeHwnd(), comboId, kStrokeFontEnum, &value))
        return;
    font.SetStroke(value);
    LoadTab(kind, true);
}

void CAxisPropPage::CommitSize(int editId, CCubeFont& font, DWORD kind)
{
    LONG value;
    if (!GetEditLong(editId, &value))
        return;
    font.SetSize(value);
    LoadTab(kind, true);
}

void CAxisPropPage::ChooseTrueType(CCubeFont& font, DWORD kind)
{
    COrv3dCtrl* ctrl = GetControl() ? GetControl()->Ctrl() : nullptr;
    Orv3dGraph* chart = GetControl() ? GetControl()->Chart() : nullptr;
    int32_t mesh = 0, shaded = 0;
    if (chart)
        Orv3dGetValues(chart, DRAW_MESH, &mesh, DRAW_SHADED, &shaded, 0);
    bool plain = (!ctrl || ctrl->GetFontRotation() == 0) && mesh == 0 && shaded == 0;
    m_font = &font.TrueTypeFont();
    unsigned mode = plain ? COrvFontChooserDialog::kNoColor
                          : COrvFontChooserDialog::kNoColor | COrvFontChooserDialog::kNoSize;
    ChooseFontFor(m_font, mode);
    LoadTab(kind, true);
}

void CAxisPropPage::OnTitleStroke() { if (m_axis) CommitStroke(298, m_axis->TitleFont(), kTitle); }
void CAxisPropPage::OnTitleSize() { if (m_axis) CommitSize(300, m_axis->TitleFont(), kTitle); }
void CAxisPropPage::OnTitleTrueType() { if (m_axis) ChooseTrueType(m_axis->TitleFont(), kTitle); }
void CAxisPropPage::OnAnnotationStroke() { if (m_axis) CommitStroke(302, m_axis->AnnotationFont(), kFont); }
void CAxisPropPage::OnAnnotationSize() { if (m_axis) CommitSize(305, m_axis->AnnotationFont(), kFont); }
void CAxisPropPage::OnAnnotationTrueType() { if (m_axis) ChooseTrueType(m_axis->AnnotationFont(), kFont); }

void CAxisPropPage::CommitPlane(int checkId, int plane)
{
    if (!m_axis)
        return;
    m_axis->MajorGrid().SetOnPlane(plane, IsChecked(GetSafeHwnd(), checkId) ? TRUE : FALSE);
    LoadTab(kGridLines, true);
}

void CAxisPropPage::OnXYPlane() { CommitPlane(366, ORV_PLANE_XY); }
void CAxisPropPage::OnXZPlane() { CommitPlane(367, ORV_PLANE_XZ); }
void CAxisPropPage::OnYZPlane() { CommitPlane(368, ORV_PLANE_YZ); }

void CAxisPropPage::OnValueLabelValue()
{
    double value;
    m_valueLabel = SelectedValueLabel();
    if (!m_valueLabel || !GetEditDouble(410, &value))
        return;
    m_valueLabel->SetValue(value);
    FillValueLabelTree(m_valueLabel);
    LoadTab(kValueLabels, true);
}

void CAxisPropPage::OnValueLabelText()
{
    std::wstring text;
    m_valueLabel = SelectedValueLabel();
    if (!m_valueLabel || !GetEditString(412, &text))
        return;
    m_valueLabel->Label().SetText(text);
    if (m_valueLabelItem >= 0)
        m_labelTree.SetItemText(m_valueLabelItem, m_valueLabel->Label().GetTextString().c_str());
    LoadTab(kValueLabels, true);
}

void CAxisPropPage::OnAddValueLabel()
{
    if (!m_valueLabels)
        return;
    CAddValueLabelDialog dialog;
    if (DoModalDialog(&dialog) != IDOK)
        return;
    IDispatch* added = m_valueLabels->Add(dialog.m_value, dialog.m_label);
    if (added)
        added->Release();
    CValueLabel* label = m_valueLabels->LabelAt(m_valueLabels->GetCount() - 1);
    FillValueLabelTree(label);
    ReselectTab();
    SetChanged();
}

void CAxisPropPage::OnRemoveValueLabel()
{
    int item = m_labelTree.GetCurrentItem();
    /* The label the tree shows may have left the collection meanwhile (a
     * script removed it): the tree is then refilled from what it holds. */
    m_valueLabel = SelectedValueLabel();
    if (!m_valueLabels || !m_valueLabel) {
        FillValueLabelTree(nullptr);
        ReselectTab();
        return;
    }
    CValueLabel* next = nullptr;
    int sibling = m_labelTree.GetNextSibling(item);
    if (sibling < 0)
        sibling = m_labelTree.GetPreviousSibling(item);
    DWORD data = 0;
    if (sibling >= 0 && m_labelTree.GetItemData(sibling, &data))
        next = reinterpret_cast<CValueLabel*>((UINT_PTR)data);
    VARIANT key;
    V_VT(&key) = VT_DISPATCH;
    V_DISPATCH(&key) = m_valueLabel->GetIDispatch(false);
    try {
        m_valueLabels->Remove(&key);
    } catch (...) {
        FillValueLabelTree(next);
        ReselectTab();
        throw;
    }
    FillValueLabelTree(next);
    ReselectTab();
    SetChanged();
}

const OrvPageRoute* CAxisPropPage::GetRoutes() const
{
    typedef void (COrvOlePropertyPage::*Handler)();
    typedef CAxisPropPage P;
    const int tab = ORV_FAMILY_PAGE_TAB;
    static const OrvPageRoute routes[] = {
        {287, BN_CLICKED, static_cast<Handler>(&P::OnShowing), tab},
        {288, CBN_SELENDOK, static_cast<Handler>(&P::OnAnnotationMethod), tab},
        {286, EN_KILLFOCUS, static_cast<Handler>(&P::OnOrigin), tab},
        {551, CBN_SELENDOK, static_cast<Handler>(&P::OnAnnotationPosition), tab},
        {291, EN_KILLFOCUS, static_cast<Handler>(&P::OnMin), tab},
        {292, EN_KILLFOCUS, static_cast<Handler>(&P::OnMax), tab},
        {293, BN_CLICKED, static_cast<Handler>(&P::OnMinDefault), tab},
        {294, BN_CLICKED, static_cast<Handler>(&P::OnMaxDefault), tab},
        {295, EN_KILLFOCUS, static_cast<Handler>(&P::OnTitleText), tab},
        {298, CBN_SELENDOK, static_cast<Handler>(&P::OnTitleStroke), tab},
        {300, EN_KILLFOCUS, static_cast<Handler>(&P::OnTitleSize), tab},
        {538, BN_CLICKED, static_cast<Handler>(&P::OnTitleTrueType), tab},
        {302, CBN_SELENDOK, static_cast<Handler>(&P::OnAnnotationStroke), tab},
        {305, EN_KILLFOCUS, static_cast<Handler>(&P::OnAnnotationSize), tab},
        {541, BN_CLICKED, static_cast<Handler>(&P::OnAnnotationTrueType), tab},
        {366, BN_CLICKED, static_cast<Handler>(&P::OnXYPlane), tab},
        {367, BN_CLICKED, static_cast<Handler>(&P::OnXZPlane), tab},
        {368, BN_CLICKED, static_cast<Handler>(&P::OnYZPlane), tab},
        {410, EN_KILLFOCUS, static_cast<Handler>(&P::OnValueLabelValue), tab},
        {412, EN_KILLFOCUS, static_cast<Handler>(&P::OnValueLabelText), tab},
        {407, BN_CLICKED, static_cast<Handler>(&P::OnAddValueLabel), tab},
        {408, BN_CLICKED, static_cast<Handler>(&P::OnRemoveValueLabel), tab},
        {0, 0, nullptr, 0},
    };
    return routes;
}
