/* The control's general page. */
#include "pages/generalpage.h"

#include "classlib/module.h"
#include "control/orvcmdtarget.h"
#include "control/ctrl.h"
#include "control/proppages.h"
#include "engine/resmodule.h"
#include "pages/family_util.h"
#include "pages/filedialog.h"
#include "pages/generalpage_ids.h"

namespace {

/* The enumeration of FontRotation (None, 2d, 3d). */
const int kFontRotationEnum = 83;
/* The control's properties whose change the container is told of. */
const DISPID kDispIsDoubleBuffered = 2;
const DISPID kDispFontRotation = 31;
/* The General tab's controls reload after a failed commit. */
const int kFamilyGeneral = ORV_FAMILY_COUNT + 1;

// The bars are turned into nulls by OrvRunFileDialog before the system sees them.
const wchar_t kChartFilter[] = L"Quorlane Plexa Files (*.tq3)|*.tq3|All Files (*.*)|*.*||";
const wchar_t kChartPattern[] = L"*.tq3";
const wchar_t kChartExtension[] = L".tq3";

const wchar_t kContactText[] = L"Questions, updates and samples:";
const wchar_t kLinkText[] = L"https://plexa.quorlane.example/";

/* The chart-editor elements of the tabs and of the General tab's buttons. */
const long kElementAbout = 44;

// Each row ties a tab kind to its caption string and its editor element. About has to stay last,
// because BuildTabs hands over only the rows before it.
const COrvOlePropertyPage::TabDef kAllTabs[] = {
    {ORV_GENTAB_GENERAL, ORV_IDS_CAP_GENERAL, 41},
    {ORV_GENTAB_BORDER, ORV_IDS_CAP_BORDER, 42},
    {ORV_GENTAB_INTERIOR, ORV_IDS_CAP_INTERIOR, 43},
    {ORV_GENTAB_IMAGE, ORV_IDS_CAP_IMAGE, 45},
    {ORV_GENTAB_ABOUT, ORV_IDS_CAP_ABOUT, kElementAbout},
};
const COrvOlePropertyPage::TabDef* const kTabs = kAllTabs;
// The rows given to AddTabs, General to Image. ShowTab adds one to reach About, so it covers all 4
// + 1 = 5 rows.
const int kFamilyTabCount = 4;

// Pairs a control of the General tab with the editor element that decides whether it is seen at
// run time.
struct ElementControl {
    int id;
    long element;  /* needed at run time; 0: shown with the tab */
};
const ElementControl kGeneralControls[] = {
    {ORV_IDC_GEN_BATCHED, 299}, {ORV_IDC_GEN_DOUBLEBUFFER, 300}, {ORV_IDC_GEN_LOAD, 301},
    {ORV_IDC_GEN_SAVE, 302},    {ORV_IDC_GEN_RESET, 303},        {ORV_IDC_GEN_TRUETYPE, 0},
    {ORV_IDC_GEN_ROTATION_TEXT, 0}, {ORV_IDC_GEN_ROTATION, 0},
};

const int kAboutControls[] = {ORV_IDC_ABOUT_TITLE, ORV_IDC_ABOUT_CONTACT, ORV_IDC_ABOUT_GROUP,
                              ORV_IDC_ABOUT_TEXT, ORV_IDC_ABOUT_LINK, ORV_IDC_ABOUT_BUTTON};

// The size comes from the array's type at compile time; a plain pointer does not compile here.
template <size_t N>
int Count(const int (&)[N])
{
    return (int)N;
}

}  // namespace

std::wstring OrvAboutText(HMODULE module)
{
    Orv3dVersionInfo info = {};
    if (!Orv3dGetVersionInfo(module, &info))
        return std::wstring();
    std::wstring text = orv_family::Widen(info.product_name) + L"\r\nBuild " + orv_family::Widen(info.product_version) + L"\r\n" +
                        orv_family::Widen(info.legal_copyright);
    // The text already holds its own copies of the strings. Freeing the information earlier would
    // leave the text to be built from fields already given back.
    Orv3dFreeVersionInfo(&info);
    return text;
}

