/* The contour styles page. */
#include "pages/stylespage.h"

#include "control/ctrl.h"
#include "control/proppages.h"
#include "driver/palette.h"
#include "objects/contour.h"
#include "objects/contourstyle.h"
#include "objects/contourstylecollection.h"
#include "pages/family_util.h"
#include "pages/pageids.h"
#include "pages/stylespage_ids.h"

namespace {

// These kinds stand first in each entry of kTabs, and ShowTabKind picks the controls to show by
// them.
enum { kGeneral = 0, kFill = 1, kLine = 2 };

const COrvOlePropertyPage::TabDef kTabs[] = {
    {kGeneral, ORV_IDS_CAP_GENERAL, 101},
    {kFill, ORV_IDS_CAP_FILLSTYLE, 102},
    {kLine, ORV_IDS_CAP_LINESTYLE, 103},
};

const DWORD kPageHelpContext = 4;
const long kElementLoad = 381, kElementSave = 382, kElementReset = 383;
const int kLinePatternEnum = 73;
/* A failed commit reloads its tab's controls. */
const int kFamilyStylesGeneral = ORV_FAMILY_COUNT + 1;
// The page's own families are numbered above ORV_FAMILY_COUNT to stay apart from the shared ones;
// ReloadFamily handles these three itself and hands any other number to the base class.
const int kFamilyFill = ORV_FAMILY_COUNT + 2;
const int kFamilyLine = ORV_FAMILY_COUNT + 3;

// ShowFill passes the length 6 as a plain number, so it must change together with this list.
const int kFillControls[] = {ORV_IDC_STYLES_FILL_RGB,  ORV_IDC_STYLES_FILL_RGBTXT, ORV_IDC_STYLES_FILL_NAME,
                             ORV_IDC_STYLES_FILL_NAMETXT, ORV_IDC_STYLES_FILL_SWATCH, ORV_IDC_STYLES_FILL_GROUP};

const OrvPageFileKind kStylesFiles = {L"*.sty", L"Contour Styles Files (*.sty)|*.sty|All Files (*.*)|*.*||", L".sty"};

}  // namespace

CContourStylePropPage::CContourStylePropPage()
    : COrvTreePage(ORV_IDD_STYLES_PAGE, ORV_IDS_PAGE_STYLES, kPageHelpContext, CLSID_OrvContourStylePropPage,
                   ORV_IDC_STYLES_TABS, ORV_IDC_STYLES_TREE, kTabs, 3)
{
}

// Follows the chain from control to contour to styles and leaves null from the first missing link
// on. The other methods test m_styles instead of walking the chain again.
void CContourStylePropPage::AttachObjects()
{
    COrv3dCtrl* ctrl = GetControl() ? GetControl()->Ctrl() : nullptr;
    m_contour = ctrl ? &ctrl->ChartGroups().Group().Contour() : nullptr;
    m_styles = m_contour ? &m_contour->Styles() : nullptr;
    // Read with TRUE here and after the page removes, resets or loads styles, because
    // RefreshOutsideChanges takes a count other than zero for a change made elsewhere.
    if (m_styles)
        m_styles->GetUpdateCount(TRUE);
}

// The position comes from the tree and not from the collection, so it still tells the old
// selection after the collection has changed, until the tree is rebuilt.
long CContourStylePropPage::SelectedPosition() const
{
    return ChildPosition(m_root);
}

void CContourStylePropPage::BuildTree()
{
    COrvTree& tree = Tree();
    // Taken before the items are deleted, while m_root still names the old root.
    long keep = KeptPosition(m_root);
    tree.DeleteAllItems();
    m_root = tree.AddItem(LoadResString(ORV_IDS_CAP_CONTOURSTYLES).c_str());
    tree.SetItemData(m_root, 0);
    long count = m_styles ? m_styles->GetCount() : 0;
    long levels = m_contour ? m_contour->GetNumLevels() : 0;
    // The lambda runs only when there are more styles than levels, so m_styles is not null in it.
    // With 5 styles and 3 levels it is asked for levels 1, 2 and 3; answers of 1, 3 and 5 mark
    // those styles and leave 2 and 4 unmarked. With 3 styles and 3 levels it is not called and
    // each style is marked.
    std::vector<bool> used = OrvStylesInUse(count, levels, [this](long level) {
        VARIANT v = OrvPositionKey(level);
        return m_styles->CalcIndex(&v);
    });
    std::wstring name = LoadResString(ORV_IDS_CAP_STYLE);
    for (long i = 0; i < count; i++) {
        wchar_t text[64];
        // _snwprintf writes no terminator when the text fills the given length, so the last
        // character is set by hand. The shown numbers start at 1: index 0 gives the caption
        // followed by 1.
        _snwprintf(text, 63, L"%ls%ld", name.c_str(), i + 1);
        text[63] = L'\0';
        int item = tree.AddItem(text);
        tree.SetItemLevel(item, 1);
        tree.SetItemData(item, (DWORD)(uintptr_t)m_styles->StyleAt(i));
        // Style items get no children here; their expanded state serves as the mark of a style in
        // use.
        if (used[(size_t)i])
            tree.Expand(item, true);
    }
    tree.Expand(m_root, true);
    SelectChild(m_root, keep, count);
}

