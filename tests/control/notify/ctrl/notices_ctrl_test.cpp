// The chart control's events from its chart window's notices, in the test
// container: sent notices, notices from elsewhere, and a real drag.
#include "chart_fixture.h"

namespace {

using Ids = std::vector<DISPID>;

TEST_F(ChartControlTest, NoticesRaiseTheirEvents)
{
    // The same window is passed as target and as WPARAM in each notice below, which names it as
    // the sender. The next test changes that sender and expects silence.
    HWND w = Activate();
    ASSERT_NE(nullptr, w);
    // Whatever activation recorded is dropped, because the last check compares the whole list of
    // events.
    sink.events.clear();

    Orv3dSizeNotice size = {640, 480};
    EXPECT_EQ(0, SendMessageW(w, ORV3D_MSG_NEW_SIZE, (WPARAM)w, (LPARAM)&size));
    ASSERT_NE(nullptr, sink.Last(ORV_EVENT_RESIZE));
    EXPECT_EQ(std::vector<long>({640, 480}), sink.Last(ORV_EVENT_RESIZE)->longs);

    // The notice holds the corners (10, 20) and (110, 220), while the event reports a position and
    // a size: 110 - 10 = 100 wide and 220 - 20 = 200 high. The handle is a made-up number expected
    // back as the first long.
    Orv3dDrawnNotice drawn = {(HDC)(LONG_PTR)0x4321, {10, 20, 110, 220}};
    SendMessageW(w, ORV3D_MSG_DRAWN, (WPARAM)w, (LPARAM)&drawn);
    ASSERT_NE(nullptr, sink.Last(ORV_EVENT_REPAINT));
    EXPECT_EQ(std::vector<long>({0x4321, 10, 20, 100, 200}), sink.Last(ORV_EVENT_REPAINT)->longs);

    sink.refuseStart = true;
    // The answer travels back in the sender's own record. SendMessageW returns only once the
    // notice is handled, so a record on the stack is enough and can be read on the next line.
    Orv3dStartNotice start = {1};
    SendMessageW(w, ORV3D_MSG_MODIFY_START, (WPARAM)w, (LPARAM)&start);
    EXPECT_EQ(0, start.accept) << "refused";
    sink.refuseStart = false;
    // The refusal left 0 here, so the field must go back to 1 before the accepted case can show
    // that it stays 1.
    start.accept = 1;
    SendMessageW(w, ORV3D_MSG_MODIFY_START, (WPARAM)w, (LPARAM)&start);
    EXPECT_EQ(1, start.accept);

    sink.setXRotation = true;
    sink.xRotation = 10.0;
    // The event must carry the original 45.0 although the handler then replaces it, and only x may
    // change: y is still 5.0 afterwards.
    Orv3dRotationNotice rotation = {45.0, 5.0, 30.0, 1};
    SendMessageW(w, ORV3D_MSG_ROTATION, (WPARAM)w, (LPARAM)&rotation);
    ASSERT_NE(nullptr, sink.Last(ORV_EVENT_VIEW3D_MODIFY));
    EXPECT_EQ(std::vector<double>({45.0, 5.0, 30.0}), sink.Last(ORV_EVENT_VIEW3D_MODIFY)->doubles);
    EXPECT_EQ(10.0, rotation.x) << "written back into the record";
    EXPECT_EQ(5.0, rotation.y);
    EXPECT_EQ(1, rotation.accept);

    sink.refuseViewport = true;
    Orv3dViewportNotice viewport = {2.0, 0.1, 0.2, 1};
    SendMessageW(w, ORV3D_MSG_VIEWPORT, (WPARAM)w, (LPARAM)&viewport);
    EXPECT_EQ(0, viewport.accept);
    EXPECT_EQ(std::vector<double>({2.0, 0.1, 0.2}), sink.Last(ORV_EVENT_VIEWPORT_MODIFY)->doubles);

    SendMessageW(w, ORV3D_MSG_MODIFY_END, (WPARAM)w, 0);
    // ModifyStart stands twice because its notice was sent twice, once refused and once accepted.
    // The full list also shows that no notice raised a second event.
    EXPECT_EQ(Ids({ORV_EVENT_RESIZE, ORV_EVENT_REPAINT, ORV_EVENT_MODIFY_START, ORV_EVENT_MODIFY_START,
                   ORV_EVENT_VIEW3D_MODIFY, ORV_EVENT_VIEWPORT_MODIFY, ORV_EVENT_MODIFY_END}),
              sink.Ids());
    EXPECT_EQ(0, SendMessageW(w, 0x2111, 0, 0)) << "a reflected command is answered 0";
}

// Shared between the test and its thread. It lives on the test's stack, and a rotation changed by
// a handler would show up in it.
struct ForeignNotice {
    HWND window;
    Orv3dSizeNotice size;
    Orv3dRotationNotice rotation;
};

DWORD WINAPI SendNoticesFromAnotherThread(void* p)
{
    // The window and the WPARAM are the right ones here, so the sending thread is the only thing
    // wrong with these notices.
    ForeignNotice* n = static_cast<ForeignNotice*>(p);
    SendMessageW(n->window, ORV3D_MSG_NEW_SIZE, (WPARAM)n->window, (LPARAM)&n->size);
    SendMessageW(n->window, ORV3D_MSG_ROTATION, (WPARAM)n->window, (LPARAM)&n->rotation);
    SendMessageW(n->window, ORV3D_MSG_MODIFY_END, (WPARAM)n->window, 0);
    return 0;
}

TEST_F(ChartControlTest, NoticesFromAnotherThreadOrWindowChangeNothing)
{
    HWND w = Activate();
    ASSERT_NE(nullptr, w);
    sink.events.clear();
    // With this set, a notice that got through would turn x from 45 to 10, so the record gives it
    // away as well as the event list.
    sink.setXRotation = true;
    sink.xRotation = 10.0;

    ForeignNotice n = {w, {640, 480}, {45.0, 0.0, 30.0, 1}};
    HANDLE thread = CreateThread(nullptr, 0, SendNoticesFromAnotherThread, &n, 0, nullptr);
    ASSERT_NE(nullptr, thread);
    // SendMessageW from the other thread blocks until this thread handles messages, so waiting on
    // the handle alone would stall both. WAIT_OBJECT_0 + 1 means that input has arrived and must
    // be pumped; the loop ends when the thread finishes or ten seconds pass without input.
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, 10000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1)
        TestSite::Pump(0);
    CloseHandle(thread);
    EXPECT_TRUE(sink.events.empty());
    EXPECT_EQ(45.0, n.rotation.x);
    EXPECT_EQ(1, n.rotation.accept);

