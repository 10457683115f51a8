// The test container: controls created through CoCreateInstance after
// registration, in-place activated in a window of our own with a client site
// that answers the ambient font and user mode, their events sunk, their
// state saved and loaded through every persistence interface; and the chart
// control hosted by Wine's own ATL host window.
#include <gtest/gtest.h>
#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include "memory_bag.h"
#include "orvctltest.h"
#include "plexa.h"
#include "site.h"

#include <string>

namespace {

// Uses OleInitialize because in-place activation, unlike plain object creation, needs the OLE
// layer. Tests have to release their interfaces before TearDown ends it.
class Container : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }
    void TearDown() override { OleUninitialize(); }

    // Goes through the registry, so it fails unless the control DLL is registered. On failure it
    // records the error and returns null; callers check the pointer before use.
    template <class I>
    I* Create(const CLSID& clsid, const IID& iid)
    {
        I* p = nullptr;
        HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, reinterpret_cast<void**>(&p));
        EXPECT_EQ(hr, S_OK) << "the class is registered by the test fixture";
        return p;
    }
    ITestControl_Dual* NewTestControl() { return Create<ITestControl_Dual>(CLSID_OrvTestControl, IID_ITestControl_Dual); }

    // Returns null when the interface is refused. A pointer that is returned carries a reference,
    // and the caller releases it.
    template <class I>
    static I* Query(IUnknown* u, const IID& iid)
    {
        I* p = nullptr;
        u->QueryInterface(iid, reinterpret_cast<void**>(&p));
        return p;
    }

    // Reduces a font to text so that two font objects can be compared, for example "Arial bold".
    // The weight is part of it, so fonts that share a name but not boldness differ.
    static std::wstring FontName(IFontDisp* disp)
    {
        IFont* f = Query<IFont>(disp, IID_IFont);
        if (!f)
            return L"";
        BSTR b = nullptr;
        f->get_Name(&b);
        std::wstring s = b ? b : L"";
        // Accepts null, so a failed get_Name needs no branch of its own.
        SysFreeString(b);
        BOOL bold = FALSE;
        f->get_Bold(&bold);
        f->Release();
        return s + (bold ? L" bold" : L"");
    }
};

}  // namespace

TEST_F(Container, InPlaceActivationMakesAChildWindowAndAsksTheAmbientProperties)
{
    ITestControl_Dual* ctl = NewTestControl();
    ASSERT_NE(ctl, nullptr);
    TestSite site;
    // Set before activation, so that the control can pick it up from the site when it starts.
    site.m_userMode = false;
    ASSERT_EQ(site.Activate(ctl, RECT{10, 10, 210, 110}), S_OK);
    EXPECT_EQ(site.m_inPlaceActivations, 1);
    long hwnd = 0;
    ASSERT_EQ(ctl->get_hWnd(&hwnd), S_OK);
    // The property is a 32-bit long. Widening it through INT_PTR first gives the cast an integer
    // of pointer size on 64-bit builds.
    HWND window = reinterpret_cast<HWND>((INT_PTR)hwnd);
    ASSERT_TRUE(IsWindow(window));
    EXPECT_EQ(GetParent(window), site.m_host);
    RECT r;
    GetWindowRect(window, &r);
    // The rectangle runs from 10 to 210 and from 10 to 110, so the window has to be 200 by 100.
    EXPECT_EQ(r.right - r.left, 200);
    EXPECT_EQ(r.bottom - r.top, 100);
    // Lets the queued paint messages run; a capture taken straight away could show an undrawn
    // window.
    TestSite::Pump(200);
    int colours = 0;
    DWORD centre = 0;
    ASSERT_TRUE(CaptureWindow(window, "container_test_control.png", &colours, &centre));
    EXPECT_EQ(centre, 0x285AC8u) << "the control's own drawing fills its window";

    // Starts as the opposite of the expected answer, so a call that wrote nothing would be
    // noticed.
    VARIANT_BOOL mode = VARIANT_TRUE;
    EXPECT_EQ(ctl->get_UserMode(&mode), S_OK);
    EXPECT_EQ(mode, VARIANT_FALSE) << "the site's user mode";
    IFontDisp* font = nullptr;
    ASSERT_EQ(ctl->get_Font(&font), S_OK);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(FontName(font), FontName(site.m_ambientFont)) << "the stock font starts as the ambient font";
    font->Release();

    // Closes the site while the control is still referenced, so the lines below can ask the live
    // control about its missing window.
    site.Close();
    EXPECT_FALSE(IsWindow(window)) << "deactivation destroys the window";
    EXPECT_EQ(site.m_inPlaceDeactivations, 1);
    // Set to a value that is not 0, so the 0 below has to come from the control.
    hwnd = 1;
    ctl->get_hWnd(&hwnd);
    EXPECT_EQ(hwnd, 0);
    ctl->Release();
}

