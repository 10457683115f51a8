/* The title page. */
#include "pages/titlepage.h"

#include "control/ctrl.h"
#include "control/orvcmdtarget.h"
#include "control/proppages.h"
#include "objects/title.h"
#include "pages/family_util.h"
#include "pages/pageids.h"
#include "pages/titlepage_ids.h"

namespace {

// Lets the user edit the header and footer titles, one at a time, through the tabs of a tree page.
// The tree item's data selects the title; BindObjects then points the page's members at that
// title's parts, and ShowTabKind shows the controls of the chosen tab. On the General tab a
// handler writes the control's value to the title and reads it back through LoadGeneral. With the
// root item selected there is no title and the page is not editable.
enum { kGeneral = 0, kLabel = 1, kLocation = 2, kBorder = 3, kInterior = 4, kFont = 5, kImage = 6 };

// The first value of a row is the kind ShowTabKind switches on. The constructor passes the number
// of rows as 7, so a row added or removed here must change that count too.
const COrvOlePropertyPage::TabDef kTabs[] = {
    {kGeneral, ORV_IDS_CAP_GENERAL, 121},  {kLabel, ORV_IDS_CAP_LABEL, 122},
    {kLocation, ORV_IDS_CAP_LOCATION, 123}, {kBorder, ORV_IDS_CAP_BORDER, 124},
    {kInterior, ORV_IDS_CAP_INTERIOR, 125}, {kFont, ORV_IDS_CAP_FONT2, 126},
    {kImage, ORV_IDS_CAP_IMAGE, 127},
};

const DWORD kPageHelpContext = 5;
/* AdjustConstants: Left, Right, Center. */
const int kAdjustEnum = 64;
const int kGeneralControls[] = {ORV_IDC_TITLE_ADJUST_TEXT, ORV_IDC_TITLE_ADJUST, ORV_IDC_TITLE_SHOWING};
const int kLocationSizeLabels[] = {180, 181};
/* The General tab's controls reload after a failed commit. */
const int kFamilyGeneral = ORV_FAMILY_COUNT + 1;

}  // namespace

CTitlePropPage::CTitlePropPage()
    : COrvTreePage(ORV_IDD_TITLE_PAGE, ORV_IDS_PAGE_TITLES, kPageHelpContext, CLSID_OrvTitlePropPage,
                   ORV_IDC_TITLE_TABS, ORV_IDC_TITLE_TREE, kTabs, 7)
{
    // One bit for each family number. The General tab is not among them: its two controls have
    // their own entries in GetRoutes.
    RouteFamilies((1u << ORV_FAMILY_BORDER) | (1u << ORV_FAMILY_FONT) | (1u << ORV_FAMILY_INTERIOR) |
                  (1u << ORV_FAMILY_LABEL) | (1u << ORV_FAMILY_LOCATION) | (1u << ORV_FAMILY_IMAGE));
}

CTitlePropPage::~CTitlePropPage()
{
    ReleaseImage();
}

// Clearing the pointer makes repeated calls harmless, since both BindObjects and the destructor
// come through here.
void CTitlePropPage::ReleaseImage()
{
    if (m_image)
        m_image->Release();
    m_image = nullptr;
}

void CTitlePropPage::BuildTree()
{
    COrvTree& tree = Tree();
    tree.DeleteAllItems();
    int root = tree.AddItem(LoadResString(ORV_IDS_CAP_TITLES).c_str());
    tree.SetItemData(root, ORV_TITLE_ITEM_ROOT);
    // AddItem puts each new item at level 0; raising it to 1 makes it a child of the root added
    // before it. Captions are loaded from resources, so the item data, not the text, identifies a
    // title.
    int header = tree.AddItem(LoadResString(ORV_IDS_CAP_HEADER).c_str());
    tree.SetItemLevel(header, 1);
    tree.SetItemData(header, ORV_TITLE_ITEM_HEADER);
    int footer = tree.AddItem(LoadResString(ORV_IDS_CAP_FOOTER).c_str());
    tree.SetItemLevel(footer, 1);
    tree.SetItemData(footer, ORV_TITLE_ITEM_FOOTER);
    tree.Expand(root, true);
    // The header is selected from the start, so that a title is there to edit. Selecting it here
    // sends no notification.
    tree.SetCurrentItem(header);
    tree.EnsureVisible(header);
}

