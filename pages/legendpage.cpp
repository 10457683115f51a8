/* The legend page. */
#include "pages/legendpage.h"

#include "control/ctrl.h"
#include "control/orvcmdtarget.h"
#include "control/proppages.h"
#include "objects/label.h"
#include "objects/labelcollection.h"
#include "objects/legend.h"
#include "pages/addchartlabel.h"
#include "pages/family_util.h"
#include "pages/legendpage_ids.h"
#include "pages/pageids.h"

namespace {

// Binds the legend's objects to the page's eight tabs. AttachObjects takes the object pointers
// from the control, BuildTree lists the labels under a root item, and BindObjects turns the tree's
// current item into m_selected. The Show functions show or hide a tab's controls and fill them
// through the Load functions, which read from the objects. The handlers in the route table write
// an edit to an object and then reload or rebuild what is on screen. Add and Remove also drain the
// labels' update counter, so that RefreshOutsideChanges does not take the page's own edits for
// outside ones.
enum { kGeneral = 0, kTitle = 1, kLabels = 2, kLocation = 3, kBorder = 4, kInterior = 5, kFont = 6, kImage = 7 };

// The first field is the kind that ShowTabKind switches on. The constructor passes the number of
// rows as a plain 8, so a new tab needs a row here, a higher count there and a case in the switch.
const COrvOlePropertyPage::TabDef kTabs[] = {
    {kGeneral, ORV_IDS_CAP_GENERAL, 141},   {kTitle, ORV_IDS_CAP_TITLE, 148},
    {kLabels, ORV_IDS_CAP_LABELS, 142},     {kLocation, ORV_IDS_CAP_LOCATION, 143},
    {kBorder, ORV_IDS_CAP_BORDER, 144},     {kInterior, ORV_IDS_CAP_INTERIOR, 145},
    {kFont, ORV_IDS_CAP_FONT2, 146},        {kImage, ORV_IDS_CAP_IMAGE, 147},
};

const DWORD kPageHelpContext = 6;
/* AnchorConstants, OrientationConstants, LegendTypeConstants and
 * DistributionRangeConstants. */
const int kAnchorEnum = 66, kOrientationEnum = 65, kTypeEnum = 72, kRangeEnum = 81;
/* Each own tab's controls reload after a failed commit. */
const int kFamilyOwnTab = ORV_FAMILY_COUNT + 1;

// The array lengths are written by hand in the Show functions (9 here), so a control added to a
// list also needs its count raised there.
const int kGeneralControls[] = {ORV_IDC_LEGEND_ANCHOR_TEXT, ORV_IDC_LEGEND_ANCHOR, ORV_IDC_LEGEND_ORIENT_TEXT,
                                ORV_IDC_LEGEND_ORIENT,      ORV_IDC_LEGEND_TYPE_TEXT, ORV_IDC_LEGEND_TYPE,
                                ORV_IDC_LEGEND_RANGE_TEXT,  ORV_IDC_LEGEND_RANGE, ORV_IDC_LEGEND_SHOWING};
const int kTitleControls[] = {ORV_IDC_LEGEND_TITLE_TEXT, ORV_IDC_LEGEND_TITLE};
const int kLabelsControls[] = {ORV_IDC_LEGEND_TREE, ORV_IDC_LEGEND_ADD, ORV_IDC_LEGEND_COUNT,
                               ORV_IDC_LEGEND_FILTER_TEXT, ORV_IDC_LEGEND_FILTER};
// Kept apart from kLabelsControls because these are enabled only while a label is selected,
// whereas Add and the filter need only an editable legend.
const int kSelectedLabelControls[] = {ORV_IDC_LEGEND_LABEL_TEXT, ORV_IDC_LEGEND_LABEL, ORV_IDC_LEGEND_REMOVE};
const int kLocationSizeLabels[] = {180, 181};

}  // namespace

