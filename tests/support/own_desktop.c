/* own_desktop.c -- runs a program on a desktop of its own and returns its
 * exit status:  own_desktop PROGRAM [ARGUMENTS...]
 *
 * Tests that move the keyboard focus between real windows need the
 * foreground to themselves. Every desktop has its own foreground window and
 * its own activation, so a program on a desktop that nothing else uses keeps
 * the focus while other test programs open and activate windows on theirs.
 * The program inherits this one's standard handles; the desktop ends with
 * the last program on it. */
#include <windows.h>
#include <stdio.h>
#include <wchar.h>

/* The command line after its first argument (this program's own name, quoted
 * or not), with the spaces before the next argument skipped. */
static const wchar_t *after_first_argument(const wchar_t *line)
{
    if (*line == L'"') {
        line++;
        while (*line && *line != L'"')
            line++;
        if (*line)
            line++;
    } else {
        while (*line && *line != L' ' && *line != L'\t')
            line++;
    }
    while (*line == L' ' || *line == L'\t')
        line++;
    return line;
}

int main(void)
{
    const wchar_t *rest = after_first_argument(GetCommandLineW());
    if (!*rest) {
        fputs("usage: own_desktop PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    wchar_t name[64];
    swprintf(name, 64, L"plexa-tests-%lu", (unsigned long)GetCurrentProcessId());
    HDESK desk = CreateDesktopW(name, NULL, NULL, 0, GENERIC_ALL, NULL);
    if (!desk) {
        fprintf(stderr, "own_desktop: no desktop (error %lu)\n", (unsigned long)GetLastError());
        return 2;
    }
    size_t len = wcslen(rest);
    wchar_t *line = (wchar_t *)HeapAlloc(GetProcessHeap(), 0, (len + 1) * sizeof(wchar_t));
    if (!line)
        return 2;
    memcpy(line, rest, (len + 1) * sizeof(wchar_t));

    STARTUPINFOW si;
    ZeroMemory(&si, sizeof si);
    si.cb = sizeof si;
    si.lpDesktop = name;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION pi;
    if (!CreateProcessW(NULL, line, NULL, NULL, TRUE, 0, NULL, NULL, &si, &pi)) {
        fprintf(stderr, "own_desktop: cannot start the program (error %lu)\n", (unsigned long)GetLastError());
        CloseDesktop(desk);
        return 2;
    }
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD status = 2;
    GetExitCodeProcess(pi.hProcess, &status);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    CloseDesktop(desk);
    return (int)status;
}
