/* The system's implementations of the page seams. */
#include "pages/pageseams.h"

#include <shellapi.h>

#include <string>

namespace {

// Gives the seam an ordinary C++ function. The system call itself is WINAPI, a calling convention
// that on 32-bit x86 does not match the table's pointer types, hence also the one-line wrappers
// below.
int SystemMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)
{
    return MessageBoxW(owner, text, caption, type);
}

BOOL SystemChooseColor(CHOOSECOLORW* cc) { return ChooseColorW(cc); }
BOOL SystemOpenFile(OPENFILENAMEW* ofn) { return GetOpenFileNameW(ofn); }
BOOL SystemSaveFile(OPENFILENAMEW* ofn) { return GetSaveFileNameW(ofn); }

INT_PTR RunDialog(COrvPageDialog* dialog, HWND owner)
{
    // A null dialog reads as cancelled, so callers need no case of their own for it. The dialog is
    // not deleted here and stays with the caller.
    return dialog ? dialog->DoModal(owner) : IDCANCEL;
}

bool ShellOpen(HWND owner, const wchar_t* target)
{
    HINSTANCE r = ShellExecuteW(owner, L"open", target, nullptr, nullptr, SW_SHOWNORMAL);
    // ShellExecute's result is no real instance handle: values above 32 mean success, the rest are
    // error codes.
    return (INT_PTR)r > 32;
}

void SystemBeep(UINT type) { MessageBeep(type); }

// Goes to the debugger output only, so the user sees nothing. A null file is written as empty
// text.
void Trace(const wchar_t* what, const wchar_t* file, UINT command, ULONG_PTR data)
{
    std::wstring line = std::wstring(what) + L" not available: " + (file ? file : L"") + L" command " +
                        std::to_wstring(command) + L" data " + std::to_wstring((unsigned long long)data) + L"\n";
    OutputDebugStringW(line.c_str());
}

typedef HWND(WINAPI* HtmlHelpProc)(HWND, LPCWSTR, UINT, DWORD_PTR);

/* HTML help lives in its own library, loaded the first time it is asked for. */
void SystemHtmlHelp(HWND owner, const wchar_t* file, UINT command, DWORD_PTR data)
{
    static HtmlHelpProc proc = nullptr;
    static bool tried = false;
    if (!tried) {
        // Set before the load, so a failed load is not repeated on each help request. The library
        // is not freed, because proc keeps pointing into it.
        tried = true;
        HMODULE lib = LoadLibraryW(L"hhctrl.ocx");
        if (lib)
            proc = reinterpret_cast<HtmlHelpProc>(reinterpret_cast<void*>(GetProcAddress(lib, "HtmlHelpW")));
    }
    // Covers both a library that did not load and one without the entry point.
    if (!proc) {
        Trace(L"HTML help", file, command, data);
        return;
    }
    proc(owner, file, command, data);
}

void SystemWinHelp(HWND owner, const wchar_t* file, UINT command, ULONG_PTR data)
{
    if (!WinHelpW(owner, file, command, data))
        Trace(L"WinHelp", file, command, data);
}

OrvPageSeams g_seams = OrvDefaultPageSeams();

}  // namespace

OrvPageSeams OrvDefaultPageSeams()
{
    // The struct has no default initialisers, so a new seam needs a line here as well as one in
    // OrvSetPageSeams.
    OrvPageSeams s;
    s.messageBox = SystemMessageBox;
    s.chooseColor = SystemChooseColor;
    s.getOpenFileName = SystemOpenFile;
    s.getSaveFileName = SystemSaveFile;
    s.doModal = RunDialog;
    s.shellOpen = ShellOpen;
    s.htmlHelp = SystemHtmlHelp;
    s.winHelp = SystemWinHelp;
    s.messageBeep = SystemBeep;
    return s;
}

OrvPageSeams& OrvGetPageSeams()
{
    return g_seams;
}

// A null member goes back to the system's function, not to the one now in use: passing only
// messageBox resets the other eight. Passing the returned set back later restores the earlier
// state.
OrvPageSeams OrvSetPageSeams(const OrvPageSeams& seams)
{
    OrvPageSeams old = g_seams;
    OrvPageSeams d = OrvDefaultPageSeams();
    g_seams.messageBox = seams.messageBox ? seams.messageBox : d.messageBox;
    g_seams.chooseColor = seams.chooseColor ? seams.chooseColor : d.chooseColor;
    g_seams.getOpenFileName = seams.getOpenFileName ? seams.getOpenFileName : d.getOpenFileName;
    g_seams.getSaveFileName = seams.getSaveFileName ? seams.getSaveFileName : d.getSaveFileName;
    g_seams.doModal = seams.doModal ? seams.doModal : d.doModal;
    g_seams.shellOpen = seams.shellOpen ? seams.shellOpen : d.shellOpen;
    g_seams.htmlHelp = seams.htmlHelp ? seams.htmlHelp : d.htmlHelp;
    g_seams.winHelp = seams.winHelp ? seams.winHelp : d.winHelp;
    g_seams.messageBeep = seams.messageBeep ? seams.messageBeep : d.messageBeep;
    return old;
}
