// window_fixture.h -- a real chart window inside a parent window of the
// test's own, which logs the chart's private notices and can refuse or
// rewrite proposals through their records.
#pragma once

#include <windows.h>

#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "orv3d.h"
#include "window.h"
#include "interact.h"
#include "actions.h"

// Provides a parent window that records what the chart tells it, and the fixture that builds and
// tears down the chart around it. SetUp publishes the fixture's log through current_parent_log(),
// because a window procedure is a free function with no fixture pointer. The procedure copies each
// private notice into a Notice, writes the configured reply into the sender's record and then runs
// on_notice. Helpers such as paint() and mouse() send their messages directly, so the log is up to
// date when they return.
struct Notice {
    UINT message;
    WPARAM wparam;
    // copies of the record's fields
    int32_t i[2] = {0, 0};
    // Holds x, y, z for a rotation, or scale, x and y translation for a viewport change.
    double d[3] = {0, 0, 0};
    // The value as it arrived, before the reply replaced it; -1 means the notice has no such
    // field.
    int32_t accept = -1;
    HDC dc = nullptr;
    RECT rect = {0, 0, 0, 0};
};

// Holds the logged notices and the answers to give. The accept values are written into proposal
// records, so a test sets one to 0 before the action it wants refused.
struct ParentLog {
    std::vector<Notice> notices;
    int accept_start = 1;
    int accept_rotation = 1;
    int accept_viewport = 1;
    int forwarded_input = 0;
    // Runs inside the handler of a notice, after it is logged (may rewrite
    // the record or destroy the chart window).
    std::function<void(UINT, void *)> on_notice;

    int count(UINT m) const
    {
        int n = 0;
        for (const Notice &x : notices)
            n += x.message == m;
        return n;
    }
    // Searches from the newest entry back and gives null if there is none. The pointer leads into
    // the vector, so it is good only until another notice is logged or the log is cleared.
    const Notice *last(UINT m) const
    {
        for (auto it = notices.rbegin(); it != notices.rend(); ++it)
            if (it->message == m)
                return &*it;
        return nullptr;
    }
};

// Returns a reference to the pointer itself, so callers can assign through it. While it is null,
// the window procedure treats every message in the default way.
inline ParentLog *&current_parent_log()
{
    static ParentLog *log = nullptr;
    return log;
}

inline LRESULT CALLBACK test_parent_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    ParentLog *log = current_parent_log();
    // Ids in this range without a case below are still logged, with just message and wparam filled
    // in.
    if (log && m >= 0x13A0 && m <= 0x13A7) {
        Notice n;
        n.message = m;
        n.wparam = wp;
        switch (m) {
        case ORV3D_MSG_NEW_SIZE: {
            auto *r = reinterpret_cast<Orv3dSizeNotice *>(lp);
            n.i[0] = r->width;
            n.i[1] = r->height;
            break;
        }
        case ORV3D_MSG_DRAWN: {
            auto *r = reinterpret_cast<Orv3dDrawnNotice *>(lp);
            n.dc = r->dc;
            n.rect = r->rect;
            break;
        }
        case ORV3D_MSG_MODIFY_START: {
            auto *r = reinterpret_cast<Orv3dStartNotice *>(lp);
            // Read before it is overwritten: if 1 arrives and accept_start is 0, the log keeps 1
            // and the chart sees 0.
            n.accept = r->accept;
            r->accept = log->accept_start;
            break;
        }
        case ORV3D_MSG_ROTATION: {
            auto *r = reinterpret_cast<Orv3dRotationNotice *>(lp);
            n.d[0] = r->x; n.d[1] = r->y; n.d[2] = r->z;
            n.accept = r->accept;
            r->accept = log->accept_rotation;
            break;
        }
        case ORV3D_MSG_VIEWPORT: {
            auto *r = reinterpret_cast<Orv3dViewportNotice *>(lp);
            n.d[0] = r->scale; n.d[1] = r->x_translate; n.d[2] = r->y_translate;
            n.accept = r->accept;
            r->accept = log->accept_viewport;
            break;
        }
        case ORV3D_MSG_PROPERTIES: {
            auto *r = reinterpret_cast<Orv3dPointNotice *>(lp);
            n.i[0] = r->x;
            n.i[1] = r->y;
            break;
        }
        default:
            break;
        }
        // Logged before the callback, which may destroy the window or chart. Notices caused by the
        // callback then follow this one in order.
        log->notices.push_back(n);
        if (log->on_notice)
            log->on_notice(m, reinterpret_cast<void *>(lp));
        return m == ORV3D_MSG_PROPERTIES ? 77 : 0;
    }
    // The mouse range runs from 0x200 to 0x209, so wheel messages are not counted. Counted input
    // still goes on to DefWindowProcA.
    if (log && ((m >= WM_MOUSEMOVE && m <= WM_MBUTTONDBLCLK) || m == WM_KEYDOWN || m == WM_KEYUP))
        log->forwarded_input++;
    return DefWindowProcA(w, m, wp, lp);
}