TEST_F(Container, CustomAndStockEventsReachEverySink)
{
    ITestControl_Dual* ctl = NewTestControl();
    ASSERT_NE(ctl, nullptr);
    TestSite site;
    ASSERT_EQ(site.Activate(ctl, RECT{0, 0, 120, 80}), S_OK);
    // The sinks live on the stack and have to be unadvised before the test ends, or the control
    // would be left with pointers to dead objects.
    EventSink first(DIID_ITestControlEvents), second(DIID_ITestControlEvents);
    DWORD c1 = Advise(ctl, DIID_ITestControlEvents, static_cast<IDispatch*>(&first));
    DWORD c2 = Advise(ctl, DIID_ITestControlEvents, static_cast<IDispatch*>(&second));
    ASSERT_NE(c1, 0u);
    ASSERT_NE(c2, 0u);

    EXPECT_EQ(ctl->FireTest(42), S_OK);
    // Both connections have to receive the same call, with its single argument still a long.
    for (EventSink* s : {&first, &second}) {
        const SinkCall* call = s->Last(1);
        ASSERT_NE(call, nullptr);
        ASSERT_EQ(call->args.size(), 1u);
        EXPECT_EQ(V_VT(&call->args[0]), VT_I4);
        EXPECT_EQ(V_I4(&call->args[0]), 42);
    }

    long hwnd = 0;
    ctl->get_hWnd(&hwnd);
    HWND window = reinterpret_cast<HWND>((INT_PTR)hwnd);
    // Drops the custom event, so the list below contains the mouse events and nothing else.
    first.Clear();
    // SendMessage returns only after the window has handled the message, so the events have
    // already arrived and no pumping is needed.
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(15, 25));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(15, 25));
    // The order counts as well: the click follows the release of the button.
    EXPECT_EQ(first.Ids(), (std::vector<DISPID>{DISPID_MOUSEDOWN, DISPID_MOUSEUP, DISPID_CLICK}));
    const SinkCall* down = first.Last(DISPID_MOUSEDOWN);
    ASSERT_NE(down, nullptr);
    // The arguments are button, shift state, x and y; the point (15, 25) comes back in the last
    // two.
    ASSERT_EQ(down->args.size(), 4u);
    EXPECT_EQ(V_I2(&down->args[0]), 1) << "left button";
    EXPECT_EQ(V_I4(&down->args[2]), 15);
    EXPECT_EQ(V_I4(&down->args[3]), 25);

    // A handler that sets the key code to 0 swallows the key.
    first.Clear();
    first.m_setShortRef = true;
    SendMessageW(window, WM_KEYDOWN, VK_TAB, 0);
    // Fatal, because the next line looks the same call up again and reads its argument.
    ASSERT_NE(first.Last(DISPID_KEYDOWN), nullptr);
    EXPECT_EQ(V_I2(&first.Last(DISPID_KEYDOWN)->args[0]), 0) << "the sink's change is seen";

    // Frozen events are not fired; an unadvised sink hears nothing more.
    IOleControl* oc = Query<IOleControl>(ctl, IID_IOleControl);
    ASSERT_NE(oc, nullptr);
    first.Clear();
    oc->FreezeEvents(TRUE);
    ctl->FireTest(1);
    EXPECT_TRUE(first.m_calls.empty());
    // Has to be undone before the unadvise check below; otherwise the silence of the first sink
    // would prove nothing.
    oc->FreezeEvents(FALSE);
    oc->Release();
    Unadvise(ctl, DIID_ITestControlEvents, c1);
    // The second sink is the control group: it hears event 1, which shows that the event was fired
    // and that only the first sink was cut off.
    second.Clear();
    ctl->FireTest(2);
    EXPECT_TRUE(first.m_calls.empty());
    EXPECT_EQ(second.Ids(), (std::vector<DISPID>{1}));
    Unadvise(ctl, DIID_ITestControlEvents, c2);
    site.Close();
    ctl->Release();
    // A count of 1 is the sink's own; a higher one would mean the control kept a reference after
    // the unadvise.
    EXPECT_EQ(first.m_refs, 1u) << "the control released the sink";
    EXPECT_EQ(second.m_refs, 1u);
}

