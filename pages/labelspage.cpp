/* The chart label page. */
#include "pages/labelspage.h"

#include "control/ctrl.h"
#include "control/fontdialog.h"
#include "control/proppages.h"
#include "objects/chartlabel.h"
#include "objects/chartlabels.h"
#include "pages/addlabel.h"
#include "pages/attachmethod.h"
#include "pages/family_util.h"
#include "pages/labelspage_ids.h"
#include "pages/pageids.h"

namespace {

// The kinds tie the rows of kTabs to the cases in ShowTabKind and Reload. A new tab needs a row, a
// case and a higher row count in the constructor.
enum { kGeneral = 0, kAttach = 1, kLabel = 2, kBorder = 3, kInterior = 4, kFont = 5, kImage = 6 };

const COrvOlePropertyPage::TabDef kTabs[] = {
    {kGeneral, ORV_IDS_CAP_GENERAL, 201}, {kAttach, ORV_IDS_CAP_ATTACH, 202},
    {kLabel, ORV_IDS_CAP_LABEL, 203},     {kBorder, ORV_IDS_CAP_BORDER, 204},
    {kInterior, ORV_IDS_CAP_INTERIOR, 205}, {kFont, ORV_IDS_CAP_FONT2, 206},
    {kImage, ORV_IDS_CAP_IMAGE, 208},
};

const DWORD kPageHelpContext = 9;
const long kElementStrokeFont = 207;
// Numbers of the enumeration tables. A list must be filled, selected and read with the same
// number, or its rows would be taken for values of another enumeration.
const int kAdjustEnum = 64, kPlaneEnum = 79, kStrokeFontEnum = 76;
/* Each own tab's controls reload after a failed commit. */
const int kFamilyOwnTab = ORV_FAMILY_COUNT + 1;

// ShowGeneral passes the length 8 as a literal, so adding a control here means raising that number
// too.
const int kGeneralControls[] = {ORV_IDC_LABELS_SHOWING, ORV_IDC_LABELS_CONNECTED, ORV_IDC_LABELS_NAME_TEXT,
                                ORV_IDC_LABELS_NAME, ORV_IDC_LABELS_ADJUST_TEXT, ORV_IDC_LABELS_ADJUST,
                                ORV_IDC_LABELS_PLANE_TEXT, ORV_IDC_LABELS_PLANE};
// ShowAttach passes the length 7 as a literal.
const int kAttachControls[] = {ORV_IDC_LABELS_ATTACH_BUTTON, ORV_IDC_LABELS_ATTACH_TEXT, ORV_IDC_LABELS_OFFSETS,
                               ORV_IDC_LABELS_HORZ_TEXT, ORV_IDC_LABELS_HORZ, ORV_IDC_LABELS_VERT_TEXT,
                               ORV_IDC_LABELS_VERT};
// ShowLabelFont passes the length 7 as a literal and afterwards disables some of these again.
const int kFontControls[] = {ORV_IDC_LABELS_STROKE_TEXT, ORV_IDC_LABELS_STROKE, ORV_IDC_LABELS_SIZE_TEXT,
                             ORV_IDC_LABELS_SIZE, ORV_IDC_LABELS_TRUETYPE_TEXT, ORV_IDC_LABELS_TRUETYPE,
                             ORV_IDC_LABELS_FONT_BUTTON};
// Kept apart from the font controls because it is shown with them but not enabled.
const int kSampleControls[] = {242};

/* Replaces the "%ld" or "%lg" markers of a text in turn by the given texts. */
std::wstring FillMarkers(std::wstring text, std::initializer_list<std::wstring> values)
{
    size_t at = 0;
    for (const std::wstring& v : values) {
        // The search goes on behind the text just inserted, so a value that contains a marker is
        // not filled again. With 12 and 7, "%ld, %ld" first becomes "12, %ld", the search resumes
        // at 2, and the result is "12, 7".
        size_t mark = text.find(L"%l", at);
        // A marker is three characters long, so one cut off at the end of the text is left alone.
        // Values without a marker are dropped.
        if (mark == std::wstring::npos || mark + 2 >= text.size())
            break;
        text.replace(mark, 3, v);
        at = mark + v.size();
    }
    return text;
}

}  // namespace

