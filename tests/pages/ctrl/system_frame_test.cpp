// The registered control and its chart area page in Wine's own property
// frame (OleCreatePropertyFrame): a helper thread creates the control and
// opens the modal frame, this thread finds it, switches tabs, types into
// an edit and leaves it, presses Apply and OK.
#include <gtest/gtest.h>
#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <string>

#include "control/proppages.h"
#include "page_fixture.h"
#include "pages/family_util.h"
#include "pages/kitcontrols.h"
#include "pages/pagecontrol.h"
#include "plexa.h"
#include "frame_thread.h"

namespace {

// Filled by the helper thread and checked by the test once that thread has ended. The starting
// values differ from those a good run leaves, so a step that was not reached shows up: pagesOpen
// stays -1, for instance, when the control gives no page interface.
struct FrameRun {
    HRESULT created = E_PENDING;
    HRESULT hr = E_PENDING;
    long width = 0;
    bool widthIsDefault = true;
    int pagesOpen = -1;
};

// The value of ChartArea.Location.Width's property `name`.
bool WidthProperty(IDispatch* control, const wchar_t* name, VARIANT* value)
{
    // Each step is taken only if the one before gave an object, so a missing link ends in false
    // instead of a call on null. The loop below releases what was obtained, innermost first.
    IDispatch* area = orv_family::GetDispObject(control, L"ChartArea");
    IDispatch* location = area ? orv_family::GetDispObject(area, L"Location") : nullptr;
    IDispatch* width = location ? orv_family::GetDispObject(location, L"Width") : nullptr;
    bool ok = width && orv_family::GetDispProperty(width, name, value);
    for (IDispatch* d : {width, location, area})
        if (d)
            d->Release();
    return ok;
}

// The control is created, shown in the frame, queried and released on this one thread, whose
// message loop runs inside the modal frame. The test thread drives the frame's windows from
// outside and takes the results from the FrameRun passed as `arg`.
DWORD WINAPI RunFrame(void* arg)
{
    FrameRun* run = static_cast<FrameRun*>(arg);
    // Has to come before CoCreateInstance on this thread. It is balanced by OleUninitialize at the
    // end, after the control's interfaces have been released.
    OleInitialize(nullptr);
    IUnknown* control = nullptr;
    run->created = CoCreateInstance(CLSID_Plexa, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, (void**)&control);
    if (SUCCEEDED(run->created)) {
        IUnknown* objs[] = {control};
        CLSID pages[] = {CLSID_OrvChartAreaPropPage};
        // Does not return until the frame is closed, so the width and the page count read below
        // are those left after OK.
        run->hr = OleCreatePropertyFrame(nullptr, 100, 100, L"Chart area", 1, objs, 1, pages, 0x0409, 0, nullptr);
        IDispatch* dispatch = nullptr;
        control->QueryInterface(IID_IDispatch, (void**)&dispatch);
        VARIANT v;
        if (dispatch && WidthProperty(dispatch, L"Value", &v) && SUCCEEDED(VariantChangeType(&v, &v, 0, VT_I4)))
            run->width = V_I4(&v);
        VariantClear(&v);
        if (dispatch && WidthProperty(dispatch, L"IsDefault", &v) && V_VT(&v) == VT_BOOL)
            run->widthIsDefault = V_BOOL(&v) != VARIANT_FALSE;
        VariantClear(&v);
        if (dispatch)
            dispatch->Release();
        // Asked while the control is still held: the page has been closed by now, and the count
        // tells whether it took itself off the control's list.
        void* pc = nullptr;
        if (SUCCEEDED(control->QueryInterface(IID_IOrvPageControl, &pc)) && pc) {
            run->pagesOpen = static_cast<IOrvPageControl*>(pc)->RegisteredPageCount();
            static_cast<IOrvPageControl*>(pc)->Release();
        }
        control->Release();
    }
    OleUninitialize();
    return 0;
}

// EnumChildWindows also visits nested windows. The first one of the kit's tab class is taken to
// sit directly on the page, so its parent is the page's window. Returning FALSE ends the search
// there.
BOOL CALLBACK FindPage(HWND w, LPARAM out)
{
    wchar_t cls[64];
    GetClassNameW(w, cls, 64);
    if (wcscmp(cls, ORV_TAB_CONTROL_CLASS) != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(out) = GetParent(w);
    return FALSE;
}

struct ButtonSearch {
    const wchar_t* text;
    HWND found;
};

// The caption is compared whole, with its ampersand, because the window text keeps the accelerator
// mark. The class name is compared without regard to case.
BOOL CALLBACK FindButton(HWND w, LPARAM arg)
{
    ButtonSearch* s = reinterpret_cast<ButtonSearch*>(arg);
    wchar_t cls[32], text[32];
    GetClassNameW(w, cls, 32);
    GetWindowTextW(w, text, 32);
    if (_wcsicmp(cls, L"Button") != 0 || wcscmp(text, s->text) != 0)
        return TRUE;
    s->found = w;
    return FALSE;
}

// The kit's tab control holds an inner tab window that does the work, and the click is sent to
// that one. The item's rectangle is in the inner window's client coordinates, as the mouse
// messages expect; a tab from 10 to 70 is clicked at 40.
void ClickTab(HWND page, int tab)
{
    HWND outer = FindWindowExW(page, nullptr, ORV_TAB_CONTROL_CLASS, nullptr);
    HWND inner = outer ? GetWindow(outer, GW_CHILD) : nullptr;
    ASSERT_NE(nullptr, inner);
    RECT tr;
    ASSERT_TRUE(SendMessageW(inner, TCM_GETITEMRECT, tab, (LPARAM)&tr));
    LPARAM at = MAKELPARAM((tr.left + tr.right) / 2, (tr.top + tr.bottom) / 2);
    SendMessageW(inner, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(inner, WM_LBUTTONUP, 0, at);
}

TEST(ChartAreaSystemFrame, RegisteredPageEditsTheControlInWinesFrame)
{
    FrameRun run;
    DWORD threadId = 0;
    HANDLE thread = CreateThread(nullptr, 0, RunFrame, &run, 0, &threadId);
    ASSERT_NE(nullptr, thread);
    HWND frame = OrvWaitForFrame(threadId);
    if (!frame) {
        // Gives the thread up to five seconds to finish, so that the failure message can show the
        // results it stored.
        WaitForSingleObject(thread, 5000);
        CloseHandle(thread);
        FAIL() << "no frame; created " << std::hex << run.created << ", frame " << run.hr;
    }
    Sleep(300);
    HWND page = nullptr;
    // The frame may be there before its page is. The search is repeated up to 40 times with 50 ms
    // between, about two seconds in all.
    for (int i = 0; i < 40 && !page; i++) {
        EnumChildWindows(frame, FindPage, (LPARAM)&page);
        if (!page)
            Sleep(50);
    }
    ASSERT_NE(nullptr, page);
    save_window_png(frame, "chartarea_system_frame.png");

    // The Border tab shows its controls, the Location tab them again.
    ClickTab(page, 1);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(page, 149)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, 185)));
    save_window_png(frame, "chartarea_system_frame_border.png");
    ClickTab(page, 0);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(page, 185)));

    HWND edit = GetDlgItem(page, 185);
    // The edit belongs to the helper thread, and SetFocus does not reach across threads whose
    // input is not attached. The modified flag and the change and kill-focus notices are therefore
    // sent by hand, in the order a user's typing would cause them.
    SetWindowTextW(edit, L"300");
    SendMessageW(edit, EM_SETMODIFY, TRUE, 0);
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(185, EN_CHANGE), (LPARAM)edit);
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(185, EN_KILLFOCUS), (LPARAM)edit);

    // Wine's frame ignores the page's status change: its Apply stays
    // disabled, and a click on it does nothing.
    ButtonSearch apply = {L"&Apply", nullptr};
    EnumChildWindows(frame, FindButton, (LPARAM)&apply);
    ASSERT_NE(nullptr, apply.found);
    EXPECT_FALSE(IsWindowEnabled(apply.found));
    SendMessageW(apply.found, BM_CLICK, 0, 0);

    // Posted, not sent, so that the frame's own loop handles it and this thread goes straight on
    // to wait for the helper thread to end.
    PostMessageW(frame, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 20000));
    CloseHandle(thread);
    EXPECT_EQ(S_OK, run.hr);
    // The value written when the edit was left is held; the page closed
    // and unregistered itself.
    EXPECT_EQ(300, run.width);
    // An explicit value has replaced the default one, which a width that merely happened to be 300
    // would not show.
    EXPECT_FALSE(run.widthIsDefault);
    EXPECT_EQ(0, run.pagesOpen);
}

}  // namespace
