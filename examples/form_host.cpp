/*
 * form_host.cpp -- a form-like host of the 3D chart control: a window of its
 * own that holds the control through the system's ATL host window class
 * ("AtlAxWin"), sets the chart up through IDispatch alone (as a form's code
 * would, by member names), saves it as a PNG at the window's size and sinks
 * the control's events while the middle mouse button drags the chart round;
 * then it binds the left button to rotation through the action maps and
 * drags with that.
 *
 *   form_host OUTPUT.png [WIDTH HEIGHT]      (default 480 x 360)
 *
 * Prints each event it hears, then "form host: done" and exits 0 when the
 * picture was written at the window's size and the events came; prints
 * "FAIL: ..." and exits 1 otherwise.  The control must be registered.
 */
#include <windows.h>
#include <ole2.h>
#include <olectl.h>
#include <oleauto.h>
#include <ocidl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int g_failures = 0;

void Check(bool ok, const char *what)
{
    if (!ok) {
        std::printf("FAIL: %s\n", what);
        g_failures++;
    }
}

/* ---- calling by name through IDispatch ---------------------------------- */

/* Invokes NAME on OBJECT with ARGS given in their written order; the result
 * goes into *result when asked for.  Puts pass the value last. */
HRESULT Invoke(IDispatch *object, const wchar_t *name, WORD kind, std::vector<VARIANT> args,
               VARIANT *result = nullptr)
{
    if (!object)
        return E_POINTER;
    DISPID id;
    LPOLESTR names[1] = {const_cast<LPOLESTR>(name)};
    HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr)) {
        std::printf("FAIL: no member %ls\n", name);
        g_failures++;
        return hr;
    }
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params = {reversed.empty() ? nullptr : reversed.data(), nullptr, (UINT)reversed.size(), 0};
    if (kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        params.rgdispidNamedArgs = &put;
        params.cNamedArgs = 1;
    }
    EXCEPINFO error = {};
    VARIANT ignored;
    VariantInit(&ignored);
    hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &params, result ? result : &ignored,
                        &error, nullptr);
    VariantClear(&ignored);
    if (FAILED(hr)) {
        std::printf("FAIL: %ls: 0x%08lx %ls\n", name, (unsigned long)hr,
                    error.bstrDescription ? error.bstrDescription : L"");
        g_failures++;
    }
    SysFreeString(error.bstrSource);
    SysFreeString(error.bstrDescription);
    SysFreeString(error.bstrHelpFile);
    return hr;
}

VARIANT Long(long v) { VARIANT x; VariantInit(&x); x.vt = VT_I4; x.lVal = v; return x; }
VARIANT Double(double v) { VARIANT x; VariantInit(&x); x.vt = VT_R8; x.dblVal = v; return x; }
VARIANT Bool(bool v) { VARIANT x; VariantInit(&x); x.vt = VT_BOOL; x.boolVal = v ? VARIANT_TRUE : VARIANT_FALSE; return x; }
VARIANT Object(IDispatch *v) { VARIANT x; VariantInit(&x); x.vt = VT_DISPATCH; x.pdispVal = v; return x; }

/* A string argument; the caller frees it with VariantClear. */
VARIANT Text(const wchar_t *v) { VARIANT x; VariantInit(&x); x.vt = VT_BSTR; x.bstrVal = SysAllocString(v); return x; }

/* OBJECT.NAME(ARGS) as an object (nullptr when it is none). */
IDispatch *GetObject(IDispatch *object, const wchar_t *name, std::vector<VARIANT> args = {})
{
    VARIANT r;
    VariantInit(&r);
    if (FAILED(Invoke(object, name, DISPATCH_PROPERTYGET | DISPATCH_METHOD, args, &r)))
        return nullptr;
    if (r.vt != VT_DISPATCH || !r.pdispVal) {
        VariantClear(&r);
        return nullptr;
    }
    return r.pdispVal;
}

void Put(IDispatch *object, const wchar_t *name, VARIANT value, std::vector<VARIANT> index = {})
{
    index.push_back(value);
    Invoke(object, name, DISPATCH_PROPERTYPUT, index);
    VariantClear(&value);
}

