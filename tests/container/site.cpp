/*
 * Hosts an OLE control in a real top-level window so that a test can drive it and look at what it
 * drew. Activate hands the control its TestSite, which then answers calls for window, position and
 * ambient properties from its own members. Sinks connected with Advise keep what they receive
 * until the test reads it. Pump lets window messages through between steps, and CaptureWindow
 * turns a window's painting into pixels and a PNG.
 */
#include "site.h"

#include <cstdio>
#include <set>
#include <vector>

#include "driver/png_dib.h"

namespace {

const wchar_t kHostClass[] = L"OrvTestContainerHost";

// Has to run before CreateWindowExW, which looks the class up by name; the static flag makes later
// calls return at once.
void RegisterHostClass()
{
    static bool done = false;
    if (done)
        return;
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    wc.lpszClassName = kHostClass;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClassW(&wc);
    done = true;
}

// The receiver owns the result and must clear it, as EventSink::Clear does. By-reference values
// are followed because the caller's storage need not outlive the event call.
VARIANT Copy(const VARIANT& v)
{
    VARIANT out;
    VariantInit(&out);
    if (V_VT(&v) & VT_BYREF) {
        VARIANT deref;
        VariantInit(&deref);
        VariantCopyInd(&deref, const_cast<VARIANT*>(&v));
        out = deref;
    } else {
        VariantCopy(&out, const_cast<VARIANT*>(&v));
    }
    return out;
}

}  // namespace

/* --- EventSink --------------------------------------------------------------- */

EventSink::~EventSink() { Clear(); }

STDMETHODIMP EventSink::QueryInterface(REFIID iid, void** out)
{
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, m_iid)) {
        *out = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP EventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*, UINT*)
{
    SinkCall call;
    call.id = id;
    if (params) {
        // rgvarg holds the arguments last first, so counting down restores parameter order: with
        // three arguments, i runs 2, 1, 0.
        for (UINT i = params->cArgs; i-- > 0;) {
            VARIANT& a = params->rgvarg[i];
            // Written before the copy below, so the recorded argument is the value handed back,
            // not the one sent.
            if (m_setShortRef && V_VT(&a) == (VT_I2 | VT_BYREF))
                *V_I2REF(&a) = m_shortRefValue;
            call.args.push_back(Copy(a));
        }
    }
    // The VARIANTs are copied bitwise and the local ones are never cleared, so their contents now
    // belong to m_calls.
    m_calls.push_back(call);
    return S_OK;
}

std::vector<DISPID> EventSink::Ids() const
{
    std::vector<DISPID> ids;
    for (const SinkCall& c : m_calls)
        ids.push_back(c.id);
    return ids;
}

// Searches from the newest call back; null when the id was not seen. The pointer goes into
// m_calls, so another recorded event or Clear can invalidate it.
const SinkCall* EventSink::Last(DISPID id) const
{
    for (size_t i = m_calls.size(); i-- > 0;)
        if (m_calls[i].id == id)
            return &m_calls[i];
    return nullptr;
}

void EventSink::Clear()
{
    for (SinkCall& c : m_calls)
        for (VARIANT& v : c.args)
            VariantClear(&v);
    m_calls.clear();
}

