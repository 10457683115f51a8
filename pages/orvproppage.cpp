/* The page base: control, frame, tabs, edits, deferred messages, colours,
 * help and dirtiness. */
#include "pages/orvproppage.h"

#include <htmlhelp.h>

#include "classlib/module.h"
#include "driver/palette.h"
#include "engine/convert.h"
#include "engine/enumnames.h"
#include "pages/family_util.h"
#include "pages/kitcontrols.h"

const UINT ORV_PAGE_CAPTION_IDS[ORV_PAGE_CAPTION_COUNT] = {
    ORV_IDS_CAP_ABOUT, ORV_IDS_CAP_ANNOTATION, ORV_IDS_CAP_ATTACH, ORV_IDS_CAP_AXES,
    ORV_IDS_CAP_BORDER, ORV_IDS_CAP_CEILING, ORV_IDS_CAP_CHARTGROUP, ORV_IDS_CAP_CHART_LABELS,
    ORV_IDS_CAP_CHARTSTYLE, ORV_IDS_CAP_CHARTSTYLES, ORV_IDS_CAP_COLUMNCOUNT, ORV_IDS_CAP_COLUMN_LABELS,
    ORV_IDS_CAP_CONTOUR, ORV_IDS_CAP_CONTOURLEVELS1, ORV_IDS_CAP_CONTOURLEVELS2, ORV_IDS_CAP_CONTOURSTYLES,
    ORV_IDS_CAP_FONT1, ORV_IDS_CAP_CURRENTSERIES, ORV_IDS_CAP_BAR_COLORS, ORV_IDS_CAP_BARCOLORS,
    ORV_IDS_CAP_BAR, ORV_IDS_CAP_DATA1, ORV_IDS_CAP_DATA2, ORV_IDS_CAP_ELEVATION1,
    ORV_IDS_CAP_ELEVATION_COLORS, ORV_IDS_CAP_ELEVATION2, ORV_IDS_CAP_FILLSTYLE, ORV_IDS_CAP_FLOOR,
    ORV_IDS_CAP_FONT2, ORV_IDS_CAP_FOOTER, ORV_IDS_CAP_GENERAL, ORV_IDS_CAP_GRIDLINES,
    ORV_IDS_CAP_GRIDSTYLE, ORV_IDS_CAP_HEADER, ORV_IDS_CAP_IMAGE, ORV_IDS_CAP_INTERIOR,
    ORV_IDS_CAP_INTERNET, ORV_IDS_CAP_LABEL, ORV_IDS_CAP_LABELS, ORV_IDS_CAP_LEGEND_LABELS,
    ORV_IDS_CAP_LINESTYLE, ORV_IDS_CAP_LOCATION, ORV_IDS_CAP_MESHBOTTOMCOLOR, ORV_IDS_CAP_MESHTOPCOLOR,
    ORV_IDS_CAP_ROWCOUNT, ORV_IDS_CAP_ROW_LABELS, ORV_IDS_CAP_SCALE, ORV_IDS_CAP_SCATTER,
    ORV_IDS_CAP_NUMSERIES, ORV_IDS_CAP_SHADEDBOTTOMCOLOR, ORV_IDS_CAP_SHADEDTOPCOLOR, ORV_IDS_CAP_STYLE,
    ORV_IDS_CAP_SURFACE, ORV_IDS_CAP_SYMBOLSTYLE, ORV_IDS_CAP_TITLE, ORV_IDS_CAP_TITLES,
    ORV_IDS_CAP_VALUELABELS, ORV_IDS_CAP_VALUE_LABELS, ORV_IDS_CAP_VIEWPORT,
};

namespace {

using orv_family::WindowText;

/* Only labels carry mnemonics: a user's text in an edit or combo is never
 * rewritten. */
bool CarriesMnemonic(HWND control)
{
    wchar_t cls[32];
    if (GetClassNameW(control, cls, 32) <= 0)
        return false;
    return _wcsicmp(cls, L"Static") == 0 || _wcsicmp(cls, L"Button") == 0;
}

}  // namespace

COrvOlePropertyPage::COrvOlePropertyPage(UINT templateId, UINT captionId)
    : COlePropertyPage(templateId, captionId)
{
    LoadCaptions();
    SetHelpContext(1);
}

