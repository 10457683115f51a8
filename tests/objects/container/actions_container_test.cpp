// The action maps of the registered chart control, in-place active in the
// test container with its events sunk: a middle-button drag rotates the
// view and fires ModifyStart, View3DModify and ModifyEnd (a refused
// View3DModify leaves the view); F3 is a key of its own; without action
// maps the chart ignores the mouse; a loaded chart has the default table.
// And the control in Wine's ATL host window, driven through IDispatch: a
// drag rotates it, a chart label added there is drawn, and a failed load
// keeps the list of actions the host left (no frame on the right button).
#include <gtest/gtest.h>
#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <string>
#include <vector>

#include "plexa.h"
#include "site.h"

namespace {

enum { kModifyEnd = 1, kModifyStart = 2, kView3DModify = 3, kViewportModify = 4 };

/* Records every event; refuses View3DModify when asked to. */
class RefusingSink : public EventSink {
public:
    RefusingSink() : EventSink(DIID__DPlexaEvents) {}
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                        EXCEPINFO* info, UINT* arg) override
    {
        /* IsOK is the last argument, first in the list */
        if (refuseView && id == kView3DModify && params && params->cArgs == 4 &&
            V_VT(&params->rgvarg[0]) == (VT_BYREF | VT_BOOL))
            *V_BOOLREF(&params->rgvarg[0]) = VARIANT_FALSE;
        return EventSink::Invoke(id, iid, lcid, flags, params, result, info, arg);
    }
    /* The modify events seen, in order (the stock mouse and key events and
     * Repaint left out). */
    std::vector<DISPID> Modify() const
    {
        std::vector<DISPID> out;
        for (DISPID id : Ids())
            if (id >= kModifyEnd && id <= kViewportModify)
                out.push_back(id);
        return out;
    }
    bool refuseView = false;
};

class ActionsInContainer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        ASSERT_EQ(CoCreateInstance(CLSID_Plexa, nullptr, CLSCTX_INPROC_SERVER, IID_IPlexa_Dual,
                                   reinterpret_cast<void**>(&chart)),
                  S_OK);
        ASSERT_EQ(chart->get_ActionMaps(&maps), S_OK);
        IChartArea_Dual* area = nullptr;
        ASSERT_EQ(chart->get_ChartArea(&area), S_OK);
        ASSERT_EQ(area->get_View3D(&view), S_OK);
        ASSERT_EQ(area->get_Viewport(&port), S_OK);
        area->Release();
        SetWindowPos(site.m_host, nullptr, 900, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_EQ(site.Activate(chart, RECT{ 10, 10, 330, 250 }), S_OK);
        std::vector<HWND> windows = ChildrenOfClass(site.m_host, L"JqPlexaS8");
        ASSERT_EQ(windows.size(), 1u);
        window = windows[0];
        TestSite::Pump(200);
        cookie = Advise(chart, DIID__DPlexaEvents, static_cast<IDispatch*>(&sink));
        ASSERT_NE(cookie, 0u);
    }
    void TearDown() override
    {
        if (cookie)
            Unadvise(chart, DIID__DPlexaEvents, cookie);
        for (IUnknown* u : std::vector<IUnknown*>{ maps, view, port })
            if (u)
                u->Release();
        site.Close();
        if (chart)
            chart->Release();
        OleUninitialize();
    }
    void Drag()
    {
        SendMessageW(window, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(150, 120));
        SendMessageW(window, WM_MOUSEMOVE, MK_MBUTTON, MAKELPARAM(170, 120));
        SendMessageW(window, WM_MBUTTONUP, 0, MAKELPARAM(170, 120));
    }
    double XRotation()
    {
        double x = 0;
        EXPECT_EQ(view->get_XRotation(&x), S_OK);
        return x;
    }
    double Scale()
    {
        double s = 0;
        EXPECT_EQ(port->get_ScaleFactor(&s), S_OK);
        return s;
    }
    long Count()
    {
        long n = -1;
        EXPECT_EQ(maps->get_Count(&n), S_OK);
        return n;
    }

    TestSite site;
    RefusingSink sink;
    DWORD cookie = 0;
    HWND window = nullptr;
    IPlexa_Dual* chart = nullptr;
    IActionMapCollection_Dual* maps = nullptr;
    IView3D_Dual* view = nullptr;
    IViewport_Dual* port = nullptr;
};