CLegendPropPage::CLegendPropPage()
    : COrvTreePage(ORV_IDD_LEGEND_PAGE, ORV_IDS_PAGE_LEGEND, kPageHelpContext, CLSID_OrvLegendPropPage,
                   ORV_IDC_LEGEND_TABS, ORV_IDC_LEGEND_TREE, kTabs, 8)
{
    // One bit for each family number. The base class handles these tabs; General, Title and Labels
    // are handled in this class.
    RouteFamilies((1u << ORV_FAMILY_BORDER) | (1u << ORV_FAMILY_FONT) | (1u << ORV_FAMILY_INTERIOR) |
                  (1u << ORV_FAMILY_LOCATION) | (1u << ORV_FAMILY_IMAGE));
}

CLegendPropPage::~CLegendPropPage()
{
    // The image is the one object pointer this page releases; the others are addresses of objects
    // inside the control and must not be released.
    ReleaseImage();
}

void CLegendPropPage::ReleaseImage()
{
    // Clearing the pointer after the release lets this run again without a second Release, as
    // happens when AttachObjects and later the destructor both call it.
    if (m_image)
        m_image->Release();
    m_image = nullptr;
}

void CLegendPropPage::AttachObjects()
{
    // Must come before m_image is assigned below, or the reference from an earlier attach would be
    // lost.
    ReleaseImage();
    COrv3dCtrl* ctrl = GetControl() ? GetControl()->Ctrl() : nullptr;
    // Without a control every pointer from here on becomes null, and the Load functions and
    // handlers test for that before they use one.
    m_legend = ctrl ? &ctrl->Legend() : nullptr;
    m_labels = m_legend ? &m_legend->Labels() : nullptr;
    m_title = m_legend ? &m_legend->Text() : nullptr;
    m_border = m_legend ? &m_legend->Border() : nullptr;
    m_interior = m_legend ? &m_legend->Interior() : nullptr;
    m_location = m_legend ? &m_legend->Location() : nullptr;
    m_font = m_legend ? &m_legend->Font() : nullptr;
    m_label = nullptr;
    m_imageOwnerKind = ORV_OWNER_LEGEND;
    // The image is reached by property name through the interior's dispatch interface. The
    // reference obtained here is given back by ReleaseImage.
    if (m_interior)
        m_image = orv_family::GetDispObject(m_interior->GetIDispatch(false), L"Image");
    // Starts the counter from zero, so changes made before the page attached are not reported as
    // outside changes.
    if (m_labels)
        m_labels->GetUpdateCount(TRUE);
}

void CLegendPropPage::BuildTree()
{
    COrvTree& tree = Tree();
    // Read while the old items and the old m_root still exist; after DeleteAllItems there is no
    // position left to keep.
    long keep = KeptPosition(m_root);
    tree.DeleteAllItems();
    m_root = tree.AddItem(LoadResString(ORV_IDS_CAP_LEGEND_LABELS).c_str());
    tree.SetItemData(m_root, 0);
    long count = m_labels ? m_labels->GetCount() : 0;
    for (long i = 0; i < count; i++) {
        CLabel* label = m_labels->LabelAt(i);
        int item = tree.AddItem(label->GetTextString().c_str());
        tree.SetItemLevel(item, 1);
        // BindObjects finds the selected label by its position under the root, so the items must
        // stay in the collection's order.
        tree.SetItemData(item, (DWORD)(uintptr_t)label);
    }
    tree.Expand(m_root, true);
    SelectChild(m_root, keep, count);
}

void CLegendPropPage::BindObjects()
{
    /* The legend is always there. */
    SetEditable(m_legend != nullptr);
    long position = ChildPosition(m_root);
    // Positions count from 1 and LabelAt from 0. With four labels, position 3 gives LabelAt(2),
    // while 0 (no label selected) and 5 both give null.
    m_selected = m_labels && position > 0 && position <= m_labels->GetCount() ? m_labels->LabelAt(position - 1)
                                                                               : nullptr;
    // With no current item the root is made current, so the tree has a selection even when the
    // legend has no labels.
    if (Tree().GetCurrentItem() < 0 && m_root >= 0) {
        Tree().SetCurrentItem(m_root);
        Tree().EnsureVisible(m_root);
    }
    ShowCountLine(ORV_IDC_LEGEND_COUNT, m_labels ? m_labels->GetCount() : 0);
}