void CTitlePropPage::BindObjects()
{
    // The image reference belongs to the title bound before and is given up before m_image is set
    // again.
    ReleaseImage();
    COrv3dCtrl* ctrl = GetControl() ? GetControl()->Ctrl() : nullptr;
    // Starting from the root means that no title is bound if CurrentItemData leaves the value
    // alone.
    DWORD item = ORV_TITLE_ITEM_ROOT;
    CurrentItemData(&item);
    /* The item's data says which title it is, whatever its caption reads. */
    m_title = nullptr;
    if (ctrl && item == ORV_TITLE_ITEM_HEADER)
        m_title = &ctrl->Header();
    else if (ctrl && item == ORV_TITLE_ITEM_FOOTER)
        m_title = &ctrl->Footer();
    // These pointers are borrowed from the title and change together with it; for the root all of
    // them are null.
    m_border = m_title ? &m_title->Border() : nullptr;
    m_interior = m_title ? &m_title->Interior() : nullptr;
    m_label = m_title ? &m_title->Text() : nullptr;
    m_location = m_title ? &m_title->Location() : nullptr;
    m_font = m_title ? &m_title->Font() : nullptr;
    m_imageOwnerKind = item == ORV_TITLE_ITEM_FOOTER ? ORV_OWNER_FOOTER : ORV_OWNER_HEADER;
    if (m_interior)
        m_image = orv_family::GetDispObject(m_interior->GetIDispatch(false), L"Image");
    SetEditable(m_title != nullptr);
}

void CTitlePropPage::ShowTabKind(DWORD kind, bool show)
{
    switch (kind) {
    case kGeneral: ShowGeneral(show); break;
    case kLabel: ShowLabelText(show); break;
    case kLocation:
        ShowLocation(show);
        /* A title's size follows its text. */
        EnableControls(kLocationSizeLabels, 2, false);
        break;
    case kBorder: ShowBorder(show); break;
    case kInterior: ShowInterior(show); break;
    case kFont: ShowFont(show); break;
    case kImage: ShowImage(show); break;
    default: break;
    }
}

void CTitlePropPage::ShowGeneral(bool show)
{
    if (show && IsEditable()) {
        // The combo box is filled before LoadGeneral selects an entry in it. Passing false keeps
        // the mere showing of values from marking the page as changed.
        InitEnumCombo(GetSafeHwnd(), OrvEnumTable(kAdjustEnum), ORV_IDC_TITLE_ADJUST, true);
        LoadGeneral(false);
    }
    ShowEnableControls(kGeneralControls, 3, show, IsEditable());
}

void CTitlePropPage::LoadGeneral(bool markChanged)
{
    if (!IsEditable() || !m_title)
        return;
    orv_family::SelectEnumValue(GetSafeHwnd(), ORV_IDC_TITLE_ADJUST, kAdjustEnum, m_title->GetAdjust());
    CheckDlgButton(GetSafeHwnd(), ORV_IDC_TITLE_SHOWING, m_title->GetIsShowing() ? BST_CHECKED : BST_UNCHECKED);
    if (markChanged)
        SetChanged();
}

void CTitlePropPage::ReloadFamily(int family, bool markChanged)
{
    // kFamilyGeneral lies above ORV_FAMILY_COUNT, so it cannot be taken for a family the base
    // class handles.
    if (family == kFamilyGeneral)
        LoadGeneral(markChanged);
    else
        COrvTreePage::ReloadFamily(family, markChanged);
}

void CTitlePropPage::OnAdjustSelect()
{
    int value = 0;
    if (!m_title || !orv_family::SelectedEnumValue(GetSafeHwnd(), ORV_IDC_TITLE_ADJUST, kAdjustEnum, &value))
        return;
    m_title->SetAdjust(value);
    // Reading the title back shows the value it really holds after the call, and marks the page as
    // changed.
    LoadGeneral(true);
}

void CTitlePropPage::OnShowingClicked()
{
    if (!m_title)
        return;
    m_title->SetIsShowing(IsDlgButtonChecked(GetSafeHwnd(), ORV_IDC_TITLE_SHOWING) == BST_CHECKED);
    LoadGeneral(true);
}

const OrvPageRoute* CTitlePropPage::GetRoutes() const
{
    typedef void (COrvOlePropertyPage::*Handler)();
    // The table is static because the caller gets a pointer to it, and the row of zeros ends it.
    // The casts to the base class's handler type hold only while the handlers are called on a
    // CTitlePropPage.
    static const OrvPageRoute routes[] = {
        {ORV_IDC_TITLE_ADJUST, CBN_SELENDOK, static_cast<Handler>(&CTitlePropPage::OnAdjustSelect), kFamilyGeneral},
        {ORV_IDC_TITLE_SHOWING, BN_CLICKED, static_cast<Handler>(&CTitlePropPage::OnShowingClicked), kFamilyGeneral},
        {0, 0, nullptr, 0},
    };
    return routes;
}
