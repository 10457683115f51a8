// The chart window: attaching, naming, painting through the double buffer,
// the notices to the parent, redraw modes, container paints and the end of
// the last chart window.
#include "window_fixture.h"

#include <string>

#include "palette.h"

TEST_F(ChartWindow, RegisteringTheClassTwiceSucceeds)
{
    // SetUp has already initialized the library, so this is the second call for the same module.
    EXPECT_EQ(1, Orv3dInitialize(GetModuleHandleA(nullptr)));
    WNDCLASSA wc;
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), ORV3D_WINDOW_CLASS, &wc));
    // 0x400B is CS_GLOBALCLASS (0x4000) with CS_DBLCLKS (8), CS_HREDRAW (2) and CS_VREDRAW (1).
    EXPECT_EQ(0x400Bu, wc.style);
    // The extra bytes hold exactly one pointer-sized value; a class without them cannot give the
    // chart back from its window, as the last test shows.
    EXPECT_EQ((int)sizeof(LONG_PTR), wc.cbWndExtra);
    EXPECT_EQ(nullptr, wc.hbrBackground);
}

TEST_F(ChartWindow, AttachingBindsSizesAndNamesTheChart)
{
    open();
    EXPECT_EQ(chart, orv3d_window_chart(window));
    EXPECT_EQ(window, chart->window);
    EXPECT_EQ(parent, chart->parent_window);
    EXPECT_EQ(kWidth, chart->WIDTH);
    EXPECT_EQ(kHeight, chart->HEIGHT);
    EXPECT_NE(nullptr, chart->memory_dc);
    EXPECT_NE(nullptr, chart->memory_bitmap);
    EXPECT_EQ(nullptr, chart->dc);
    EXPECT_EQ(31, chart->change_mask);
    ASSERT_NE(nullptr, chart->NAME);
    // The count is read after the attach and is then 1, so the expected name is "Orv3d2".
    EXPECT_EQ("Orv3d" + std::to_string(orv3d_window_count() + 1), std::string(chart->NAME));
}

TEST_F(ChartWindow, AWindowTextNamesTheChart)
{
    open("Sales");
    ASSERT_NE(nullptr, chart->NAME);
    EXPECT_STREQ("Sales", chart->NAME);
}

TEST_F(ChartWindow, AttachWithoutChartOrWindowFails)
{
    EXPECT_EQ(0, Orv3dAttachWindow(nullptr, parent));
    EXPECT_EQ(0, Orv3dAttachWindow(chart, nullptr));
}

TEST_F(ChartWindow, PaintGoesThroughTheBufferAndTellsTheParent)
{
    open();
    // A COLORREF is laid out as 0x00BBGGRR, so 0x0000FF is red. The trailing 0 ends the argument
    // list.
    Orv3dSetValues(chart, BACKGROUND_COLOR, 0x0000FF, 0);
    log.notices.clear();
    chart->change_mask = 31;
    paint();
    EXPECT_EQ(1, chart->drawn);
    EXPECT_EQ(1, chart->buffer_valid);
    EXPECT_EQ(0, chart->change_mask);
    EXPECT_EQ(nullptr, chart->dc);
    ASSERT_EQ(1, log.count(ORV3D_MSG_DRAWN));
    const Notice *n = log.last(ORV3D_MSG_DRAWN);
    EXPECT_EQ((WPARAM)window, n->wparam);
    // The handle was copied while the notice was being handled. It may only be compared here, not
    // drawn on, because the paint is over.
    EXPECT_NE(nullptr, n->dc);
    EXPECT_EQ(0, n->rect.left);
    EXPECT_EQ(0, n->rect.top);
    EXPECT_EQ(kWidth, n->rect.right);
    EXPECT_EQ(kHeight, n->rect.bottom);
    // the picture is in the memory bitmap and on the screen
    EXPECT_EQ(0x0000FFu, GetPixel(chart->memory_dc, 10, 10) & 0xFFFFFF);
    // GetPixel returns CLR_INVALID for a point it cannot read; masked, that becomes 0xFFFFFF,
    // which still differs from red and fails the check.
    EXPECT_EQ(0x0000FFu, screen_pixel(10, 10) & 0xFFFFFF);
}