double GetDouble(IDispatch *object, const wchar_t *name)
{
    VARIANT r;
    VariantInit(&r);
    Invoke(object, name, DISPATCH_PROPERTYGET, {}, &r);
    double v = NAN;
    if (SUCCEEDED(VariantChangeType(&r, &r, 0, VT_R8)))
        v = r.dblVal;
    VariantClear(&r);
    return v;
}

std::wstring GetText(IDispatch *object, const wchar_t *name)
{
    VARIANT r;
    VariantInit(&r);
    Invoke(object, name, DISPATCH_PROPERTYGET, {}, &r);
    std::wstring v = r.vt == VT_BSTR && r.bstrVal ? r.bstrVal : L"";
    VariantClear(&r);
    return v;
}

/* Sets OBJECT.PATH... to VALUE where PATH names the objects on the way, for
 * example {L"Header", L"Text", L"Text"}. */
void PutPath(IDispatch *object, std::vector<const wchar_t *> path, VARIANT value)
{
    object->AddRef();
    for (size_t i = 0; object && i + 1 < path.size(); i++) {
        IDispatch *next = GetObject(object, path[i]);
        object->Release();
        object = next;
    }
    if (object) {
        Put(object, path.back(), value);
        object->Release();
    } else {
        VariantClear(&value);
    }
}

/* ---- the event sink ---------------------------------------------------- */

/* Sinks the control's event interface, whatever its id: the member names
 * come from the control's own type information. */
class EventSink : public IDispatch {
public:
    EventSink(REFIID events, ITypeInfo *info) : m_iid(events), m_info(info) {}
    ~EventSink() { if (m_info) m_info->Release(); }

    std::vector<std::wstring> heard;

    STDMETHODIMP QueryInterface(REFIID iid, void **out) override
    {
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == m_iid) {
            *out = static_cast<IDispatch *>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override { return --m_refs; }  // lives on main's stack
    STDMETHODIMP GetTypeInfoCount(UINT *count) override { *count = 0; return S_OK; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *, UINT *) override
    {
        std::wstring name = L"event " + std::to_wstring(id);
        BSTR found = nullptr;
        UINT count = 0;
        if (m_info && SUCCEEDED(m_info->GetNames(id, &found, 1, &count)) && count == 1) {
            name = found;
            SysFreeString(found);
        }
        // Mouse moves come by the dozen; the rest are worth a line each.
        if (name != L"MouseMove")
            std::printf("event: %ls\n", name.c_str());
        heard.push_back(name);
        return S_OK;
    }

    bool Heard(const wchar_t *name) const
    {
        for (const std::wstring &n : heard)
            if (n == name)
                return true;
        return false;
    }

private:
    IID m_iid;
    ITypeInfo *m_info;
    ULONG m_refs = 1;
};

/* The control's default source interface, from its class information. */
bool EventInterface(IUnknown *control, IID *iid, ITypeInfo **info)
{
    IProvideClassInfo *provide = nullptr;
    ITypeInfo *coclass = nullptr;
    TYPEATTR *attr = nullptr;
    bool found = false;
    *info = nullptr;
    if (FAILED(control->QueryInterface(IID_IProvideClassInfo, (void **)&provide)))
        return false;
    if (SUCCEEDED(provide->GetClassInfo(&coclass)) && SUCCEEDED(coclass->GetTypeAttr(&attr))) {
        for (UINT i = 0; i < attr->cImplTypes && !found; i++) {
            INT flags = 0;
            HREFTYPE ref;
            ITypeInfo *events = nullptr;
            TYPEATTR *eventsAttr = nullptr;
            if (FAILED(coclass->GetImplTypeFlags(i, &flags)) ||
                (flags & (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE)) != (IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE))
                continue;
            if (SUCCEEDED(coclass->GetRefTypeOfImplType(i, &ref)) && SUCCEEDED(coclass->GetRefTypeInfo(ref, &events))) {
                if (SUCCEEDED(events->GetTypeAttr(&eventsAttr))) {
                    *iid = eventsAttr->guid;
                    events->ReleaseTypeAttr(eventsAttr);
                    *info = events;
                    found = true;
                } else {
                    events->Release();
                }
            }
        }
        coclass->ReleaseTypeAttr(attr);
    }
    if (coclass)
        coclass->Release();
    provide->Release();
    return found;
}

/* ---- the form ---------------------------------------------------------- */

void Pump(DWORD ms)
{
    DWORD end = GetTickCount() + ms;
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(10);
    } while ((LONG)(GetTickCount() - end) < 0);
}

