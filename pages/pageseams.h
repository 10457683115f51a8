/* Everything the pages do that would open a modal window or another
 * program goes through one table of functions, so that tests replace them:
 * message boxes, the colour and file dialogs, the pages' own modal dialogs,
 * the shell's "open" verb, the system beep and help.  The defaults are the system's.  (The
 * font dialog is the module's font chooser, which has a seam of its own.) */
#ifndef ORV_PAGES_PAGESEAMS_H
#define ORV_PAGES_PAGESEAMS_H

#include <windows.h>
#include <commdlg.h>

/* A dialog a page runs modally (the add, data-entry and table dialogs). */
class COrvPageDialog {
public:
    virtual ~COrvPageDialog() = default;
    /* Runs the dialog owned by `owner`; IDOK, IDCANCEL or another result. */
    virtual INT_PTR DoModal(HWND owner) = 0;
};

struct OrvPageSeams {
    int (*messageBox)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);
    BOOL (*chooseColor)(CHOOSECOLORW* cc);
    BOOL (*getOpenFileName)(OPENFILENAMEW* ofn);
    BOOL (*getSaveFileName)(OPENFILENAMEW* ofn);
    INT_PTR (*doModal)(COrvPageDialog* dialog, HWND owner);
    /* The shell's "open" verb on a file or address; true when started. */
    bool (*shellOpen)(HWND owner, const wchar_t* target);
    /* HTML help and WinHelp; a missing help system is a traced no-op. */
    void (*htmlHelp)(HWND owner, const wchar_t* file, UINT command, DWORD_PTR data);
    void (*winHelp)(HWND owner, const wchar_t* file, UINT command, ULONG_PTR data);
    /* The system beep of a link that could not be opened. */
    void (*messageBeep)(UINT type);
};

/* The seams in use (never null members). */
OrvPageSeams& OrvGetPageSeams();
/* Replaces the seams; null members take the defaults.  Returns the old set. */
OrvPageSeams OrvSetPageSeams(const OrvPageSeams& seams);
/* The system's own implementations. */
OrvPageSeams OrvDefaultPageSeams();

#endif
