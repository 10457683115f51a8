#include "classlib/olecontrol.h"
#include "classlib/ctlparts.h"
#include "classlib/module.h"
#include "classlib/pxcontexts.h"

#include <olectl.h>

namespace {

const wchar_t kControlProp[] = L"OrvControlObject";
const wchar_t kLayerWindowClass[] = L"OrvControlWindow";
OrvPropertyFrameHook g_frameHook = nullptr;

int PixelsPerInch(bool horizontal)
{
    HDC screen = GetDC(nullptr);
    int n = GetDeviceCaps(screen, horizontal ? LOGPIXELSX : LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return n > 0 ? n : 96;
}

short ShiftState()
{
    short s = 0;
    if (GetKeyState(VK_SHIFT) < 0)
        s |= 1;
    if (GetKeyState(VK_CONTROL) < 0)
        s |= 2;
    if (GetKeyState(VK_MENU) < 0)
        s |= 4;
    return s;
}

short ButtonState(WPARAM keys)
{
    short b = 0;
    if (keys & MK_LBUTTON)
        b |= 1;
    if (keys & MK_RBUTTON)
        b |= 2;
    if (keys & MK_MBUTTON)
        b |= 4;
    return b;
}

VARIANT ArgI2(short v) { VARIANT a; VariantInit(&a); V_VT(&a) = VT_I2; V_I2(&a) = v; return a; }
VARIANT ArgI4(long v) { VARIANT a; VariantInit(&a); V_VT(&a) = VT_I4; V_I4(&a) = v; return a; }
VARIANT ArgRef(short* v) { VARIANT a; VariantInit(&a); V_VT(&a) = VT_I2 | VT_BYREF; V_I2REF(&a) = v; return a; }
VARIANT ArgBstr(const std::wstring& s)
{
    VARIANT a;
    VariantInit(&a);
    V_VT(&a) = VT_BSTR;
    V_BSTR(&a) = SysAllocStringLen(s.data(), (UINT)s.size());
    return a;
}

}  // namespace

OrvPropertyFrameHook OrvSetPropertyFrameHook(OrvPropertyFrameHook hook)
{
    OrvPropertyFrameHook old = g_frameHook;
    g_frameHook = hook;
    return old;
}

HRESULT OrvCreatePropertyFrame(HWND owner, UINT x, UINT y, LPCOLESTR caption, ULONG objectCount, IUnknown** objects,
                               ULONG pageCount, const CLSID* pages, LCID locale)
{
    if (g_frameHook)
        return g_frameHook(owner, x, y, caption, objectCount, objects, pageCount, pages, locale);
    return OleCreatePropertyFrame(owner, x, y, caption, objectCount, objects, pageCount, const_cast<CLSID*>(pages),
                                  locale, 0, nullptr);
}

ORV_BEGIN_INTERFACE_MAP(COleControl, CCmdTarget)
    ORV_INTERFACE_PART(IID_IOleObject, m_parts->oleObject)
    ORV_INTERFACE_PART(IID_IOleInPlaceObject, m_parts->inPlaceObject)
    ORV_INTERFACE_PART(IID_IOleInPlaceObjectWindowless, m_parts->inPlaceObject)
    ORV_INTERFACE_PART(IID_IOleWindow, m_parts->inPlaceObject)
    ORV_INTERFACE_PART(IID_IOleInPlaceActiveObject, m_parts->inPlaceActiveObject)
    ORV_INTERFACE_PART(IID_IOleControl, m_parts->oleControl)
    ORV_INTERFACE_PART(IID_IViewObject, m_parts->viewObject)
    ORV_INTERFACE_PART(IID_IViewObject2, m_parts->viewObject)
    ORV_INTERFACE_PART(IID_IViewObjectEx, m_parts->viewObject)
    ORV_INTERFACE_PART(IID_IDataObject, m_parts->dataObject)
    ORV_INTERFACE_PART(IID_IPersistStreamInit, m_parts->persistStreamInit)
    ORV_INTERFACE_PART(IID_IPersist, m_parts->persistStreamInit)
    ORV_INTERFACE_PART(IID_IPersistStorage, m_parts->persistStorage)
    ORV_INTERFACE_PART(IID_IPersistPropertyBag, m_parts->persistPropertyBag)
    ORV_INTERFACE_PART(IID_IPersistMemory, m_parts->persistMemory)
    ORV_INTERFACE_PART(IID_IProvideClassInfo, m_parts->provideClassInfo)
    ORV_INTERFACE_PART(IID_IProvideClassInfo2, m_parts->provideClassInfo)
    ORV_INTERFACE_PART(IID_IConnectionPointContainer, m_parts->connPtContainer)
    ORV_INTERFACE_PART(IID_ISpecifyPropertyPages, m_parts->specifyPropertyPages)
    ORV_INTERFACE_PART(IID_IQuickActivate, m_parts->quickActivate)
    ORV_INTERFACE_PART(IID_IOleCache, m_parts->oleCache)
    ORV_INTERFACE_PART(IID_IPerPropertyBrowsing, m_parts->perPropertyBrowsing)
ORV_END_INTERFACE_MAP()

COleControl::COleControl()
    : m_eventPoint(this, IID_NULL, true), m_notifyPoint(this, IID_IPropertyNotifySink, false), m_parts(new Parts(this))
{
    SetInitialSize(100, 50);
}

COleControl::~COleControl()
{
    DestroyControlWindow();
    m_eventPoint.Clear();
    m_notifyPoint.Clear();
    ReleaseSites();
    if (m_font)
        m_font->Release();
    delete m_parts;
}

void COleControl::ThrowError(HRESULT status, UINT descriptionId, UINT helpId)
{
    OrvThrowDispatchStatus(status, descriptionId, helpId);
}

void COleControl::ThrowError(HRESULT status, const std::wstring& description, UINT helpId)
{
    OrvThrowDispatchStatus(status, description, helpId);
}

void COleControl::ReleaseSites()
{
    auto drop = [](auto*& p) {
        if (p)
            p->Release();
        p = nullptr;
    };
    drop(m_frame);
    drop(m_uiWindow);
    drop(m_inPlaceSite);
    drop(m_viewAdviseSink);
    drop(m_oleAdviseHolder);
    drop(m_dataAdviseHolder);
    drop(m_clientSite);
}

HRESULT COleControl::SetClientSite(IOleClientSite* site)
{
    if (site)
        site->AddRef();
    if (m_clientSite)
        m_clientSite->Release();
    m_clientSite = site;
    if (site)
        OnAmbientPropertyChange(DISPID_UNKNOWN);
    return S_OK;
}

/* --- window ---------------------------------------------------------------- */

void COleControl::PreCreateWindow(CREATESTRUCTW& cs)
{
    static bool registered = false;
    if (!registered) {
        WNDCLASSW wc = {};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = OrvModuleInstance();
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = kLayerWindowClass;
        registered = RegisterClassW(&wc) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }
    cs.lpszClass = kLayerWindowClass;
}

bool COleControl::CreateControlWindow(HWND parent, const RECT& pos)
{
    m_pos = pos;
    if (m_hWnd) {
        SetParent(m_hWnd, parent);
        MoveWindow(m_hWnd, pos.left, pos.top, pos.right - pos.left, pos.bottom - pos.top, TRUE);
        return true;
    }
    CREATESTRUCTW cs = {};
    cs.style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    cs.x = pos.left;
    cs.y = pos.top;
    cs.cx = pos.right - pos.left;
    cs.cy = pos.bottom - pos.top;
    cs.hwndParent = parent;
    cs.hInstance = OrvModuleInstance();
    PreCreateWindow(cs);
    HWND hwnd = CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                cs.hwndParent, nullptr, cs.hInstance, nullptr);
    if (!hwnd)
        return false;
    SetPropW(hwnd, kControlProp, static_cast<HANDLE>(this));
    m_classProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&COleControl::ControlWndProc)));
    m_hWnd = hwnd;
    int rc = -1;
    try {
        rc = OnCreate();
    } catch (...) {
        rc = -1;
    }
    if (rc == -1) {
        DestroyControlWindow();
        return false;
    }
    return true;
}

