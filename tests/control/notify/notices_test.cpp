// Chart notices: which ones count as the control's own (window, thread,
// record), and the events they become, with references into the record.
#include <gtest/gtest.h>
#include <windows.h>
#include <oleauto.h>

#include <vector>

#include "control/notices.h"

namespace {

// A window whose procedure records what the check said of each notice.
struct Probe {
    HWND window = nullptr;
    // One entry per chart notice received, in order of arrival, so the length also shows whether a
    // notice arrived at all.
    std::vector<bool> verdicts;
};
// A window procedure gets no pointer to the fixture, so the running test publishes its probe here.
// While this is null every message goes to DefWindowProcW.
Probe* g_probe = nullptr;

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (g_probe && OrvIsChartNotice(msg)) {
        g_probe->verdicts.push_back(OrvIsOwnChartNotice(hwnd, msg, wp, lp));
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// Both windows belong to the test's thread and share one class. Notices are sent to probe_.window,
// while other_ supplies a real handle that is not the receiver's own.
class OwnNotice : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = ProbeProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"OrvNoticeProbe";
        // The class stays registered after the first test. Registering it again fails in later
        // tests, but the windows can still be created from the existing class, so the result is
        // not checked.
        RegisterClassW(&wc);
        probe_.window = CreateWindowW(L"OrvNoticeProbe", L"", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr,
                                      wc.hInstance, nullptr);
        other_ = CreateWindowW(L"OrvNoticeProbe", L"", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr, wc.hInstance,
                               nullptr);
        ASSERT_NE(nullptr, probe_.window);
        g_probe = &probe_;
    }
    void TearDown() override
    {
        // Cleared before the windows go, so messages sent during destruction are no longer
        // recorded.
        g_probe = nullptr;
        DestroyWindow(probe_.window);
        DestroyWindow(other_);
    }
    // True only if exactly one verdict was recorded and it was positive. The receiver belongs to
    // the calling thread, so SendMessageW runs ProbeProc directly and the verdict is present on
    // return.
    bool Send(UINT msg, WPARAM wp, LPARAM lp)
    {
        probe_.verdicts.clear();
        SendMessageW(probe_.window, msg, wp, lp);
        return probe_.verdicts.size() == 1 && probe_.verdicts[0];
    }
    Probe probe_;
    HWND other_ = nullptr;
};

TEST_F(OwnNotice, OwnWindowOwnThreadWithRecord)
{
    Orv3dSizeNotice size = {640, 480};
    WPARAM own = (WPARAM)probe_.window;
    // One size record serves for each message in the range, so acceptance is shown to depend on
    // the window and on a record being given, not on what the record holds.
    for (UINT msg = ORV3D_MSG_NEW_SIZE; msg <= ORV3D_MSG_PROPERTIES; ++msg) {
        EXPECT_TRUE(Send(msg, own, (LPARAM)&size)) << std::hex << msg;
        EXPECT_FALSE(Send(msg, (WPARAM)other_, (LPARAM)&size)) << "another window's: " << std::hex << msg;
        EXPECT_FALSE(Send(msg, 0, (LPARAM)&size)) << "no window: " << std::hex << msg;
        // Modify-end is the one notice without a record, so it is the one accepted with a zero
        // lParam.
        EXPECT_EQ(msg == ORV3D_MSG_MODIFY_END, Send(msg, own, 0)) << "no record: " << std::hex << msg;
    }
    // These call the check directly, because ProbeProc filters by message first and would record
    // nothing for a number outside the notice range.
    EXPECT_FALSE(OrvIsOwnChartNotice(nullptr, ORV3D_MSG_NEW_SIZE, 0, (LPARAM)&size));
    EXPECT_FALSE(OrvIsOwnChartNotice(probe_.window, WM_USER, own, (LPARAM)&size));
    EXPECT_FALSE(OrvIsOwnChartNotice(probe_.window, ORV3D_MSG_NEW_SIZE - 1, own, (LPARAM)&size));
    EXPECT_FALSE(OrvIsOwnChartNotice(probe_.window, ORV3D_MSG_PROPERTIES + 1, own, (LPARAM)&size));
}

