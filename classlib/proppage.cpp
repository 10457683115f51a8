/* The class layer's property page object. */
#include "classlib/proppage.h"

#include <new>

namespace {

/* Copies a string into task memory for the frame (null for an empty one). */
LPOLESTR TaskString(const std::wstring& s)
{
    if (s.empty())
        return nullptr;
    size_t bytes = (s.size() + 1) * sizeof(wchar_t);
    LPOLESTR out = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
    if (out)
        memcpy(out, s.c_str(), bytes);
    return out;
}

INT_PTR CALLBACK MeasureProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

/* Notifications by which a control tells that the user changed it. */
bool IsChangeNotification(HWND control, WORD code)
{
    if (!control)
        return false;
    wchar_t cls[32];
    if (GetClassNameW(control, cls, 32) <= 0)
        return false;
    if (_wcsicmp(cls, L"Edit") == 0)
        return code == EN_CHANGE;
    if (_wcsicmp(cls, L"Button") == 0)
        return code == BN_CLICKED;
    if (_wcsicmp(cls, L"ComboBox") == 0)
        return code == CBN_SELCHANGE || code == CBN_EDITCHANGE;
    if (_wcsicmp(cls, L"ListBox") == 0)
        return code == LBN_SELCHANGE;
    return false;
}

/* Messages whose dialog-procedure result is the message's own result. */
bool ReturnsDirectly(UINT message)
{
    switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
        return true;
    default:
        return false;
    }
}

}  // namespace

COlePropertyPage::COlePropertyPage(UINT templateId, UINT captionId)
    : m_templateId(templateId), m_captionId(captionId)
{
}

COlePropertyPage::~COlePropertyPage()
{
    if (m_hwnd) {
        /* Too late for the page's own handlers: the window just goes. */
        SetWindowLongPtrW(m_hwnd, DWLP_USER, 0);
        DestroyWindow(m_hwnd);
        m_hwnd = nullptr;
    }
    ReleaseObjects();
    if (m_site)
        m_site->Release();
}

void COlePropertyPage::OnFinalRelease()
{
    DestroyPageWindow();
    CCmdTarget::OnFinalRelease();
}

void COlePropertyPage::ReleaseObjects()
{
    for (IUnknown* o : m_objects)
        if (o)
            o->Release();
    m_objects.clear();
}

LCID COlePropertyPage::GetSiteLocale() const
{
    LCID lcid = 0;
    if (!m_site || FAILED(m_site->GetLocaleID(&lcid)))
        return 0;
    return lcid;
}

void COlePropertyPage::SetModifiedFlag(bool modified)
{
    bool was = m_modified;
    m_modified = modified;
    if (modified && !was && m_site)
        m_site->OnStatusChange(PROPPAGESTATUS_DIRTY | PROPPAGESTATUS_VALIDATE);
}

void COlePropertyPage::IgnoreApply(UINT first, UINT last)
{
    m_ignored.emplace_back(first, last);
}

bool COlePropertyPage::IsIgnored(UINT id) const
{
    for (const auto& r : m_ignored)
        if (id >= r.first && id <= r.second)
            return true;
    return false;
}

void COlePropertyPage::SetHelpInfo(const std::wstring& docString, const std::wstring& helpFile, DWORD context)
{
    m_docString = docString;
    m_helpFile = helpFile;
    m_helpContext = context;
}

const DLGTEMPLATE* COlePropertyPage::LockTemplate() const
{
    HINSTANCE res = OrvResourceHandle();
    HRSRC found = FindResourceW(res, MAKEINTRESOURCEW(m_templateId), (LPCWSTR)RT_DIALOG);
    if (!found)
        return nullptr;
    HGLOBAL loaded = LoadResource(res, found);
    return loaded ? static_cast<const DLGTEMPLATE*>(LockResource(loaded)) : nullptr;
}

