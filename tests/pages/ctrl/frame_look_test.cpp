// How the registered control's twelve pages look in Wine's own property
// frame: a helper thread creates the control with one chart label and opens
// the frame on all its pages; this thread shows each page and each of its
// tabs as a click would, takes the frame's picture from the screen (also
// written as frame_look_<page>_<tab>.png), and checks it:
//  - labels and check boxes on the tab's body show the body's colour behind
//    their text, not a box of the dialog's grey;
//  - the inside of a group box shows the body too after the tab switch
//    (nothing of the tab shown before), and the same as a fresh paint.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <ocidl.h>
#include <olectl.h>
#include <prsht.h>

#include <map>
#include <string>
#include <vector>

#include "control/proppages.h"
#include "page_fixture.h"
#include "pages/family_util.h"
#include "pages/kitcontrols.h"
#include "plexa.h"
#include "frame_thread.h"

namespace {

struct FrameRun {
    HRESULT created = E_PENDING;
    HRESULT hr = E_PENDING;
};

void CallMethod(IDispatch* object, const wchar_t* name)
{
    DISPID id = 0;
    LPOLESTR n = const_cast<LPOLESTR>(name);
    if (!object || FAILED(object->GetIDsOfNames(IID_NULL, &n, 1, 0, &id)))
        return;
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    VARIANT result;
    VariantInit(&result);
    object->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr);
    VariantClear(&result);
}

DWORD WINAPI RunFrame(void* arg)
{
    FrameRun* run = static_cast<FrameRun*>(arg);
    OleInitialize(nullptr);
    IUnknown* control = nullptr;
    run->created = CoCreateInstance(CLSID_Plexa, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, (void**)&control);
    if (SUCCEEDED(run->created)) {
        IDispatch* dispatch = nullptr;
        control->QueryInterface(IID_IDispatch, (void**)&dispatch);
        // A chart label, so that its page has one to show.
        IDispatch* labels = dispatch ? orv_family::GetDispObject(dispatch, L"ChartLabels") : nullptr;
        CallMethod(labels, L"Add");
        if (labels)
            labels->Release();
        if (dispatch)
            dispatch->Release();
        ULONG count = 0;
        const CLSID* pages = OrvAllPageIDs(&count);
        IUnknown* objs[] = {control};
        run->hr = OleCreatePropertyFrame(nullptr, 20, 20, L"Plexa", 1, objs, count, const_cast<CLSID*>(pages),
                                         0x0409, 0, nullptr);
        control->Release();
    }
    OleUninitialize();
    return 0;
}

BOOL CALLBACK FindShownPage(HWND w, LPARAM out)
{
    wchar_t cls[64];
    GetClassNameW(w, cls, 64);
    if (wcscmp(cls, ORV_TAB_CONTROL_CLASS) != 0 || !IsWindowVisible(w))
        return TRUE;
    *reinterpret_cast<HWND*>(out) = GetParent(w);
    return FALSE;
}

// Lets the frame's thread handle what was asked of it and paint.
void Settle(HWND frame)
{
    for (int i = 0; i < 6; i++) {
        DWORD_PTR r = 0;
        SendMessageTimeoutW(frame, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &r);
        Sleep(40);
    }
}

// The screen under a window, pixel by pixel (0x00RRGGBB).
struct Shot {
    RECT at = {0, 0, 0, 0};
    std::vector<DWORD> pixels;
    int Width() const { return at.right - at.left; }
    int Height() const { return at.bottom - at.top; }
    // A pixel by screen coordinates.
    DWORD At(int x, int y) const
    {
        x -= at.left;
        y -= at.top;
        if (x < 0 || y < 0 || x >= Width() || y >= Height())
            return 0xFF000000;
        return pixels[(size_t)y * Width() + x] & 0x00FFFFFF;
    }
};

Shot TakeShot(HWND window)
{
    Shot s;
    GetWindowRect(window, &s.at);
    int w = s.Width(), h = s.Height();
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, screen, s.at.left, s.at.top, SRCCOPY);
    GdiFlush();
    s.pixels.assign(static_cast<DWORD*>(bits), static_cast<DWORD*>(bits) + (size_t)w * h);
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return s;
}