// Describes where a label is attached, using the text and the values that belong to its method.
// Whole numbers are used for coordinates and indexes, and the page's edit format for data
// coordinates. Without a label the result is empty.
std::wstring OrvAttachDescription(CChartLabel* label)
{
    if (!label)
        return std::wstring();
    switch (label->GetAttachMethod()) {
    case ORV_ATTACH_COORD:
        return FillMarkers(LoadResString(ORV_IDS_ATTACH_COORD),
                           {std::to_wstring(label->AttachCoord().GetX()), std::to_wstring(label->AttachCoord().GetY())});
    case ORV_ATTACH_DATACOORD:
        return FillMarkers(LoadResString(ORV_IDS_ATTACH_DATACOORD),
                           {OrvFormatEditDouble(label->AttachDataCoord().GetX()),
                            OrvFormatEditDouble(label->AttachDataCoord().GetY()),
                            OrvFormatEditDouble(label->AttachDataCoord().GetZ())});
    // Also takes a method that matches neither case above.
    default:
        return FillMarkers(LoadResString(ORV_IDS_ATTACH_DATAINDEX),
                           {std::to_wstring(label->AttachDataIndex().GetRow()),
                            std::to_wstring(label->AttachDataIndex().GetColumn())});
    }
}

CChartLabelPropPage::CChartLabelPropPage()
    : COrvTreePage(ORV_IDD_LABELS_PAGE, ORV_IDS_PAGE_CHARTLABELS, kPageHelpContext, CLSID_OrvChartLabelPropPage,
                   ORV_IDC_LABELS_TABS, ORV_IDC_LABELS_TREE, kTabs, 7)
{
    // One bit for each editor family this page carries. Its own tabs are handled through
    // kFamilyOwnTab.
    RouteFamilies((1u << ORV_FAMILY_BORDER) | (1u << ORV_FAMILY_INTERIOR) | (1u << ORV_FAMILY_LABEL) |
                  (1u << ORV_FAMILY_IMAGE));
}

CChartLabelPropPage::~CChartLabelPropPage()
{
    ReleaseImage();
}

// Nulling the pointer makes a repeated call do nothing, so BindObjects can run for every selection
// and the destructor can still call this at the end.
void CChartLabelPropPage::ReleaseImage()
{
    if (m_image)
        m_image->Release();
    m_image = nullptr;
}

void CChartLabelPropPage::AttachObjects()
{
    COrv3dCtrl* ctrl = GetControl() ? GetControl()->Ctrl() : nullptr;
    m_labels = ctrl ? &ctrl->ChartLabels() : nullptr;
    // Called for its effect, with the result dropped: changes made up to now are not to be
    // reported by RefreshOutsideChanges later.
    if (m_labels)
        m_labels->GetUpdateCount(TRUE);
}

// Rebuilds the tree from the collection: one root, and below it one item for each label in
// collection order. That order is what lets BindObjects turn an item's position into a label.
void CChartLabelPropPage::BuildTree()
{
    COrvTree& tree = Tree();
    // Must be read before the items are deleted, as it is taken from the present tree.
    long keep = KeptPosition(m_root);
    tree.DeleteAllItems();
    m_root = tree.AddItem(LoadResString(ORV_IDS_CAP_CHART_LABELS).c_str());
    tree.SetItemData(m_root, 0);
    long count = m_labels ? m_labels->GetCount() : 0;
    for (long i = 0; i < count; i++) {
        CChartLabel* label = m_labels->LabelAt(i);
        int item = tree.AddItem(label->GetName().c_str());
        // Items are appended one after another; the level is what puts them below the root.
        tree.SetItemLevel(item, 1);
        tree.SetItemData(item, (DWORD)(uintptr_t)label);
    }
    tree.Expand(m_root, true);
    // The selection is restored last, when all the children exist.
    SelectChild(m_root, keep, count);
}

