// grid_fixture.h -- a visible top-level parent that logs the grid's
// notifications, the grid's message boxes recorded instead of shown, and rows
// of doubles to show in a grid.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "grid_internal.h"
#include "wvgrid.h"

struct Notice {
    UINT msg;
    WPARAM wp;
    LPARAM lp;
};

struct ShownBox {
    HWND owner;
    std::string text;
    std::string caption;
};

// A row count x column count table of doubles, one heap row each.
struct DoubleRows {
    std::vector<std::vector<double>> cells;
    std::vector<void *> rows;

    DoubleRows(int nrows, int ncols)
    {
        cells.resize(nrows);
        for (int r = 0; r < nrows; r++) {
            cells[r].resize(ncols);
            for (int c = 0; c < ncols; c++)
                cells[r][c] = r * 100 + c;
        }
        rows.resize(nrows > 0 ? nrows : 1, nullptr);
        for (int r = 0; r < nrows; r++)
            rows[r] = cells[r].data();
    }
    double at(int r, int c) const { return cells[r][c]; }
};

class GridTest : public ::testing::Test {
protected:
    static std::vector<Notice> &notices()
    {
        static std::vector<Notice> log;
        return log;
    }
    static std::vector<ShownBox> &shown()
    {
        static std::vector<ShownBox> log;
        return log;
    }

    HWND parent = nullptr;
    HWND grid = nullptr;
    WvGridColumn column{};  // the shared descriptor of double grids
    WvGridMessageHook old_hook = nullptr;

    static LRESULT CALLBACK parent_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
    {
        if (msg == WVGRID_NOTIFY_CHANGED || msg == WVGRID_NOTIFY_FILL) {
            notices().push_back({msg, wp, lp});
            return 0;
        }
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
    static int record_box(HWND owner, const char *text, const char *caption, UINT)
    {
        shown().push_back({owner, text ? text : "", caption ? caption : ""});
        return IDOK;
    }

    void SetUp() override
    {
        HINSTANCE self = GetModuleHandleA(nullptr);
        WvGridRegisterClasses(self);
        parent = shared_parent();
        ASSERT_NE(parent, nullptr);
        notices().clear();
        shown().clear();
        old_hook = WvGridSetMessageHook(record_box);

        column.width = 10;
        column.offset = 8;
        column.row_prefix = "X";
        column.row_prefix2 = "";
        column.title = "Y";
        column.subtitle = "";
        column.type = WVGRID_DOUBLE;
        column.format = "%.14lg";
    }
    void TearDown() override
    {
        if (grid)
            DestroyWindow(grid);
        pump();
        WvGridSetMessageHook(old_hook);
    }

    // One visible top-level parent serves every test of the program: the
    // display takes seconds to withdraw a destroyed top-level window.
    static HWND shared_parent()
    {
        static HWND window = nullptr;
        if (window && IsWindow(window))
            return window;
        HINSTANCE self = GetModuleHandleA(nullptr);
        WNDCLASSA wc{};
        wc.lpfnWndProc = parent_proc;
        wc.hInstance = self;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
        wc.lpszClassName = "GridTestParent";
        RegisterClassA(&wc);
        window = CreateWindowExA(0, "GridTestParent", "grid test", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 10, 10, 700, 560, nullptr, nullptr, self, nullptr);
        return window;
    }

    static void pump()
    {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    }

    static WvGridDef definition(int mode, void **rows, int row_count, const WvGridColumn *columns,
                                int column_count)
    {
        WvGridDef def{};
        def.mode = mode;
        def.rows = rows;
        def.row_count = row_count;
        def.columns = columns;
        def.column_count = column_count;
        return def;
    }

    // Creates the grid so that its client area (inside the border) is cx x cy.
    HWND create(const WvGridDef &def, int cx = 300, int cy = 200)
    {
        int border = 2 * GetSystemMetrics(SM_CXBORDER);
        grid = WvGridCreate(GetModuleHandleA(nullptr), parent, 5, 5, cx + border, cy + border, &def);
        return grid;
    }
    // A mode 5 grid over rows of doubles with the shared descriptor.
    HWND create_doubles(DoubleRows &t, int nrows, int ncols, int cx = 300, int cy = 200)
    {
        WvGridDef def = definition(5, t.rows.data(), nrows, &column, ncols);
        return create(def, cx, cy);
    }

    WvGridData *data() const { return wvgrid_data(grid); }
    HWND editor() const { return data()->editor; }

    // The editor is told that it gained (or lost) the keyboard focus. Tests
    // run beside other programs' windows on one display, so the real focus
    // is never theirs to keep; the grid goes by its editor's focus messages.
    bool focus_editor()
    {
        SendMessageA(editor(), WM_SETFOCUS, 0, 0);
        return wvgrid_state.focused == grid;
    }
    void unfocus_editor() { SendMessageA(editor(), WM_KILLFOCUS, 0, 0); }

    // Notifications of one kind, in order.
    static std::vector<Notice> of(UINT msg)
    {
        std::vector<Notice> out;
        for (const Notice &n : notices())
            if (n.msg == msg)
                out.push_back(n);
        return out;
    }
    static int count(UINT msg, WPARAM wp)
    {
        int n = 0;
        for (const Notice &x : notices())
            n += x.msg == msg && x.wp == wp;
        return n;
    }
};
