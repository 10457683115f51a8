/*
 * output_print.c -- printing: the print dialog, the modeless abort box
 * with its message pump, and one document of one page per job.
 */
#include <windows.h>
#include <commdlg.h>
#include <string.h>

#include "output.h"
#include "graph.h"
#include "messages.h"

#define ABORT_DIALOG_TEMPLATE "Abort"

static HWND show_abort_box(HWND owner);

/* Set by Cancel in the abort box and cleared when Orv3dPrint starts a job; the abort procedure and
   orv3d_end_print read it. */
static int print_aborted;
/* Kept by Orv3dPrintGraph alone: a job started directly through Orv3dPrint does not set it. */
static int print_running;
/* The box of the current job, or null. Whoever destroys it, Cancel or close_abort_dialog, also
   clears it, so it is not destroyed twice. */
static HWND abort_dialog;

/* ---- the Windows operations ------------------------------------------------------- */

static HDC choose_printer_dialog(Orv3dGraph *chart)
{
    PRINTDLGA pd;

    memset(&pd, 0, sizeof pd);
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = chart->window;
    pd.Flags = PD_RETURNDC;
    /* A zero return covers both a cancelled dialog and a failed one. */
    if (!PrintDlgA(&pd))
        return NULL;
    /* The dialog hands over these two blocks along with the context; only the context is used, so
       they are freed at once. */
    if (pd.hDevMode)
        GlobalFree(pd.hDevMode);
    if (pd.hDevNames)
        GlobalFree(pd.hDevNames);
    return pd.hDC;
}

/* GDI's functions use the Windows calling convention, while the table's members are plain C
   function pointers; these wrappers bridge the two. */
static int gdi_start_doc(HDC dc, const DOCINFOA *info) { return StartDocA(dc, info); }
static int gdi_start_page(HDC dc) { return StartPage(dc); }
static int gdi_end_page(HDC dc) { return EndPage(dc); }
static int gdi_end_doc(HDC dc) { return EndDoc(dc); }
static int gdi_abort_doc(HDC dc) { return AbortDoc(dc); }
static int gdi_set_abort_proc(HDC dc, ABORTPROC proc) { return SetAbortProc(dc, proc); }

/* A constant table beside the replaceable one, so the Windows operations can still be reached
   after orv3d_printer_ops has been changed. */
static const Orv3dPrinterOps windows_printer_ops = {
    choose_printer_dialog, gdi_start_doc, gdi_start_page, gdi_end_page,
    gdi_end_doc, gdi_abort_doc, gdi_set_abort_proc, show_abort_box
};

Orv3dPrinterOps orv3d_printer_ops = {
    choose_printer_dialog, gdi_start_doc, gdi_start_page, gdi_end_page,
    gdi_end_doc, gdi_abort_doc, gdi_set_abort_proc, show_abort_box
};

const Orv3dPrinterOps *orv3d_windows_printer_ops(void)
{
    return &windows_printer_ops;
}

int orv3d_print_aborted(void)
{
    return print_aborted;
}

int orv3d_printing(void)
{
    return print_running;
}

/* ---- the abort box ------------------------------------------------------------------- */

INT_PTR CALLBACK orv3d_print_abort_dialog_proc(HWND dialog, UINT message, WPARAM wparam,
                                               LPARAM lparam)
{
    (void)lparam;
    switch (message) {
    case WM_INITDIALOG:
        /* With Close greyed, aborting goes through the Cancel button or the Escape key, both of
           which arrive as IDCANCEL. */
        EnableMenuItem(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_GRAYED);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDCANCEL) {
            /* The flag is what stops the pump and the job. The box is modeless, so it is ended by
               DestroyWindow and not by EndDialog. */
            print_aborted = 1;
            DestroyWindow(dialog);
            if (abort_dialog == dialog)
                abort_dialog = NULL;
            return TRUE;
        }
        break;
    default:
        break;
    }
    return FALSE;
}

/* GDI calls this during the job; a zero return tells it to cancel. Messages for the whole thread
   are handled, not just the box's, so the program's windows stay alive while printing. */