TEST_F(Container, PropertyChangesReachThePropertyNotifySinks)
{
    ITestControl_Dual* ctl = NewTestControl();
    ASSERT_NE(ctl, nullptr);
    PropertyNotifySink sink;
    DWORD cookie = Advise(ctl, IID_IPropertyNotifySink, &sink);
    ASSERT_NE(cookie, 0u);
    ctl->put_Value(5);
    // Setting Value once has to give exactly one notification, carrying that property's
    // identifier, 1.
    EXPECT_EQ(sink.m_changed, (std::vector<DISPID>{1}));
    Unadvise(ctl, IID_IPropertyNotifySink, cookie);
    ctl->Release();
}

namespace {

// Each persistence interface: save one control, load another.
struct Persistence {
    const char* name;
    // Gets two separate controls, saves the first and loads the second, and returns the first
    // failure or the result of the load.
    HRESULT (*roundTrip)(IUnknown* from, IUnknown* to);
};

// Does the work of the fixture's Query for the free functions here, which are not members of the
// fixture. The result is null if the interface is refused and otherwise has to be released.
template <class I>
I* As(IUnknown* u, const IID& iid)
{
    I* p = nullptr;
    u->QueryInterface(iid, reinterpret_cast<void**>(&p));
    return p;
}

HRESULT ThroughStream(IUnknown* from, IUnknown* to)
{
    IStream* s = nullptr;
    CreateStreamOnHGlobal(nullptr, TRUE, &s);
    IPersistStreamInit* a = As<IPersistStreamInit>(from, IID_IPersistStreamInit);
    IPersistStreamInit* b = As<IPersistStreamInit>(to, IID_IPersistStreamInit);
    HRESULT hr = a->Save(s, TRUE);
    LARGE_INTEGER zero = {};
    // Saving leaves the stream at its end, so it is rewound before the other control loads from
    // it.
    s->Seek(zero, STREAM_SEEK_SET, nullptr);
    if (SUCCEEDED(hr))
        hr = b->Load(s);
    a->Release();
    b->Release();
    s->Release();
    return hr;
}

HRESULT ThroughBag(IUnknown* from, IUnknown* to)
{
    MemoryBag bag;
    IPersistPropertyBag* a = As<IPersistPropertyBag>(from, IID_IPersistPropertyBag);
    IPersistPropertyBag* b = As<IPersistPropertyBag>(to, IID_IPersistPropertyBag);
    // The last TRUE asks for all properties, including those that still have their default, so the
    // list of names below is complete.
    HRESULT hr = a->Save(&bag, TRUE, TRUE);
    // Checks the order too: the version comes first, then the two extents, then the control's own
    // property.
    EXPECT_EQ(bag.Names(), (std::vector<std::wstring>{L"_Version", L"_ExtentX", L"_ExtentY", L"Value"}));
    if (SUCCEEDED(hr))
        hr = b->Load(&bag, nullptr);
    a->Release();
    b->Release();
    return hr;
}

HRESULT ThroughMemory(IUnknown* from, IUnknown* to)
{
    IPersistMemory* a = As<IPersistMemory>(from, IID_IPersistMemory);
    IPersistMemory* b = As<IPersistMemory>(to, IID_IPersistMemory);
    ULONG size = 0;
    a->GetSizeMax(&size);
    std::vector<BYTE> block(size);
    // First tries a block one byte too small. The test on size keeps size - 1 from wrapping round
    // at 0, and in that case E_FAIL makes the check below report a failure.
    HRESULT hr = size > 1 ? a->Save(block.data(), TRUE, size - 1) : E_FAIL;
    EXPECT_EQ(hr, STG_E_MEDIUMFULL) << "a block one byte short is refused";
    // The same buffer at its full size has to work, which shows that the refused save did no
    // lasting harm to the control.
    hr = a->Save(block.data(), TRUE, size);
    if (SUCCEEDED(hr))
        hr = b->Load(block.data(), size);
    a->Release();
    b->Release();
    return hr;
}

HRESULT ThroughStorage(IUnknown* from, IUnknown* to)
{
    IStorage* stg = nullptr;
    // Without a name the system makes a temporary file, and the delete-on-release flag removes it
    // with the last reference.
    HRESULT hr = StgCreateDocfile(nullptr, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE,
                                  0, &stg);
    if (FAILED(hr))
        return hr;
    IPersistStorage* a = As<IPersistStorage>(from, IID_IPersistStorage);
    IPersistStorage* b = As<IPersistStorage>(to, IID_IPersistStorage);
    // FALSE says that this is not the storage the control was loaded from, so it has to write its
    // state in full.
    hr = a->Save(stg, FALSE);
    if (SUCCEEDED(hr))
        hr = b->Load(stg);
    a->Release();
    b->Release();
    stg->Release();
    return hr;
}

const Persistence kPersistence[] = {
    {"stream", &ThroughStream},
    {"bag", &ThroughBag},
    {"memory", &ThroughMemory},
    {"storage", &ThroughStorage},
};

}  // namespace