void CContourStylePropPage::Rebuild(long position)
{
    RebuildAt(position);
}

void CContourStylePropPage::BindObjects()
{
    long position = SelectedPosition();
    // Positions count from 1 and StyleAt from 0, so position 3 binds StyleAt(2). Position 0, the
    // root, binds no style, and fill and line become null with it.
    m_style = m_styles && position > 0 ? m_styles->StyleAt(position - 1) : nullptr;
    m_fillStyle = m_style ? &m_style->Fill() : nullptr;
    m_lineStyle = m_style ? &m_style->Line() : nullptr;
    // ShowGeneral and ShowFill read this state back through IsEditable, so it must be set before a
    // tab is shown.
    SetEditable(m_style != nullptr);
    EnableWindow(GetDlgItem(GetSafeHwnd(), ORV_IDC_STYLES_REMOVE), m_style != nullptr);
    EnableWindow(GetDlgItem(GetSafeHwnd(), ORV_IDC_STYLES_ADD), m_styles != nullptr);
    if (m_styles)
        ShowCountLine(ORV_IDC_STYLES_COUNT, m_styles->GetCount());
}

bool CContourStylePropPage::RefreshOutsideChanges()
{
    if (!m_styles || m_styles->GetUpdateCount(TRUE) == 0)
        return false;
    // The position is carried over and not the style pointer, since an outside change may have
    // removed that style. Rebuild binds the style now at that place, and only then does the tab
    // load its values.
    Rebuild(SelectedPosition());
    ReselectTab();
    return true;
}

/* --- tabs --------------------------------------------------------------- */

void CContourStylePropPage::ShowTabKind(DWORD kind, bool show)
{
    switch (kind) {
    case kGeneral: ShowGeneral(show); break;
    case kFill: ShowFill(show); break;
    case kLine: ShowLine(show); break;
    default: break;
    }
}

void CContourStylePropPage::ShowGeneral(bool show)
{
    IOrvPageControl* c = GetControl();
    bool runTime = c && c->AmbientUserMode();
    struct Button {
        int id;
        long element;
        bool needsStyle;
    } buttons[] = {
        {ORV_IDC_STYLES_LOAD, kElementLoad, false},
        {ORV_IDC_STYLES_SAVE, kElementSave, true},
        {ORV_IDC_STYLES_RESET, kElementReset, false},
    };
    for (const Button& b : buttons) {
        // In user mode a button also needs its editor element to be visible; outside it, or
        // without a control, the tab alone decides. Save is enabled only with a style selected,
        // while Load and Reset need just the collection.
        bool shown = show && (!runTime || c->IsEditorElementVisible(b.element));
        ShowEnableControls(&b.id, 1, shown, m_styles && (!b.needsStyle || IsEditable()));
    }
}

void CContourStylePropPage::ShowStyleColor(int edit, int combo, int swatch, long color)
{
    COLORREF shown = orv_family::ShownColor(color);
    // Without a chart only the palette step is left out; the edit, the list and the swatch still
    // show the colour.
    if (GetControl() && GetControl()->Chart())
        Orv3dSetPaletteBase(GetControl()->Chart(), (long)shown);
    orv_family::ShowColor(GetSafeHwnd(), edit, combo, swatch, shown);
}

void CContourStylePropPage::ShowFill(bool show)
{
    // With a style the list is filled first, so that LoadFill finds its colour names in place.
    // Loading passes false because showing a tab changes nothing.
    if (show && IsEditable()) {
        FillColorCombo(GetDlgItem(GetSafeHwnd(), ORV_IDC_STYLES_FILL_NAME), false);
        LoadFill(false);
    }
    ShowEnableControls(kFillControls, 6, show, IsEditable());
    // Without a style LoadFill writes its white defaults after the controls have been disabled.
    if (show && !IsEditable())
        LoadFill(false);
}