LRESULT CALLBACK FormProc(HWND window, UINT msg, WPARAM w, LPARAM l)
{
    if (msg == WM_SIZE) {
        // The control fills the form.
        HWND host = GetWindow(window, GW_CHILD);
        if (host)
            MoveWindow(host, 0, 0, LOWORD(l), HIWORD(l), TRUE);
        return 0;
    }
    return DefWindowProcW(window, msg, w, l);
}

HWND FindChildOfClass(HWND parent, const wchar_t *cls)
{
    HWND found = FindWindowExW(parent, nullptr, cls, nullptr);
    for (HWND child = GetWindow(parent, GW_CHILD); !found && child; child = GetWindow(child, GW_HWNDNEXT))
        found = FindChildOfClass(child, cls);
    return found;
}

/* Width and height from a PNG file's header (0 when it is none). */
bool PngSize(const char *path, unsigned *width, unsigned *height)
{
    unsigned char head[24];
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return false;
    size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    if (got != sizeof head || head[0] != 0x89 || head[1] != 'P' || std::string((char *)head + 12, 4) != "IHDR")
        return false;
    *width = (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19];
    *height = (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23];
    return true;
}

/* Fills a new data object with a 25 x 25 grid of a ridge and a basin. */
IDispatch *MakeData()
{
    CLSID clsid;
    IDispatch *data = nullptr;
    if (FAILED(CLSIDFromProgID(L"JqPlexa8.Data.1", &clsid)) ||
        FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, (void **)&data)))
        return nullptr;
    const int n = 25;
    Put(data, L"IsBatched", Bool(true));
    Put(data, L"RowCount", Long(n));
    Put(data, L"ColumnCount", Long(n));
    Put(data, L"RowOrigin", Double(-3));
    Put(data, L"ColumnOrigin", Double(-3));
    Put(data, L"RowDelta", Double(0.25), {Long(1)});
    Put(data, L"ColumnDelta", Double(0.25), {Long(1)});
    for (int r = 1; r <= n; r++) {
        for (int c = 1; c <= n; c++) {
            double x = -3 + 0.25 * (r - 1), y = -3 + 0.25 * (c - 1);
            double z = 2 * std::exp(-((x - 1) * (x - 1) + y * y / 4)) - std::exp(-((x + 1.5) * (x + 1.5) + (y - 1) * (y - 1)));
            Put(data, L"Value", Double(z), {Long(r), Long(c)});
        }
    }
    Put(data, L"IsBatched", Bool(false));
    return data;
}

