// page_doubles.h -- stand-ins for what a page talks to: a control answering
// the private page interface, a container's wrapper that hands the control
// out through "ChartDispatch", and a page site that records status changes.
#pragma once

#include <windows.h>
#include <ocidl.h>

#include <string>
#include <vector>

#include "pages/orvproppage.h"
#include "pages/pagecontrol.h"

class FakeControl : public IOrvPageControl, public IDispatch {
public:
    std::vector<std::string> log;
    std::vector<COrvOlePropertyPage*> pages;
    // 0x80000000 in a coordinate means no position was stored; a page that finds it leaves the
    // frame where it is.
    POINT frame = {(LONG)0x80000000, (LONG)0x80000000};
    // When set, closing the last page logs "pending 1" before "apply"; otherwise "apply" follows
    // "unregister" directly.
    bool batched = false;
    bool userMode = false;
    std::wstring helpFile;
    LONG refs = 1;

    // IUnknown (shared by both interfaces)
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        // Both bases derive from IUnknown, so one of them must be chosen, and always the same one:
        // COM compares IUnknown pointers to decide whether two objects are one.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOrvPageControl))
            *out = static_cast<IOrvPageControl*>(this);
        else if (IsEqualIID(iid, IID_IDispatch))
            *out = static_cast<IDispatch*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&refs); }
    STDMETHODIMP_(ULONG) Release() override { return InterlockedDecrement(&refs); }

    // IDispatch: nothing callable
    STDMETHODIMP GetTypeInfoCount(UINT* n) override { *n = 0; return S_OK; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        // Even "ChartDispatch" fails here, so a page reaches this object only by asking for
        // IOrvPageControl.
        return DISP_E_MEMBERNOTFOUND;
    }

    // IOrvPageControl
    bool RegisterPage(COrvOlePropertyPage* page) override
    {
        // Logged before the limit is checked, so a refused registration shows in the log as well.
        log.push_back("register");
        if ((int)pages.size() >= ORV_MAX_REGISTERED_PAGES)
            return false;
        pages.push_back(page);
        return true;
    }
    void UnregisterPage(COrvOlePropertyPage* page) override
    {
        log.push_back("unregister");
        // Removes one entry at most. The break matters, since erase shifts the later entries down;
        // a page that was never registered changes nothing but the log.
        for (size_t i = 0; i < pages.size(); i++)
            if (pages[i] == page) {
                pages.erase(pages.begin() + i);
                break;
            }
    }
    int RegisteredPageCount() override { return (int)pages.size(); }
    POINT GetFramePosition() override { return frame; }
    void SetFramePosition(POINT p) override
    {
        frame = p;
        log.push_back("frame " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    bool IsBatched() override { return batched; }
    // As the control does: the first open page's modified flag makes the
    // frame's Apply active.
    void SetPendingChange(bool pending) override
    {
        log.push_back(pending ? "pending 1" : "pending 0");
        // Clearing is only logged, and without a registered page there is no flag to set.
        if (pending && !pages.empty())
            pages[0]->SetModifiedFlag(true);
    }
    void ApplyPendingChanges() override { log.push_back("apply"); }
    void NotifyAllPropertiesChanged() override { log.push_back("all changed"); }
    bool AmbientUserMode() override { return userMode; }
    std::wstring PropertyPageHelpFile() override { return helpFile; }
    bool IsEditorElementVisible(long) override { return true; }
    // No chart stands behind this double, so a page tested with it must manage with null here.
    Orv3dGraph* Chart() override { return nullptr; }
    CChartArea* ChartArea() override { return nullptr; }

    int Count(const std::string& entry) const
    {
        int n = 0;
        // Counts whole entries only: "pending" does not match "pending 1".
        for (const std::string& s : log)
            n += s == entry;
        return n;
    }
};

// A container's extended control: only IDispatch, with "ChartDispatch"
// (dispid 24) giving the control's own dispatch when `give` is set.
class Wrapper : public IDispatch {
public:
    // The inner object is borrowed without a reference and must outlive the wrapper. Null is
    // allowed and makes every Invoke fail, like an object that has no chart.
    explicit Wrapper(IDispatch* inner) : inner_(inner) {}
    LONG refs = 1;
    // Stays 0xFFFF until a get succeeds; then it shows which locale the page passed on, expected
    // to be the one from RecordingSite::GetLocaleID.
    LCID lcidSeen = 0xFFFF;
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        // IOrvPageControl is refused, which forces the page to go through "ChartDispatch".
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
            *out = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&refs); }
    STDMETHODIMP_(ULONG) Release() override { return InterlockedDecrement(&refs); }
    STDMETHODIMP GetTypeInfoCount(UINT* n) override { *n = 0; return S_OK; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID lcid, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                        UINT*) override
    {
        // The flags are tested by bit because a caller may combine a property get with a method
        // call.
        if (id != ORV_DISPID_CHART_DISPATCH || !(flags & DISPATCH_PROPERTYGET) || !result || !inner_)
            return DISP_E_MEMBERNOTFOUND;
        lcidSeen = lcid;
        V_VT(result) = VT_DISPATCH;
        V_DISPATCH(result) = inner_;
        // The VARIANT carries its own reference, which the caller gives back by clearing it.
        inner_->AddRef();
        return S_OK;
    }

private:
    IDispatch* inner_;
};

class RecordingSite : public IPropertyPageSite {
public:
    LONG refs = 1;
    std::vector<DWORD> statusChanges;
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IPropertyPageSite)) {
            *out = static_cast<IPropertyPageSite*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&refs); }
    STDMETHODIMP_(ULONG) Release() override { return InterlockedDecrement(&refs); }
    STDMETHODIMP OnStatusChange(DWORD flags) override
    {
        // Only the page adds entries; a test clears the list itself when it wants to count from a
        // certain point.
        statusChanges.push_back(flags);
        return S_OK;
    }
    STDMETHODIMP GetLocaleID(LCID* lcid) override
    {
        *lcid = 0x0407;
        return S_OK;
    }
    STDMETHODIMP GetPageContainer(IUnknown** out) override
    {
        *out = nullptr;
        return E_NOTIMPL;
    }
    // S_FALSE says the site did not use the key.
    STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }
};