STDMETHODIMP PropertyNotifySink::QueryInterface(REFIID iid, void** out)
{
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IPropertyNotifySink)) {
        *out = static_cast<IPropertyNotifySink*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

/* --- TestSite ------------------------------------------------------------------ */

TestSite::TestSite()
{
    RegisterHostClass();
    m_host = CreateWindowExW(0, kHostClass, L"Test container", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE,
                             20, 20, 400, 320, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // The size is a CY, scaled by 10000, so 140000 asks for 14 points.
    FONTDESC fd = {sizeof(FONTDESC), const_cast<LPOLESTR>(L"Courier New"), {{140000, 0}}, FW_BOLD,
                   DEFAULT_CHARSET, FALSE, FALSE, FALSE};
    OleCreateFontIndirect(&fd, IID_IFontDisp, reinterpret_cast<void**>(&m_ambientFont));
}

TestSite::~TestSite()
{
    // The control goes first, while its site and host window still exist.
    Close();
    if (m_ambientFont)
        m_ambientFont->Release();
    if (m_host)
        DestroyWindow(m_host);
}

STDMETHODIMP TestSite::QueryInterface(REFIID iid, void** out)
{
    // Several bases derive from IUnknown; always answering with the IOleClientSite one keeps the
    // object's COM identity stable.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleClientSite))
        *out = static_cast<IOleClientSite*>(this);
    else if (IsEqualIID(iid, IID_IOleInPlaceSite) || IsEqualIID(iid, IID_IOleWindow))
        *out = static_cast<IOleInPlaceSite*>(this);
    else if (IsEqualIID(iid, IID_IDispatch))
        *out = static_cast<IDispatch*>(this);
    else {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP TestSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, LPRECT pos,
                                        LPRECT clip, LPOLEINPLACEFRAMEINFO info)
{
    *frame = nullptr;
    *doc = nullptr;
    *pos = m_pos;
    *clip = m_pos;
    info->fMDIApp = FALSE;
    info->hwndFrame = m_host;
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
}

STDMETHODIMP TestSite::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*)
{
    // Recorded before any check, so m_ambientAsked also lists ids the site does not support.
    m_ambientAsked.push_back(id);
    if (!result)
        return E_POINTER;
    VariantInit(result);
    switch (id) {
    case DISPID_AMBIENT_USERMODE:
        V_VT(result) = VT_BOOL;
        V_BOOL(result) = m_userMode ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    case DISPID_AMBIENT_FONT:
        if (!m_ambientFont)
            return DISP_E_MEMBERNOTFOUND;
        V_VT(result) = VT_DISPATCH;
        V_DISPATCH(result) = m_ambientFont;
        // The result carries its own reference, which the caller drops by clearing the VARIANT.
        m_ambientFont->AddRef();
        return S_OK;
    case DISPID_AMBIENT_LOCALEID:
        V_VT(result) = VT_I4;
        V_I4(result) = 0x0409;
        return S_OK;
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

// Holds one control at a time, so call Close before activating another. If a step after
// QueryInterface fails, m_object stays set and Close still releases it.
HRESULT TestSite::Activate(IUnknown* control, const RECT& pos)
{
    // Stored before DoVerb because GetWindowContext hands it out during activation.
    m_pos = pos;
    HRESULT hr = control->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&m_object));
    if (FAILED(hr))
        return hr;
    hr = m_object->SetClientSite(static_cast<IOleClientSite*>(this));
    if (FAILED(hr))
        return hr;
    return m_object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, static_cast<IOleClientSite*>(this), 0, m_host, &m_pos);
}

// Does nothing when no control is held, so a test may call it and the destructor may call it
// again.
void TestSite::Close()
{
    if (!m_object)
        return;
    m_object->Close(OLECLOSE_NOSAVE);
    m_object->SetClientSite(nullptr);
    m_object->Release();
    m_object = nullptr;
}

void TestSite::Pump(DWORD ms)
{
    // The sum may wrap past zero; the signed difference in the loop test copes with that for waits
    // below 2^31 ms. With end 5 and a tick count of 0xFFFFFFFB it gives 10, so pumping goes on.
    // Even with ms 0 the queue is drained once.
    DWORD end = GetTickCount() + ms;
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(10);
    } while ((LONG)(end - GetTickCount()) > 0);
}

// An EventSink passed here should be built with the same iid, as its QueryInterface accepts only
// that one, IUnknown and IDispatch. The connection lasts after the local pointers are released,
// until Unadvise gets the cookie.
DWORD Advise(IUnknown* control, const IID& iid, IUnknown* sink)
{
    IConnectionPointContainer* cpc = nullptr;
    if (FAILED(control->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&cpc))))
        return 0;
    IConnectionPoint* cp = nullptr;
    DWORD cookie = 0;
    if (SUCCEEDED(cpc->FindConnectionPoint(iid, &cp))) {
        if (FAILED(cp->Advise(sink, &cookie)))
            cookie = 0;
        cp->Release();
    }
    cpc->Release();
    return cookie;
}