TEST_F(Container, APropertyRoundTripsThroughEveryPersistenceInterface)
{
    for (const Persistence& p : kPersistence) {
        SCOPED_TRACE(p.name);
        // New controls for each interface, so a value left by the previous round cannot make the
        // next one pass.
        ITestControl_Dual* a = NewTestControl();
        ITestControl_Dual* b = NewTestControl();
        ASSERT_TRUE(a && b);
        a->put_Value(1234);
        IOleObject* ao = As<IOleObject>(a, IID_IOleObject);
        // Extents are in hundredths of a millimetre, so this asks for 50 by 30 mm. Position and
        // size travel apart from Value, so they are checked separately.
        SIZEL ext = {5000, 3000};
        ao->SetExtent(DVASPECT_CONTENT, &ext);
        ao->Release();
        EXPECT_EQ(p.roundTrip(a, b), S_OK);
        long v = 0;
        b->get_Value(&v);
        EXPECT_EQ(v, 1234);
        IOleObject* bo = As<IOleObject>(b, IID_IOleObject);
        SIZEL got = {};
        bo->GetExtent(DVASPECT_CONTENT, &got);
        bo->Release();
        EXPECT_EQ(got.cx, 5000);
        EXPECT_EQ(got.cy, 3000);
        a->Release();
        b->Release();
    }
}

TEST_F(Container, ADamagedStateFailsToLoadAndKeepsTheValue)
{
    ITestControl_Dual* a = NewTestControl();
    ITestControl_Dual* b = NewTestControl();
    ASSERT_TRUE(a && b);
    a->put_Value(77);
    // The target gets a value of its own, 5, which is neither the saved 77 nor a plain zero, so
    // both a partial load and a reset would be seen.
    b->put_Value(5);
    IPersistMemory* pa = As<IPersistMemory>(a, IID_IPersistMemory);
    IPersistMemory* pb = As<IPersistMemory>(b, IID_IPersistMemory);
    ULONG size = 0;
    pa->GetSizeMax(&size);
    std::vector<BYTE> block(size);
    ASSERT_EQ(pa->Save(block.data(), FALSE, size), S_OK);
    // Two bytes are missing at the end, so the load has to fail late, after it has read the
    // earlier values, and still leave the control as it was.
    EXPECT_TRUE(FAILED(pb->Load(block.data(), size - 2))) << "a cut state is an error";
    long v = 0;
    b->get_Value(&v);
    EXPECT_EQ(v, 5);
    IPersistPropertyBag* bag = As<IPersistPropertyBag>(b, IID_IPersistPropertyBag);
    MemoryBag hostile;
    // The name exists but its text is not a number. This is an error, unlike an absent name, for
    // which a default would do.
    hostile.PutText(L"Value", L"lots");
    EXPECT_TRUE(FAILED(bag->Load(&hostile, nullptr)));
    b->get_Value(&v);
    EXPECT_EQ(v, 5);
    bag->Release();
    pa->Release();
    pb->Release();
    a->Release();
    b->Release();
}