void CContourStylePropPage::LoadFill(bool markChanged)
{
    HWND page = GetSafeHwnd();
    // This branch returns before SetChanged, so a reload without a style does not mark the page
    // even when markChanged is true.
    if (!m_fillStyle) {
        /* No style: white, as a new style would be. */
        orv_family::SetControlText(page, ORV_IDC_STYLES_FILL_RGB, L"#ffffff");
        orv_family::SetControlText(page, ORV_IDC_STYLES_FILL_NAME, LoadResString(ORV_IDS_WHITE));
        InvalidateRect(GetDlgItem(page, ORV_IDC_STYLES_FILL_SWATCH), nullptr, TRUE);
        return;
    }
    ShowStyleColor(ORV_IDC_STYLES_FILL_RGB, ORV_IDC_STYLES_FILL_NAME, ORV_IDC_STYLES_FILL_SWATCH,
                   m_fillStyle->GetColor());
    if (markChanged)
        SetChanged();
}

void CContourStylePropPage::ShowLine(bool show)
{
    HWND page = GetSafeHwnd();
    if (show) {
        FillColorCombo(GetDlgItem(page, ORV_IDC_STYLES_LINE_NAME), false);
        // The combo boxes must have their entries before LoadLine, which selects one of them; a
        // selection in an empty list would fail.
        InitEnumCombo(page, OrvEnumTable(kLinePatternEnum), ORV_IDC_STYLES_PATTERN, true);
        LoadLine(false);
    }
    const int controls[] = {ORV_IDC_STYLES_PATTERN_TXT, ORV_IDC_STYLES_PATTERN, ORV_IDC_STYLES_WIDTH_TXT,
                            ORV_IDC_STYLES_WIDTH, ORV_IDC_STYLES_LINE_GROUP, ORV_IDC_STYLES_LINE_RGBTXT,
                            ORV_IDC_STYLES_LINE_RGB, ORV_IDC_STYLES_LINE_SWATCH, ORV_IDC_STYLES_LINE_NAMETXT,
                            ORV_IDC_STYLES_LINE_NAME};
    // The length 10 must follow the list above. The line controls are enabled by the bound style
    // itself.
    ShowEnableControls(controls, 10, show, m_style != nullptr);
}

void CContourStylePropPage::LoadLine(bool markChanged)
{
    HWND page = GetSafeHwnd();
    if (!m_lineStyle) {
        orv_family::SetControlText(page, ORV_IDC_STYLES_LINE_RGB, L"#ffffff");
        orv_family::SetControlText(page, ORV_IDC_STYLES_LINE_NAME, LoadResString(ORV_IDS_WHITE));
        // With no style the first pattern in the list and a width of 1 are shown; nothing is
        // written to any object.
        SendDlgItemMessageW(page, ORV_IDC_STYLES_PATTERN, CB_SETCURSEL, 0, 0);
        SetEditLong(ORV_IDC_STYLES_WIDTH, 1);
        InvalidateRect(GetDlgItem(page, ORV_IDC_STYLES_LINE_SWATCH), nullptr, TRUE);
        return;
    }
    orv_family::SelectEnumValue(page, ORV_IDC_STYLES_PATTERN, kLinePatternEnum, m_lineStyle->GetPattern());
    SetEditLong(ORV_IDC_STYLES_WIDTH, m_lineStyle->GetWidth());
    ShowStyleColor(ORV_IDC_STYLES_LINE_RGB, ORV_IDC_STYLES_LINE_NAME, ORV_IDC_STYLES_LINE_SWATCH,
                   m_lineStyle->GetColor());
    if (markChanged)
        SetChanged();
}

void CContourStylePropPage::ReloadFamily(int family, bool markChanged)
{
    // Called with the family of a route: fill and line reload their own controls, while the
    // general family selects the tab again.
    if (family == kFamilyFill)
        LoadFill(markChanged);
    else if (family == kFamilyLine)
        LoadLine(markChanged);
    else if (family == kFamilyStylesGeneral)
        ReselectTab();
    else
        COrvTreePage::ReloadFamily(family, markChanged);
}

/* --- colours ------------------------------------------------------------- */

OrvFamilyColor CContourStylePropPage::FillColor()
{
    OrvFamilyColor c = {ORV_IDC_STYLES_FILL_RGB, ORV_IDC_STYLES_FILL_SWATCH, ORV_IDC_STYLES_FILL_NAME, kFamilyFill,
                        nullptr, nullptr};
    // The pointer is copied into the two functions, so they act on the style bound at the time of
    // the call. Without a style both stay empty.
    if (CFillStyle* fill = m_fillStyle) {
        c.get = [fill] { return fill->GetColor(); };
        c.set = [fill](long v) { fill->SetColor(v); };
    }
    return c;
}

