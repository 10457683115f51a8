// page_fixture.h -- what the window tests of the pages share: a visible
// parent window that records the notifications its children send, message
// pumping, pictures of windows as PNG files, and recorders for the seams.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "driver/png_dib.h"
#include "pages/kitcontrols.h"
#include "pages/pageseams.h"

struct Notification {
    UINT message;  // WM_COMMAND or WM_NOTIFY
    UINT id;
    int code;
    LPARAM item;   // tree notifications: the item's index
    UINT action;
};

// A top-level window that answers WM_NOTIFY -405 with `refuse_collapse`.
class ParentWindow {
public:
    ParentWindow(int w = 520, int h = 320)
    {
        static bool registered = false;
        if (!registered) {
            WNDCLASSW wc = {};
            wc.lpfnWndProc = Proc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
            wc.lpszClassName = L"OrvPagesTestParent";
            wc.hCursor = LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW);
            RegisterClassW(&wc);
            registered = true;
        }
        hwnd = CreateWindowExW(0, L"OrvPagesTestParent", L"Pages test", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                               40, 40, w, h, nullptr, nullptr, GetModuleHandleW(nullptr), this);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, (LONG_PTR)this);
        ShowWindow(hwnd, SW_SHOW);
        UpdateWindow(hwnd);
    }
    ~ParentWindow() { DestroyWindow(hwnd); }

    HWND hwnd = nullptr;
    std::vector<Notification> seen;
    bool refuse_collapse = false;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
    {
        ParentWindow* self = reinterpret_cast<ParentWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self && msg == WM_COMMAND && lp) {
            self->seen.push_back({WM_COMMAND, LOWORD(wp), HIWORD(wp), 0, 0});
            return 0;
        }
        if (self && msg == WM_NOTIFY) {
            const NMHDR* h = reinterpret_cast<const NMHDR*>(lp);
            Notification n = {WM_NOTIFY, (UINT)h->idFrom, (int)h->code, 0, 0};
            if ((int)h->code == ORV_TREEN_ITEMEXPANDING || (int)h->code == ORV_TREEN_SELCHANGED) {
                const NMTREEVIEWW* tv = reinterpret_cast<const NMTREEVIEWW*>(lp);
                n.item = tv->itemNew.lParam;
                n.action = tv->action;
            }
            self->seen.push_back(n);
            if ((int)h->code == ORV_TREEN_ITEMEXPANDING)
                return self->refuse_collapse && (tv_action(lp) & 3) == TVE_COLLAPSE ? TRUE : FALSE;
            return 0;
        }
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
    static UINT tv_action(LPARAM lp) { return reinterpret_cast<const NMTREEVIEWW*>(lp)->action; }
};

// One visible parent for all the tests of the program: showing and
// destroying top-level windows is slow under a display without a window
// manager.  Each test starts it afresh (state, place, no children).
inline ParentWindow& shared_parent()
{
    static ParentWindow* parent = new ParentWindow(520, 320);
    return *parent;
}

inline BOOL CALLBACK destroy_child(HWND w, LPARAM parent)
{
    if (GetParent(w) == (HWND)parent)
        DestroyWindow(w);
    return TRUE;
}

inline ParentWindow& fresh_parent(int x = 40, int y = 40)
{
    ParentWindow& p = shared_parent();
    EnumChildWindows(p.hwnd, destroy_child, (LPARAM)p.hwnd);
    p.seen.clear();
    p.refuse_collapse = false;
    SetWindowPos(p.hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetForegroundWindow(p.hwnd);
    return p;
}

inline int count_seen(const std::vector<Notification>& seen, UINT message, int code)
{
    int n = 0;
    for (const Notification& s : seen)
        if (s.message == message && s.code == code)
            n++;
    return n;
}

inline void pump(int rounds = 3)
{
    for (int r = 0; r < rounds; r++) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(5);
    }
}

// A click at a point of a window's client area (the window gets the mouse
// messages as a user's click would send them).
inline void click(HWND window, int x, int y)
{
    LPARAM at = MAKELPARAM(x, y);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(window, WM_LBUTTONUP, 0, at);
    pump(1);
}

// The window as it is on the screen, children included, written as a PNG
// file in the test's folder (for looking at; tests check pixels of their
// own memory pictures, never of the shared screen).
inline bool save_window_png(HWND window, const std::string& name)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE);
    pump(2);
    RECT r;
    GetWindowRect(window, &r);
    int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return false;
    std::vector<unsigned char> dib(sizeof(BITMAPINFOHEADER) + 4u * w * h);
    BITMAPINFOHEADER* bih = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    bih->biSize = sizeof *bih;
    bih->biWidth = w;
    bih->biHeight = h;  // bottom-up, as packed DIBs are
    bih->biPlanes = 1;
    bih->biBitCount = 32;
    bih->biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(bih), DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    memcpy(dib.data() + sizeof *bih, bits, 4u * w * h);
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    FILE* f = std::fopen(name.c_str(), "wb");
    if (!f)
        return false;
    int ok = dib_write_png_file(dib.data(), f, 0, 0, 0);
    return std::fclose(f) == 0 && ok;
}

// Records what the pages asked of their seams; answers from a script.
struct SeamRecorder {
    struct Box { std::wstring text; UINT type; };
    struct Help { bool html; std::wstring file; UINT command; ULONG_PTR data; };
    std::vector<Box> boxes;
    std::vector<Help> helps;
    int box_answer = IDOK;
    bool color_ok = true;
    COLORREF color = RGB(1, 2, 3);
    int colors_asked = 0;

    static SeamRecorder*& current()
    {
        static SeamRecorder* r = nullptr;
        return r;
    }
    SeamRecorder()
    {
        current() = this;
        OrvPageSeams s = {};
        s.messageBox = [](HWND, const wchar_t* text, const wchar_t*, UINT type) {
            current()->boxes.push_back({text, type});
            return current()->box_answer;
        };
        s.chooseColor = [](CHOOSECOLORW* cc) -> BOOL {
            current()->colors_asked++;
            if (!current()->color_ok)
                return FALSE;
            cc->rgbResult = current()->color;
            return TRUE;
        };
        s.htmlHelp = [](HWND, const wchar_t* file, UINT command, DWORD_PTR data) {
            current()->helps.push_back({true, file, command, data});
        };
        s.winHelp = [](HWND, const wchar_t* file, UINT command, ULONG_PTR data) {
            current()->helps.push_back({false, file, command, data});
        };
        old_ = OrvSetPageSeams(s);
    }
    ~SeamRecorder()
    {
        OrvSetPageSeams(old_);
        current() = nullptr;
    }

private:
    OrvPageSeams old_;
};