TEST_F(Container, TheControlDrawsIntoAnyContextAndIntoMetafilePictures)
{
    ITestControl_Dual* ctl = NewTestControl();
    ASSERT_NE(ctl, nullptr);
    ctl->put_Value(10);
    IViewObject* view = As<IViewObject>(ctl, IID_IViewObject);
    ASSERT_NE(view, nullptr);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, 100, 60);
    HGDIOBJ old = SelectObject(mem, bmp);
    RECTL bounds = {0, 0, 100, 60};
    EXPECT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, mem, &bounds, nullptr, nullptr, 0), S_OK);
    // With the value 10 one point low in the picture has to be coloured and one near the top
    // white, so both the figure and its background are checked.
    EXPECT_EQ(GetPixel(mem, 50, 50), RGB(40, 100, 200));
    EXPECT_EQ(GetPixel(mem, 50, 15), RGB(255, 255, 255));
    // Only the content view is drawn; a request for an icon is turned down with the OLE error for
    // an unsupported aspect.
    EXPECT_EQ(view->Draw(DVASPECT_ICON, -1, nullptr, nullptr, nullptr, mem, &bounds, nullptr, nullptr, 0), DV_E_DVASPECT);
    view->Release();

    IDataObject* data = As<IDataObject>(ctl, IID_IDataObject);
    ASSERT_NE(data, nullptr);
    FORMATETC fe = {CF_ENHMETAFILE, nullptr, DVASPECT_CONTENT, -1, TYMED_ENHMF};
    STGMEDIUM med = {};
    ASSERT_EQ(data->GetData(&fe, &med), S_OK);
    ASSERT_EQ(med.tymed, (DWORD)TYMED_ENHMF);
    RECT all = {0, 0, 100, 60};
    // Blacks out the bitmap that Draw has just filled, so the colour checked next can only come
    // from playing the metafile.
    FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    PlayEnhMetaFile(mem, med.hEnhMetaFile, &all);
    EXPECT_EQ(GetPixel(mem, 50, 55), RGB(40, 100, 200)) << "the picture plays back what the control draws";
    // Frees the picture, which belongs to the receiver of GetData, and leaves med ready for the
    // second request.
    ReleaseStgMedium(&med);
    FORMATETC wmf = {CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
    ASSERT_EQ(data->GetData(&wmf, &med), S_OK);
    EXPECT_EQ(med.tymed, (DWORD)TYMED_MFPICT);
    ReleaseStgMedium(&med);
    FORMATETC text = {CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    EXPECT_EQ(data->QueryGetData(&text), DV_E_FORMATETC);
    data->Release();
    // The bitmap has to leave the device context before it is deleted, since GDI does not delete a
    // bitmap that is still selected.
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    ctl->Release();
}

TEST_F(Container, InterfacesWithoutBehaviourAnswerNotImplemented)
{
    ITestControl_Dual* ctl = NewTestControl();
    ASSERT_NE(ctl, nullptr);
    IOleCache* cache = As<IOleCache>(ctl, IID_IOleCache);
    ASSERT_NE(cache, nullptr);
    // Starts at 1, so the 0 checked below shows that the connection was cleared even though the
    // call was refused.
    DWORD conn = 1;
    FORMATETC fe = {CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
    EXPECT_EQ(cache->Cache(&fe, 0, &conn), E_NOTIMPL);
    EXPECT_EQ(conn, 0u);
    cache->Release();
    IPerPropertyBrowsing* ppb = As<IPerPropertyBrowsing>(ctl, IID_IPerPropertyBrowsing);
    ASSERT_NE(ppb, nullptr);
    BSTR s = nullptr;
    EXPECT_EQ(ppb->GetDisplayString(1, &s), E_NOTIMPL);
    ppb->Release();
    IOleInPlaceObjectWindowless* wl = As<IOleInPlaceObjectWindowless>(ctl, IID_IOleInPlaceObjectWindowless);
    ASSERT_NE(wl, nullptr);
    LRESULT lr = 0;
    EXPECT_EQ(wl->OnWindowMessage(WM_PAINT, 0, 0, &lr), E_NOTIMPL);
    wl->Release();

    IProvideClassInfo2* pci = As<IProvideClassInfo2>(ctl, IID_IProvideClassInfo2);
    ASSERT_NE(pci, nullptr);
    GUID g = GUID_NULL;
    // A container finds the event interface this way, so the answer has to match the identifier
    // used to connect the sinks above.
    EXPECT_EQ(pci->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &g), S_OK);
    EXPECT_TRUE(IsEqualGUID(g, DIID_ITestControlEvents));
    ITypeInfo* ti = nullptr;
    ASSERT_EQ(pci->GetClassInfo(&ti), S_OK);
    TYPEATTR* attr = nullptr;
    ti->GetTypeAttr(&attr);
    // The type information has to describe the whole class and not just one of its interfaces, so
    // that a container can list its events.
    EXPECT_EQ(attr->typekind, TKIND_COCLASS);
    EXPECT_TRUE(IsEqualGUID(attr->guid, CLSID_OrvTestControl));
    // The attributes belong to the type information object and go back to it before its release.
    ti->ReleaseTypeAttr(attr);
    ti->Release();
    pci->Release();
    ctl->Release();
}

// A new chart paints its white background over the whole window (the
// capture starts grey) and its sample surface over it in black; nothing is
// left to paint on the screen.
void ExpectPaintedChart(HWND window, const char* png)
{
    RECT pending;
    // Passing FALSE only asks and erases nothing, so the check does not disturb the window. A zero
    // answer means no region is waiting to be painted.
    EXPECT_FALSE(GetUpdateRect(window, &pending, FALSE)) << "the window has painted";
    int colours = 0;
    DWORD centre = 0;
    // Fatal for this function only; without a capture the colour count would mean nothing.
    ASSERT_TRUE(CaptureWindow(window, png, &colours, &centre));
    EXPECT_EQ(colours, 2) << "the background and the sample surface's lines";
}

TEST_F(Container, TheChartControlActivatesWithItsChartWindowAndPaints)
{
    IUnknown* chart = Create<IUnknown>(CLSID_Plexa, IID_IUnknown);
    ASSERT_NE(chart, nullptr);
    TestSite site;
    ASSERT_EQ(site.Activate(chart, RECT{10, 10, 330, 250}), S_OK);
    // Looks for the window by its class name below the site's host window; exactly one may exist,
    // so a second activation or a leftover window fails here.
    std::vector<HWND> windows = ChildrenOfClass(site.m_host, L"JqPlexaS8");
    ASSERT_EQ(windows.size(), 1u);
    IPlexa_Dual* dual = As<IPlexa_Dual>(chart, IID_IPlexa_Dual);
    ASSERT_NE(dual, nullptr);
    long hwnd = 0;
    EXPECT_EQ(dual->get_hWnd(&hwnd), S_OK);
    // The handle the control reports has to be the window found by class, not some wrapper around
    // it.
    EXPECT_EQ(reinterpret_cast<HWND>((INT_PTR)hwnd), windows[0]);
    EXPECT_EQ(dual->Refresh(), S_OK);
    TestSite::Pump(300);
    ExpectPaintedChart(windows[0], "container_chart.png");
    dual->Release();
    site.Close();
    chart->Release();
}

TEST_F(Container, WinesAtlHostWindowHostsTheChartControl)
{
    HMODULE atl = LoadLibraryW(L"atl.dll");
    ASSERT_NE(atl, nullptr);
    typedef BOOL(WINAPI * InitFn)();
    // Looked up at run time, so the test program does not link against ATL. The call registers the
    // AtlAxWin window class, and CreateWindowExW below would fail without it.
    auto init = reinterpret_cast<InitFn>(GetProcAddress(atl, "AtlAxWinInit"));
    ASSERT_NE(init, nullptr);
    ASSERT_TRUE(init());
    TestSite host;  // only its window
    // The window text is not a caption here: AtlAxWin reads it as the program identifier of the
    // control to create and host.
    HWND ax = CreateWindowExW(0, L"AtlAxWin", L"JqPlexa8.Control.1", WS_CHILD | WS_VISIBLE, 10, 10, 320, 240,
                              host.m_host, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(ax, nullptr);
    TestSite::Pump(500);
    std::vector<HWND> windows = ChildrenOfClass(ax, L"JqPlexaS8");
    ASSERT_EQ(windows.size(), 1u) << "the chart window is a child of the host window";
    EXPECT_TRUE(IsWindowVisible(windows[0]));
    ExpectPaintedChart(windows[0], "atl_host_chart.png");
    // Destroyed by hand while the host window and OLE are still there, so the hosted control can
    // shut down in order; the pump after it handles the messages this leaves behind.
    DestroyWindow(ax);
    TestSite::Pump(100);
}