void COleControl::DestroyControlWindow()
{
    HWND hwnd = m_hWnd;
    if (!hwnd)
        return;
    if (m_mouseCaptured && GetCapture() == hwnd)
        ReleaseCapture();
    m_mouseCaptured = false;
    DestroyWindow(hwnd);  /* WM_NCDESTROY clears m_hWnd */
    m_hWnd = nullptr;
}

LRESULT COleControl::DefWindowProcedure(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (m_classProc)
        return CallWindowProcW(m_classProc, m_hWnd, msg, wParam, lParam);
    return DefWindowProcW(m_hWnd, msg, wParam, lParam);
}

LRESULT CALLBACK COleControl::ControlWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto* self = static_cast<COleControl*>(GetPropW(hwnd, kControlProp));
    if (!self)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        WNDPROC proc = self->m_classProc;
        RemovePropW(hwnd, kControlProp);
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
        self->m_hWnd = nullptr;
        self->m_classProc = nullptr;
        return CallWindowProcW(proc, hwnd, msg, wParam, lParam);
    }
    try {
        return self->WindowProc(msg, wParam, lParam);
    } catch (...) {
        /* Nothing thrown crosses the window procedure. */
        return 0;
    }
}

LRESULT COleControl::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    long x = (short)LOWORD(lParam), y = (short)HIWORD(lParam);
    switch (msg) {
    case WM_PAINT:
        if (!IsSubclassedControl() && wParam) {
            /* Painting into a context the caller gives. */
            RECT client;
            GetClientRect(m_hWnd, &client);
            OnDraw(reinterpret_cast<HDC>(wParam), client, nullptr);
            return 0;
        }
        if (!IsSubclassedControl()) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(m_hWnd, &ps);
            RECT client;
            GetClientRect(m_hWnd, &client);
            OnDraw(dc, client, &ps.rcPaint);
            EndPaint(m_hWnd, &ps);
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        short button = msg == WM_LBUTTONDOWN ? 1 : msg == WM_RBUTTONDOWN ? 2 : 4;
        FireMouseDown(button, ShiftState(), x, y);
        break;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
        short button = msg == WM_LBUTTONUP ? 1 : msg == WM_RBUTTONUP ? 2 : 4;
        FireMouseUp(button, ShiftState(), x, y);
        if (msg == WM_LBUTTONUP)
            FireClick();
        break;
    }
    case WM_LBUTTONDBLCLK:
        FireDblClick();
        break;
    case WM_MOUSEMOVE:
        FireMouseMove(ButtonState(wParam), ShiftState(), x, y);
        break;
    case WM_KEYDOWN:
    case WM_KEYUP: {
        short key = (short)wParam;
        if (msg == WM_KEYDOWN)
            FireKeyDown(&key, ShiftState());
        else
            FireKeyUp(&key, ShiftState());
        if (key == 0)
            return 0;
        wParam = (WPARAM)(unsigned short)key;
        break;
    }
    case WM_CHAR: {
        short ch = (short)wParam;
        FireKeyPress(&ch);
        if (ch == 0)
            return 0;
        wParam = (WPARAM)(unsigned short)ch;
        break;
    }
    default:
        break;
    }
    return DefWindowProcedure(msg, wParam, lParam);
}

