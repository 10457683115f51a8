// The chart control as a host gets it: created through CoCreateInstance from
// the registered module, in-place activated in the test container's site.
#include <gtest/gtest.h>
#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <string>

#include "plexa.h"
#include "site.h"

namespace {

class SiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        ASSERT_EQ(CoCreateInstance(CLSID_Plexa, nullptr, CLSCTX_INPROC_SERVER, IID_IPlexa_Dual,
                                   reinterpret_cast<void**>(&dual)),
                  S_OK);
    }
    void TearDown() override
    {
        if (dual)
            dual->Release();
        OleUninitialize();
    }

    template <class I>
    I* Query(const IID& iid)
    {
        I* p = nullptr;
        dual->QueryInterface(iid, reinterpret_cast<void**>(&p));
        return p;
    }

    HWND Window()
    {
        long hwnd = 0;
        dual->get_hWnd(&hwnd);
        return reinterpret_cast<HWND>((INT_PTR)hwnd);
    }

    IPlexa_Dual* dual = nullptr;
};

TEST_F(SiteTest, ANewControlHoldsItsDefaults)
{
    VARIANT_BOOL b = 1;
    EXPECT_EQ(dual->get_IsBatched(&b), S_OK);
    EXPECT_EQ(b, VARIANT_FALSE);
    EXPECT_EQ(dual->get_IsDoubleBuffered(&b), S_OK);
    EXPECT_EQ(b, VARIANT_TRUE);
    EXPECT_EQ(dual->get_AllowUserChanges(&b), S_OK);
    EXPECT_EQ(b, VARIANT_TRUE);
    EXPECT_EQ(dual->get_UseTrueType(&b), S_OK);
    EXPECT_EQ(b, VARIANT_FALSE);
    LONG n = 0;
    EXPECT_EQ(dual->get_ErrorOffset(&n), S_OK);
    EXPECT_EQ(n, 10000);
    EXPECT_EQ(dual->get_hWnd(&n), S_OK);
    EXPECT_EQ(n, 0);
    PreviewMethodConstants p = (PreviewMethodConstants)-1;
    EXPECT_EQ(dual->get_PreviewMethod(&p), S_OK);
    EXPECT_EQ(p, tq3dPreviewCube);
    FontRotationConstants r = (FontRotationConstants)-1;
    EXPECT_EQ(dual->get_FontRotation(&r), S_OK);
    EXPECT_EQ(r, tq3dFontRotation3D);
    BSTR s = nullptr;
    EXPECT_EQ(dual->get_DataPath(&s), S_OK);
    EXPECT_EQ(SysStringLen(s), 0u);
    SysFreeString(s);
    EXPECT_EQ(dual->get_PropertyPageHelpfile(&s), S_OK);
    EXPECT_EQ(SysStringLen(s), 0u);
    SysFreeString(s);
    for (short e = 0; e < 448; ++e) {
        EXPECT_EQ(dual->IsChartEditorElementVisible(e, &b), S_OK);
        EXPECT_EQ(b, VARIANT_TRUE) << e;
    }
    // The extent: at least 200 pixels each way (the class layer starts at
    // 100 x 50).
    IOleObject* ole = Query<IOleObject>(IID_IOleObject);
    ASSERT_NE(ole, nullptr);
    SIZEL extent = {};
    EXPECT_EQ(ole->GetExtent(DVASPECT_CONTENT, &extent), S_OK);
    HDC screen = GetDC(nullptr);
    int dpiX = GetDeviceCaps(screen, LOGPIXELSX), dpiY = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    EXPECT_NEAR(MulDiv(extent.cx, dpiX, 2540), 200, 1);
    EXPECT_NEAR(MulDiv(extent.cy, dpiY, 2540), 200, 1);
    DWORD misc = 0;
    EXPECT_EQ(ole->GetMiscStatus(DVASPECT_CONTENT, &misc), S_OK);
    EXPECT_EQ(misc, 0x20191u);
    ole->Release();
}

TEST_F(SiteTest, ActivatedItIsAChartWindowThatPaints)
{
    TestSite site;
    ASSERT_EQ(site.Activate(dual, RECT{ 10, 10, 330, 250 }), S_OK);
    HWND window = Window();
    ASSERT_TRUE(IsWindow(window));
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    EXPECT_EQ(std::wstring(name), L"JqPlexaS8");
    EXPECT_EQ(GetParent(window), site.m_host);
    EXPECT_EQ(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_NOPARENTNOTIFY, 0);
    EXPECT_EQ(dual->put_IsBatched(VARIANT_FALSE), S_OK);
    // The picture is read off the screen, which other programs' windows
    // share while tests run side by side: bring the host to the front and
    // look again while something else covers it.
    int colours = 0;
    DWORD centre = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        SetWindowPos(site.m_host, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        UpdateWindow(window);
        TestSite::Pump(300);
        ASSERT_TRUE(CaptureWindow(window, "ctrl_site_chart.png", &colours, &centre));
        if (centre == 0xFFFFFFu)
            break;
    }
    EXPECT_EQ(centre, 0xFFFFFFu) << "an empty chart shows its white background";
    site.Close();
}

TEST_F(SiteTest, TabAndArrowKeysReachTheKeyHandlerFirst)
{
    TestSite site;
    ASSERT_EQ(site.Activate(dual, RECT{ 10, 10, 330, 250 }), S_OK);
    HWND window = Window();
    EventSink sink(DIID__DPlexaEvents);
    DWORD cookie = Advise(dual, DIID__DPlexaEvents, &sink);
    ASSERT_NE(cookie, 0u);
    IOleInPlaceActiveObject* active = Query<IOleInPlaceActiveObject>(IID_IOleInPlaceActiveObject);
    ASSERT_NE(active, nullptr);

    // A handler that clears the code swallows the key.
    sink.m_setShortRef = true;
    sink.m_shortRefValue = 0;
    MSG tab = { window, WM_KEYDOWN, VK_TAB, 0, 0, { 0, 0 } };
    EXPECT_EQ(active->TranslateAccelerator(&tab), S_OK);
    EXPECT_NE(sink.Last(DISPID_KEYDOWN), nullptr);

    // A handler that changes it changes the message.
    sink.Clear();
    sink.m_shortRefValue = VK_RIGHT;
    MSG left = { window, WM_KEYUP, VK_LEFT, 0, 0, { 0, 0 } };
    EXPECT_EQ(active->TranslateAccelerator(&left), S_FALSE);
    EXPECT_EQ(left.wParam, (WPARAM)VK_RIGHT);
    ASSERT_NE(sink.Last(DISPID_KEYUP), nullptr);

    // Other keys are not looked at.
    sink.Clear();
    MSG a = { window, WM_KEYDOWN, 'A', 0, 0, { 0, 0 } };
    EXPECT_EQ(active->TranslateAccelerator(&a), S_FALSE);
    EXPECT_EQ(sink.Last(DISPID_KEYDOWN), nullptr);

    active->Release();
    Unadvise(dual, DIID__DPlexaEvents, cookie);
    site.Close();
}

}  // namespace