COrvOlePropertyPage::~COrvOlePropertyPage()
{
    ReleaseControl();
}

bool COrvOlePropertyPage::LoadCaptions()
{
    m_captions.assign(ORV_PAGE_CAPTION_COUNT, std::wstring());
    bool all = true;
    for (int i = 0; i < ORV_PAGE_CAPTION_COUNT; i++) {
        m_captions[i] = LoadResString(ORV_PAGE_CAPTION_IDS[i]);
        if (m_captions[i].empty())
            all = false;
    }
    return all;
}

/* --- the control ------------------------------------------------------- */

void COrvOlePropertyPage::ReleaseControl()
{
    if (m_control)
        m_control->Release();
    m_control = nullptr;
}

void COrvOlePropertyPage::ResolveControl()
{
    ReleaseControl();
    if (GetObjectCount() != 1 || !GetObjectAt(0))
        return;
    IUnknown* object = GetObjectAt(0);
    void* found = nullptr;
    if (SUCCEEDED(object->QueryInterface(IID_IOrvPageControl, &found)) && found) {
        m_control = static_cast<IOrvPageControl*>(found);
        return;
    }
    /* A container that wrapped the control hands out the control's own
     * dispatch through "ChartDispatch". */
    IDispatch* wrapper = nullptr;
    if (FAILED(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&wrapper))) || !wrapper)
        return;
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    VARIANT result;
    VariantInit(&result);
    HRESULT hr = wrapper->Invoke(ORV_DISPID_CHART_DISPATCH, IID_NULL, GetSiteLocale(), DISPATCH_PROPERTYGET,
                                 &none, &result, nullptr, nullptr);
    wrapper->Release();
    if (SUCCEEDED(hr) && V_VT(&result) == VT_DISPATCH && V_DISPATCH(&result)) {
        found = nullptr;
        if (SUCCEEDED(V_DISPATCH(&result)->QueryInterface(IID_IOrvPageControl, &found)) && found)
            m_control = static_cast<IOrvPageControl*>(found);
    }
    VariantClear(&result);
}

HWND COrvOlePropertyPage::FrameWindow() const
{
    HWND page = GetSafeHwnd();
    HWND root = page ? GetAncestor(page, GA_ROOT) : nullptr;
    return root && root != page ? root : nullptr;
}