// Looks the connection point up again, so iid must be the one given to Advise: a cookie has
// meaning only at the point that issued it.
void Unadvise(IUnknown* control, const IID& iid, DWORD cookie)
{
    IConnectionPointContainer* cpc = nullptr;
    if (FAILED(control->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&cpc))))
        return;
    IConnectionPoint* cp = nullptr;
    if (SUCCEEDED(cpc->FindConnectionPoint(iid, &cp))) {
        cp->Unadvise(cookie);
        cp->Release();
    }
    cpc->Release();
}

namespace {

struct ClassSearch {
    const wchar_t* cls;
    std::vector<HWND>* out;
};

BOOL CALLBACK CollectChild(HWND hwnd, LPARAM lp)
{
    auto* s = reinterpret_cast<ClassSearch*>(lp);
    wchar_t name[128] = {};
    GetClassNameW(hwnd, name, 128);
    if (_wcsicmp(name, s->cls) == 0)
        s->out->push_back(hwnd);
    // TRUE keeps the enumeration going, so all matches are collected, not just the first.
    return TRUE;
}

}  // namespace

// EnumChildWindows also visits deeper descendants and returns only when finished, so the callback
// may point at these locals.
std::vector<HWND> ChildrenOfClass(HWND parent, const wchar_t* cls)
{
    std::vector<HWND> out;
    ClassSearch s = {cls, &out};
    EnumChildWindows(parent, &CollectChild, reinterpret_cast<LPARAM>(&s));
    return out;
}

bool CaptureWindow(HWND window, const std::string& pngPath, int* colours, DWORD* centre)
{
    RECT r;
    if (!GetClientRect(window, &r))
        return false;
    int w = r.right - r.left, h = r.bottom - r.top;
    // An empty client area is refused before any GDI object exists, so there is nothing to free.
    if (w <= 0 || h <= 0)
        return false;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = h;  // bottom-up, as a packed DIB is
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    DWORD* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    // Grey first: what the window leaves unpainted shows.
    RECT all = {0, 0, w, h};
    FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    SendMessageW(window, WM_PAINT, reinterpret_cast<WPARAM>(mem), 0);
    // GDI may batch drawing calls; flush them before reading the bitmap memory directly.
    GdiFlush();
    std::set<DWORD> seen;
    // At 32 bits a row needs no padding, so w * h covers all pixels. The mask drops the unused top
    // byte, which could otherwise split one colour into several.
    for (int i = 0; i < w * h; ++i)
        seen.insert(bits[i] & 0xFFFFFF);
    if (colours)
        *colours = (int)seen.size();
    // Rows count from the bottom: for 320 x 240 the index is 120 * 320 + 160 = 38560, in row 119
    // from the top.
    if (centre)
        *centre = bits[(h / 2) * w + w / 2] & 0xFFFFFF;
    // A packed DIB is the header followed directly by the pixels; this format has no colour table
    // between them.
    std::vector<unsigned char> packed(sizeof bi.bmiHeader + (size_t)w * h * 4);
    memcpy(packed.data(), &bi.bmiHeader, sizeof bi.bmiHeader);
    memcpy(packed.data() + sizeof bi.bmiHeader, bits, (size_t)w * h * 4);
    bool ok = false;
    if (FILE* f = fopen(pngPath.c_str(), "wb")) {
        ok = dib_write_png_file(packed.data(), f, 0, 0, 0) != 0;
        // fclose comes first in the test so that the file is closed even after a failed write; its
        // own result counts because buffered data may be written only then.
        ok = fclose(f) == 0 && ok;
    }
    // A bitmap must be deselected from its context before it can be deleted.
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return ok;
}