bool COleControl::PreTranslateMessage(MSG*) { return false; }

/* --- drawing ----------------------------------------------------------------- */

void COleControl::OnDraw(HDC dc, const RECT& bounds, const RECT*)
{
    FillRect(dc, &bounds, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

bool COleControl::OnGetColorSet(DVTARGETDEVICE*, HDC, LOGPALETTE**) { return false; }

void COleControl::InvalidateControl(const RECT* rect, bool erase)
{
    if (m_hWnd)
        InvalidateRect(m_hWnd, rect, erase);
    else if (m_viewAdviseSink)
        m_viewAdviseSink->OnViewChange(DVASPECT_CONTENT, -1);
}

void COleControl::Refresh()
{
    InvalidateControl(nullptr, true);
    if (m_hWnd)
        UpdateWindow(m_hWnd);
}

/* --- extent ------------------------------------------------------------------ */

bool COleControl::OnSetExtent(const SIZEL& extent)
{
    if (extent.cx < 0 || extent.cy < 0)
        return false;
    m_extent = extent;
    return true;
}

void COleControl::GetControlSize(int* cx, int* cy) const
{
    if (cx)
        *cx = MulDiv(m_extent.cx, PixelsPerInch(true), 2540);
    if (cy)
        *cy = MulDiv(m_extent.cy, PixelsPerInch(false), 2540);
}

void COleControl::SetInitialSize(int cx, int cy)
{
    m_extent.cx = MulDiv(cx, 2540, PixelsPerInch(true));
    m_extent.cy = MulDiv(cy, 2540, PixelsPerInch(false));
}

/* --- ambient properties ------------------------------------------------------ */

bool COleControl::GetAmbientProperty(DISPID id, VARTYPE vt, void* value)
{
    if (!m_clientSite)
        return false;
    IDispatch* ambient = nullptr;
    if (FAILED(m_clientSite->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&ambient))) || !ambient)
        return false;
    VARIANT result, converted;
    VariantInit(&result);
    VariantInit(&converted);
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    HRESULT hr = ambient->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr);
    ambient->Release();
    bool ok = SUCCEEDED(hr) && SUCCEEDED(VariantChangeType(&converted, &result, 0, vt));
    VariantClear(&result);
    if (ok) {
        switch (vt) {
        case VT_BOOL: *static_cast<BOOL*>(value) = V_BOOL(&converted) != VARIANT_FALSE; break;
        case VT_I4: *static_cast<long*>(value) = V_I4(&converted); break;
        case VT_UI4: *static_cast<unsigned long*>(value) = V_UI4(&converted); break;
        case VT_DISPATCH:
            *static_cast<IDispatch**>(value) = V_DISPATCH(&converted);
            if (V_DISPATCH(&converted))
                V_DISPATCH(&converted)->AddRef();
            break;
        default: ok = false; break;
        }
    }
    VariantClear(&converted);
    return ok;
}