void SetUp(IDispatch *chart)
{
    Put(chart, L"IsBatched", Bool(true));
    IDispatch *groups = GetObject(chart, L"ChartGroups");
    IDispatch *group = GetObject(groups, L"Item", {Long(1)});
    IDispatch *data = MakeData();
    Check(data != nullptr, "the data object is created");
    if (group && data) {
        Invoke(group, L"ElevationData", DISPATCH_PROPERTYPUTREF, {Object(data)});
        PutPath(group, {L"Elevation", L"IsShaded"}, Bool(true));
        PutPath(group, {L"Elevation", L"IsMeshed"}, Bool(true));
        PutPath(group, {L"Contour", L"IsZoned"}, Bool(true));
        PutPath(group, {L"Contour", L"IsContoured"}, Bool(true));
        PutPath(group, {L"Contour", L"Levels", L"NumLevels"}, Long(8));
    }
    PutPath(chart, {L"Header", L"Text", L"Text"}, Text(L"A ridge and a basin"));
    PutPath(chart, {L"Legend", L"IsShowing"}, Bool(true));
    PutPath(chart, {L"ChartArea", L"View3D", L"XRotation"}, Double(40));
    PutPath(chart, {L"ChartArea", L"View3D", L"ZRotation"}, Double(30));
    Put(chart, L"IsBatched", Bool(false));
    if (data)
        data->Release();
    if (group)
        group->Release();
    if (groups)
        groups->Release();
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::printf("usage: form_host OUTPUT.png [WIDTH HEIGHT]\n");
        return 2;
    }
    char png[MAX_PATH];
    if (!GetFullPathNameA(argv[1], sizeof png, png, nullptr)) {
        std::printf("FAIL: no path for %s\n", argv[1]);
        return 2;
    }
    int width = argc > 3 ? std::atoi(argv[2]) : 480, height = argc > 3 ? std::atoi(argv[3]) : 360;
    if (width < 1 || height < 1 || width > 4000 || height > 4000) {
        std::printf("FAIL: a window of %d x %d is not made\n", width, height);
        return 2;
    }

    OleInitialize(nullptr);
    HMODULE atl = LoadLibraryW(L"atl.dll");
    typedef BOOL(WINAPI * InitFn)();
    typedef HRESULT(WINAPI * GetControlFn)(HWND, IUnknown **);
    InitFn init = atl ? (InitFn)GetProcAddress(atl, "AtlAxWinInit") : nullptr;
    GetControlFn getControl = atl ? (GetControlFn)GetProcAddress(atl, "AtlAxGetControl") : nullptr;
    if (!init || !getControl || !init()) {
        std::printf("FAIL: the ATL host window class is not there\n");
        return 1;
    }

    // The form: a top-level window whose client area is WIDTH x HEIGHT; the
    // host window with the control's ProgID as its text fills it.
    WNDCLASSW cls = {};
    cls.lpfnWndProc = FormProc;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.hCursor = LoadCursor(nullptr, IDC_ARROW);
    cls.lpszClassName = L"PlexaFormHost";
    RegisterClassW(&cls);
    RECT frame = {0, 0, width, height};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    HWND form = CreateWindowW(L"PlexaFormHost", L"Chart form", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                              cls.hInstance, nullptr);
    HWND host = CreateWindowW(L"AtlAxWin", L"JqPlexa8.Control.1", WS_CHILD | WS_VISIBLE, 0, 0, width, height, form,
                              nullptr, cls.hInstance, nullptr);
    ShowWindow(form, SW_SHOW);
    Pump(300);

    IUnknown *control = nullptr;
    IDispatch *chart = nullptr;
    if (!host || FAILED(getControl(host, &control)) || !control ||
        FAILED(control->QueryInterface(IID_IDispatch, (void **)&chart))) {
        std::printf("FAIL: the host window holds no chart control (is it registered?)\n");
        return 1;
    }

    // Events: the control's default source interface, advised on its
    // connection point.
    IID eventsIid;
    ITypeInfo *eventsInfo = nullptr;
    Check(EventInterface(control, &eventsIid, &eventsInfo), "the control names its event interface");
    EventSink sink(eventsIid, eventsInfo);
    IConnectionPointContainer *points = nullptr;
    IConnectionPoint *point = nullptr;
    DWORD cookie = 0;
    if (SUCCEEDED(control->QueryInterface(IID_IConnectionPointContainer, (void **)&points)) &&
        SUCCEEDED(points->FindConnectionPoint(eventsIid, &point)))
        Check(SUCCEEDED(point->Advise(&sink, &cookie)), "the event sink is advised");
    else
        Check(false, "the control has a connection point for its events");

    SetUp(chart);
    Pump(200);
    IDispatch *header = GetObject(chart, L"Header");
    IDispatch *label = GetObject(header, L"Text");
    Check(GetText(label, L"Text") == L"A ridge and a basin", "the header reads back its text");
    if (label)
        label->Release();
    if (header)
        header->Release();

    // The picture, at the window's size.
    RECT client;
    GetClientRect(host, &client);
    VARIANT path = Text(nullptr), written;
    VariantInit(&written);
    {
        int chars = MultiByteToWideChar(CP_ACP, 0, png, -1, nullptr, 0);
        path.bstrVal = SysAllocStringLen(nullptr, chars > 0 ? chars - 1 : 0);
        MultiByteToWideChar(CP_ACP, 0, png, -1, path.bstrVal, chars);
    }
    DeleteFileA(png);
    Invoke(chart, L"SaveImageAsPng", DISPATCH_METHOD, {path, Bool(false)}, &written);
    VariantClear(&path);
    Check(written.vt == VT_BOOL && written.boolVal == VARIANT_TRUE, "SaveImageAsPng returns True");
    unsigned pw = 0, ph = 0;
    Check(PngSize(png, &pw, &ph), "the PNG file is written");
    std::printf("window %ld x %ld, picture %u x %u\n", client.right, client.bottom, pw, ph);
    Check((long)pw == client.right && (long)ph == client.bottom, "the picture has the window's size");

    // A drag with the middle button rotates the chart: the control reports
    // the start, each change of the view and the end.
    HWND window = FindChildOfClass(host, L"JqPlexaS8");
    Check(window != nullptr, "the chart window is a child of the host window");
    IDispatch *area = GetObject(chart, L"ChartArea");
    IDispatch *view = GetObject(area, L"View3D");
    double zBefore = GetDouble(view, L"ZRotation");
    if (window) {
        int x = width / 2, y = height / 2;
        SendMessageW(window, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(x, y));
        for (int step = 1; step <= 5; step++)
            SendMessageW(window, WM_MOUSEMOVE, MK_MBUTTON, MAKELPARAM(x + 12 * step, y));
        SendMessageW(window, WM_MBUTTONUP, 0, MAKELPARAM(x + 60, y));
        Pump(300);
    }
    double zAfter = GetDouble(view, L"ZRotation");
    std::printf("azimuth %g before the drag, %g after\n", zBefore, zAfter);
    Check(sink.Heard(L"ModifyStart"), "ModifyStart is heard");
    Check(sink.Heard(L"View3DModify"), "View3DModify is heard");
    Check(sink.Heard(L"ModifyEnd"), "ModifyEnd is heard");
    Check(zAfter != zBefore, "the drag turns the chart");

    // The left button bound to rotation too (messages, mouse key flags, key
    // code, action): then a left-button drag turns the chart as well.
    IDispatch *maps = GetObject(chart, L"ActionMaps");
    const long bindings[][4] = {{WM_LBUTTONDOWN, 0, 0, 1}, {WM_MOUSEMOVE, MK_LBUTTON, 0, 4}, {WM_LBUTTONUP, 0, 0, 2}};
    for (const long *b : bindings) {
        VARIANT added;
        VariantInit(&added);
        Invoke(maps, L"Add", DISPATCH_METHOD, {Long(b[0]), Long(b[1]), Long(b[2]), Long(b[3])}, &added);
        VariantClear(&added);
    }
    if (maps)
        maps->Release();
    if (window) {
        int x = width / 2, y = height / 2;
        SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        for (int step = 1; step <= 5; step++)
            SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 12 * step, y));
        SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x + 60, y));
        Pump(300);
    }
    double zLeft = GetDouble(view, L"ZRotation");
    std::printf("azimuth %g after the left-button drag\n", zLeft);
    Check(zLeft != zAfter, "a left-button drag turns the chart once bound to rotation");

    if (view)
        view->Release();
    if (area)
        area->Release();
    if (point) {
        point->Unadvise(cookie);
        point->Release();
    }
    if (points)
        points->Release();
    chart->Release();
    control->Release();
    DestroyWindow(form);
    Pump(100);
    OleUninitialize();
    if (g_failures == 0) {
        std::printf("%s\n", png);
        std::printf("form host: done\n");
    }
    return g_failures == 0 ? 0 : 1;
}