BOOL CALLBACK orv3d_print_abort_proc(HDC dc, int code)
{
    MSG msg;

    (void)dc;
    (void)code;
    /* PeekMessage returns at once when the queue is empty, so printing is not held up, and the
       loop ends as soon as Cancel has been handled. */
    while (!print_aborted && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        /* IsDialogMessage gives the box its keyboard handling; a message it has dealt with must
           not be dispatched again. */
        if (!abort_dialog || !IsDialogMessageA(abort_dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    return !print_aborted;
}

/* The module has no dialog resource "Abort": the box is built in memory,
 * a small modeless window with a Cancel button (id 2). */
HWND orv3d_create_abort_box(HWND owner, int visible)
{
    static WORD tmpl[64];
    WORD *p;
    /* the module that registered the chart window class */
    HINSTANCE instance = (HINSTANCE)GetClassLongPtrA(owner, GCLP_HMODULE);
    HWND dialog;
    DLGTEMPLATE *dt;
    DLGITEMTEMPLATE *it;
    const char *title = "Printing", *button = "Cancel";
    int i;

    /* No module came from the window class, for example because there is no owner: the program's
       own module serves. */
    if (!instance)
        instance = GetModuleHandleA(NULL);
    if (FindResourceA(instance, ABORT_DIALOG_TEMPLATE, (LPCSTR)RT_DIALOG)) {
        dialog = CreateDialogParamA(instance, ABORT_DIALOG_TEMPLATE, owner,
                                    orv3d_print_abort_dialog_proc, 0);
        if (dialog) {
            if (!visible)
                ShowWindow(dialog, SW_HIDE);
            return dialog;
        }
    }

    /* The buffer is static and is cleared and refilled on each call. The texts below take about 39
       of its 64 words; longer ones must still fit. */
    memset(tmpl, 0, sizeof tmpl);
    dt = (DLGTEMPLATE *)tmpl;
    /* WS_VISIBLE is left out, so the box appears only through ShowWindow below. */
    dt->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
    dt->cdit = 1;
    dt->cx = 120;
    dt->cy = 40;
    p = (WORD *)(dt + 1);
    *p++ = 0;                           /* no menu */
    *p++ = 0;                           /* the standard class */
    /* Template strings are 16-bit characters; plain widening is enough because the text is ASCII. */
    for (i = 0; title[i]; i++)
        *p++ = (WORD)title[i];
    *p++ = 0;
    /* The 18-byte header, two words and nine characters make 40 bytes, so from a DWORD-aligned
       buffer no padding is needed; a title one letter longer would need it. */
    if ((ULONG_PTR)p & 2)               /* items start on a DWORD */
        p++;
    it = (DLGITEMTEMPLATE *)p;
    it->style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
    it->x = 35;
    it->y = 12;
    it->cx = 50;
    it->cy = 14;
    it->id = IDCANCEL;
    /* The word 0xFFFF says that a predefined class number follows in place of a class name. */
    p = (WORD *)(it + 1);
    *p++ = 0xFFFF;
    *p++ = 0x0080;                      /* button */
    for (i = 0; button[i]; i++)
        *p++ = (WORD)button[i];
    *p++ = 0;
    *p++ = 0;                           /* no creation data */
    dialog = CreateDialogIndirectParamA(instance, dt, owner, orv3d_print_abort_dialog_proc, 0);
    if (dialog && visible)
        ShowWindow(dialog, SW_SHOW);
    return dialog;
}

static HWND show_abort_box(HWND owner)
{
    return orv3d_create_abort_box(owner, 1);
}

/* ---- the job ------------------------------------------------------------------------------ */

static void close_abort_dialog(void)
{
    if (abort_dialog) {
        DestroyWindow(abort_dialog);
        abort_dialog = NULL;
    }
}

/* On success the caller holds an open page and must finish with orv3d_end_print. On failure the
   box and the context are already gone. */
HDC Orv3dPrint(Orv3dGraph *chart)
{
    DOCINFOA info;
    HDC dc;

    if (!chart || !chart->window || !orv3d_printer_ops.choose_printer)
        return NULL;
    dc = orv3d_printer_ops.choose_printer(chart);
    if (!dc)
        return NULL;
    /* Cleared before the box exists, so a Cancel from an earlier job cannot stop this one and an
       early Cancel in this one is not lost. */
    print_aborted = 0;
    abort_dialog = orv3d_printer_ops.create_abort_box
                       ? orv3d_printer_ops.create_abort_box(chart->window) : NULL;
    /* GDI wants the abort procedure set before the document starts. */
    orv3d_printer_ops.set_abort_proc(dc, orv3d_print_abort_proc);

    memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    info.lpszDocName = "Stock graphs";
    info.lpszOutput = NULL;
    if (orv3d_printer_ops.start_doc(dc, &info) <= 0) {
        report_message(chart, "Orv3dPrint: the document could not be started");
        close_abort_dialog();
        DeleteDC(dc);
        return NULL;
    }
    if (orv3d_printer_ops.start_page(dc) <= 0) {
        report_message(chart, "Orv3dPrint: the page could not be started");
        /* The document has been started by now, so it must be abandoned; after a failed start_doc
           there was none to abandon. */
        orv3d_printer_ops.abort_doc(dc);
        close_abort_dialog();
        DeleteDC(dc);
        return NULL;
    }
    return dc;
}

int orv3d_end_print(HDC dc)
{
    int ok = 1;

    if (!dc)
        return 0;
    /* An aborted job skips end_page and end_doc. In the other branch a failed end_page also
       abandons the document, as it could not be ended properly. */
    if (print_aborted) {
        orv3d_printer_ops.abort_doc(dc);
        ok = 0;
    } else {
        if (orv3d_printer_ops.end_page(dc) <= 0)
            ok = 0;
        if (ok) {
            if (orv3d_printer_ops.end_doc(dc) <= 0)
                ok = 0;
        } else {
            orv3d_printer_ops.abort_doc(dc);
        }
        /* EndPage pumps the abort box: the user may have aborted there. */
        if (print_aborted)
            ok = 0;
    }
    /* Context and box are released on every path, whatever became of the job. */
    DeleteDC(dc);
    close_abort_dialog();
    return ok;
}

int Orv3dPrintGraph(Orv3dGraph *chart, int format, int scaling, int x, int y, int width,
                    int height)
{
    HDC dc;
    int drawn, ended;

    if (!chart)
        return 0;
    /* The abort procedure dispatches the program's messages, so another print command can arrive
       while a job is still in progress. */
    if (print_running) {
        report_message(chart, "Orv3dPrintGraph: a print job is running");
        return 0;
    }
    print_running = 1;
    dc = Orv3dPrint(chart);
    if (!dc) {
        print_running = 0;
        return 0;
    }
    /* The page is ended even when nothing was drawn, since orv3d_end_print also frees the context
       and the box; the result is then still 0. For a printer the bitmap format is drawn as
       vectors. */
    drawn = Orv3dDrawToDC(chart, ORV3D_DEVICE_PRINTER, dc, format, scaling, x, y, width, height);
    ended = orv3d_end_print(dc);
    print_running = 0;
    return drawn && ended;
}