bool COleControl::AmbientUserMode()
{
    BOOL mode = TRUE;
    return GetAmbientProperty(DISPID_AMBIENT_USERMODE, VT_BOOL, &mode) ? mode != FALSE : true;
}

LCID COleControl::AmbientLocaleID()
{
    unsigned long lcid = 0;
    return GetAmbientProperty(DISPID_AMBIENT_LOCALEID, VT_UI4, &lcid) ? (LCID)lcid : GetUserDefaultLCID();
}

IFontDisp* COleControl::AmbientFont()
{
    IDispatch* d = nullptr;
    if (!GetAmbientProperty(DISPID_AMBIENT_FONT, VT_DISPATCH, &d) || !d)
        return nullptr;
    IFontDisp* font = nullptr;
    if (FAILED(d->QueryInterface(IID_IFontDisp, reinterpret_cast<void**>(&font))))
        font = nullptr;
    d->Release();
    return font;
}

/* --- stock properties -------------------------------------------------------- */

IFontDisp* COleControl::GetFont()
{
    if (!m_font) {
        IFontDisp* ambient = AmbientFont();
        if (ambient) {
            IFont* f = nullptr;
            if (SUCCEEDED(ambient->QueryInterface(IID_IFont, reinterpret_cast<void**>(&f)))) {
                if (FAILED(f->Clone(&m_font)))
                    m_font = nullptr;
                f->Release();
            }
            ambient->Release();
        }
        if (!m_font)
            m_font = OrvCreateFont(nullptr);
        if (!m_font)
            return nullptr;
    }
    IFontDisp* disp = nullptr;
    if (FAILED(m_font->QueryInterface(IID_IFontDisp, reinterpret_cast<void**>(&disp))))
        return nullptr;
    return disp;
}

