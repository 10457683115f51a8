// The module's message-box seam: with a hook no window opens, and the hook
// sees the main window and the application name as caption.
#include <gtest/gtest.h>
#include <windows.h>

#include "classlib/module.h"

#include <string>

namespace {

struct Seen {
    int calls = 0;
    HWND owner = nullptr;
    std::wstring text;
    std::wstring caption;
    UINT type = 0;
} g_seen;

int Hook(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)
{
    ++g_seen.calls;
    g_seen.owner = owner;
    g_seen.text = text;
    g_seen.caption = caption;
    g_seen.type = type;
    return IDCANCEL;
}

}  // namespace

TEST(ModuleSeams, MessageBoxesGoThroughTheHookWithTheMainWindowAndAppName)
{
    HWND oldWindow = OrvMainWindow();
    std::wstring oldName = OrvAppName();
    // The seam only hands the window on: any handle shows it.
    HWND window = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x1234));
    OrvSetMainWindow(window);
    OrvSetAppName(L"Chart test");
    g_seen = Seen();

    OrvMessageBoxHook previous = OrvSetMessageBoxHook(&Hook);
    EXPECT_EQ(OrvMessageBox(L"Really?", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(g_seen.calls, 1);
    EXPECT_EQ(g_seen.owner, window);
    EXPECT_EQ(g_seen.text, L"Really?");
    EXPECT_EQ(g_seen.caption, L"Chart test");
    EXPECT_EQ(g_seen.type, (UINT)MB_OKCANCEL);
    EXPECT_EQ(OrvSetMessageBoxHook(previous), &Hook);

    OrvSetAppName(oldName);
    OrvSetMainWindow(oldWindow);
}