OrvFamilyColor CContourStylePropPage::LineColor()
{
    OrvFamilyColor c = {ORV_IDC_STYLES_LINE_RGB, ORV_IDC_STYLES_LINE_SWATCH, ORV_IDC_STYLES_LINE_NAME, kFamilyLine,
                        nullptr, nullptr};
    if (CLineStyle* line = m_lineStyle) {
        c.get = [line] { return line->GetColor(); };
        c.set = [line](long v) { line->SetColor(v); };
    }
    return c;
}

// The handlers build the colour description anew on each call, because BindObjects may have bound
// another style since the last one.
void CContourStylePropPage::OnFillButton() { OrvCommitColorButton(this, FillColor()); }
void CContourStylePropPage::OnFillName() { OrvCommitColorName(this, FillColor()); }
void CContourStylePropPage::OnFillEdit() { OrvCommitColorEdit(this, FillColor()); }
void CContourStylePropPage::OnLineButton() { OrvCommitColorButton(this, LineColor()); }
void CContourStylePropPage::OnLineName() { OrvCommitColorName(this, LineColor()); }
void CContourStylePropPage::OnLineEdit() { OrvCommitColorEdit(this, LineColor()); }

/* The lists of this page have no "(Automatic)" entry. */
void CContourStylePropPage::OnFillSelect()
{
    // The list reader starts from the present colour. The 0 for a missing style is not used, since
    // the test below returns first.
    COLORREF value = m_fillStyle ? (COLORREF)m_fillStyle->GetColor() : 0;
    if (!m_fillStyle || !ReadColorComboSelection(ORV_IDC_STYLES_FILL_NAME, &value, false))
        return;
    m_fillStyle->SetColor((long)value);
    // The palette is rebuilt after the new colour is stored and before the controls show it.
    // LoadFill(true) then also marks the page as changed.
    RebuildPalette();
    LoadFill(true);
}

void CContourStylePropPage::OnLineSelect()
{
    COLORREF value = m_lineStyle ? (COLORREF)m_lineStyle->GetColor() : 0;
    if (!m_lineStyle || !ReadColorComboSelection(ORV_IDC_STYLES_LINE_NAME, &value, false))
        return;
    m_lineStyle->SetColor((long)value);
    RebuildPalette();
    LoadLine(true);
}

void CContourStylePropPage::OnPatternSelect()
{
    int pattern = 0;
    // Leaves the style alone when none is bound or the list gives no value; the null test comes
    // first so that the list is not read for nothing.
    if (!m_lineStyle ||
        !orv_family::SelectedEnumValue(GetSafeHwnd(), ORV_IDC_STYLES_PATTERN, kLinePatternEnum, &pattern))
        return;
    m_lineStyle->SetPattern(pattern);
    LoadLine(true);
}

void CContourStylePropPage::OnWidthKillFocus()
{
    LONG width = 0;
    // A text that gives no number leaves the style as it is. Otherwise the stored width is shown
    // again: an entry of -3 is stored as 0, and LoadLine puts the style's own value back into the
    // edit.
    if (!m_lineStyle || !GetEditLong(ORV_IDC_STYLES_WIDTH, &width))
        return;
    /* As the line style family does: a negative width is no width. */
    m_lineStyle->SetWidth(width < 0 ? 0 : width);
    LoadLine(true);
}

/* --- the collection ------------------------------------------------------ */

void CContourStylePropPage::OnAdd()
{
    if (!m_styles)
        return;
    // The selected position is read from the old tree before Rebuild replaces it, and the position
    // that AddAfterSelected returns becomes the new selection. ReselectTab follows, so that the
    // tab loads the newly bound style.
    Rebuild(AddAfterSelected(m_styles, SelectedPosition()));
    ReselectTab();
    SetChanged();
}

void CContourStylePropPage::OnRemove()
{
    long position = SelectedPosition();
    // Position 0 is the root, which cannot be removed.
    if (!m_styles || position < 1)
        return;
    VARIANT key = OrvPositionKey(position);
    bool removed = false;
    try {
        // The result is kept until the end, because the tree is rebuilt whether or not a style
        // went, but only a real removal marks the page as changed.
        removed = m_styles->Remove(&key) != FALSE;
    } catch (...) {
        /* Shown by the commit guard; the tree shows what the collection holds. */
        Rebuild(position);
        throw;
    }
    m_styles->GetUpdateCount(TRUE);
    long count = m_styles->GetCount();
    // Keeps the place in the list, or takes the last style when the end was removed. With 4
    // styles, removing position 2 selects the style that moved up to 2, and removing position 4
    // selects 3. Removing the only style gives 0, the root.
    Rebuild(position <= count ? position : count);
    ReselectTab();
    if (removed)
        SetChanged();
}