bool CLegendPropPage::RefreshOutsideChanges()
{
    // Reading with TRUE also resets the counter, so one batch of outside changes causes one
    // rebuild. What is carried over is the position, not the label: after an outside insertion
    // higher up, the same position can hold another label.
    if (!m_labels || m_labels->GetUpdateCount(TRUE) == 0)
        return false;
    RebuildAt(ChildPosition(m_root));
    ReselectTab();
    return true;
}

/* --- tabs --------------------------------------------------------------- */

void CLegendPropPage::ShowTabKind(DWORD kind, bool show)
{
    switch (kind) {
    case kGeneral: ShowGeneral(show); break;
    case kTitle: ShowTitle(show); break;
    case kLabels: ShowLabels(show); break;
    case kLocation:
        // ShowLocation sets the state of the whole tab, so the two size labels are disabled after
        // it; in the other order it could enable them again.
        ShowLocation(show);
        /* The legend's size follows its contents. */
        EnableControls(kLocationSizeLabels, 2, false);
        break;
    case kBorder: ShowBorder(show); break;
    case kInterior: ShowInterior(show); break;
    case kFont: ShowFont(show); break;
    case kImage: ShowImage(show); break;
    default: break;
    }
}

void CLegendPropPage::Reload(DWORD kind, bool markChanged)
{
    // Other kinds fall through without effect, because their controls are reloaded by family in
    // the base class.
    if (kind == kGeneral)
        LoadGeneral(markChanged);
    else if (kind == kTitle)
        LoadTitle(markChanged);
    else if (kind == kLabels)
        LoadLabels(markChanged);
}

void CLegendPropPage::ReloadFamily(int family, bool markChanged)
{
    // The page's own controls share one family number, and the current tab decides what is
    // reloaded. If an edit on the Title tab fails, the current kind is 1 and LoadTitle puts the
    // object's text back in the box.
    if (family == kFamilyOwnTab)
        Reload((DWORD)TabKind(GetCurrentTab()), markChanged);
    else
        COrvTreePage::ReloadFamily(family, markChanged);
}

void CLegendPropPage::ShowGeneral(bool show)
{
    if (show && IsEditable()) {
        HWND page = GetSafeHwnd();
        // The lists are filled before LoadGeneral, which can only select a value that is already
        // in its list.
        InitEnumCombo(page, OrvEnumTable(kAnchorEnum), ORV_IDC_LEGEND_ANCHOR, true);
        InitEnumCombo(page, OrvEnumTable(kOrientationEnum), ORV_IDC_LEGEND_ORIENT, true);
        InitEnumCombo(page, OrvEnumTable(kTypeEnum), ORV_IDC_LEGEND_TYPE, true);
        InitEnumCombo(page, OrvEnumTable(kRangeEnum), ORV_IDC_LEGEND_RANGE, true);
        LoadGeneral(false);
    }
    ShowEnableControls(kGeneralControls, 9, show, show);
}

void CLegendPropPage::LoadGeneral(bool markChanged)
{
    // Callers pass false when a tab is merely being shown and true after a commit, so looking at a
    // tab does not mark the page changed.
    if (!m_legend)
        return;
    HWND page = GetSafeHwnd();
    orv_family::SelectEnumValue(page, ORV_IDC_LEGEND_ANCHOR, kAnchorEnum, m_legend->GetAnchor());
    orv_family::SelectEnumValue(page, ORV_IDC_LEGEND_ORIENT, kOrientationEnum, m_legend->GetOrientation());
    orv_family::SelectEnumValue(page, ORV_IDC_LEGEND_TYPE, kTypeEnum, m_legend->GetType());
    orv_family::SelectEnumValue(page, ORV_IDC_LEGEND_RANGE, kRangeEnum, m_legend->GetDistributionRange());
    CheckDlgButton(page, ORV_IDC_LEGEND_SHOWING, m_legend->GetIsShowing() ? BST_CHECKED : BST_UNCHECKED);
    if (markChanged)
        SetChanged();
}

void CLegendPropPage::ShowTitle(bool show)
{
    if (show && IsEditable())
        LoadTitle(false);
    ShowEnableControls(kTitleControls, 2, show, IsEditable());
}