// Keys the interaction code sees as held down (the modifier seam).
inline std::vector<int> &held_keys()
{
    static std::vector<int> keys;
    return keys;
}

inline int test_key_down(int vk)
{
    for (int k : held_keys())
        if (k == vk)
            return 1;
    return 0;
}

class ChartWindow : public ::testing::Test {
protected:
    HWND parent = nullptr;
    HWND window = nullptr;
    Orv3dGraph *chart = nullptr;
    ParentLog log;
    Orv3dData *data = nullptr;

    static constexpr int kWidth = 300;
    static constexpr int kHeight = 200;

    void SetUp() override
    {
        ASSERT_EQ(1, Orv3dInitialize(GetModuleHandleA(nullptr)));
        // Each test gets a new fixture object, but a window class lasts for the whole process,
        // hence the static flag.
        static bool registered = false;
        if (!registered) {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = test_parent_proc;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.lpszClassName = "OrvTestParent";
            wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
            RegisterClassA(&wc);
            registered = true;
        }
        // Set before the windows exist, so that no notice is missed.
        current_parent_log() = &log;
        held_keys().clear();
        orv3d_key_down_hook = test_key_down;
        parent = CreateWindowExA(0, "OrvTestParent", "parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 400, 300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, parent);
        chart = Orv3dCreate();
        ASSERT_NE(nullptr, chart);
    }

    // Creates the chart window (child of the parent) and attaches the chart.
    void open(const char *text = "")
    {
        window = CreateWindowExA(0, ORV3D_WINDOW_CLASS, text, WS_CHILD | WS_VISIBLE, 0, 0, kWidth, kHeight,
                                 parent, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, window);
        // A fatal assertion in a helper returns from the helper only; the calling test continues.
        ASSERT_EQ(1, Orv3dAttachWindow(chart, window));
    }

    // A 5 x 5 grid with a bump in the middle.
    void give_data()
    {
        data = Orv3dMakeGridData(5, 5, -999.0, 1.0, 1.0, 0.0, 0.0, 1);
        ASSERT_NE(nullptr, data);
        for (int i = 0; i < 5; i++)
            for (int j = 0; j < 5; j++)
                data->grid.values[i][j] = (i == 2 && j == 2) ? 4.0 : 1.0 + 0.1 * i;
        Orv3dSetValues(chart, SURFACE_DATA, data, 0);
    }

    // Paints the window now (its own WM_PAINT).
    void paint()
    {
        // UpdateWindow sends WM_PAINT only if something is invalid, so the whole client area is
        // marked first.
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    }

    void pump()
    {
        MSG msg;
        // Handles what is already queued and stops as soon as the queue is empty, without waiting.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }

    LRESULT mouse(UINT m, int wparam, int x, int y)
    {
        // Bypasses the queue. Each coordinate is cut to 16 bits, so -5 travels as 0xFFFB and reads
        // back as -5 when taken as signed.
        return SendMessageA(window, m, (WPARAM)wparam, MAKELPARAM(x, y));
    }

    void TearDown() override
    {
        // Runs even when SetUp stopped early, hence the null checks. The chart goes before the
        // data it was given, and the log stays connected until the parent is destroyed, so late
        // notices still have a place to go.
        if (chart)
            Orv3dDestroy(chart);
        chart = nullptr;
        if (data)
            Orv3dFreeData(data, 1);
        if (parent)
            DestroyWindow(parent);
        current_parent_log() = nullptr;
        orv3d_key_down_hook = nullptr;
        held_keys().clear();
    }

    // Pixel of the chart window's screen picture (client coordinates).
    COLORREF screen_pixel(int x, int y)
    {
        HDC dc = GetDC(window);
        COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(window, dc);
        return c;
    }
};