COrv3dPropPage::COrv3dPropPage() : COrvOlePropertyPage(ORV_IDD_GENERAL_PAGE, ORV_IDS_PAGE_CONTROL)
{
    SetHelpContext(1);
    // One bit for each editor family whose controls this page carries.
    RouteFamilies((1u << ORV_FAMILY_BORDER) | (1u << ORV_FAMILY_INTERIOR) | (1u << ORV_FAMILY_IMAGE));
}

COrv3dPropPage::~COrv3dPropPage()
{
    ReleaseImage();
}

HRESULT COrv3dPropPage::GetPageClassID(CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = CLSID_Orv3dPropPage;
    return S_OK;
}

// Null while the page has no page control. The commit handlers test the result themselves;
// FontsChanged relies on its callers having done so.
COrv3dCtrl* COrv3dPropPage::Ctrl() const
{
    return GetControl() ? GetControl()->Ctrl() : nullptr;
}

void COrv3dPropPage::DoDataExchange(bool saving)
{
    ReloadOnExchange(saving, false);
    m_tabControl.SubclassDlgItem(ORV_IDC_GEN_TABS, GetSafeHwnd());
    COrvOlePropertyPage::DoDataExchange(saving);
}

bool COrv3dPropPage::OnInitDialog()
{
    HWND page = GetSafeHwnd();
    m_aboutButton.AutoLoad(ORV_IDC_ABOUT_BUTTON, page);
    m_link.SubclassDlgItem(ORV_IDC_ABOUT_LINK, page);
    m_title.SubclassDlgItem(ORV_IDC_ABOUT_TITLE, page);
    // Gives " 8.0 " with a blank on both sides, so the title is the product name, a blank and the
    // number.
    wchar_t version[32];
    wsprintfW(version, L" %d.%d ", 8, 0);
    SetDlgItemTextW(page, ORV_IDC_ABOUT_TITLE, (LoadResString(ORV_IDS_PRODUCT_NAME) + version).c_str());
    SetDlgItemTextW(page, ORV_IDC_ABOUT_CONTACT, kContactText);
    SetDlgItemTextW(page, ORV_IDC_ABOUT_LINK, kLinkText);
    // Stored before the base class initialises the page, since ShowAbout only copies m_aboutText
    // into its control.
    m_aboutText = OrvAboutText(OrvResourceHandle());
    return COrvOlePropertyPage::OnInitDialog();
}

void COrv3dPropPage::OnObjectsChanged()
{
    COrvOlePropertyPage::OnObjectsChanged();
    // Objects can change while the page has no window; OnInitDialog then reads the text when the
    // window is made.
    if (GetSafeHwnd())
        m_aboutText = OrvAboutText(OrvResourceHandle());
}

void COrv3dPropPage::OnDestroy()
{
    // The link and the title give their windows back before the base class handles the
    // destruction.
    m_link.Detach();
    m_title.Detach();
    COrvOlePropertyPage::OnDestroy();
}

void COrv3dPropPage::AttachTabs()
{
    // The base class works on the tab control through this pointer. It points at a member, so it
    // is not to be freed.
    m_tabs = &m_tabControl;
}

// Clearing the pointer after the release lets BindObjects and the destructor both call this
// without releasing the same reference twice.
void COrv3dPropPage::ReleaseImage()
{
    if (m_image)
        m_image->Release();
    m_image = nullptr;
}

// Points the editor families at the control's own border and interior. Those two are plain
// pointers into the control, while the image is a reference this page holds and must release.
// Without a control all three end up null.
void COrv3dPropPage::BindObjects()
{
    ReleaseImage();
    COrv3dCtrl* ctrl = Ctrl();
    m_border = ctrl ? &ctrl->Border() : nullptr;
    m_interior = ctrl ? &ctrl->Interior() : nullptr;
    m_imageOwnerKind = ORV_OWNER_CHART;
    if (m_interior)
        m_image = orv_family::GetDispObject(m_interior->GetIDispatch(false), L"Image");
}

