/* main_desktop.c -- every thread of the program works on the desktop of its
 * main thread.
 *
 * A program started on a desktop of its own (see own_desktop.c) has its main
 * thread on that desktop, but Wine puts each later thread on the window
 * station's default desktop: a property frame or message box a helper thread
 * opens would show there, out of the test's sight and inside the foreground
 * the other test programs share. Each new thread joins the main thread's
 * desktop before it runs, while it has no window yet. */
#include <windows.h>

static HDESK main_desktop;

static void NTAPI join_main_desktop(PVOID module, DWORD reason, PVOID reserved)
{
    (void)module;
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH)
        main_desktop = GetThreadDesktop(GetCurrentThreadId());
    else if (reason == DLL_THREAD_ATTACH && main_desktop
             && GetThreadDesktop(GetCurrentThreadId()) != main_desktop)
        SetThreadDesktop(main_desktop);
}

/* Listed in the program's TLS directory, after the thread counter's entry. */
extern const PIMAGE_TLS_CALLBACK plexa_main_desktop_callback;
__attribute__((section(".CRT$XLQ"), used)) const PIMAGE_TLS_CALLBACK plexa_main_desktop_callback =
    join_main_desktop;