// The colour most pixels of a screen rectangle have.
DWORD MostCommon(const Shot& shot, const RECT& r)
{
    std::map<DWORD, int> counts;
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++)
            counts[shot.At(x, y)]++;
    DWORD best = 0xFF000000;
    int most = 0;
    for (const auto& c : counts)
        if (c.second > most) {
            most = c.second;
            best = c.first;
        }
    return best;
}

RECT ScreenRect(HWND w)
{
    RECT r;
    GetWindowRect(w, &r);
    return r;
}

std::wstring ClassOf(HWND w)
{
    wchar_t cls[64] = L"";
    GetClassNameW(w, cls, 64);
    return cls;
}

// Labels and the buttons that take their background from the page.
bool TakesPageBackground(HWND w)
{
    LONG style = GetWindowLongW(w, GWL_STYLE);
    if (_wcsicmp(ClassOf(w).c_str(), L"Static") == 0) {
        LONG type = style & SS_TYPEMASK;
        return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
               type == SS_LEFTNOWORDWRAP;
    }
    if (_wcsicmp(ClassOf(w).c_str(), L"Button") == 0) {
        LONG type = style & BS_TYPEMASK;
        return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
               type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
    }
    return false;
}

bool IsGroupBox(HWND w)
{
    return _wcsicmp(ClassOf(w).c_str(), L"Button") == 0 &&
           (GetWindowLongW(w, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

bool Inside(const RECT& outer, const RECT& r)
{
    POINT middle = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    return PtInRect(&outer, middle) != FALSE;
}

// The pixels inside a group box below its caption, leaving out the visible
// controls that lie over it.
std::vector<POINT> GroupBoxInside(HWND page, HWND box, HWND tabs)
{
    RECT r = ScreenRect(box);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageW(box, WM_GETFONT, 0, 0));
    TEXTMETRICW tm = {};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    RECT inside = {r.left + 3, r.top + tm.tmHeight + 2, r.right - 3, r.bottom - 3};
    std::vector<RECT> over;
    for (HWND c = GetWindow(page, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (c == box || c == tabs || !IsWindowVisible(c))
            continue;
        RECT cr = ScreenRect(c);
        InflateRect(&cr, 2, 2);
        over.push_back(cr);
    }
    std::vector<POINT> points;
    for (int y = inside.top; y < inside.bottom; y++)
        for (int x = inside.left; x < inside.right; x++) {
            POINT p = {x, y};
            bool covered = false;
            for (const RECT& o : over)
                covered = covered || PtInRect(&o, p);
            if (!covered)
                points.push_back(p);
        }
    return points;
}

void ClickTab(HWND inner, int tab)
{
    RECT tr;
    ASSERT_TRUE(SendMessageW(inner, TCM_GETITEMRECT, tab, (LPARAM)&tr));
    LPARAM at = MAKELPARAM((tr.left + tr.right) / 2, (tr.top + tr.bottom) / 2);
    SendMessageW(inner, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(inner, WM_LBUTTONUP, 0, at);
}

std::string Narrow(const std::wstring& s)
{
    return std::string(s.begin(), s.end());
}

std::wstring TabText(HWND tabControl, int i)
{
    wchar_t buf[128] = L"";
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = buf;
    item.cchTextMax = 128;
    SendMessageW(tabControl, TCM_GETITEMW, i, (LPARAM)&item);
    return buf;
}

// One tab of one page, shown: its picture and the checks on it.
void CheckShownTab(HWND frame, HWND page, int pageIndex, int tab, int* groupBoxesSeen, int* labelsSeen)
{
    HWND tabs = FindWindowExW(page, nullptr, ORV_TAB_CONTROL_CLASS, nullptr);
    HWND inner = GetWindow(tabs, GW_CHILD);
    Shot shot = TakeShot(frame);
    char name[64];
    snprintf(name, sizeof name, "frame_look_%02d_%d.png", pageIndex, tab);
    save_window_png(frame, name);

    RECT body;
    GetClientRect(inner, &body);
    SendMessageW(inner, TCM_ADJUSTRECT, FALSE, (LPARAM)&body);
    MapWindowPoints(inner, nullptr, reinterpret_cast<POINT*>(&body), 2);
    DWORD bodyColor = MostCommon(shot, body);

    std::vector<HWND> boxes;
    for (HWND c = GetWindow(page, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (!IsWindowVisible(c))
            continue;
        RECT r = ScreenRect(c);
        if (!Inside(body, r))
            continue;
        if (IsGroupBox(c)) {
            boxes.push_back(c);
            continue;
        }
        if (!TakesPageBackground(c))
            continue;
        (*labelsSeen)++;
        EXPECT_EQ(bodyColor, MostCommon(shot, r))
            << "control " << GetDlgCtrlID(c) << " shows a box of another colour on the tab's body";
    }
    for (HWND box : boxes) {
        (*groupBoxesSeen)++;
        std::vector<POINT> inside = GroupBoxInside(page, box, tabs);
        int foreign = 0;
        for (const POINT& p : inside)
            foreign += shot.At(p.x, p.y) != bodyColor;
        EXPECT_EQ(0, foreign) << "group box " << GetDlgCtrlID(box) << ": pixels inside that are not the body's";
    }
    if (boxes.empty())
        return;
    // A fresh paint of everything shows the same inside.
    RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    Settle(frame);
    Shot fresh = TakeShot(frame);
    for (HWND box : boxes) {
        int differ = 0;
        for (const POINT& p : GroupBoxInside(page, box, tabs))
            differ += shot.At(p.x, p.y) != fresh.At(p.x, p.y);
        EXPECT_EQ(0, differ) << "group box " << GetDlgCtrlID(box) << ": the inside differs from a fresh paint";
    }
}

TEST(PagesInWinesFrame, LabelsAndGroupBoxesShowTheTabBodyOnEveryPage)
{
    FrameRun run;
    DWORD threadId = 0;
    HANDLE thread = CreateThread(nullptr, 0, RunFrame, &run, 0, &threadId);
    ASSERT_NE(nullptr, thread);
    HWND frame = OrvWaitForFrame(threadId);
    if (!frame) {
        WaitForSingleObject(thread, 5000);
        CloseHandle(thread);
        FAIL() << "no frame; created " << std::hex << run.created << ", frame " << run.hr;
    }
    Settle(frame);
    HWND sheetTabs = FindWindowExW(frame, nullptr, WC_TABCONTROLW, nullptr);
    ASSERT_NE(nullptr, sheetTabs);
    int pageCount = (int)SendMessageW(sheetTabs, TCM_GETITEMCOUNT, 0, 0);
    EXPECT_EQ(ORV_PAGE_COUNT, pageCount);
    int groupBoxes = 0, labels = 0;
    for (int p = 0; p < pageCount; p++) {
        std::wstring title = TabText(sheetTabs, p);
        SCOPED_TRACE(Narrow(title));
        SendMessageW(frame, PSM_SETCURSEL, p, 0);
        Settle(frame);
        HWND page = nullptr;
        EnumChildWindows(frame, FindShownPage, (LPARAM)&page);
        ASSERT_NE(nullptr, page);
        HWND tabs = FindWindowExW(page, nullptr, ORV_TAB_CONTROL_CLASS, nullptr);
        HWND inner = tabs ? GetWindow(tabs, GW_CHILD) : nullptr;
        ASSERT_NE(nullptr, inner);
        int tabCount = (int)SendMessageW(inner, TCM_GETITEMCOUNT, 0, 0);
        for (int t = 0; t < tabCount; t++) {
            SCOPED_TRACE(Narrow(TabText(inner, t)));
            ClickTab(inner, t);
            Settle(frame);
            CheckShownTab(frame, page, p, t, &groupBoxes, &labels);
        }
    }
    // The pages have both kinds of control to look at.
    EXPECT_GT(groupBoxes, 5);
    EXPECT_GT(labels, 50);

    PostMessageW(frame, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 20000));
    CloseHandle(thread);
    EXPECT_EQ(S_OK, run.hr);
}

}  // namespace