void CContourStylePropPage::OnReset()
{
    if (!m_styles)
        return;
    m_styles->Reset();
    m_styles->GetUpdateCount(TRUE);
    // The tree still shows the styles from before the reset here, so this is the position that was
    // selected then.
    Rebuild(SelectedPosition());
    ReselectTab();
    SetChanged();
}

void CContourStylePropPage::OnLoad()
{
    std::wstring path;
    if (!m_styles || !ChooseFile(false, kStylesFiles, &path))
        return;
    // The lambda defers the loading to AccessFile, whose result decides below whether the page
    // counts as changed.
    bool loaded = AccessFile([&] { return m_styles->Load(path); });
    /* Loaded or not, the tree shows what the collection holds. */
    m_styles->GetUpdateCount(TRUE);
    Rebuild(SelectedPosition());
    // After a failed load the tree is up to date, but no change is announced.
    if (!loaded)
        return;
    ReselectTab();
    NotifyAllChanged();
    SetChanged();
}

void CContourStylePropPage::OnSave()
{
    std::wstring path;
    // Saving alters no style, so neither the tree nor the changed mark is touched.
    if (m_styles && ChooseFile(true, kStylesFiles, &path))
        AccessFile([&] { return m_styles->Save(path); });
}

const OrvPageRoute* CContourStylePropPage::GetRoutes() const
{
    // The table holds pointers to members of the base class. The casts are valid only because the
    // handlers are called on a CContourStylePropPage, which the override of GetRoutes ensures for
    // this table.
    typedef void (COrvOlePropertyPage::*Handler)();
    typedef CContourStylePropPage P;
    // Each entry ties a control and its notification to a handler and to the family reloaded when
    // the commit fails. The colour lists have two entries, one for a picked entry and one for
    // leaving the field with a typed name. The table is static because the caller gets a pointer
    // to it, and the entry of zeros ends it.
    static const OrvPageRoute routes[] = {
        {ORV_IDC_STYLES_FILL_SWATCH, BN_CLICKED, static_cast<Handler>(&P::OnFillButton), kFamilyFill},
        {ORV_IDC_STYLES_FILL_NAME, CBN_SELENDOK, static_cast<Handler>(&P::OnFillSelect), kFamilyFill},
        {ORV_IDC_STYLES_FILL_NAME, CBN_KILLFOCUS, static_cast<Handler>(&P::OnFillName), kFamilyFill},
        {ORV_IDC_STYLES_FILL_RGB, EN_KILLFOCUS, static_cast<Handler>(&P::OnFillEdit), kFamilyFill},
        {ORV_IDC_STYLES_LINE_SWATCH, BN_CLICKED, static_cast<Handler>(&P::OnLineButton), kFamilyLine},
        {ORV_IDC_STYLES_LINE_NAME, CBN_SELENDOK, static_cast<Handler>(&P::OnLineSelect), kFamilyLine},
        {ORV_IDC_STYLES_LINE_NAME, CBN_KILLFOCUS, static_cast<Handler>(&P::OnLineName), kFamilyLine},
        {ORV_IDC_STYLES_LINE_RGB, EN_KILLFOCUS, static_cast<Handler>(&P::OnLineEdit), kFamilyLine},
        {ORV_IDC_STYLES_PATTERN, CBN_SELENDOK, static_cast<Handler>(&P::OnPatternSelect), kFamilyLine},
        {ORV_IDC_STYLES_WIDTH, EN_KILLFOCUS, static_cast<Handler>(&P::OnWidthKillFocus), kFamilyLine},
        {ORV_IDC_STYLES_ADD, BN_CLICKED, static_cast<Handler>(&P::OnAdd), ORV_FAMILY_NONE},
        {ORV_IDC_STYLES_REMOVE, BN_CLICKED, static_cast<Handler>(&P::OnRemove), ORV_FAMILY_NONE},
        {ORV_IDC_STYLES_LOAD, BN_CLICKED, static_cast<Handler>(&P::OnLoad), kFamilyStylesGeneral},
        {ORV_IDC_STYLES_SAVE, BN_CLICKED, static_cast<Handler>(&P::OnSave), ORV_FAMILY_NONE},
        {ORV_IDC_STYLES_RESET, BN_CLICKED, static_cast<Handler>(&P::OnReset), kFamilyStylesGeneral},
        {0, 0, nullptr, 0},
    };
    return routes;
}