void CLegendPropPage::LoadTitle(bool markChanged)
{
    if (!IsEditable() || !m_title)
        return;
    orv_family::SetControlText(GetSafeHwnd(), ORV_IDC_LEGEND_TITLE, m_title->GetTextString());
    if (markChanged)
        SetChanged();
}

void CLegendPropPage::ShowLabels(bool show)
{
    if (show && IsEditable())
        LoadLabels(false);
    ShowEnableControls(kLabelsControls, 5, show, IsEditable());
    // Depends on m_selected, so BindObjects must have run for the current tree item before this
    // tab is shown.
    ShowEnableControls(kSelectedLabelControls, 3, show, IsEditable() && m_selected != nullptr);
}

void CLegendPropPage::LoadLabels(bool markChanged)
{
    if (!IsEditable() || !m_legend)
        return;
    HWND page = GetSafeHwnd();
    // When the root is selected the box is emptied, so the text of the label selected before does
    // not linger.
    bool any = m_selected && m_labels && m_labels->GetCount() > 0;
    orv_family::SetControlText(page, ORV_IDC_LEGEND_LABEL, any ? m_selected->GetTextString() : std::wstring());
    SetEditLong(ORV_IDC_LEGEND_FILTER, m_legend->GetLabelFilter());
    if (markChanged)
        SetChanged();
}

/* --- commits ------------------------------------------------------------ */

void CLegendPropPage::AfterChange()
{
    // Add and Remove end here. The other handlers mark the page changed through a Load function
    // called with true.
    if (COrv3dCtrl* ctrl = GetControl() ? GetControl()->Ctrl() : nullptr)
        ctrl->InvalidateUnlessBatched(nullptr);
    SetChanged();
}

void CLegendPropPage::CommitEnum(int comboId, int enumType, void (CLegend::*set)(long))
{
    int value = 0;
    // Without a usable choice in the list the legend is left as it is. Otherwise the setter runs
    // and all of the tab is read back, so the lists show what the legend now holds.
    if (!m_legend || !orv_family::SelectedEnumValue(GetSafeHwnd(), comboId, enumType, &value))
        return;
    (m_legend->*set)(value);
    LoadGeneral(true);
}

void CLegendPropPage::OnAnchor() { CommitEnum(ORV_IDC_LEGEND_ANCHOR, kAnchorEnum, &CLegend::SetAnchor); }
void CLegendPropPage::OnOrientation()
{
    CommitEnum(ORV_IDC_LEGEND_ORIENT, kOrientationEnum, &CLegend::SetOrientation);
}
void CLegendPropPage::OnType() { CommitEnum(ORV_IDC_LEGEND_TYPE, kTypeEnum, &CLegend::SetType); }
void CLegendPropPage::OnRange()
{
    CommitEnum(ORV_IDC_LEGEND_RANGE, kRangeEnum, &CLegend::SetDistributionRange);
}

void CLegendPropPage::OnShowing()
{
    if (!m_legend)
        return;
    m_legend->SetIsShowing(IsDlgButtonChecked(GetSafeHwnd(), ORV_IDC_LEGEND_SHOWING) == BST_CHECKED);
    LoadGeneral(true);
}

void CLegendPropPage::OnTitleText()
{
    std::wstring text;
    if (!m_title || !GetEditString(ORV_IDC_LEGEND_TITLE, &text))
        return;
    m_title->SetText(text);
    LoadTitle(true);
}

void CLegendPropPage::OnLabelText()
{
    std::wstring text;
    if (!m_selected || !GetEditString(ORV_IDC_LEGEND_LABEL, &text))
        return;
    m_selected->SetText(text);
    // Keeps the tree in step without a rebuild. This relies on the current item still being the
    // one m_selected was bound from.
    Tree().SetItemText(Tree().GetCurrentItem(), m_selected->GetTextString().c_str());
    LoadLabels(true);
}

void CLegendPropPage::OnLabelFilter()
{
    LONG value = 0;
    if (!m_legend || !GetEditLong(ORV_IDC_LEGEND_FILTER, &value))
        return;
    // The filter is at least 1: an entry of 0 or -5 is stored as 1, and LoadLabels then puts the
    // legend's value back in the box.
    m_legend->SetLabelFilter(value < 1 ? 1 : value);
    LoadLabels(true);
}

