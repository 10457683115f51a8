// edit_fixture.h -- a 20 x 20 grid of doubles with cell (0, 0) current and
// its editor focused; keys and characters are sent as the editor gets them.
#pragma once

#include "grid_fixture.h"

#include <string>
#include <utility>

class GridEditTest : public GridTest {
protected:
    DoubleRows t{20, 20};
    WvGridColumn cols[20];  // per-column descriptors of the record-mode grids

    void SetUp() override
    {
        GridTest::SetUp();
        wvgrid_state.shift = wvgrid_state.ctrl = 0;
        wvgrid_state.mouse_state = WVGRID_MOUSE_IDLE;
        wvgrid_state.on_border = 0;
        for (int k = 0; k < 20; k++) {
            cols[k] = column;
            cols[k].offset = 8 * k;
        }
    }
    // Mode 5 over the shared descriptor.
    void open_elements(int cx = 400, int cy = 300)
    {
        ASSERT_NE(nullptr, create_doubles(t, 20, 20, cx, cy));
        start();
    }
    // Mode 1 over the per-column descriptors (flags of their own).
    void open_records(int cx = 400, int cy = 300)
    {
        WvGridDef def = definition(1, t.rows.data(), 20, cols, 20);
        ASSERT_NE(nullptr, create(def, cx, cy));
        start();
    }
    void start()
    {
        UpdateWindow(grid);
        ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 0, 0));
        ASSERT_TRUE(focus_editor());
        notices().clear();
        shown().clear();
    }

    void chr(char ch) { SendMessageA(editor(), WM_CHAR, (WPARAM)(unsigned char)ch, 0); }
    void type(const std::string &s)
    {
        for (char ch : s)
            chr(ch);
    }
    void key(int vk) { SendMessageA(editor(), WM_KEYDOWN, (WPARAM)vk, 0); }
    void key_up(int vk) { SendMessageA(editor(), WM_KEYUP, (WPARAM)vk, 0); }
    std::pair<int, int> cur() const
    {
        int r = -1, c = -1;
        WvGridGetCurrentCell(grid, &r, &c);
        return {r, c};
    }
    std::string editor_text() const
    {
        char buf[1024] = "";
        GetWindowTextA(editor(), buf, sizeof buf);
        return buf;
    }
    bool modified() const { return SendMessageA(editor(), EM_GETMODIFY, 0, 0) != 0; }
    // The last 0x402's wParam (-1 when none came).
    static int last_fill()
    {
        std::vector<Notice> n = of(WVGRID_NOTIFY_FILL);
        return n.empty() ? -1 : (int)n.back().wp;
    }
    // A point inside cell (r, c), in grid client coordinates.
    POINT in_cell(int r, int c) const
    {
        RECT rc;
        wvgrid_cell_rect(data(), r, c, &rc);
        return {rc.left + 3, rc.top + 3};
    }
    LRESULT mouse(UINT msg, int x, int y, WPARAM keys = 0)
    {
        return SendMessageA(grid, msg, keys, MAKELPARAM((WORD)(short)x, (WORD)(short)y));
    }
    void tick() { SendMessageA(grid, WM_TIMER, WVGRID_TIMER_ID, 0); }
};