TEST_F(ActionsInContainer, AMiddleButtonDragRotatesAndFiresTheModifyEvents)
{
    double before = XRotation();
    Drag();
    EXPECT_EQ(sink.Modify(), (std::vector<DISPID>{ kModifyStart, kView3DModify, kModifyEnd }));
    const SinkCall* modify = sink.Last(kView3DModify);
    ASSERT_NE(modify, nullptr);
    ASSERT_EQ(modify->args.size(), 4u);
    EXPECT_NE(XRotation(), before);
    EXPECT_DOUBLE_EQ(V_R8(&modify->args[0]), XRotation());
}

TEST_F(ActionsInContainer, ARefusedView3DModifyLeavesTheView)
{
    double before = XRotation();
    sink.refuseView = true;
    Drag();
    EXPECT_EQ(sink.Modify(), (std::vector<DISPID>{ kModifyStart, kView3DModify, kModifyEnd }));
    EXPECT_EQ(XRotation(), before);
}

TEST_F(ActionsInContainer, F3IsNotTheLetterR)
{
    ASSERT_EQ(port->put_ScaleFactor(2.0), S_OK);
    /* a fresh control has nothing on F3 */
    SendMessageW(window, WM_KEYDOWN, VK_F3, 0);
    EXPECT_TRUE(sink.Modify().empty());
    EXPECT_EQ(Scale(), 2.0);

    IActionMap_Dual* f3 = nullptr;
    ASSERT_EQ(maps->Add(WM_KEYDOWN, 0, VK_F3, tq3dActionReset, &f3), S_OK);
    short key = 0;
    EXPECT_EQ(f3->get_Keycode(&key), S_OK);
    EXPECT_EQ(key, VK_F3);
    f3->Release();
    EXPECT_EQ(Count(), 29);
    SendMessageW(window, WM_KEYDOWN, VK_F3, 0);
    EXPECT_EQ(sink.Modify(), (std::vector<DISPID>{ kModifyStart, kViewportModify, kModifyEnd }));
    EXPECT_EQ(Scale(), 1.0) << "F3 reset the view";
}

TEST_F(ActionsInContainer, WithoutActionMapsTheMouseDoesNothingUntilReset)
{
    double before = XRotation();
    ASSERT_EQ(maps->RemoveAll(), S_OK);
    EXPECT_EQ(Count(), 0);
    Drag();
    EXPECT_TRUE(sink.Modify().empty());
    EXPECT_EQ(XRotation(), before);
    ASSERT_EQ(maps->Reset(), S_OK);
    EXPECT_EQ(Count(), 28);
    Drag();
    EXPECT_NE(XRotation(), before);
}