void COleControl::SetFont(IFontDisp* font)
{
    IFont* fresh = nullptr;
    if (font) {
        IFont* f = nullptr;
        if (FAILED(font->QueryInterface(IID_IFont, reinterpret_cast<void**>(&f))))
            OrvThrowComException(E_INVALIDARG);
        HRESULT hr = f->Clone(&fresh);
        f->Release();
        if (FAILED(hr))
            OrvThrowComException(hr);
    }
    if (m_font)
        m_font->Release();
    m_font = fresh;
    OnFontChanged();
    SetModifiedFlag(true);
    BoundPropertyChanged(DISPID_FONT);
    InvalidateControl();
}

/* --- events ------------------------------------------------------------------ */

void COleControl::FireEvent(DISPID id, VARIANT* args, UINT count)
{
    if (m_freezeEvents > 0)
        return;
    /* DISPPARAMS hold the arguments last first. */
    std::vector<VARIANT> reversed(args ? args : nullptr, args ? args + count : nullptr);
    for (UINT i = 0; i < count / 2; ++i)
        std::swap(reversed[i], reversed[count - 1 - i]);
    DISPPARAMS params = {count ? reversed.data() : nullptr, nullptr, count, 0};
    /* A handler may unadvise: fire on a counted copy of the list. */
    std::vector<IUnknown*> sinks = m_eventPoint.Sinks();
    for (IUnknown* s : sinks)
        s->AddRef();
    for (IUnknown* s : sinks) {
        VARIANT result;
        VariantInit(&result);
        static_cast<IDispatch*>(s)->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result,
                                           nullptr, nullptr);
        VariantClear(&result);
    }
    for (IUnknown* s : sinks)
        s->Release();
}

void COleControl::FireClick() { FireEvent(DISPID_CLICK, nullptr, 0); }
void COleControl::FireDblClick() { FireEvent(DISPID_DBLCLICK, nullptr, 0); }

void COleControl::FireKeyEvent(DISPID id, short* keyCode, short shift)
{
    VARIANT args[2] = {ArgRef(keyCode), ArgI2(shift)};
    FireEvent(id, args, 2);
}

void COleControl::FireKeyDown(short* keyCode, short shift) { FireKeyEvent(DISPID_KEYDOWN, keyCode, shift); }
void COleControl::FireKeyUp(short* keyCode, short shift) { FireKeyEvent(DISPID_KEYUP, keyCode, shift); }

void COleControl::FireKeyPress(short* keyAscii)
{
    VARIANT arg = ArgRef(keyAscii);
    FireEvent(DISPID_KEYPRESS, &arg, 1);
}

void COleControl::FireMouseEvent(DISPID id, short button, short shift, long x, long y)
{
    VARIANT args[4] = {ArgI2(button), ArgI2(shift), ArgI4(x), ArgI4(y)};
    FireEvent(id, args, 4);
}

void COleControl::FireMouseDown(short b, short s, long x, long y) { FireMouseEvent(DISPID_MOUSEDOWN, b, s, x, y); }
void COleControl::FireMouseMove(short b, short s, long x, long y) { FireMouseEvent(DISPID_MOUSEMOVE, b, s, x, y); }
void COleControl::FireMouseUp(short b, short s, long x, long y) { FireMouseEvent(DISPID_MOUSEUP, b, s, x, y); }

void COleControl::FireError(short number, const std::wstring& description, long scode, const std::wstring& source,
                            const std::wstring& helpFile, long helpContext, bool* cancelDisplay)
{
    BSTR desc = SysAllocStringLen(description.data(), (UINT)description.size());
    VARIANT_BOOL cancel = cancelDisplay && *cancelDisplay ? VARIANT_TRUE : VARIANT_FALSE;
    VARIANT args[7];
    args[0] = ArgI2(number);
    VariantInit(&args[1]);
    V_VT(&args[1]) = VT_BSTR | VT_BYREF;
    V_BSTRREF(&args[1]) = &desc;
    args[2] = ArgI4(scode);
    args[3] = ArgBstr(source);
    args[4] = ArgBstr(helpFile);
    args[5] = ArgI4(helpContext);
    VariantInit(&args[6]);
    V_VT(&args[6]) = VT_BOOL | VT_BYREF;
    V_BOOLREF(&args[6]) = &cancel;
    FireEvent(DISPID_ERROREVENT, args, 7);
    VariantClear(&args[3]);
    VariantClear(&args[4]);
    SysFreeString(desc);
    if (cancelDisplay)
        *cancelDisplay = cancel != VARIANT_FALSE;
}