    // Another window's notice, and one without its record.
    HWND other = site.m_host;
    Orv3dRotationNotice rotation = {45.0, 0.0, 30.0, 1};
    SendMessageW(w, ORV3D_MSG_ROTATION, (WPARAM)other, (LPARAM)&rotation);
    SendMessageW(w, ORV3D_MSG_NEW_SIZE, (WPARAM)other, (LPARAM)&n.size);
    // Right thread and right window, but a null record: nothing may be read through it and no
    // event raised.
    SendMessageW(w, ORV3D_MSG_NEW_SIZE, (WPARAM)w, 0);
    SendMessageW(w, ORV3D_MSG_ROTATION, (WPARAM)w, 0);
    EXPECT_TRUE(sink.events.empty());
    EXPECT_EQ(45.0, rotation.x);
}

// Drives the chart window with mouse messages, so the notices come from the chart itself. The
// chart is loaded, shown and refreshed first, and the events of that are cleared away.
class DragTest : public ChartControlTest {
protected:
    void SetUp() override
    {
        ChartControlTest::SetUp();
        ASSERT_TRUE(LoadHill());
        window = Activate(320, 240);
        ASSERT_NE(nullptr, window);
        ctrl->Refresh();
        TestSite::Pump(50);
        sink.events.clear();
    }
    // Middle button down at the centre, two moves, up.
    void Drag()
    {
        // The centre of the 320 x 240 window made in SetUp; the two sizes must change together.
        // The button is released at the point of the last move, (200, 130).
        const int x = 160, y = 120;
        SendMessageW(window, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(x, y));
        SendMessageW(window, WM_MOUSEMOVE, MK_MBUTTON, MAKELPARAM(x + 20, y + 5));
        SendMessageW(window, WM_MOUSEMOVE, MK_MBUTTON, MAKELPARAM(x + 40, y + 10));
        SendMessageW(window, WM_MBUTTONUP, 0, MAKELPARAM(x + 40, y + 10));
        TestSite::Pump(20);
    }
    HWND window = nullptr;
};

