// site.h -- the test container: a top-level host window, a client site that
// in-place activates a control in it and answers the ambient font, user
// mode and locale, and an event sink that records every event it gets.
#pragma once

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <string>
#include <vector>

// One recorded call on a sink: dispatch id and the arguments in the order
// of the event's parameters (copies; by-reference ones dereferenced).
struct SinkCall {
    DISPID id;
    std::vector<VARIANT> args;
};

class EventSink : public IDispatch {
public:
    explicit EventSink(const IID& iid) : m_iid(iid) {}
    virtual ~EventSink();
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override { return --m_refs; }
    STDMETHODIMP GetTypeInfoCount(UINT* n) override { *n = 0; return S_OK; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*) override;

    // Ids of the calls seen, in order.
    std::vector<DISPID> Ids() const;
    const SinkCall* Last(DISPID id) const;
    void Clear();

    IID m_iid;
    ULONG m_refs = 1;
    std::vector<SinkCall> m_calls;
    // When set, a by-reference short argument is set to this on every call.
    bool m_setShortRef = false;
    short m_shortRefValue = 0;
};

class PropertyNotifySink : public IPropertyNotifySink {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override { return --m_refs; }
    STDMETHODIMP OnChanged(DISPID id) override { m_changed.push_back(id); return S_OK; }
    STDMETHODIMP OnRequestEdit(DISPID) override { return S_OK; }
    ULONG m_refs = 1;
    std::vector<DISPID> m_changed;
};

class TestSite : public IOleClientSite, public IOleInPlaceSite, public IDispatch {
public:
    TestSite();
    virtual ~TestSite();
    TestSite(const TestSite&) = delete;
    TestSite& operator=(const TestSite&) = delete;

    // IUnknown (the site lives on the test's stack: counting only).
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override { return --m_refs; }
    // IOleClientSite
    STDMETHODIMP SaveObject() override { ++m_saves; return S_OK; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** m) override { *m = nullptr; return E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer** c) override { *c = nullptr; return E_NOINTERFACE; }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }
    // IOleWindow / IOleInPlaceSite
    STDMETHODIMP GetWindow(HWND* hwnd) override { *hwnd = m_host; return S_OK; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { ++m_inPlaceActivations; return S_OK; }
    STDMETHODIMP OnUIActivate() override { ++m_uiActivations; return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, LPRECT pos, LPRECT clip,
                                  LPOLEINPLACEFRAMEINFO info) override;
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { ++m_inPlaceDeactivations; return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return S_OK; }
    STDMETHODIMP OnPosRectChange(LPCRECT) override { return S_OK; }
    // IDispatch: the ambient properties.
    STDMETHODIMP GetTypeInfoCount(UINT* n) override { *n = 0; return S_OK; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override;

    // Sets up the site for `control`: SetClientSite, then in-place activates
    // it through DoVerb in the host window at `pos`.
    HRESULT Activate(IUnknown* control, const RECT& pos);
    // Deactivates and closes the control, releasing what the site holds.
    void Close();
    // Runs the host's messages for `ms` milliseconds.
    static void Pump(DWORD ms);

    HWND m_host = nullptr;
    RECT m_pos = {10, 10, 330, 250};
    bool m_userMode = true;
    IFontDisp* m_ambientFont = nullptr;
    IOleObject* m_object = nullptr;
    ULONG m_refs = 1;
    int m_saves = 0, m_inPlaceActivations = 0, m_inPlaceDeactivations = 0, m_uiActivations = 0;
    std::vector<DISPID> m_ambientAsked;
};

// Connects `sink` to the connection point `iid` of `control`; 0 on failure.
DWORD Advise(IUnknown* control, const IID& iid, IUnknown* sink);
void Unadvise(IUnknown* control, const IID& iid, DWORD cookie);

// The children of `parent` whose window class is `cls`.
std::vector<HWND> ChildrenOfClass(HWND parent, const wchar_t* cls);

// Has the window paint its client area into a memory bitmap (WM_PAINT with
// the context in wParam, so that no other window on the screen can cover
// it) and writes that as a PNG file; false when that fails.  Also gives the number of distinct colours and
// the centre pixel (0xRRGGBB).
bool CaptureWindow(HWND window, const std::string& pngPath, int* colours, DWORD* centre);