// Makes the selected label the target of all tabs. The border, interior, text and font pointers
// lead into the label and are not owned; only the image is a reference to release. With the root
// selected everything is null, the page is not editable and Remove is disabled.
void CChartLabelPropPage::BindObjects()
{
    long position = ChildPosition(m_root);
    // Positions count from 1 and the collection from 0, so the third child is LabelAt(2). Position
    // 0 stands for no label.
    m_chartLabel = m_labels && position > 0 ? m_labels->LabelAt(position - 1) : nullptr;
    m_border = m_chartLabel ? &m_chartLabel->Border() : nullptr;
    m_interior = m_chartLabel ? &m_chartLabel->Interior() : nullptr;
    m_label = m_chartLabel ? &m_chartLabel->Text() : nullptr;
    m_font = m_chartLabel ? &m_chartLabel->Font() : nullptr;
    m_location = nullptr;
    // The reference to the former label's image has to go before the pointer is used again.
    ReleaseImage();
    m_imageOwnerKind = ORV_OWNER_LABEL;
    if (m_interior)
        m_image = orv_family::GetDispObject(m_interior->GetIDispatch(false), L"Image");
    SetEditable(m_chartLabel != nullptr);
    EnableWindow(GetDlgItem(GetSafeHwnd(), ORV_IDC_LABELS_REMOVE), m_chartLabel != nullptr);
    ShowCountLine(ORV_IDC_LABELS_COUNT, m_labels ? m_labels->GetCount() : 0);
}

// Rebuilds the page when labels were added or removed elsewhere. OnAdd and OnRemove read the same
// count after their own change, so that change is not taken for an outside one. Returns true only
// when the page was rebuilt.
bool CChartLabelPropPage::RefreshOutsideChanges()
{
    if (!m_labels || m_labels->GetUpdateCount(TRUE) == 0)
        return false;
    RebuildAt(ChildPosition(m_root));
    // The tab is selected anew so that its controls show the label now bound.
    ReselectTab();
    return true;
}

/* --- tabs --------------------------------------------------------------- */

void CChartLabelPropPage::ShowTabKind(DWORD kind, bool show)
{
    switch (kind) {
    case kGeneral: ShowGeneral(show); break;
    case kAttach: ShowAttach(show); break;
    case kLabel: ShowLabelText(show); break;
    case kBorder: ShowBorder(show); break;
    case kInterior: ShowInterior(show); break;
    case kFont: ShowLabelFont(show); break;
    case kImage: ShowImage(show); break;
    default: break;
    }
}

// Only General, Attach and Font have controls loaded by this class. The other kinds are left to
// the shared families and do nothing here.
void CChartLabelPropPage::Reload(DWORD kind, bool markChanged)
{
    if (kind == kGeneral)
        LoadGeneral(markChanged);
    else if (kind == kAttach)
        LoadAttach(markChanged);
    else if (kind == kFont)
        LoadLabelFont(markChanged);
}

void CChartLabelPropPage::ReloadFamily(int family, bool markChanged)
{
    // The tabs of this class share one family number, so the current tab decides which controls
    // are loaded again.
    if (family == kFamilyOwnTab)
        Reload((DWORD)TabKind(GetCurrentTab()), markChanged);
    else
        COrvTreePage::ReloadFamily(family, markChanged);
}

void CChartLabelPropPage::ShowGeneral(bool show)
{
    if (show && IsEditable()) {
        // The lists need their rows before LoadGeneral can select one.
        InitEnumCombo(GetSafeHwnd(), OrvEnumTable(kAdjustEnum), ORV_IDC_LABELS_ADJUST, true);
        InitEnumCombo(GetSafeHwnd(), OrvEnumTable(kPlaneEnum), ORV_IDC_LABELS_PLANE, true);
        LoadGeneral(false);
    }
    ShowEnableControls(kGeneralControls, 8, show, IsEditable());
}

