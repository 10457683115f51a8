/* The property page object of the class layer.
 *
 * A COlePropertyPage is a COM object answering IPropertyPage and
 * IPropertyPage2.  Its dialog comes from a dialog template resource of the
 * module (a child dialog, DS_CONTROL | WS_CHILD), created when the frame
 * activates the page.  The page routes the dialog's messages to its own
 * virtual handlers (OnInitDialog, OnCommand, OnNotify, OnDestroy and
 * OnMessage for the rest).  Any change a control reports (EN_CHANGE,
 * BN_CLICKED, CBN_SELCHANGE, CBN_EDITCHANGE, LBN_SELCHANGE) marks the page
 * modified and tells the frame, unless the control's id was excluded with
 * IgnoreApply.
 *
 * Pages are created by class factories (classlib/factory.h) with
 * OrvNewPropertyPage<T> as the creator; the default class registration
 * (an apartment-threaded in-process class) is the one a page needs.
 */
#ifndef ORV_CLASSLIB_PROPPAGE_H
#define ORV_CLASSLIB_PROPPAGE_H

#include <windows.h>
#include <ocidl.h>

#include <string>
#include <vector>

#include "classlib/cmdtarget.h"
#include "classlib/module.h"

class COlePropertyPage : public CCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    /* The dialog template and the caption (the page's title) string ids. */
    COlePropertyPage(UINT templateId, UINT captionId);
    ~COlePropertyPage() override;

    HWND GetSafeHwnd() const { return m_hwnd; }
    UINT TemplateId() const { return m_templateId; }
    IPropertyPageSite* GetPageSite() const { return m_site; }
    /* The objects the frame gave the page (no references added). */
    ULONG GetObjectCount() const { return (ULONG)m_objects.size(); }
    IUnknown* GetObjectAt(ULONG i) const { return i < m_objects.size() ? m_objects[i] : nullptr; }
    /* The page site's locale, 0 when it gives none. */
    LCID GetSiteLocale() const;

    /* The modified flag: makes the page dirty and the frame's Apply active. */
    void SetModifiedFlag(bool modified = true);
    bool IsModified() const { return m_modified; }
    /* Control ids first..last no longer mark the page modified. */
    void IgnoreApply(UINT first, UINT last);
    bool IsIgnored(UINT id) const;

    /* What the frame's help button uses when the page gives no help itself. */
    void SetHelpInfo(const std::wstring& docString, const std::wstring& helpFile, DWORD context);
    DWORD HelpContext() const { return m_helpContext; }

    /* The page's size in pixels as its template gives it. */
    SIZE TemplateSize() const;

    /* Called when the dialog is created; the base exchanges data (loading)
     * and returns true (let the dialog manager set the focus). */
    virtual bool OnInitDialog();
    /* Data exchange: loading when the dialog opens, saving on Apply. */
    virtual void DoDataExchange(bool saving) { (void)saving; }
    /* The frame gave the page new objects. */
    virtual void OnObjectsChanged() {}
    /* Help with the frame's help directory; true when the page gave it. */
    virtual bool OnHelp(const wchar_t* helpDir) { (void)helpDir; return false; }
    /* The page's answers to IsPageDirty and Apply. */
    virtual HRESULT PageIsDirty() { return m_modified ? S_OK : S_FALSE; }
    virtual HRESULT PageApply();
    /* Handlers of the dialog's messages; true when handled. */
    virtual bool OnCommand(WORD id, WORD code, HWND control) { (void)id; (void)code; (void)control; return false; }
    virtual bool OnNotify(NMHDR* header, LRESULT* result) { (void)header; (void)result; return false; }
    virtual bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result)
    {
        (void)message; (void)wparam; (void)lparam; (void)result;
        return false;
    }
    /* The dialog is being destroyed (its controls still exist). */
    virtual void OnDestroy() {}

    /* The window goes while the whole page still exists. */
    void OnFinalRelease() override;

    /* Creates the page's dialog as a child of `parent` (what Activate does);
     * false when the template is missing or the window cannot be made. */
    bool CreatePageWindow(HWND parent, const RECT& rect);
    void DestroyPageWindow();

private:
    class XPropertyPage : public COrvInterfacePart<IPropertyPage2> {
    public:
        explicit XPropertyPage(CCmdTarget* owner) : COrvInterfacePart<IPropertyPage2>(owner) {}
        STDMETHODIMP SetPageSite(IPropertyPageSite* site) override;
        STDMETHODIMP Activate(HWND parent, LPCRECT rect, BOOL modal) override;
        STDMETHODIMP Deactivate() override;
        STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override;
        STDMETHODIMP SetObjects(ULONG count, IUnknown** objects) override;
        STDMETHODIMP Show(UINT command) override;
        STDMETHODIMP Move(LPCRECT rect) override;
        STDMETHODIMP IsPageDirty() override;
        STDMETHODIMP Apply() override;
        STDMETHODIMP Help(LPCOLESTR helpDir) override;
        STDMETHODIMP TranslateAccelerator(MSG* msg) override;
        STDMETHODIMP EditProperty(DISPID id) override;
        COlePropertyPage* Page() { return static_cast<COlePropertyPage*>(m_owner); }
    };

    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    INT_PTR Route(UINT message, WPARAM wparam, LPARAM lparam);
    const DLGTEMPLATE* LockTemplate() const;
    void ReleaseObjects();

    UINT m_templateId;
    UINT m_captionId;
    HWND m_hwnd = nullptr;
    bool m_initialised = false;
    bool m_modified = false;
    IPropertyPageSite* m_site = nullptr;
    std::vector<IUnknown*> m_objects;
    std::vector<std::pair<UINT, UINT>> m_ignored;
    std::wstring m_docString;
    std::wstring m_helpFile;
    DWORD m_helpContext = 0;
    COrvModuleLock m_lock;

public:
    XPropertyPage m_xPropertyPage{this};
};

/* The creator a page's class factory uses. */
template <class Page>
CCmdTarget* OrvNewPropertyPage()
{
    return new Page;
}

#endif