void COleControl::BoundPropertyChanged(DISPID id)
{
    std::vector<IUnknown*> sinks = m_notifyPoint.Sinks();
    for (IUnknown* s : sinks)
        s->AddRef();
    for (IUnknown* s : sinks)
        static_cast<IPropertyNotifySink*>(s)->OnChanged(id);
    for (IUnknown* s : sinks)
        s->Release();
}

/* --- persistence ------------------------------------------------------------- */

void COleControl::Serialize(CArchive& ar)
{
    CArchivePropExchange px(ar);
    DoPropExchange(&px);
}

void COleControl::OnResetState()
{
    CResetPropExchange px;
    DoPropExchange(&px);
}

HRESULT COleControl::ResetGuarded() noexcept
{
    return Guarded([&] {
        OnResetState();
        SetModifiedFlag(false);
        InvalidateControl();
        return S_OK;
    });
}

void COleControl::ExchangeExtent(CPropExchange* px)
{
    long cx = m_extent.cx, cy = m_extent.cy;
    PX_Long(px, L"_ExtentX", cx, m_extent.cx);
    PX_Long(px, L"_ExtentY", cy, m_extent.cy);
    if (px->IsLoading()) {
        if (cx < 0 || cy < 0)
            OrvThrowArchiveException(COrvArchiveException::badSchema);
        m_extent.cx = cx;
        m_extent.cy = cy;
    }
}

void COleControl::ExchangeStockProps(CPropExchange* px, long saved)
{
    long mask = saved;
    PX_Long(px, L"_StockProps", mask, 0);
    if (px->IsLoading() ? (mask & ORV_STOCK_FONT) != 0 : (saved & ORV_STOCK_FONT) != 0) {
        if (!px->IsLoading() && !m_font) {
            IFontDisp* made = GetFont();
            if (made)
                made->Release();
        }
        PX_Font(px, L"Font", m_font, nullptr);
        if (px->IsLoading())
            OnFontChanged();
    }
}

HRESULT COleControl::LoadFromFile(COrvFile& file)
{
    return Guarded([&] {
        CArchive ar(&file, CArchive::load, 4096);
        Serialize(ar);
        ar.Close();
        SetModifiedFlag(false);
        InvalidateControl();
        return S_OK;
    });
}

HRESULT COleControl::SaveToFile(COrvFile& file)
{
    return Guarded([&] {
        CArchive ar(&file, CArchive::store, 4096);
        Serialize(ar);
        ar.Close();
        return S_OK;
    });
}

HRESULT COleControl::OnProperties(HWND owner)
{
    return Guarded([&] {
        /* The container's own frame first, when it has one. */
        IOleControlSite* controlSite = nullptr;
        if (m_clientSite &&
            SUCCEEDED(m_clientSite->QueryInterface(IID_IOleControlSite, reinterpret_cast<void**>(&controlSite))) &&
            controlSite) {
            HRESULT shown = controlSite->ShowPropertyFrame();
            controlSite->Release();
            if (shown == S_OK)
                return S_OK;
        }
        std::vector<CLSID> pages;
        GetPropPageIDs(pages);
        IUnknown* self = GetControllingUnknown();
        std::wstring caption = GetUserTypeName();
        return OrvCreatePropertyFrame(owner, 0, 0, caption.c_str(), 1, &self, (ULONG)pages.size(),
                                      pages.empty() ? nullptr : pages.data(), AmbientLocaleID());
    });
}