TEST_F(ActionsInContainer, ALoadedChartHasTheDefaultTable)
{
    wchar_t dir[MAX_PATH], file[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    GetTempFileNameW(dir, L"act", 0, file);
    IActionMap_Dual* extra = nullptr;
    ASSERT_EQ(maps->Add(WM_KEYDOWN, 0, 'K', tq3dActionReset, &extra), S_OK);
    extra->Release();
    ASSERT_EQ(maps->Remove(WM_KEYDOWN, 0, 'R'), S_OK);
    BSTR name = SysAllocString(file);
    VARIANT_BOOL ok = VARIANT_FALSE;
    ASSERT_EQ(chart->Save(name, &ok), S_OK);
    ASSERT_EQ(ok, VARIANT_TRUE);
    ASSERT_EQ(chart->Load(name, &ok), S_OK);
    ASSERT_EQ(ok, VARIANT_TRUE);
    SysFreeString(name);
    DeleteFileW(file);
    EXPECT_EQ(Count(), 28);
    IActionMap_Dual* r = nullptr;
    EXPECT_EQ(maps->get_Item(WM_KEYDOWN, 0, 'R', &r), S_OK);
    if (r)
        r->Release();
    IActionMap_Dual* k = nullptr;
    EXPECT_NE(maps->get_Item(WM_KEYDOWN, 0, 'K', &k), S_OK);
}

/* ---- Wine's ATL host window ---- */

DISPID IdOf(IDispatch* d, const wchar_t* name)
{
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR n = const_cast<LPOLESTR>(name);
    EXPECT_EQ(d->GetIDsOfNames(IID_NULL, &n, 1, LOCALE_USER_DEFAULT, &id), S_OK) << name;
    return id;
}

/* A property get (or method call) by name with no arguments. */
VARIANT Get(IDispatch* d, const wchar_t* name, WORD flags = DISPATCH_PROPERTYGET)
{
    VARIANT result;
    VariantInit(&result);
    DISPPARAMS none = { nullptr, nullptr, 0, 0 };
    EXPECT_EQ(d->Invoke(IdOf(d, name), IID_NULL, LOCALE_USER_DEFAULT, flags, &none, &result, nullptr, nullptr), S_OK)
        << name;
    return result;
}

IDispatch* Object(IDispatch* d, const wchar_t* name, WORD flags = DISPATCH_PROPERTYGET)
{
    VARIANT v = Get(d, name, flags);
    return V_VT(&v) == VT_DISPATCH ? V_DISPATCH(&v) : nullptr;
}

/* A property put by name; the value is cleared afterwards. */
void Put(IDispatch* d, const wchar_t* name, VARIANT value)
{
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params = { &value, &put, 1, 1 };
    EXPECT_EQ(d->Invoke(IdOf(d, name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr,
                        nullptr),
              S_OK)
        << name;
    VariantClear(&value);
}

VARIANT I4(long n)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I4;
    V_I4(&v) = n;
    return v;
}

VARIANT Text(const wchar_t* text)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = SysAllocString(text);
    return v;
}

/* Sets a property of a sub-object: Put(Object(d, object), name). */
void PutIn(IDispatch* d, const wchar_t* object, const wchar_t* name, VARIANT value)
{
    IDispatch* o = Object(d, object);
    ASSERT_NE(o, nullptr) << object;
    Put(o, name, value);
    o->Release();
}

typedef HRESULT(WINAPI* AtlGetControlFn)(HWND, IUnknown**);

/* Wine's ATL host: its library loaded and its window class registered once
 * for the test program (a second registration in the same process is
 * refused by the system); null when it cannot be had. */
static AtlGetControlFn AtlHost()
{
    HMODULE atl = LoadLibraryW(L"atl.dll");
    if (!atl)
        return nullptr;
    typedef BOOL(WINAPI * InitFn)();
    auto init = reinterpret_cast<InitFn>(GetProcAddress(atl, "AtlAxWinInit"));
    auto getControl = reinterpret_cast<AtlGetControlFn>(GetProcAddress(atl, "AtlAxGetControl"));
    WNDCLASSEXW wc = { sizeof wc };
    if (!init || !getControl ||
        !(init() || GetClassInfoExW(atl, L"AtlAxWin", &wc) || GetClassInfoExW(nullptr, L"AtlAxWin", &wc)))
        return nullptr;
    return getControl;
}

/* The chart control in an ATL host window inside `host`'s window: the host
 * window in `ax`, its chart window in `chartWindow` and its IDispatch (held),
 * or null. */
static IDispatch* OpenInAtlHost(TestSite& host, AtlGetControlFn getControl, HWND* ax, HWND* chartWindow)
{
    SetWindowPos(host.m_host, nullptr, 900, 340, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    *ax = CreateWindowExW(0, L"AtlAxWin", L"JqPlexa8.Control.1", WS_CHILD | WS_VISIBLE, 10, 10, 320, 240,
                          host.m_host, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!*ax)
        return nullptr;
    TestSite::Pump(500);
    std::vector<HWND> windows = ChildrenOfClass(*ax, L"JqPlexaS8");
    IUnknown* unknown = nullptr;
    if (windows.size() != 1 || getControl(*ax, &unknown) != S_OK || !unknown)
        return nullptr;
    *chartWindow = windows[0];
    IDispatch* control = nullptr;
    unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&control));
    unknown->Release();
    return control;
}