void COrv3dPropPage::BuildTabs()
{
    /* General, Border, Interior and Image are there at design time; About
     * only while its element is shown, at design time too. */
    AddTabs(kTabs, kFamilyTabCount);
    IOrvPageControl* c = GetControl();
    // A page without a control counts the About element as shown.
    if (!c || c->IsEditorElementVisible(kElementAbout)) {
        int i = m_tabControl.InsertTab(m_tabControl.GetTabCount(), LoadResString(ORV_IDS_CAP_ABOUT).c_str());
        // A negative index means that no tab was inserted, so there is nothing to tag with its
        // kind.
        if (i >= 0)
            m_tabControl.SetTabData(i, ORV_GENTAB_ABOUT);
    } else {
        // Without an About tab no tab change would hide its controls, so they are hidden here.
        ShowTabKind(ORV_GENTAB_ABOUT, false);
    }
}

void COrv3dPropPage::ShowTab(int tab, bool show)
{
    ShowTableTab(kAllTabs, kFamilyTabCount + 1, tab, show);
}

// Switches on the kind and not on the tab's position, so the result does not depend on where a tab
// stands. An unknown kind does nothing.
void COrv3dPropPage::ShowTabKind(DWORD kind, bool show)
{
    switch (kind) {
    case ORV_GENTAB_GENERAL: ShowGeneral(show); break;
    case ORV_GENTAB_BORDER: ShowBorder(show); break;
    case ORV_GENTAB_INTERIOR: ShowInterior(show); break;
    case ORV_GENTAB_IMAGE: ShowImage(show); break;
    case ORV_GENTAB_ABOUT: ShowAbout(show); break;
    default: break;
    }
}

void COrv3dPropPage::ShowGeneral(bool show)
{
    IOrvPageControl* c = GetControl();
    // True only with a control present, which is why the loop below may use `c` whenever runTime
    // is set.
    bool runTime = c && c->AmbientUserMode();
    if (show)
        InitEnumCombo(GetSafeHwnd(), OrvEnumTable(kFontRotationEnum), ORV_IDC_GEN_ROTATION, true);
    for (const ElementControl& e : kGeneralControls) {
        // At design time everything is visible. At run time the Load button, for example, needs
        // element 301, while the TrueType box with element 0 needs none.
        bool visible = !runTime || e.element == 0 || c->IsEditorElementVisible(e.element);
        ShowEnableControls(&e.id, 1, show && visible, IsEditable());
    }
    // Loading comes after showing: LoadGeneral reads the visible style of the rotation list and
    // may disable that list again, which ShowEnableControls would otherwise undo.
    if (show)
        LoadGeneral(false);
}

