/* The font dialog of the property pages. */
#ifndef ORV_CONTROL_FONTDIALOG_H
#define ORV_CONTROL_FONTDIALOG_H

#include <windows.h>
#include <commdlg.h>

/* The common font dialog goes through one hook (tests replace it so that no
 * modal dialog opens); with no hook, ChooseFontW.  Returns the previous. */
typedef BOOL (*OrvChooseFontHook)(CHOOSEFONTW* cf);
OrvChooseFontHook OrvSetChooseFontHook(OrvChooseFontHook hook);

class COrvFontChooserDialog {
public:
    enum { kNoSize = 1, kNoColor = 2 };
    /* `options`: kNoSize disables the size label and box, kNoColor the
     * colour label and box, when the dialog starts. */
    COrvFontChooserDialog(const LOGFONTW* initial, DWORD flags, HWND parent, unsigned options);
    /* IDOK when the user chose a font (m_logFont holds it), else IDCANCEL. */
    int DoModal();

    CHOOSEFONTW m_cf;
    LOGFONTW m_logFont;
    unsigned m_options;

    /* The dialog's hook procedure (public for the tests). */
    static UINT_PTR CALLBACK HookProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
};

#endif