struct ForeignSend {
    HWND window;
    Orv3dSizeNotice record;
};

// SendMessageW to another thread's window blocks until that thread has handled the message, so the
// record on the test's stack outlives both sends. The second notice needs no record, so only the
// sending thread can be the reason for refusing it.
DWORD WINAPI SendFromAnotherThread(void* p)
{
    ForeignSend* s = static_cast<ForeignSend*>(p);
    SendMessageW(s->window, ORV3D_MSG_NEW_SIZE, (WPARAM)s->window, (LPARAM)&s->record);
    SendMessageW(s->window, ORV3D_MSG_MODIFY_END, (WPARAM)s->window, 0);
    return 0;
}

TEST_F(OwnNotice, SentFromAnotherThreadIsNotOwn)
{
    ForeignSend s = {probe_.window, {1, 2}};
    probe_.verdicts.clear();
    HANDLE thread = CreateThread(nullptr, 0, SendFromAnotherThread, &s, 0, nullptr);
    ASSERT_NE(nullptr, thread);
    // The other thread's sends complete only while this thread looks at its message queue, so a
    // plain wait on the thread handle would deadlock. WAIT_OBJECT_0 + 1 means there are messages
    // to pump. Any other result ends the loop: the thread has finished, the wait failed, or 10
    // seconds passed without an event.
    for (;;) {
        DWORD r = MsgWaitForMultipleObjects(1, &thread, FALSE, 10000, QS_ALLINPUT);
        if (r != WAIT_OBJECT_0 + 1)
            break;
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&m);
    }
    CloseHandle(thread);
    // Two entries prove that both notices arrived and that both were refused; an empty list would
    // mean they were never delivered.
    EXPECT_EQ(std::vector<bool>({false, false}), probe_.verdicts);
}

// A firer that checks the argument types and answers as a handler would.
struct Handler {
    DISPID id = 0;
    std::vector<VARTYPE> types;
    // Values of the VT_I4 arguments only, in argument order.
    std::vector<long> longs;
    // Indexed by argument position, so the double references must be among the first three
    // arguments, as they are in the rotation and viewport events.
    double setTo[3] = {0, 0, 0};
    bool changeDoubles = false;
    VARIANT_BOOL answer = VARIANT_TRUE;
    // When false, the flag is left untouched, like a handler that ignores the argument.
    bool answerSet = false;
    VARIANT_BOOL seenFlag = 0;

    OrvEventFirer Firer()
    {
        // The lambda captures this, so the Handler must outlive the firer it hands out. The lists
        // are cleared on entry and describe only the latest event.
        return [this](DISPID d, VARIANT* args, UINT n) {
            id = d;
            types.clear();
            longs.clear();
            for (UINT i = 0; i < n; ++i) {
                types.push_back(V_VT(&args[i]));
                if (V_VT(&args[i]) == VT_I4)
                    longs.push_back(V_I4(&args[i]));
                if (V_VT(&args[i]) == (VT_R8 | VT_BYREF) && changeDoubles)
                    *V_R8REF(&args[i]) = setTo[i];
                if (V_VT(&args[i]) == (VT_BOOL | VT_BYREF)) {
                    // Read before the answer overwrites it, so seenFlag is the value the event
                    // went out with.
                    seenFlag = *V_BOOLREF(&args[i]);
                    if (answerSet)
                        *V_BOOLREF(&args[i]) = answer;
                }
            }
        };
    }
};