SIZE COlePropertyPage::TemplateSize() const
{
    SIZE size = {0, 0};
    const DLGTEMPLATE* tmpl = LockTemplate();
    if (!tmpl)
        return size;
    /* The dialog manager turns dialog units into pixels for the template's
     * font; a throwaway hidden copy measures it. */
    HWND probe = CreateDialogIndirectParamW(OrvModuleInstance(), tmpl, GetDesktopWindow(), MeasureProc, 0);
    if (!probe)
        return size;
    RECT r;
    GetWindowRect(probe, &r);
    DestroyWindow(probe);
    size.cx = r.right - r.left;
    size.cy = r.bottom - r.top;
    return size;
}

bool COlePropertyPage::CreatePageWindow(HWND parent, const RECT& rect)
{
    if (m_hwnd)
        return true;
    const DLGTEMPLATE* tmpl = LockTemplate();
    if (!tmpl)
        return false;
    HWND hwnd = CreateDialogIndirectParamW(OrvModuleInstance(), tmpl, parent, DialogProc, (LPARAM)this);
    if (!hwnd) {
        m_hwnd = nullptr;
        return false;
    }
    m_hwnd = hwnd;
    SetWindowPos(hwnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void COlePropertyPage::DestroyPageWindow()
{
    if (m_hwnd)
        DestroyWindow(m_hwnd);  /* WM_NCDESTROY forgets the handle */
    m_hwnd = nullptr;
}

bool COlePropertyPage::OnInitDialog()
{
    DoDataExchange(false);
    return true;
}

HRESULT COlePropertyPage::PageApply()
{
    if (m_hwnd)
        DoDataExchange(true);
    m_modified = false;
    return S_OK;
}

INT_PTR CALLBACK COlePropertyPage::DialogProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    COlePropertyPage* page;
    if (message == WM_INITDIALOG) {
        page = reinterpret_cast<COlePropertyPage*>(lparam);
        SetWindowLongPtrW(hwnd, DWLP_USER, (LONG_PTR)page);
        if (page)
            page->m_hwnd = hwnd;
    } else {
        page = reinterpret_cast<COlePropertyPage*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    }
    if (!page)
        return FALSE;
    /* No exception leaves the dialog procedure. */
    try {
        return page->Route(message, wparam, lparam);
    } catch (...) {
        return FALSE;
    }
}

INT_PTR COlePropertyPage::Route(UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG: {
        bool focus = OnInitDialog();
        m_initialised = true;
        return focus ? TRUE : FALSE;
    }
    case WM_COMMAND: {
        WORD id = LOWORD(wparam), code = HIWORD(wparam);
        HWND control = (HWND)lparam;
        if (m_initialised && control && !IsIgnored(id) && IsChangeNotification(control, code))
            SetModifiedFlag(true);
        return OnCommand(id, code, control) ? TRUE : FALSE;
    }
    case WM_NOTIFY: {
        LRESULT result = 0;
        if (!OnNotify(reinterpret_cast<NMHDR*>(lparam), &result))
            return FALSE;
        SetWindowLongPtrW(m_hwnd, DWLP_MSGRESULT, result);
        return TRUE;
    }
    case WM_DESTROY:
        OnDestroy();
        return FALSE;
    case WM_NCDESTROY:
        SetWindowLongPtrW(m_hwnd, DWLP_USER, 0);
        m_hwnd = nullptr;
        m_initialised = false;
        return FALSE;
    default: {
        LRESULT result = 0;
        if (!OnMessage(message, wparam, lparam, &result))
            return FALSE;
        if (ReturnsDirectly(message))
            return (INT_PTR)result;
        SetWindowLongPtrW(m_hwnd, DWLP_MSGRESULT, result);
        return TRUE;
    }
    }
}

/* --- IPropertyPage2 ---------------------------------------------------- */

