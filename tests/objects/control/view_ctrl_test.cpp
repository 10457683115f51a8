// The view objects of a chart control made in the test program, in-place
// active in the test container: batched writes with a property page open,
// and pictures of the sample surface as the view objects turn and scale it.
#include "chart_fixture.h"

#include "control/proppages.h"
#include "paint_counter.h"

namespace {

// Tests write through the view and viewport interfaces that the fixture takes from the control's
// chart area, then check engine values, the window's update region and paint count, or the colours
// in a captured picture. The page hook receives nothing but a page pointer, so its calls are
// collected in this file-level list, which a test must clear before use.
std::vector<COrvOlePropertyPage*> g_marked;
void MarkPage(COrvOlePropertyPage* page) { g_marked.push_back(page); }

class ViewControl : public ChartControlTest {
protected:
    void SetUp() override
    {
        ChartControlTest::SetUp();
        IChartArea_Dual* area = nullptr;
        IDispatch* disp = ctrl->GetChartArea();
        ASSERT_EQ(disp->QueryInterface(IID_IChartArea_Dual, (void**)&area), S_OK);
        // The references from GetChartArea and QueryInterface are released here; view and port
        // hold their own until TearDown.
        disp->Release();
        ASSERT_EQ(area->get_View3D(&view), S_OK);
        ASSERT_EQ(area->get_Viewport(&port), S_OK);
        area->Release();
    }
    void TearDown() override
    {
        view->Release();
        port->Release();
        ChartControlTest::TearDown();
    }
    /* The window's picture in the build folder; its number of colours. */
    int Picture(HWND window, const std::string& name)
    {
        ctrl->Refresh();
        TestSite::Pump(100);
        int colours = 0;
        DWORD centre = 0;
        SetForegroundWindow(site.m_host);
        EXPECT_TRUE(CaptureWindow(window, name, &colours, &centre));
        return colours;
    }

    IView3D_Dual* view = nullptr;
    IViewport_Dual* port = nullptr;
};

TEST_F(ViewControl, BatchedWritesReachTheEngineAndMarkTheOpenPage)
{
    HWND window = Activate();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(LoadHill());
    OrvPageModifiedHook old = OrvSetPageModifiedHook(MarkPage);
    g_marked.clear();
    char pageMemory;
    // Only the address matters, to be compared with what the hook receives. One byte backs it, so
    // nothing may use it as a real page.
    COrvOlePropertyPage* page = reinterpret_cast<COrvOlePropertyPage*>(&pageMemory);
    ctrl->RegisterPage(page);
    ctrl->SetIsBatched(TRUE);
    // Pumping first lets paints left over from loading run. The modified flag is then cleared and
    // counting starts, so the checks below see just the two writes.
    TestSite::Pump(100);
    ctrl->SetModifiedFlag(false);
    PaintCounter counter(window);

    EXPECT_EQ(view->put_XRotation(30.0), S_OK);
    EXPECT_EQ(port->put_ScaleFactor(1.5), S_OK);
    // Batching holds back painting, not the writes: the engine already has both values.
    EXPECT_EQ(ChartDouble(XROTATION), 30.0);
    EXPECT_EQ(ChartDouble(VIEW_SCALE), 1.5);
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE)) << "nothing is invalidated while batched";
    EXPECT_TRUE(ctrl->IsModified());
    EXPECT_TRUE(ctrl->GetPendingChange());
    EXPECT_FALSE(g_marked.empty());
    EXPECT_EQ(g_marked.front(), page) << "the first open page is marked modified";
    TestSite::Pump(100);
    EXPECT_EQ(counter.paints, 0);

    // The page address points at a local, so it is unregistered before the test returns.
    ctrl->UnregisterPage(page);
    OrvSetPageModifiedHook(old);
    ctrl->SetIsBatched(FALSE);
    TestSite::Pump(200);
    EXPECT_EQ(counter.paints, 1) << "un-batching paints once";
}

TEST_F(ViewControl, RotatedAndScaledSurfacePictures)
{
    HWND window = Activate(400, 300);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(LoadHill());
    int plain = Picture(window, "view3d_default.png");
    EXPECT_EQ(view->put_XRotation(75.0), S_OK);
    EXPECT_EQ(view->put_ZRotation(10.0), S_OK);
    EXPECT_EQ(view->put_Perspective(1.2), S_OK);
    int turned = Picture(window, "view3d_turned.png");
    EXPECT_EQ(port->put_ScaleFactor(0.5), S_OK);
    int half = Picture(window, "viewport_half.png");
    // Settings accumulate: this picture is also turned and at half scale.
    EXPECT_EQ(port->put_HorizontalShift(0.3), S_OK);
    int shrunk = Picture(window, "viewport_shifted.png");
    // More than one colour means the picture is not a uniform blank.
    EXPECT_GT(half, 1);
    EXPECT_GT(plain, 1);
    EXPECT_GT(turned, 1);
    EXPECT_GT(shrunk, 1);
}

}  // namespace