// Fills the General tab from the control's present state. It runs with markChanged false when the
// tab is shown and true after a commit, so merely looking at the tab does not mark the page as
// changed.
void COrv3dPropPage::LoadGeneral(bool markChanged)
{
    COrv3dCtrl* ctrl = Ctrl();
    if (!ctrl || !IsEditable())
        return;
    HWND page = GetSafeHwnd();
    LockUpdates();
    SendDlgItemMessageW(page, ORV_IDC_GEN_ROTATION, CB_SETCURSEL,
                        EnumIndexOfForProperty(kFontRotationEnum, ctrl->GetFontRotation()), 0);
    // The batch box is also checked when batching is off but a change is still pending.
    bool held = ctrl->GetIsBatched() || ctrl->GetPendingChange();
    CheckDlgButton(page, ORV_IDC_GEN_BATCHED, held ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(page, ORV_IDC_GEN_DOUBLEBUFFER, ctrl->GetIsDoubleBuffered() ? BST_CHECKED : BST_UNCHECKED);
    bool trueType = ctrl->GetUseTrueType() != FALSE;
    CheckDlgButton(page, ORV_IDC_GEN_TRUETYPE, trueType ? BST_CHECKED : BST_UNCHECKED);
    /* Shown with its tab (the page itself may not be visible yet). */
    bool shown = (GetWindowLongW(GetDlgItem(page, ORV_IDC_GEN_ROTATION), GWL_STYLE) & WS_VISIBLE) != 0;
    // The rotation only applies with TrueType fonts here, so both the list and its label need the
    // box checked as well as their tab shown.
    EnableWindow(GetDlgItem(page, ORV_IDC_GEN_ROTATION), shown && trueType);
    EnableWindow(GetDlgItem(page, ORV_IDC_GEN_ROTATION_TEXT), shown && trueType);
    UnlockUpdates();
    if (markChanged)
        SetChanged();
}

void COrv3dPropPage::ShowAbout(bool show)
{
    // Enabled regardless of IsEditable: the About controls edit nothing.
    ShowEnableControls(kAboutControls, Count(kAboutControls), show, true);
    if (show)
        SetDlgItemTextW(GetSafeHwnd(), ORV_IDC_ABOUT_TEXT, m_aboutText.c_str());
}

/* --- commits ----------------------------------------------------------- */

void COrv3dPropPage::OnBatched()
{
    if (COrv3dCtrl* ctrl = Ctrl()) {
        ctrl->SetIsBatched(IsDlgButtonChecked(GetSafeHwnd(), ORV_IDC_GEN_BATCHED) == BST_CHECKED);
        // Reading the state back shows what the control kept. If a change is still pending after
        // the box was cleared, the box comes back checked.
        LoadGeneral(true);
    }
}

void COrv3dPropPage::OnDoubleBuffered()
{
    if (COrv3dCtrl* ctrl = Ctrl()) {
        ctrl->SetIsDoubleBuffered(IsDlgButtonChecked(GetSafeHwnd(), ORV_IDC_GEN_DOUBLEBUFFER) == BST_CHECKED);
        // Told after the new value is set, so that whoever reads the property in response gets
        // that value.
        ctrl->BoundPropertyChanged(kDispIsDoubleBuffered);
        LoadGeneral(true);
    }
}

// Needs a control; both callers have checked for one. The pending mark and the modified flag are
// set only while batched, and the repaint is asked for in either case.
void COrv3dPropPage::FontsChanged()
{
    COrv3dCtrl* ctrl = Ctrl();
    ctrl->NotifyAllPropertiesChanged();
    if (ctrl->GetIsBatched()) {
        GetControl()->SetPendingChange(true);
        SetModifiedFlag(true);
    }
    ctrl->SetModifiedAndRepaint(TRUE);
}

void COrv3dPropPage::OnTrueType()
{
    if (COrv3dCtrl* ctrl = Ctrl()) {
        ctrl->SetUseTrueType(IsDlgButtonChecked(GetSafeHwnd(), ORV_IDC_GEN_TRUETYPE) == BST_CHECKED);
        FontsChanged();
        // Besides the box, this brings the rotation list's enabled state in line with the new
        // setting.
        LoadGeneral(true);
    }
}

void COrv3dPropPage::OnRotationSelect()
{
    COrv3dCtrl* ctrl = Ctrl();
    int sel = (int)SendDlgItemMessageW(GetSafeHwnd(), ORV_IDC_GEN_ROTATION, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives -1 when no row is selected.
    if (!ctrl || sel < 0)
        return;
    // The row number is not the property's value; the enumeration table turns one into the other.
    ctrl->SetFontRotation((short)EnumTableValueAt(OrvEnumTable(kFontRotationEnum), sel));
    ctrl->BoundPropertyChanged(kDispFontRotation);
    FontsChanged();
    LoadGeneral(true);
}

void COrv3dPropPage::OnLoad()
{
    COrv3dCtrl* ctrl = Ctrl();
    if (!ctrl)
        return;
    COrvFileDialog dialog(false, kChartPattern, kChartFilter);
    if (DoModalDialog(&dialog) != IDOK)
        return;
    BOOL loaded;
    {
        // The inner block ends the wait cursor before a message box can appear.
        COrvWaitCursor wait;
        loaded = ctrl->Load(dialog.Choice().path);
    }
    if (!loaded) {
        /* The control kept what it had: nothing changed, nothing to reload. */
        ShowMessageId(ORV_IDS_FILE_ACCESS_ERROR, MB_OK | MB_ICONEXCLAMATION, (UINT)-1);
        return;
    }
    ctrl->NotifyAllPropertiesChanged();
    // Selecting the tab anew refills its controls from the chart just loaded.
    ReselectTab();
}

void COrv3dPropPage::OnSave()
{
    COrv3dCtrl* ctrl = Ctrl();
    if (!ctrl)
        return;
    COrvFileDialog dialog(true, kChartPattern, kChartFilter);
    if (DoModalDialog(&dialog) != IDOK)
        return;
    BOOL saved;
    {
        COrvWaitCursor wait;
        // A chosen "sales" is written as "sales.tq3"; "sales.v2" already has a dot and stays as it
        // is.
        saved = ctrl->Save(OrvWithDefaultExtension(dialog.Choice().path, kChartExtension));
    }
    if (!saved)
        ShowMessageId(ORV_IDS_FILE_ACCESS_ERROR, MB_OK | MB_ICONEXCLAMATION, (UINT)-1);
}

void COrv3dPropPage::OnReset()
{
    COrv3dCtrl* ctrl = Ctrl();
    // Without a control the question is not even asked. Any answer but Yes leaves the chart alone.
    if (!ctrl || ShowMessageId(ORV_IDS_RESET_CHART, MB_YESNO | MB_ICONQUESTION, (UINT)-1) != IDYES)
        return;
    // Batching is ended first, so the reset itself runs unbatched.
    if (ctrl->GetIsBatched())
        ctrl->SetIsBatched(FALSE);
    ctrl->Reset();
    SetChanged();
    ReselectTab();
}

const OrvPageRoute* COrv3dPropPage::GetRoutes() const
{
    typedef void (COrvOlePropertyPage::*Handler)();
    // The casts to the base class's handler type hold because the page that returns the table is
    // also the object the handlers run on. The last column names the family to reload after a
    // failed commit; saving alters no control and names none. The row of zeros ends the table.
    static const OrvPageRoute routes[] = {
        {ORV_IDC_GEN_BATCHED, BN_CLICKED, static_cast<Handler>(&COrv3dPropPage::OnBatched), kFamilyGeneral},
        {ORV_IDC_GEN_DOUBLEBUFFER, BN_CLICKED, static_cast<Handler>(&COrv3dPropPage::OnDoubleBuffered),
         kFamilyGeneral},
        {ORV_IDC_GEN_TRUETYPE, BN_CLICKED, static_cast<Handler>(&COrv3dPropPage::OnTrueType), kFamilyGeneral},
        {ORV_IDC_GEN_ROTATION, CBN_SELENDOK, static_cast<Handler>(&COrv3dPropPage::OnRotationSelect),
         kFamilyGeneral},
        {ORV_IDC_GEN_LOAD, BN_CLICKED, static_cast<Handler>(&COrv3dPropPage::OnLoad), kFamilyGeneral},
        {ORV_IDC_GEN_SAVE, BN_CLICKED, static_cast<Handler>(&COrv3dPropPage::OnSave), ORV_FAMILY_NONE},
        {ORV_IDC_GEN_RESET, BN_CLICKED, static_cast<Handler>(&COrv3dPropPage::OnReset), kFamilyGeneral},
        {0, 0, nullptr, 0},
    };
    return routes;
}

void COrv3dPropPage::ReloadFamily(int family, bool markChanged)
{
    // This number lies beyond the count of the shared families, so it cannot be mistaken for one
    // of them.
    if (family == kFamilyGeneral)
        LoadGeneral(markChanged);
    else
        COrvOlePropertyPage::ReloadFamily(family, markChanged);
}

bool COrv3dPropPage::OnCommand(WORD id, WORD code, HWND control)
{
    if (id == ORV_IDC_ABOUT_LINK && code == STN_CLICKED) {
        m_link.OnClicked();
        return true;
    }
    return COrvOlePropertyPage::OnCommand(id, code, control);
}

bool COrv3dPropPage::OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result)
{
    // The second test matters while the link is not attached: its handle is then null and would
    // equal a null lparam.
    if (message == WM_CTLCOLORSTATIC && (HWND)lparam == m_link.GetSafeHwnd() && m_link.GetSafeHwnd()) {
        if (HBRUSH brush = m_link.OnCtlColor((HDC)wparam)) {
            /* The link keeps its colour and font over the tab's body. */
            HBRUSH body = TabBodyBrush((HWND)lparam, (HDC)wparam);
            *result = (LRESULT)(body ? body : brush);
            return true;
        }
        return false;
    }
    // For this message wparam is the control's id, so other owner-drawn controls go on to the base
    // class.
    if (message == WM_DRAWITEM && wparam == ORV_IDC_ABOUT_BUTTON) {
        m_aboutButton.DrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
        *result = TRUE;
        return true;
    }
    return COrvOlePropertyPage::OnMessage(message, wparam, lparam, result);
}