TEST_F(DragTest, RaisesStartRotationsAndEndInOrder)
{
    double before = ChartDouble(XROTATION);
    Drag();
    EXPECT_EQ(Ids({ORV_EVENT_MODIFY_START, ORV_EVENT_VIEW3D_MODIFY, ORV_EVENT_MODIFY_END}), sink.Runs());
    // Runs() shows the two rotations as one entry, so their number needs its own check.
    EXPECT_EQ(2u, sink.Count(ORV_EVENT_VIEW3D_MODIFY)) << "one rotation a move";
    EXPECT_NE(before, ChartDouble(XROTATION));
}

TEST_F(DragTest, RefusedStartKeepsTheView)
{
    double x = ChartDouble(XROTATION), z = ChartDouble(ZROTATION);
    sink.refuseStart = true;
    Drag();
    // After a refused start neither a rotation nor a ModifyEnd may follow.
    EXPECT_EQ(Ids({ORV_EVENT_MODIFY_START}), sink.Runs());
    EXPECT_EQ(x, ChartDouble(XROTATION));
    EXPECT_EQ(z, ChartDouble(ZROTATION));
}

TEST_F(DragTest, RefusedRotationsKeepTheViewAndTheInteractionEnds)
{
    double x = ChartDouble(XROTATION), y = ChartDouble(YROTATION), z = ChartDouble(ZROTATION);
    // Unlike a refused start, a refused rotation does not cut the interaction short: ModifyEnd
    // still has to come.
    sink.refuseRotation = true;
    Drag();
    EXPECT_EQ(Ids({ORV_EVENT_MODIFY_START, ORV_EVENT_VIEW3D_MODIFY, ORV_EVENT_MODIFY_END}), sink.Runs());
    EXPECT_EQ(x, ChartDouble(XROTATION));
    EXPECT_EQ(y, ChartDouble(YROTATION));
    EXPECT_EQ(z, ChartDouble(ZROTATION));
}

TEST_F(DragTest, ChangedRotationIsTheOneApplied)
{
    sink.setXRotation = true;
    sink.xRotation = 10.0;
    Drag();
    EXPECT_EQ(10.0, ChartDouble(XROTATION));
}

TEST_F(DragTest, HandlerThatClosesTheControlEndsTheInteraction)
{
    // The host takes the control out of its window from inside ModifyStart:
    // the chart window is gone when the handler returns.
    sink.onEvent = [this](DISPID id) {
        if (id != ORV_EVENT_MODIFY_START)
            return;
        IOleInPlaceObject* inPlace = Query<IOleInPlaceObject>(IID_IOleInPlaceObject);
        inPlace->InPlaceDeactivate();
        inPlace->Release();
    };
    double x = ChartDouble(XROTATION);
    // The window is destroyed during the button-down message. The remaining sends go to a dead
    // handle and fail, so ModifyStart stays the only event.
    Drag();
    EXPECT_EQ(Ids({ORV_EVENT_MODIFY_START}), sink.Runs());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(x, ChartDouble(XROTATION));
    // The control still works: its pictures come from a hidden window.
    sink.onEvent = nullptr;
    VARIANT v = ctrl->SaveImageAsPngBytes(FALSE);
    EXPECT_EQ(VT_ARRAY | VT_UI1, V_VT(&v));
    VariantClear(&v);
}

TEST_F(DragTest, HandlerThatResetsTheChartLeavesTheDragWorkingOnTheResetChart)
{
    // The host resets the chart's properties from inside ModifyStart: the
    // drag goes on with the chart as the handler left it.
    sink.onEvent = [this](DISPID id) {
        if (id == ORV_EVENT_MODIFY_START)
            ctrl->Reset();
    };
    Drag();
    std::vector<DISPID> runs = sink.Runs();
    ASSERT_FALSE(runs.empty());
    // Only the first and last events are fixed; what comes between them after the reset is left
    // open.
    EXPECT_EQ(ORV_EVENT_MODIFY_START, runs.front());
    EXPECT_EQ(ORV_EVENT_MODIFY_END, runs.back());
    sink.onEvent = nullptr;
    VARIANT v = ctrl->SaveImageAsPngBytes(FALSE);
    EXPECT_EQ(VT_ARRAY | VT_UI1, V_VT(&v));
    VariantClear(&v);
}

}  // namespace