TEST_F(ChartWindow, RepaintOffOnlyCopiesTheBuffer)
{
    open();
    Orv3dSetValues(chart, BACKGROUND_COLOR, 0x00FF00, 0);
    paint();
    log.notices.clear();
    // scribble on the screen, then redraw with REPAINT off
    HDC dc = GetDC(window);
    RECT all = {0, 0, kWidth, kHeight};
    // Once the window is black, green can only come back if the redraw copies the memory bitmap.
    FillRect(dc, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
    ReleaseDC(window, dc);
    chart->REPAINT = 0;
    // Starting from 0 lets the last check show that the 31 passed to the redraw was not added to
    // the mask.
    chart->change_mask = 0;
    Orv3dRedraw(chart, 31);
    EXPECT_EQ(0x00FF00u, screen_pixel(20, 20) & 0xFFFFFF);
    EXPECT_EQ(0, log.count(ORV3D_MSG_DRAWN));  // nothing drawn anew
    EXPECT_EQ(0, chart->change_mask);          // nor recorded
}

TEST_F(ChartWindow, RedrawModeOneOnlyAccumulates)
{
    open();
    paint();
    log.notices.clear();
    Orv3dSetRedrawMode(chart, 1);
    Orv3dRedraw(chart, ORV3D_CHANGE_HEADER);
    Orv3dRedraw(chart, ORV3D_CHANGE_FOOTER);
    EXPECT_EQ(0, log.count(ORV3D_MSG_DRAWN));
    // The mask 6 keeps the bits 2 and 4, so this holds only if both requests were kept and neither
    // constant has a bit outside those two.
    EXPECT_EQ(ORV3D_CHANGE_HEADER | ORV3D_CHANGE_FOOTER, chart->change_mask & 6);
    paint();
    EXPECT_EQ(1, log.count(ORV3D_MSG_DRAWN));
    EXPECT_EQ(0, chart->change_mask);
}

TEST_F(ChartWindow, NoRedrawDuringAnInteractionUnlessForced)
{
    open();
    paint();
    log.notices.clear();
    // A nonzero state stands for an interaction in progress and holds back the first redraw;
    // force_draw overrides it for the second. The single notice at the end therefore belongs to
    // the forced call.
    chart->interaction_state = 3;
    Orv3dRedraw(chart, 1);
    EXPECT_EQ(0, log.count(ORV3D_MSG_DRAWN));
    chart->force_draw = 1;
    Orv3dRedraw(chart, 1);
    chart->force_draw = 0;
    chart->interaction_state = 0;
    EXPECT_EQ(1, log.count(ORV3D_MSG_DRAWN));
}

TEST_F(ChartWindow, RedrawWithoutWindowOrContextDoesNothing)
{
    // open() was not called, so the chart has no window to draw on; the pending bits must survive
    // for a later paint.
    Orv3dRedraw(chart, 31);
    EXPECT_EQ(0, chart->drawn);
    EXPECT_EQ(31, chart->change_mask & 31);
}

TEST_F(ChartWindow, NewSizeIsToldToTheParent)
{
    open();
    log.notices.clear();
    // WM_SIZE is sent, not posted, so the notice is already logged when MoveWindow returns. FALSE
    // asks for no repaint.
    MoveWindow(window, 0, 0, 250, 120, FALSE);
    const Notice *n = log.last(ORV3D_MSG_NEW_SIZE);
    ASSERT_NE(nullptr, n);
    EXPECT_EQ(250, n->i[0]);
    EXPECT_EQ(120, n->i[1]);
    EXPECT_EQ(250, chart->WIDTH);
    EXPECT_EQ(120, chart->HEIGHT);
    BITMAP bm;
    // Reading the size from the bitmap itself shows that the buffer was replaced, not just that
    // WIDTH and HEIGHT changed.
    ASSERT_TRUE(GetObjectA(chart->memory_bitmap, sizeof bm, &bm));
    EXPECT_EQ(250, bm.bmWidth);
    EXPECT_EQ(120, bm.bmHeight);
}

TEST_F(ChartWindow, AHugeBufferFallsBackToDrawingDirectly)
{
    open();
    Orv3dSetValues(chart, BACKGROUND_COLOR, 0xFF0000, 0);
    // 200000 x 200000 is 40 billion pixels, about 160 GB at four bytes each, so creating the
    // bitmap fails.
    Orv3dSetWindowSize(chart, 200000, 200000);
    EXPECT_EQ(nullptr, chart->memory_dc);
    EXPECT_EQ(nullptr, chart->memory_bitmap);
    EXPECT_EQ(31, chart->change_mask);
    EXPECT_EQ(0, orv3d_ensure_back_buffer(chart));
    log.notices.clear();
    Orv3dRedraw(chart, 31);
    EXPECT_EQ(1, log.count(ORV3D_MSG_DRAWN));
    EXPECT_EQ(0xFF0000u, screen_pixel(5, 5) & 0xFFFFFF);
    EXPECT_EQ(0, chart->buffer_valid);
}

TEST_F(ChartWindow, ContainerPaintWithScaledMappingLeavesTheBufferSetting)
{
    open();
    paint();
    Orv3dSetValues(chart, BACKGROUND_COLOR, 0x0000FF, 0);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, kWidth, kHeight);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bmp);
    // The mapping mode must come first, since Windows ignores the extent calls in fixed modes such
    // as MM_TEXT. Extents of 600 x 400 onto 300 x 200 halve everything.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, kWidth * 2, kHeight * 2, nullptr);
    SetViewportExtEx(dc, kWidth, kHeight, nullptr);
    log.notices.clear();
    // A device context in wParam asks the chart to paint into that context instead of its own
    // window.
    SendMessageA(window, WM_PAINT, (WPARAM)dc, 0);
    EXPECT_EQ(1, chart->DOUBLE_BUFFER);
    EXPECT_EQ(0, chart->buffer_valid);  // the buffer was not used for this paint
    EXPECT_EQ(1, log.count(ORV3D_MSG_DRAWN));
    // GetPixel takes logical coordinates, so (10, 10) reads device pixel (5, 5) under the halved
    // mapping.
    EXPECT_EQ(0x0000FFu, GetPixel(dc, 10, 10) & 0xFFFFFF);
    // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
    // first.
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    // the next own paint draws everything again through the buffer
    paint();
    EXPECT_EQ(1, chart->buffer_valid);
}