TEST(NoticeEvents, ResizeAndRepaintCarrySizesNotCorners)
{
    Handler h;
    OrvFireResize(h.Firer(), Orv3dSizeNotice{640, 480});
    EXPECT_EQ(ORV_EVENT_RESIZE, h.id);
    EXPECT_EQ(std::vector<long>({640, 480}), h.longs);

    Orv3dDrawnNotice drawn = {(HDC)(LONG_PTR)0x1234, {10, 20, 110, 220}};
    OrvFireRepaint(h.Firer(), drawn);
    EXPECT_EQ(ORV_EVENT_REPAINT, h.id);
    // The record holds the corners 10, 20 and 110, 220, and the event carries the width 110 - 10 =
    // 100 and height 220 - 20 = 200. The made-up context handle 0x1234 arrives as an ordinary
    // long.
    EXPECT_EQ(std::vector<long>({0x1234, 10, 20, 100, 200}), h.longs);

    OrvFireModifyEnd(h.Firer());
    EXPECT_EQ(ORV_EVENT_MODIFY_END, h.id);
    EXPECT_TRUE(h.types.empty());
}

TEST(NoticeEvents, AcceptanceGoesOutAsAVariantBoolAndComesBackAsNonZero)
{
    // 0x100 is non-zero although its low byte is zero, so a conversion that narrowed the flag to a
    // byte would wrongly refuse.
    const struct {
        bool answer;
        VARIANT_BOOL value;
        int32_t accept;
    } cases[] = {
        {false, VARIANT_TRUE, 1},  // the handler leaves it alone
        {true, VARIANT_FALSE, 0},  // refuses
        {true, 1, 1},              // any non-zero is TRUE
        {true, (VARIANT_BOOL)0x100, 1},
    };
    for (const auto& c : cases) {
        Handler h;
        h.answerSet = c.answer;
        h.answer = c.value;
        Orv3dStartNotice start = {1};
        OrvFireModifyStart(h.Firer(), start);
        EXPECT_EQ(ORV_EVENT_MODIFY_START, h.id);
        ASSERT_EQ(1u, h.types.size());
        EXPECT_EQ(VT_BOOL | VT_BYREF, h.types[0]);
        EXPECT_EQ(VARIANT_TRUE, h.seenFlag) << "TRUE on entry";
        EXPECT_EQ(c.accept, start.accept) << c.value;
    }
}

TEST(NoticeEvents, RotationAndViewportAreReferencesIntoTheRecord)
{
    Handler h;
    h.changeDoubles = true;
    h.setTo[0] = 10.0;
    h.setTo[1] = 20.0;
    h.setTo[2] = 30.0;
    Orv3dRotationNotice rotation = {45.0, 0.0, 30.0, 1};
    OrvFireView3DModify(h.Firer(), rotation);
    EXPECT_EQ(ORV_EVENT_VIEW3D_MODIFY, h.id);
    std::vector<VARTYPE> shape = {VT_R8 | VT_BYREF, VT_R8 | VT_BYREF, VT_R8 | VT_BYREF, VT_BOOL | VT_BYREF};
    EXPECT_EQ(shape, h.types);
    EXPECT_EQ(10.0, rotation.x);
    EXPECT_EQ(20.0, rotation.y);
    EXPECT_EQ(30.0, rotation.z);
    // answerSet is still false, so changing the angles leaves the acceptance as it was.
    EXPECT_EQ(1, rotation.accept);

    h.answerSet = true;
    h.answer = VARIANT_FALSE;
    h.setTo[0] = 2.0;
    Orv3dViewportNotice viewport = {1.5, 0.1, 0.2, 1};
    OrvFireViewportModify(h.Firer(), viewport);
    EXPECT_EQ(ORV_EVENT_VIEWPORT_MODIFY, h.id);
    EXPECT_EQ(shape, h.types);
    EXPECT_EQ(2.0, viewport.scale);
    // setTo[1] still holds 20.0 from the rotation part; only the first value and the answer were
    // changed for this event.
    EXPECT_EQ(20.0, viewport.x_translate);
    EXPECT_EQ(0, viewport.accept);
}

}  // namespace