TEST(ActionsInAtlHost, ADragRotatesTheViewAndALabelIsDrawnThroughIDispatch)
{
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    AtlGetControlFn getControl = AtlHost();
    ASSERT_NE(getControl, nullptr);
    {
        TestSite host;  // only its window
        HWND ax = nullptr;
        std::vector<HWND> windows(1);
        IDispatch* control = OpenInAtlHost(host, getControl, &ax, &windows[0]);
        ASSERT_NE(control, nullptr);
        IDispatch* area = Object(control, L"ChartArea");
        ASSERT_NE(area, nullptr);
        IDispatch* view = Object(area, L"View3D");
        ASSERT_NE(view, nullptr);
        VARIANT before = Get(view, L"XRotation");
        ASSERT_EQ(V_VT(&before), VT_R8);

        SendMessageW(windows[0], WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(150, 120));
        SendMessageW(windows[0], WM_MOUSEMOVE, MK_MBUTTON, MAKELPARAM(170, 120));
        SendMessageW(windows[0], WM_MBUTTONUP, 0, MAKELPARAM(170, 120));
        VARIANT after = Get(view, L"XRotation");
        ASSERT_EQ(V_VT(&after), VT_R8);
        EXPECT_NE(V_R8(&after), V_R8(&before));

        /* a label added through IDispatch, attached by pixel at the centre */
        IDispatch* labels = Object(control, L"ChartLabels");
        ASSERT_NE(labels, nullptr);
        IDispatch* label = Object(labels, L"Add", DISPATCH_METHOD);
        ASSERT_NE(label, nullptr);
        PutIn(label, L"Text", L"Text", Text(L"Host"));
        PutIn(label, L"Interior", L"BackgroundColor", I4(0x00FFFF));
        PutIn(label, L"Border", L"Type", I4(tq3dBorderPlain));
        Put(label, L"AttachMethod", I4(tq3dAttachCoord));
        PutIn(label, L"AttachCoord", L"X", I4(160));
        PutIn(label, L"AttachCoord", L"Y", I4(120));
        VARIANT count = Get(labels, L"Count");
        EXPECT_EQ(V_I4(&count), 1);
        TestSite::Pump(200);
        int colours = 0;
        DWORD centre = 0;
        ASSERT_TRUE(CaptureWindow(windows[0], "atl_host_label.png", &colours, &centre));
        EXPECT_EQ(centre, 0xFFFF00u) << "the label's yellow box is drawn at the centre";
        label->Release();
        labels->Release();

        IDispatch* actionMaps = Object(control, L"ActionMaps");
        ASSERT_NE(actionMaps, nullptr);
        VARIANT maps = Get(actionMaps, L"Count");
        EXPECT_EQ(V_VT(&maps), VT_I4);
        EXPECT_EQ(V_I4(&maps), 28);
        actionMaps->Release();
        view->Release();
        area->Release();
        control->Release();
        DestroyWindow(ax);
        TestSite::Pump(100);
    }
    OleUninitialize();
}

}  // namespace

namespace {

/* Watches for a dialog window of this process (the property frame) while a
 * stretch of a test runs; each one seen is counted and closed, so a frame
 * that opens ends instead of holding the test. */
class FrameWatch {
public:
    FrameWatch()
    {
        m_stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        m_thread = CreateThread(nullptr, 0, Watch, this, 0, nullptr);
    }
    ~FrameWatch()
    {
        SetEvent(m_stop);
        WaitForSingleObject(m_thread, INFINITE);
        CloseHandle(m_thread);
        CloseHandle(m_stop);
    }
    LONG Seen() const { return InterlockedCompareExchange(const_cast<LONG*>(&m_seen), 0, 0); }

private:
    static BOOL CALLBACK Close(HWND w, LPARAM self)
    {
        DWORD pid = 0;
        GetWindowThreadProcessId(w, &pid);
        wchar_t cls[64] = {};
        GetClassNameW(w, cls, 64);
        if (pid == GetCurrentProcessId() && IsWindowVisible(w) && wcscmp(cls, L"#32770") == 0) {
            auto* watch = reinterpret_cast<FrameWatch*>(self);
            if (watch->m_closing != w) {
                watch->m_closing = w;
                InterlockedIncrement(&watch->m_seen);
            }
            PostMessageW(w, WM_COMMAND, IDCANCEL, 0);
            PostMessageW(w, WM_CLOSE, 0, 0);
        }
        return TRUE;
    }
    static DWORD WINAPI Watch(void* self)
    {
        auto* watch = static_cast<FrameWatch*>(self);
        while (WaitForSingleObject(watch->m_stop, 50) == WAIT_TIMEOUT)
            EnumWindows(Close, reinterpret_cast<LPARAM>(watch));
        return 0;
    }
    HANDLE m_stop = nullptr, m_thread = nullptr;
    HWND m_closing = nullptr;
    LONG m_seen = 0;
};

void RightClick(HWND w)
{
    SendMessageW(w, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 100));
    SendMessageW(w, WM_RBUTTONUP, 0, MAKELPARAM(100, 100));
    TestSite::Pump(300);
}