TEST_F(ChartWindow, ContainerPaintWithShiftedOriginRestoresTheSize)
{
    open();
    paint();
    int width_seen = 0;
    // The width must be caught inside the notice, because the chart has its own size back by the
    // time SendMessageA returns.
    log.on_notice = [&](UINT m, void *) {
        if (m == ORV3D_MSG_DRAWN)
            width_seen = chart->WIDTH;
    };
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, 400, 300);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bmp);
    SetMapMode(dc, MM_ANISOTROPIC);
    // Equal extents keep the scale at 1:1, and the origin puts logical (0, 0) at device (20, 10).
    // The chart takes 360, the window extent, as its width for this paint instead of its own 300.
    SetWindowOrgEx(dc, -20, -10, nullptr);
    SetWindowExtEx(dc, 360, 240, nullptr);
    SetViewportExtEx(dc, 360, 240, nullptr);
    SendMessageA(window, WM_PAINT, (WPARAM)dc, 0);
    EXPECT_EQ(360, width_seen);
    EXPECT_EQ(kWidth, chart->WIDTH);
    EXPECT_EQ(kHeight, chart->HEIGHT);
    EXPECT_EQ(1, chart->DOUBLE_BUFFER);
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
}

TEST_F(ChartWindow, DestroyingTheWindowDetachesAndFreesTheStipple)
{
    open();
    paint();
    ASSERT_EQ(1, orv3d_window_count());
    HBITMAP first = orv3d_stipple_bitmap();
    ASSERT_NE(nullptr, first);
    DestroyWindow(window);
    EXPECT_EQ(0, orv3d_window_count());
    EXPECT_EQ(nullptr, chart->window);
    EXPECT_EQ(nullptr, chart->memory_dc);
    EXPECT_EQ(nullptr, chart->memory_bitmap);
    // the handle was cleared, so the bitmap is made again when needed
    HBITMAP again = orv3d_stipple_bitmap();
    ASSERT_NE(nullptr, again);
    // GetObjectType returns 0 for a deleted object, so this proves the handle is live. Comparing
    // it with first would prove nothing, as Windows may reuse handle values.
    EXPECT_EQ(OBJ_BITMAP, (int)GetObjectType(again));
}

TEST_F(ChartWindow, DestroyingTheChartDestroysItsWindow)
{
    open();
    paint();
    // The handle is kept apart so that it can be tested after the chart is gone.
    HWND w = window;
    Orv3dDestroy(chart);
    // TearDown destroys a chart that is not null, so the pointer must be cleared after destroying
    // it here.
    chart = nullptr;
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(0, orv3d_window_count());
}

TEST_F(ChartWindow, AParentThatDestroysTheWindowOnDrawnStopsTheRedraw)
{
    open();
    // The window disappears while its own paint is still running. The code after the notice must
    // cope with that and still leave window and dc null.
    log.on_notice = [&](UINT m, void *) {
        if (m == ORV3D_MSG_DRAWN && IsWindow(window))
            DestroyWindow(window);
    };
    paint();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(nullptr, chart->window);
    EXPECT_EQ(nullptr, chart->dc);
}