STDMETHODIMP COlePropertyPage::XPropertyPage::SetPageSite(IPropertyPageSite* site)
{
    COlePropertyPage* p = Page();
    if (site && p->m_site)
        return E_UNEXPECTED;
    if (p->m_site)
        p->m_site->Release();
    p->m_site = site;
    if (site)
        site->AddRef();
    return S_OK;
}

STDMETHODIMP COlePropertyPage::XPropertyPage::Activate(HWND parent, LPCRECT rect, BOOL)
{
    if (!rect)
        return E_POINTER;
    try {
        return Page()->CreatePageWindow(parent, *rect) ? S_OK : E_FAIL;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

STDMETHODIMP COlePropertyPage::XPropertyPage::Deactivate()
{
    try {
        Page()->DestroyPageWindow();
    } catch (...) {
        return E_UNEXPECTED;
    }
    return S_OK;
}

STDMETHODIMP COlePropertyPage::XPropertyPage::GetPageInfo(PROPPAGEINFO* info)
{
    if (!info)
        return E_POINTER;
    COlePropertyPage* p = Page();
    try {
        info->cb = sizeof *info;
        info->pszTitle = TaskString(OrvLoadString(p->m_captionId));
        info->size = p->TemplateSize();
        info->pszDocString = TaskString(p->m_docString);
        info->pszHelpFile = TaskString(p->m_helpFile);
        info->dwHelpContext = p->m_helpContext;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

STDMETHODIMP COlePropertyPage::XPropertyPage::SetObjects(ULONG count, IUnknown** objects)
{
    if (count && !objects)
        return E_POINTER;
    COlePropertyPage* p = Page();
    try {
        std::vector<IUnknown*> fresh(objects, objects + count);
        for (IUnknown* o : fresh)
            if (o)
                o->AddRef();
        p->ReleaseObjects();
        p->m_objects.swap(fresh);
        p->OnObjectsChanged();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
    return S_OK;
}

STDMETHODIMP COlePropertyPage::XPropertyPage::Show(UINT command)
{
    HWND hwnd = Page()->m_hwnd;
    if (!hwnd)
        return E_UNEXPECTED;
    ShowWindow(hwnd, command);
    if (command == SW_SHOW || command == SW_SHOWNORMAL)
        InvalidateRect(hwnd, nullptr, TRUE);
    return S_OK;
}

STDMETHODIMP COlePropertyPage::XPropertyPage::Move(LPCRECT rect)
{
    HWND hwnd = Page()->m_hwnd;
    if (!rect)
        return E_POINTER;
    if (!hwnd)
        return E_UNEXPECTED;
    MoveWindow(hwnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, TRUE);
    return S_OK;
}

STDMETHODIMP COlePropertyPage::XPropertyPage::IsPageDirty()
{
    try {
        return Page()->PageIsDirty();
    } catch (...) {
        return E_UNEXPECTED;
    }
}

STDMETHODIMP COlePropertyPage::XPropertyPage::Apply()
{
    try {
        return Page()->PageApply();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

STDMETHODIMP COlePropertyPage::XPropertyPage::Help(LPCOLESTR helpDir)
{
    try {
        return Page()->OnHelp(helpDir) ? S_OK : E_NOTIMPL;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

STDMETHODIMP COlePropertyPage::XPropertyPage::TranslateAccelerator(MSG* msg)
{
    HWND hwnd = Page()->m_hwnd;
    if (!msg)
        return E_POINTER;
    if (hwnd && IsDialogMessageW(hwnd, msg))
        return S_OK;
    return S_FALSE;
}

STDMETHODIMP COlePropertyPage::XPropertyPage::EditProperty(DISPID)
{
    return E_NOTIMPL;
}

ORV_BEGIN_INTERFACE_MAP(COlePropertyPage, CCmdTarget)
    ORV_INTERFACE_PART(IID_IPropertyPage, m_xPropertyPage)
    ORV_INTERFACE_PART(IID_IPropertyPage2, m_xPropertyPage)
ORV_END_INTERFACE_MAP()