/* Calls a method by name with one string argument; its BOOL result. */
bool CallWithText(IDispatch* d, const wchar_t* name, const wchar_t* text)
{
    VARIANT arg = Text(text);
    DISPPARAMS params = { &arg, nullptr, 1, 0 };
    VARIANT result;
    VariantInit(&result);
    EXPECT_EQ(d->Invoke(IdOf(d, name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, nullptr,
                        nullptr),
              S_OK)
        << name;
    VariantClear(&arg);
    VariantChangeType(&result, &result, 0, VT_BOOL);
    return V_VT(&result) == VT_BOOL && V_BOOL(&result) != VARIANT_FALSE;
}

}  // namespace

TEST(ActionsInAtlHost, AFailedLoadKeepsTheHostsActionList)
{
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    AtlGetControlFn getControl = AtlHost();
    ASSERT_NE(getControl, nullptr);
    wchar_t dir[MAX_PATH], good[MAX_PATH], cut[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    GetTempFileNameW(dir, L"act", 0, good);
    GetTempFileNameW(dir, L"act", 0, cut);
    {
        TestSite host;  // only its window
        HWND ax = nullptr;
        std::vector<HWND> windows(1);
        IDispatch* control = OpenInAtlHost(host, getControl, &ax, &windows[0]);
        ASSERT_NE(control, nullptr);
        IPlexa_Dual* chart = nullptr;
        ASSERT_EQ(control->QueryInterface(IID_IPlexa_Dual, reinterpret_cast<void**>(&chart)), S_OK);
        IActionMapCollection_Dual* maps = nullptr;
        ASSERT_EQ(chart->get_ActionMaps(&maps), S_OK);

        /* The watch sees the frame the right button opens. */
        {
            FrameWatch watch;
            RightClick(windows[0]);
            EXPECT_EQ(watch.Seen(), 1) << "the right button opens the property frame";
        }
        /* The host takes the Properties action away. */
        ASSERT_EQ(maps->Remove(WM_RBUTTONDOWN, 0, 0), S_OK);
        long count = -1;
        ASSERT_EQ(maps->get_Count(&count), S_OK);
        ASSERT_EQ(count, 27);

        ASSERT_TRUE(CallWithText(control, L"Save", good));
        HANDLE f = CreateFileW(good, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(f, INVALID_HANDLE_VALUE);
        std::vector<BYTE> bytes(GetFileSize(f, nullptr));
        DWORD got = 0;
        ReadFile(f, bytes.data(), (DWORD)bytes.size(), &got, nullptr);
        CloseHandle(f);
        f = CreateFileW(cut, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD wrote = 0;
        WriteFile(f, bytes.data(), got - 5, &wrote, nullptr);
        CloseHandle(f);

        EXPECT_FALSE(CallWithText(control, L"Load", cut));
        ASSERT_EQ(maps->get_Count(&count), S_OK);
        EXPECT_EQ(count, 27) << "the host's list stays as it was";
        IActionMap_Dual* gone = nullptr;
        EXPECT_NE(maps->get_Item(WM_RBUTTONDOWN, 0, 0, &gone), S_OK);
        if (gone)
            gone->Release();
        {
            FrameWatch watch;
            RightClick(windows[0]);
            EXPECT_EQ(watch.Seen(), 0) << "no frame after the failed load";
        }
        /* A load that goes through starts from the defaults again. */
        EXPECT_TRUE(CallWithText(control, L"Load", good));
        ASSERT_EQ(maps->get_Count(&count), S_OK);
        EXPECT_EQ(count, 28);

        maps->Release();
        chart->Release();
        control->Release();
        DestroyWindow(ax);
        TestSite::Pump(100);
    }
    DeleteFileW(good);
    DeleteFileW(cut);
    OleUninitialize();
}