TEST_F(ChartWindow, AParentThatDestroysTheChartOnSizeIsSafe)
{
    open();
    // The lambda captures the fixture, so clearing chart here also keeps TearDown from destroying
    // it again. The size handler that sent the notice returns to a chart that no longer exists.
    log.on_notice = [&](UINT m, void *) {
        if (m == ORV3D_MSG_NEW_SIZE && chart) {
            Orv3dDestroy(chart);
            chart = nullptr;
        }
    };
    MoveWindow(window, 0, 0, 100, 100, FALSE);
    EXPECT_EQ(nullptr, chart);
}

TEST_F(ChartWindow, PaletteMessagesAnswerWithoutAPalette)
{
    open();
    // 0 tells Windows that no palette was realized.
    EXPECT_EQ(0, SendMessageA(window, WM_QUERYNEWPALETTE, 0, 0));
    // A nonzero answer means the background counts as erased, which fits a class without a
    // background brush.
    EXPECT_EQ(1, SendMessageA(window, WM_ERASEBKGND, 0, 0));
}

TEST_F(ChartWindow, PrintClientDrawsIntoTheGivenContext)
{
    open();
    paint();
    Orv3dSetValues(chart, BACKGROUND_COLOR, 0x00FFFF, 0);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, kWidth, kHeight);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bmp);
    SendMessageA(window, WM_PRINTCLIENT, (WPARAM)dc, PRF_CLIENT);
    // The pixel is read from the test's own bitmap, which nothing but the WM_PRINTCLIENT call
    // draws into.
    EXPECT_EQ(0x00FFFFu, GetPixel(dc, 50, 50) & 0xFFFFFF);
    EXPECT_EQ(nullptr, chart->dc);
    EXPECT_EQ(nullptr, chart->window_dc);
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
}

TEST_F(ChartWindow, ALabelOutsideTheDataAreaRepaintsEverything)
{
    open();
    paint();
    // There are two zeroed slots for one item, so the entry after it stays null.
    auto **items = static_cast<Orv3dTextItem **>(calloc(2, sizeof(Orv3dTextItem *)));
    items[0] = static_cast<Orv3dTextItem *>(calloc(1, sizeof(Orv3dTextItem)));
    chart->text_items = items;
    Orv3dBox g = chart->graph_rect;
    items[0]->box = {g.x + 10, g.y + 10, 20, 20};
    chart->change_mask = ORV3D_CHANGE_PLOT;
    RECT r;
    Orv3dGetChangedRect(chart, &r);
    EXPECT_NE(31, chart->change_mask);
    // Moving the box from 10 inside to 5 left of the plot edge is the only change between the two
    // calls. The mask is set again because the function may widen it, here from the plot bit to
    // the full 31.
    items[0]->box = {g.x - 5, g.y + 10, 20, 20};  // left edge outside
    chart->change_mask = ORV3D_CHANGE_PLOT;
    Orv3dGetChangedRect(chart, &r);
    EXPECT_EQ(31, chart->change_mask);
    EXPECT_EQ(0, r.left);
    EXPECT_EQ(0, r.top);
    EXPECT_EQ(kWidth, r.right);
    EXPECT_EQ(kHeight, r.bottom);
}

TEST_F(ChartWindow, AWindowOfAnotherClassIsDetachedWhenTheChartGoes)
{
    WNDCLASSA wc = {};
    // cbWndExtra stays 0, so windows of this class have no extra bytes for a chart pointer.
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "OrvNoRoom";
    // The result is not needed: if the tests are repeated in one process, registering fails but
    // the class still exists.
    RegisterClassA(&wc);
    HWND other = CreateWindowExA(0, "OrvNoRoom", "", WS_CHILD | WS_VISIBLE, 0, 0, 120, 80, parent, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, other);
    ASSERT_EQ(1, Orv3dAttachWindow(chart, other));
    EXPECT_EQ(120, chart->WIDTH);
    EXPECT_EQ(nullptr, orv3d_window_chart(other));  // no room for the chart there
    Orv3dRedraw(chart, 31);
    EXPECT_EQ(1, log.count(ORV3D_MSG_DRAWN));
    Orv3dDestroy(chart);
    chart = nullptr;
    // Destroying the chart destroys the attached window even when its class is not the library's
    // own.
    EXPECT_FALSE(IsWindow(other));
}
