/* The modal property frame a helper thread of the test opens: found as
 * that thread's visible dialog once it shows. */
#ifndef PLEXA_TESTS_FRAME_THREAD_H
#define PLEXA_TESTS_FRAME_THREAD_H

#include <windows.h>

#include <cwchar>

inline BOOL CALLBACK OrvFindShownDialog(HWND w, LPARAM out)
{
    wchar_t cls[64];
    GetClassNameW(w, cls, 64);
    if (wcscmp(cls, L"#32770") != 0 || !IsWindowVisible(w))
        return TRUE;
    *reinterpret_cast<HWND*>(out) = w;
    return FALSE;
}

/* The frame of thread `threadId`, waited for up to ten seconds; null when
 * none showed. */
inline HWND OrvWaitForFrame(DWORD threadId)
{
    HWND frame = nullptr;
    for (int i = 0; i < 200 && !frame; i++) {
        Sleep(50);
        EnumThreadWindows(threadId, OrvFindShownDialog, (LPARAM)&frame);
    }
    return frame;
}

#endif