void COrvOlePropertyPage::PlaceFrame()
{
    HWND frame = FrameWindow();
    if (!m_control || !frame || m_control->RegisteredPageCount() > 0)
        return;
    POINT pos = m_control->GetFramePosition();
    RECT frameRect, desktop;
    GetWindowRect(frame, &frameRect);
    GetClientRect(GetDesktopWindow(), &desktop);
    SIZE size = {frameRect.right - frameRect.left, frameRect.bottom - frameRect.top};
    if (!OrvClampFramePosition(&pos, size, desktop))
        return;
    m_control->SetFramePosition(pos);
    SetWindowPos(frame, nullptr, pos.x, pos.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool COrvOlePropertyPage::OnInitDialog()
{
    COlePropertyPage::OnInitDialog();
    ResolveControl();
    if (m_control) {
        PlaceFrame();
        m_control->RegisterPage(this);
    }
    IgnoreApply(ORV_PAGE_FIRST_TRACKED_ID, ORV_PAGE_LAST_TRACKED_ID);
    COrvTabBody::KeepGroupBoxesFilled(GetSafeHwnd());
    AttachTabs();
    BindObjects();
    BuildTabs();
    SelectTab(0);
    return false;
}

void COrvOlePropertyPage::OnObjectsChanged()
{
    if (!GetSafeHwnd()) {
        ResolveControl();
        return;
    }
    if (m_control)
        m_control->UnregisterPage(this);
    ResolveControl();
    if (m_control)
        m_control->RegisterPage(this);
    SaveTabState();
    AttachTabs();
    BindObjects();
    BuildTabs();
    RestoreTabState();
}

void COrvOlePropertyPage::OnDestroy()
{
    m_pendingTexts.clear();
    m_fontSample.Detach();
    if (!m_control)
        return;
    m_control->UnregisterPage(this);
    if (m_control->RegisteredPageCount() > 0)
        return;
    if (m_control->IsBatched())
        m_control->SetPendingChange(true);
    m_control->ApplyPendingChanges();
    if (HWND frame = FrameWindow()) {
        RECT r;
        GetWindowRect(frame, &r);
        m_control->SetFramePosition(POINT{r.left, r.top});
    }
}

/* --- dirtiness ---------------------------------------------------------- */

void COrvOlePropertyPage::SetChanged()
{
    m_changed = 1;
}

HRESULT COrvOlePropertyPage::PageIsDirty()
{
    return m_changed ? S_OK : COlePropertyPage::PageIsDirty();
}

HRESULT COrvOlePropertyPage::PageApply()
{
    if (m_changed)
        NotifyAllChanged();
    return COlePropertyPage::PageApply();
}

void COrvOlePropertyPage::NotifyAllChanged()
{
    if (m_control)
        m_control->NotifyAllPropertiesChanged();
}

void COrvOlePropertyPage::ReloadOnExchange(bool saving, bool second)
{
    if (m_control && !saving && !second)
        ReselectTab();
}

/* --- help ------------------------------------------------------------- */

void COrvOlePropertyPage::SetHelpContext(DWORD context)
{
    m_helpContextId = context;
    SetHelpInfo(ORV_PAGE_HELP_CAPTION, ORV_PAGE_HELP_FILE, context);
}

bool COrvOlePropertyPage::OnHelp(const wchar_t* helpDir)
{
    std::wstring given;
    if (m_control && m_control->AmbientUserMode())
        given = m_control->PropertyPageHelpFile();
    wchar_t windows[MAX_PATH] = L"";
    UINT n = GetWindowsDirectoryW(windows, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        windows[0] = L'\0';
    std::wstring file = OrvResolveHelpFile(given, helpDir ? helpDir : L"", windows);
    OrvHelpCall call = OrvChooseHelpCall(file, m_helpContextId);
    if (call.html)
        OrvGetPageSeams().htmlHelp(GetSafeHwnd(), file.c_str(), call.command,
                                   call.command == HH_HELP_CONTEXT ? call.context : 0);
    else
        OrvGetPageSeams().winHelp(GetSafeHwnd(), file.c_str(), call.command, call.context);
    return true;
}

/* --- tabs ----------------------------------------------------------------- */

void COrvOlePropertyPage::SelectTab(int tab)
{
    int count = m_tabs ? m_tabs->GetTabCount() : 0;
    for (int i = 0; i < count; i++)
        if (i != tab)
            ShowTab(i, false);
    if (tab >= 0 && tab < count)
        ShowTab(tab, true);
}

void COrvOlePropertyPage::ReselectTab()
{
    SelectTab(m_currentTab);
}

int COrvOlePropertyPage::GetCurrentTab() const
{
    return m_currentTab;
}

void COrvOlePropertyPage::ShowTab(int tab, bool show)
{
    if (show)
        m_currentTab = tab;
}

bool COrvOlePropertyPage::SaveTabState()
{
    m_savedTabs = OrvTabState();
    if (!m_tabs)
        return false;
    m_savedTabs.saved = true;
    m_savedTabs.count = m_tabs->GetTabCount();
    m_savedTabs.current = m_tabs->GetCurrentTab();
    m_savedTabs.dataValid = m_savedTabs.current >= 0 && m_tabs->GetTabData(m_savedTabs.current, &m_savedTabs.data);
    return m_savedTabs.dataValid;
}

void COrvOlePropertyPage::RestoreTabState()
{
    if (!m_savedTabs.saved)
        return;
    m_savedTabs.saved = false;
    std::vector<DWORD> data;
    int count = m_tabs ? m_tabs->GetTabCount() : 0;
    for (int i = 0; i < count; i++) {
        DWORD d = 0;
        m_tabs->GetTabData(i, &d);
        data.push_back(d);
    }
    int tab = OrvChooseRestoredTab(m_savedTabs, data);
    if (m_tabs)
        m_tabs->SetCurrentTab(tab);
    SelectTab(tab);
}

int COrvOlePropertyPage::FindTabByData(DWORD data)
{
    int count = m_tabs ? m_tabs->GetTabCount() : 0;
    for (int i = 0; i < count; i++) {
        DWORD d = 0;
        if (m_tabs->GetTabData(i, &d) && d == data)
            return i;
    }
    return -1;
}

bool COrvOlePropertyPage::IsEditorElementShown(long element) const
{
    return !m_control || !m_control->AmbientUserMode() || m_control->IsEditorElementVisible(element);
}

void COrvOlePropertyPage::AddTabs(const TabDef* tabs, int count)
{
    if (m_tabs)
        m_tabs->DeleteAllTabs();
    for (int i = 0; i < count; i++) {
        int index = -1;
        if (m_tabs && IsEditorElementShown(tabs[i].element)) {
            std::wstring caption = LoadResString(tabs[i].captionId);
            index = m_tabs->InsertTab(m_tabs->GetTabCount(), caption.c_str());
            if (index >= 0)
                m_tabs->SetTabData(index, tabs[i].kind);
        }
        if (index < 0)
            ShowTabKind(tabs[i].kind, false);
    }
}

long COrvOlePropertyPage::TabKind(int tab) const
{
    DWORD data = 0;
    if (!m_tabs || !m_tabs->GetTabData(tab, &data))
        return -1;
    return (long)data;
}

void COrvOlePropertyPage::ShowTableTab(const TabDef* tabs, int count, int tab, bool show)
{
    long kind = TabKind(tab);
    for (int i = 0; i < count; i++) {
        if ((long)tabs[i].kind != kind)
            continue;
        ShowTabKind(tabs[i].kind, show);
        if (show)
            SetHelpContext((DWORD)tabs[i].element);
        break;
    }
    COrvOlePropertyPage::ShowTab(tab, show);
}

void COrvOlePropertyPage::OnTabChange()
{
    if (!m_tabs)
        return;
    /* The control tells one change twice (command and notification). */
    int tab = m_tabs->GetCurrentTab();
    if (tab == m_currentTab)
        return;
    SelectTab(tab);
}

HBRUSH COrvOlePropertyPage::TabBodyBrush(HWND control, HDC dc)
{
    return m_tabs ? m_tabBody.BrushFor(m_tabs->GetSafeHwnd(), control, dc) : nullptr;
}

/* --- showing and enabling ---------------------------------------------- */

void COrvOlePropertyPage::ShowControls(const int* ids, int count, bool show)
{
    for (int i = 0; i < count; i++)
        if (HWND c = GetDlgItem(GetSafeHwnd(), ids[i]))
            ShowWindow(c, show ? SW_SHOWNA : SW_HIDE);
}

void COrvOlePropertyPage::EnableControls(const int* ids, int count, bool enable)
{
    for (int i = 0; i < count; i++)
        if (HWND c = GetDlgItem(GetSafeHwnd(), ids[i]))
            EnableWindow(c, enable);
}

void COrvOlePropertyPage::ShowEnableControls(const int* ids, int count, bool show, bool enable)
{
    ShowControls(ids, count, show);
    EnableControls(ids, count, show && enable);
    for (int i = 0; i < count; i++) {
        HWND c = GetDlgItem(GetSafeHwnd(), ids[i]);
        if (!c || !CarriesMnemonic(c))
            continue;
        std::wstring text = WindowText(c);
        if (OrvApplyMnemonicRule(&text, show))
            SetWindowTextW(c, text.c_str());
    }
}

void COrvOlePropertyPage::ShowEnableControl(int id, bool show)
{
    ShowEnableControls(&id, 1, show, true);
}

void COrvOlePropertyPage::SetEditable(bool editable)
{
    m_editable = editable ? 1 : 0;
}

bool COrvOlePropertyPage::IsEditable() const
{
    return m_editable != 0;
}

/* --- edits -------------------------------------------------------------- */

bool COrvOlePropertyPage::GetEditString(int id, std::wstring* text)
{
    HWND edit = GetDlgItem(GetSafeHwnd(), id);
    if (!edit || !SendMessageW(edit, EM_GETMODIFY, 0, 0))
        return false;
    *text = WindowText(edit);
    return true;
}

/* A number of a changed edit; a text that is none posts its message for
 * the edit (negative id: its text is selected when shown). */
template <class T>
bool COrvOlePropertyPage::ReadEditNumber(int id, T* value, UINT (*parse)(const std::wstring&, T*))
{
    std::wstring text;
    if (!GetEditString(id, &text))
        return false;
    T v = 0;
    UINT error = parse(text, &v);
    if (error) {
        PostErrorMessage(error, -id);
        return false;
    }
    *value = v;
    return true;
}

bool COrvOlePropertyPage::GetEditLong(int id, LONG* value)
{
    return ReadEditNumber(id, value, OrvParseEditLong);
}

void COrvOlePropertyPage::SetEditLong(int id, LONG value)
{
    SetDlgItemTextW(GetSafeHwnd(), id, std::to_wstring(value).c_str());
}

bool COrvOlePropertyPage::GetEditDouble(int id, double* value)
{
    return ReadEditNumber(id, value, OrvParseEditDouble);
}

/* Six significant digits: what fits an edit and reads as typed (3.142,
 * never 3.1419999999999995). */
void COrvOlePropertyPage::SetEditDouble(int id, double value)
{
    SetDlgItemTextW(GetSafeHwnd(), id, OrvFormatEditDouble(value).c_str());
}

/* --- tree ---------------------------------------------------------------- */

bool COrvOlePropertyPage::GetTreeItemText(int item, std::wstring* text, COrvTree* tree)
{
    tree = TreeOr(tree);
    return tree && tree->GetItemText(item, text);
}

void COrvOlePropertyPage::SetTreeItemText(int item, const wchar_t* text, COrvTree* tree)
{
    if ((tree = TreeOr(tree)))
        tree->SetItemText(item, text);
}

bool COrvOlePropertyPage::GetTreeItemData(int item, DWORD* data, COrvTree* tree)
{
    tree = TreeOr(tree);
    return tree && tree->GetItemData(item, data);
}

void COrvOlePropertyPage::SetTreeItemData(int item, DWORD data, COrvTree* tree)
{
    if ((tree = TreeOr(tree)))
        tree->SetItemData(item, data);
}

int COrvOlePropertyPage::SelectTreeFirstChild(int item, COrvTree* tree)
{
    tree = TreeOr(tree);
    if (!tree)
        return -1;
    int target = item >= 0 ? tree->GetFirstChild(item) : (tree->GetCount() > 0 ? 0 : -1);
    if (target < 0)
        return -1;
    tree->SetCurrentItem(target);
    tree->EnsureVisible(target);
    return target;
}

int COrvOlePropertyPage::SelectTreeSibling(int item, int fallback, COrvTree* tree)
{
    tree = TreeOr(tree);
    if (!tree)
        return -1;
    int target = tree->GetNextSibling(item);
    if (target < 0)
        target = tree->GetPreviousSibling(item);
    if (target < 0)
        target = fallback;
    tree->SetCurrentItem(target);
    if (target >= 0)
        tree->EnsureVisible(target);
    return target;
}

void COrvOlePropertyPage::ExpandTreeItem(int item, bool expand, COrvTree* tree)
{
    if ((tree = TreeOr(tree)))
        tree->Expand(item, expand);
}

bool COrvOlePropertyPage::OnTreeItemExpanding(const NMTREEVIEWW* info)
{
    return m_updateLock == 0 && info && (info->action & 0x3) == TVE_COLLAPSE;
}

/* --- deferred messages -------------------------------------------------- */

void COrvOlePropertyPage::PostErrorMessage(UINT stringId, int controlId)
{
    if (GetSafeHwnd())
        PostMessageW(GetSafeHwnd(), ORV_WM_POST_ERROR_ID, stringId, controlId);
}

void COrvOlePropertyPage::PostExceptionMessage(const COrvException& e, int controlId)
{
    std::wstring text = e.Description();
    if (text.empty())
        text = LoadResString(ORV_IDS_INTERNAL_ERROR);
    PostErrorText(text, controlId);
}

void COrvOlePropertyPage::PostErrorText(const std::wstring& text, int controlId)
{
    HWND hwnd = GetSafeHwnd();
    if (!hwnd)
        return;
    UINT key = m_nextTextKey++;
    if (m_nextTextKey == 0)
        m_nextTextKey = 1;
    m_pendingTexts[key] = text.substr(0, ORV_MAX_POSTED_TEXT);
    if (!PostMessageW(hwnd, ORV_WM_POST_ERROR_TEXT, key, controlId))
        m_pendingTexts.erase(key);
}

void COrvOlePropertyPage::ShowDeferred(UINT message, WPARAM wparam, LPARAM lparam)
{
    int controlId = (int)lparam;
    if (message == ORV_WM_POST_ERROR_ID) {
        ShowMessageId((UINT)wparam, MB_OK, (UINT)-1);
    } else {
        auto it = m_pendingTexts.find((UINT)wparam);
        if (it == m_pendingTexts.end())
            return;
        std::wstring text = it->second;
        m_pendingTexts.erase(it);
        ShowMessage(text.c_str(), MB_OK, 0);
    }
    FocusAfterMessage(controlId);
}

void COrvOlePropertyPage::FocusAfterMessage(int controlId)
{
    if (controlId == 0)
        return;
    int id = controlId < 0 ? -controlId : controlId;
    HWND c = GetDlgItem(GetSafeHwnd(), id);
    if (!c || !IsWindowVisible(c))
        return;
    SetFocus(c);
    if (controlId < 0) {
        SendMessageW(c, EM_SETSEL, 0, -1);
        SendMessageW(c, EM_SCROLLCARET, 0, 0);
    }
}

void COrvOlePropertyPage::ReloadAfterFailure(int family)
{
    if (family == ORV_FAMILY_NONE)
        return;
    try {
        ReloadFamily(family, false);
    } catch (...) {
        /* The message already posted says what went wrong. */
    }
}

/* --- modal windows ------------------------------------------------------- */

int COrvOlePropertyPage::GetFocusControlId()
{
    HWND focus = GetFocus();
    if (!focus || !GetSafeHwnd() || !IsChild(GetSafeHwnd(), focus))
        return 0;
    /* A control made of inner windows answers for them. */
    while (focus && GetParent(focus) != GetSafeHwnd())
        focus = GetParent(focus);
    return focus ? GetDlgCtrlID(focus) : 0;
}

void COrvOlePropertyPage::RestoreFocus(int id)
{
    if (m_control && m_control->AmbientUserMode())
        return;
    if (HWND frame = FrameWindow())
        SetFocus(frame);
    if (id != 0)
        if (HWND c = GetDlgItem(GetSafeHwnd(), id))
            SendMessageW(GetSafeHwnd(), WM_NEXTDLGCTL, (WPARAM)c, TRUE);
}

INT_PTR COrvOlePropertyPage::DoModalDialog(COrvPageDialog* dialog)
{
    int focus = GetFocusControlId();
    HWND owner = GetSafeHwnd() ? GetParent(GetSafeHwnd()) : nullptr;
    m_modalDepth++;
    INT_PTR result = OrvGetPageSeams().doModal(dialog, owner ? owner : GetSafeHwnd());
    RestoreFocus(focus);
    m_modalDepth--;
    return result;
}

int COrvOlePropertyPage::ShowMessage(const wchar_t* text, UINT type, UINT)
{
    int focus = GetFocusControlId();
    std::wstring caption = OrvAppName();
    m_modalDepth++;
    int result = OrvGetPageSeams().messageBox(GetSafeHwnd(), text ? text : L"", caption.c_str(), type);
    RestoreFocus(focus);
    m_modalDepth--;
    return result;
}

int COrvOlePropertyPage::ShowMessageId(UINT stringId, UINT type, UINT helpId)
{
    std::wstring text = LoadResString(stringId);
    return ShowMessage(text.c_str(), type, helpId);
}

/* --- colours ---------------------------------------------------------- */

bool COrvOlePropertyPage::ChooseColor(COLORREF* color, HWND parent)
{
    static COLORREF custom[16];
    CHOOSECOLORW cc = {};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = parent ? parent : GetSafeHwnd();
    cc.rgbResult = *color == (COLORREF)-1 ? 0 : *color;
    cc.lpCustColors = custom;
    cc.Flags = CC_FULLOPEN | CC_RGBINIT;
    if (!OrvGetPageSeams().chooseColor(&cc))
        return false;
    *color = cc.rgbResult;
    return true;
}

bool COrvOlePropertyPage::ReadHexColorEdit(int id, COLORREF* color)
{
    return ReadHexColorEditWnd(GetDlgItem(GetSafeHwnd(), id), color);
}

bool COrvOlePropertyPage::ReadHexColorEditWnd(HWND edit, COLORREF* color)
{
    if (!edit || !SendMessageW(edit, EM_GETMODIFY, 0, 0))
        return false;
    COLORREF parsed;
    if (!OrvParseHexColor(OrvNarrow(WindowText(edit)).c_str(), &parsed) || parsed == *color)
        return false;
    *color = parsed;
    return true;
}

bool COrvOlePropertyPage::ReadColorNameCombo(int id, COLORREF* color)
{
    return ReadColorNameComboWnd(GetDlgItem(GetSafeHwnd(), id), color);
}

bool COrvOlePropertyPage::ReadColorNameComboWnd(HWND combo, COLORREF* color)
{
    if (!combo)
        return false;
    std::wstring text = WindowText(combo);
    if (text == LoadResString(ORV_IDS_UNDEFINED_COLOR))
        return false;
    COLORREF parsed;
    if (!OrvParseColor(OrvNarrow(text).c_str(), &parsed) || parsed == *color)
        return false;
    *color = parsed;
    return true;
}

bool COrvOlePropertyPage::ReadColorComboSelection(int id, COLORREF* color, bool withAutomatic)
{
    return ReadColorComboSelectionWnd(GetDlgItem(GetSafeHwnd(), id), color, withAutomatic);
}

bool COrvOlePropertyPage::ReadColorComboSelectionWnd(HWND combo, COLORREF* color, bool withAutomatic)
{
    if (!combo)
        return false;
    int sel = (int)SendMessageW(combo, CB_GETCURSEL, 0, 0);
    wchar_t name[64];
    if (sel < 0 || !GetColorName(sel, name, 64, withAutomatic))
        return false;
    COLORREF parsed;
    if (!OrvParseColor(OrvNarrow(name).c_str(), &parsed) || parsed == *color)
        return false;
    *color = parsed;
    return true;
}

void COrvOlePropertyPage::RebuildPalette()
{
    if (m_control && m_control->Chart())
        Orv3dRebuildPalette(m_control->Chart());
}

bool COrvOlePropertyPage::OnDrawItem(UINT id, const DRAWITEMSTRUCT* item)
{
    COLORREF color = (COLORREF)-1;
    if (!item || item->CtlType != ODT_BUTTON || !SwatchColor(id, &color))
        return false;
    DrawColorButton((int)id, item, color);
    return true;
}

void COrvOlePropertyPage::DrawColorButton(int id, const DRAWITEMSTRUCT* item, COLORREF color)
{
    DrawColorSwatch(GetDlgItem(GetSafeHwnd(), id), item, color);
}

void COrvOlePropertyPage::DrawColorSwatch(HWND button, const DRAWITEMSTRUCT* item, COLORREF color)
{
    HDC dc = item->hDC;
    Orv3dGraph* chart = m_control ? m_control->Chart() : nullptr;
    HPALETTE palette = chart ? Orv3dGetPalette(chart) : nullptr;
    HPALETTE oldPalette = nullptr;
    if (palette) {
        oldPalette = SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
    }
    /* A disabled swatch looks like any disabled button: no colour, a flat
     * grey frame and grey text. */
    bool disabled = (item->itemState & ODS_DISABLED) != 0;
    COLORREF fill = color == (COLORREF)-1 || disabled ? GetSysColor(COLOR_BTNFACE)
                                                      : (color & 0x00FFFFFF) | 0x02000000;
    RECT r = item->rcItem;
    RECT inner = r;
    InflateRect(&inner, -1, -1);
    HBRUSH brush = CreateSolidBrush(fill);
    FillRect(dc, &inner, brush);
    DeleteObject(brush);
    bool focused = !disabled && (item->itemState & ODS_FOCUS) != 0;
    if (focused) {
        FrameRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
        InflateRect(&r, -1, -1);
    }
    if (disabled) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
    } else if (item->itemState & ODS_SELECTED) {
        FrameRect(dc, &r, (HBRUSH)GetStockObject(GRAY_BRUSH));
    } else {
        HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
        HPEN black = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
        HGDIOBJ old = SelectObject(dc, white);
        MoveToEx(dc, r.left, r.bottom - 1, nullptr);
        LineTo(dc, r.left, r.top);
        LineTo(dc, r.right - 1, r.top);
        SelectObject(dc, black);
        LineTo(dc, r.right - 1, r.bottom - 1);
        LineTo(dc, r.left - 1, r.bottom - 1);
        SelectObject(dc, shadow);
        MoveToEx(dc, r.right - 2, r.top + 1, nullptr);
        LineTo(dc, r.right - 2, r.bottom - 2);
        LineTo(dc, r.left, r.bottom - 2);
        SelectObject(dc, old);
        DeleteObject(white);
        DeleteObject(black);
        DeleteObject(shadow);
    }
    std::wstring text = button ? WindowText(button) : std::wstring();
    if (!text.empty()) {
        COLORREF oldBk = SetBkColor(dc, fill);
        COLORREF oldText = SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        DrawTextW(dc, text.c_str(), (int)text.size(), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SetTextColor(dc, oldText);
        SetBkColor(dc, oldBk);
    }
    if (focused) {
        RECT f = r;
        InflateRect(&f, -3, -3);
        DrawFocusRect(dc, &f);
    }
    if (palette) {
        SelectPalette(dc, oldPalette, FALSE);
        RealizePalette(dc);
    }
}

/* --- message routing ------------------------------------------------------ */

bool COrvOlePropertyPage::OnCommand(WORD id, WORD code, HWND control)
{
    if (code == EN_CHANGE && id >= ORV_PAGE_FIRST_TRACKED_ID && id <= ORV_PAGE_LAST_TRACKED_ID && control &&
        SendMessageW(control, EM_GETMODIFY, 0, 0) && m_control)
        m_control->SetPendingChange(true);
    if (m_tabs && control && control == m_tabs->GetSafeHwnd() && code == ORV_TABN_SELCHANGE_COMMAND) {
        OnTabChange();
        return true;
    }
    /* A control losing the focus to a box, or while the focus is put back
     * after it, was not left by the user: it is read when the user leaves it. */
    if (m_modalDepth > 0 && (code == EN_KILLFOCUS || code == CBN_KILLFOCUS))
        return true;
    if (RunRoute(GetRoutes(), id, code))
        return true;
    for (int family = ORV_FAMILY_NONE + 1; family < ORV_FAMILY_COUNT; family++)
        if ((m_routedFamilies & (1u << family)) && RunRoute(FamilyRoutes(family), id, code))
            return true;
    return false;
}

bool COrvOlePropertyPage::RunRoute(const OrvPageRoute* routes, WORD id, WORD code)
{
    for (const OrvPageRoute* r = routes; r && r->id; r++) {
        if (r->id == id && r->code == code && r->handler) {
            RunCommit((int)id, r->family, [this, r] { (this->*(r->handler))(); });
            return true;
        }
    }
    return false;
}

bool COrvOlePropertyPage::OnNotify(NMHDR* header, LRESULT* result)
{
    if (!header)
        return false;
    if (m_tabs && header->hwndFrom == m_tabs->GetSafeHwnd() && (int)header->code == ORV_TABN_SELCHANGE) {
        OnTabChange();
        *result = 0;
        return true;
    }
    if (m_tree && header->hwndFrom == m_tree->GetSafeHwnd() && (int)header->code == ORV_TREEN_ITEMEXPANDING) {
        *result = OnTreeItemExpanding(reinterpret_cast<const NMTREEVIEWW*>(header)) ? TRUE : FALSE;
        return true;
    }
    return false;
}

bool COrvOlePropertyPage::OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result)
{
    switch (message) {
    case ORV_WM_POST_ERROR_ID:
    case ORV_WM_POST_ERROR_TEXT:
        ShowDeferred(message, wparam, lparam);
        *result = 0;
        return true;
    case WM_DRAWITEM:
        if (!OnDrawItem((UINT)wparam, reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)))
            return false;
        *result = TRUE;
        return true;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (HBRUSH brush = TabBodyBrush((HWND)lparam, (HDC)wparam)) {
            *result = (LRESULT)brush;
            return true;
        }
        return false;
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
        m_tabBody.Reset();
        return false;
    default:
        return false;
    }
}