void CLegendPropPage::OnAdd()
{
    if (!m_labels)
        return;
    CAddChartLabelDialog dialog;
    if (DoModalDialog(&dialog) != IDOK)
        return;
    long selected = ChildPosition(m_root);
    // OrvPositionAfter takes an index from 0, or -1 for no selection. With the third label
    // selected, ChildPosition gives 3 and 2 is passed. The result serves both as the key for Add
    // and as the position to select after the rebuild.
    long position = OrvPositionAfter(m_selected && selected > 0 ? selected - 1 : -1);
    VARIANT before = OrvPositionKey(position);
    // Add hands back a reference that the page has no use for, so it is released at once.
    if (IDispatch* added = m_labels->Add(dialog.m_text, &before))
        added->Release();
    m_labels->GetUpdateCount(TRUE);
    RebuildAt(position);
    ReselectTab();
    AfterChange();
}

void CLegendPropPage::OnRemove()
{
    long position = ChildPosition(m_root);
    if (!m_labels || !m_selected || position < 1)
        return;
    VARIANT key;
    VariantInit(&key);
    V_VT(&key) = VT_DISPATCH;
    // The label is named by its object and not by an index. The VARIANT is never cleared, so the
    // pointer in it is treated as borrowed.
    V_DISPATCH(&key) = m_selected->GetIDispatch(false);
    m_labels->Remove(&key);
    // Cleared before the rebuild, so nothing called from there can reach the removed label through
    // it.
    m_selected = nullptr;
    m_labels->GetUpdateCount(TRUE);
    long count = m_labels->GetCount();
    // The label that moves up into the gap is selected. Of four labels, removing the second keeps
    // position 2; removing the fourth leaves a count of 3, so 3 is used; removing the only one
    // gives 0.
    RebuildAt(position <= count ? position : count);
    ReselectTab();
    AfterChange();
}

const OrvPageRoute* CLegendPropPage::GetRoutes() const
{
    // The handlers are cast to the base class's member pointer type, so they may be called only on
    // a CLegendPropPage.
    typedef void (COrvOlePropertyPage::*Handler)();
    typedef CLegendPropPage P;
    // Static, because the caller receives a pointer to it; the row of zeros marks the end. Edit
    // boxes commit when they lose the focus, so a half-typed number is not stored at each
    // keystroke.
    static const OrvPageRoute routes[] = {
        {ORV_IDC_LEGEND_ANCHOR, CBN_SELENDOK, static_cast<Handler>(&P::OnAnchor), kFamilyOwnTab},
        {ORV_IDC_LEGEND_ORIENT, CBN_SELENDOK, static_cast<Handler>(&P::OnOrientation), kFamilyOwnTab},
        {ORV_IDC_LEGEND_TYPE, CBN_SELENDOK, static_cast<Handler>(&P::OnType), kFamilyOwnTab},
        {ORV_IDC_LEGEND_RANGE, CBN_SELENDOK, static_cast<Handler>(&P::OnRange), kFamilyOwnTab},
        {ORV_IDC_LEGEND_SHOWING, BN_CLICKED, static_cast<Handler>(&P::OnShowing), kFamilyOwnTab},
        {ORV_IDC_LEGEND_TITLE, EN_KILLFOCUS, static_cast<Handler>(&P::OnTitleText), kFamilyOwnTab},
        {ORV_IDC_LEGEND_LABEL, EN_KILLFOCUS, static_cast<Handler>(&P::OnLabelText), kFamilyOwnTab},
        {ORV_IDC_LEGEND_FILTER, EN_KILLFOCUS, static_cast<Handler>(&P::OnLabelFilter), kFamilyOwnTab},
        {ORV_IDC_LEGEND_ADD, BN_CLICKED, static_cast<Handler>(&P::OnAdd), ORV_FAMILY_NONE},
        {ORV_IDC_LEGEND_REMOVE, BN_CLICKED, static_cast<Handler>(&P::OnRemove), ORV_FAMILY_NONE},
        {0, 0, nullptr, 0},
    };
    return routes;
}