// Fills the General tab from the bound label. Handlers call it after a commit with markChanged
// true, so the controls show what the label kept and not merely what was entered.
void CChartLabelPropPage::LoadGeneral(bool markChanged)
{
    if (!m_chartLabel)
        return;
    HWND page = GetSafeHwnd();
    LockUpdates();
    orv_family::SetControlText(page, ORV_IDC_LABELS_NAME, m_chartLabel->GetName());
    orv_family::SelectEnumValue(page, ORV_IDC_LABELS_ADJUST, kAdjustEnum, m_chartLabel->GetAdjust());
    orv_family::SelectEnumValue(page, ORV_IDC_LABELS_PLANE, kPlaneEnum, m_chartLabel->GetPlane());
    CheckDlgButton(page, ORV_IDC_LABELS_SHOWING, m_chartLabel->GetIsShowing() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(page, ORV_IDC_LABELS_CONNECTED, m_chartLabel->GetIsConnected() ? BST_CHECKED : BST_UNCHECKED);
    UnlockUpdates();
    if (markChanged)
        SetChanged();
}

void CChartLabelPropPage::ShowAttach(bool show)
{
    if (show && IsEditable())
        LoadAttach(false);
    ShowEnableControls(kAttachControls, 7, show, IsEditable());
}

void CChartLabelPropPage::LoadAttach(bool markChanged)
{
    if (!m_chartLabel)
        return;
    HWND page = GetSafeHwnd();
    orv_family::SetControlText(page, ORV_IDC_LABELS_ATTACH_TEXT, OrvAttachDescription(m_chartLabel));
    SetEditLong(ORV_IDC_LABELS_HORZ, m_chartLabel->GetHorizontalOffset());
    // Both offsets are written back together, which also replaces an entry that OnOffsets could
    // not read.
    SetEditLong(ORV_IDC_LABELS_VERT, m_chartLabel->GetVerticalOffset());
    if (markChanged)
        SetChanged();
}

void CChartLabelPropPage::ShowLabelFont(bool show)
{
    HWND page = GetSafeHwnd();
    if (show && IsEditable()) {
        InitEnumCombo(page, OrvEnumTable(kStrokeFontEnum), ORV_IDC_LABELS_STROKE, true);
        LoadLabelFont(false);
    }
    // All the font controls are enabled first, and the ones that do not apply are disabled below.
    // The other way round, this call would enable them again.
    ShowEnableControls(kFontControls, 7, show, IsEditable());
    ShowEnableControls(kSampleControls, 1, show, false);
    // Past this point there is a label: BindObjects makes the page editable only when one is
    // bound.
    if (!show || !IsEditable())
        return;
    COrv3dCtrl* ctrl = GetControl() ? GetControl()->Ctrl() : nullptr;
    auto disable = [page](std::initializer_list<int> ids) {
        for (int id : ids)
            EnableWindow(GetDlgItem(page, id), FALSE);
    };
    // Three cases. With TrueType on, only the stroke list is disabled. Without it, a label
    // attached by coordinate loses stroke and size but keeps the font button, and any other label
    // loses the TrueType text and its button but keeps stroke and size.
    if (ctrl && ctrl->GetUseTrueType())
        disable({ORV_IDC_LABELS_STROKE});
    else if (m_chartLabel->GetAttachMethod() == ORV_ATTACH_COORD)
        disable({ORV_IDC_LABELS_STROKE, ORV_IDC_LABELS_SIZE});
    else
        disable({ORV_IDC_LABELS_TRUETYPE, ORV_IDC_LABELS_FONT_BUTTON});
}

void CChartLabelPropPage::LoadLabelFont(bool markChanged)
{
    if (!m_chartLabel)
        return;
    CCubeFont& stroke = m_chartLabel->StrokeFont();
    LockUpdates();
    orv_family::SelectEnumValue(GetSafeHwnd(), ORV_IDC_LABELS_STROKE, kStrokeFontEnum, stroke.GetStroke());
    SetEditLong(ORV_IDC_LABELS_SIZE, stroke.GetSize());
    UnlockUpdates();
    orv_family::SetControlText(GetSafeHwnd(), ORV_IDC_LABELS_TRUETYPE,
                               orv_family::Widen(m_chartLabel->Font().FontString(TRUE).c_str()));
    // Passes false, so the page is marked as changed just once, by the test below.
    LoadFont(false);
    if (markChanged)
        SetChanged();
}

/* --- commits ------------------------------------------------------------ */

void CChartLabelPropPage::OnShowing()
{
    if (!m_chartLabel)
        return;
    m_chartLabel->SetIsShowing(IsDlgButtonChecked(GetSafeHwnd(), ORV_IDC_LABELS_SHOWING) == BST_CHECKED);
    // Loads every control of the tab again and marks the page as changed.
    LoadGeneral(true);
}

void CChartLabelPropPage::OnConnected()
{
    if (!m_chartLabel)
        return;
    m_chartLabel->SetIsConnected(IsDlgButtonChecked(GetSafeHwnd(), ORV_IDC_LABELS_CONNECTED) == BST_CHECKED);
    LoadGeneral(true);
}

void CChartLabelPropPage::OnName()
{
    std::wstring name;
    // The route is EN_KILLFOCUS, so a name is committed when the edit is left and not at each
    // keystroke.
    if (!m_chartLabel || !GetEditString(ORV_IDC_LABELS_NAME, &name))
        return;
    m_chartLabel->SetName(name);
    // The tree takes the name read back from the label, so the two agree even if the label altered
    // it. The current item is the right one, because the bound label follows the selection.
    Tree().SetItemText(Tree().GetCurrentItem(), m_chartLabel->GetName().c_str());
    LoadGeneral(true);
}

void CChartLabelPropPage::OnAdjust()
{
    int value = 0;
    // With nothing selected the value is not set, and the label stays as it was.
    if (m_chartLabel && orv_family::SelectedEnumValue(GetSafeHwnd(), ORV_IDC_LABELS_ADJUST, kAdjustEnum, &value)) {
        m_chartLabel->SetAdjust(value);
        LoadGeneral(true);
    }
}

void CChartLabelPropPage::OnPlane()
{
    int value = 0;
    if (m_chartLabel && orv_family::SelectedEnumValue(GetSafeHwnd(), ORV_IDC_LABELS_PLANE, kPlaneEnum, &value)) {
        m_chartLabel->SetPlane(value);
        LoadGeneral(true);
    }
}

// Serves both offset edits, whichever was left. Each is read by itself, so one that cannot be read
// keeps its stored offset while the other is still taken.
void CChartLabelPropPage::OnOffsets()
{
    LONG v = 0;
    if (!m_chartLabel)
        return;
    if (GetEditLong(ORV_IDC_LABELS_HORZ, &v))
        m_chartLabel->SetHorizontalOffset(v);
    if (GetEditLong(ORV_IDC_LABELS_VERT, &v))
        m_chartLabel->SetVerticalOffset(v);
    LoadAttach(true);
}

void CChartLabelPropPage::OnFontButton()
{
    if (!m_chartLabel)
        return;
    // The colour is left out of the chooser in both cases. The size is offered only for a label
    // attached by coordinate.
    unsigned mode = m_chartLabel->GetAttachMethod() == ORV_ATTACH_COORD
                        ? (unsigned)COrvFontChooserDialog::kNoColor
                        : (unsigned)(COrvFontChooserDialog::kNoColor | COrvFontChooserDialog::kNoSize);
    // The tab is loaded again only when a font was really chosen.
    if (ChooseFontFor(&m_chartLabel->Font(), mode))
        LoadLabelFont(true);
}

void CChartLabelPropPage::OnStrokeFont()
{
    int value = 0;
    if (m_chartLabel &&
        orv_family::SelectedEnumValue(GetSafeHwnd(), ORV_IDC_LABELS_STROKE, kStrokeFontEnum, &value)) {
        m_chartLabel->StrokeFont().SetStroke(value);
        LoadLabelFont(true);
    }
}

void CChartLabelPropPage::OnStrokeSize()
{
    LONG size = 0;
    // A size that cannot be read ends the commit before the label is touched.
    if (!m_chartLabel || !GetEditLong(ORV_IDC_LABELS_SIZE, &size))
        return;
    m_chartLabel->StrokeFont().SetSize(size);
    LoadLabelFont(true);
}

void CChartLabelPropPage::OnAttachMethod()
{
    if (!m_chartLabel)
        return;
    CAttachMethodDialog dialog;
    // The dialog starts with the values of all three methods, so switching the method inside it
    // shows what the label already holds.
    dialog.m_method = m_chartLabel->GetAttachMethod();
    dialog.m_pixelX = m_chartLabel->AttachCoord().GetX();
    dialog.m_pixelY = m_chartLabel->AttachCoord().GetY();
    dialog.m_dataX = m_chartLabel->AttachDataCoord().GetX();
    dialog.m_dataY = m_chartLabel->AttachDataCoord().GetY();
    dialog.m_dataZ = m_chartLabel->AttachDataCoord().GetZ();
    dialog.m_row = m_chartLabel->AttachDataIndex().GetRow();
    dialog.m_column = m_chartLabel->AttachDataIndex().GetColumn();
    if (DoModalDialog(&dialog) != IDOK)
        return;
    m_chartLabel->SetAttachMethod(dialog.m_method);
    // Only the values of the chosen method are written. After a change from coordinate to data
    // index, for instance, the old coordinate stays in the label for a later return.
    if (dialog.m_method == ORV_ATTACH_COORD) {
        m_chartLabel->AttachCoord().SetX(dialog.m_pixelX);
        m_chartLabel->AttachCoord().SetY(dialog.m_pixelY);
    } else if (dialog.m_method == ORV_ATTACH_DATACOORD) {
        m_chartLabel->AttachDataCoord().SetXYZ(dialog.m_dataX, dialog.m_dataY, dialog.m_dataZ);
    } else {
        m_chartLabel->AttachDataIndex().PutRow(dialog.m_row);
        m_chartLabel->AttachDataIndex().PutColumn(dialog.m_column);
    }
    LoadAttach(true);
}

void CChartLabelPropPage::OnAdd()
{
    if (!m_labels)
        return;
    // The text is asked for before the label is made, so cancelling leaves the collection
    // untouched.
    CAddLabelDialog dialog;
    if (DoModalDialog(&dialog) != IDOK)
        return;
    IDispatch* added = m_labels->Add();
    // The returned reference is not needed. The label stays in the collection and is fetched from
    // there as its last entry: with 4 labels, LabelAt(3).
    if (added)
        added->Release();
    CChartLabel* label = m_labels->LabelAt(m_labels->GetCount() - 1);
    label->Text().SetText(dialog.m_text);
    label->SetName(LoadResString(ORV_IDS_CAP_LABEL));
    // Takes this addition out of the count, so that the next refresh does not rebuild the page for
    // it.
    m_labels->GetUpdateCount(TRUE);
    // The new label is the last child, and positions count from 1, so the count is its position.
    RebuildAt(m_labels->GetCount());
    ReselectTab();
    SetChanged();
}

void CChartLabelPropPage::OnRemove()
{
    long position = ChildPosition(m_root);
    // Position 0 is the root, which cannot be removed.
    if (!m_labels || position < 1)
        return;
    VARIANT key = OrvPositionKey(position);
    m_labels->Remove(&key);
    m_labels->GetUpdateCount(TRUE);
    long count = m_labels->GetCount();
    // The selection stays at the same place, or moves to the new last label. Of 3 labels, removing
    // the first selects position 1 and removing the third selects 2. Removing the only one gives
    // 0, the root.
    RebuildAt(position <= count ? position : count);
    ReselectTab();
    SetChanged();
}

const OrvPageRoute* CChartLabelPropPage::GetRoutes() const
{
    typedef void (COrvOlePropertyPage::*Handler)();
    typedef CChartLabelPropPage P;
    // Edits commit on losing the focus, lists on a finished selection, boxes and buttons on a
    // click. Add and Remove name no family to reload, because they rebuild the tree and select the
    // tab anew themselves. The row of zeros ends the table.
    static const OrvPageRoute routes[] = {
        {ORV_IDC_LABELS_SHOWING, BN_CLICKED, static_cast<Handler>(&P::OnShowing), kFamilyOwnTab},
        {ORV_IDC_LABELS_CONNECTED, BN_CLICKED, static_cast<Handler>(&P::OnConnected), kFamilyOwnTab},
        {ORV_IDC_LABELS_NAME, EN_KILLFOCUS, static_cast<Handler>(&P::OnName), kFamilyOwnTab},
        {ORV_IDC_LABELS_ADJUST, CBN_SELENDOK, static_cast<Handler>(&P::OnAdjust), kFamilyOwnTab},
        {ORV_IDC_LABELS_PLANE, CBN_SELENDOK, static_cast<Handler>(&P::OnPlane), kFamilyOwnTab},
        {ORV_IDC_LABELS_HORZ, EN_KILLFOCUS, static_cast<Handler>(&P::OnOffsets), kFamilyOwnTab},
        {ORV_IDC_LABELS_VERT, EN_KILLFOCUS, static_cast<Handler>(&P::OnOffsets), kFamilyOwnTab},
        {ORV_IDC_LABELS_FONT_BUTTON, BN_CLICKED, static_cast<Handler>(&P::OnFontButton), kFamilyOwnTab},
        {ORV_IDC_LABELS_STROKE, CBN_SELENDOK, static_cast<Handler>(&P::OnStrokeFont), kFamilyOwnTab},
        {ORV_IDC_LABELS_SIZE, EN_KILLFOCUS, static_cast<Handler>(&P::OnStrokeSize), kFamilyOwnTab},
        {ORV_IDC_LABELS_ATTACH_BUTTON, BN_CLICKED, static_cast<Handler>(&P::OnAttachMethod), kFamilyOwnTab},
        {ORV_IDC_LABELS_ADD, BN_CLICKED, static_cast<Handler>(&P::OnAdd), ORV_FAMILY_NONE},
        {ORV_IDC_LABELS_REMOVE, BN_CLICKED, static_cast<Handler>(&P::OnRemove), ORV_FAMILY_NONE},
        {0, 0, nullptr, 0},
    };
    return routes;
}
