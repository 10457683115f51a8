/* The file dialogs of the pages (chart, levels and styles files) and the
 * default-extension rule of the names they give. */
#ifndef ORV_PAGES_FILEDIALOG_H
#define ORV_PAGES_FILEDIALOG_H

#include <windows.h>

#include <string>

/* `path` with `extension` (".tq3") added when its last component (after
 * the last "\" or "/") has no ".": a folder named "my.charts" does not
 * count.  An empty path stays empty. */
std::wstring OrvWithDefaultExtension(const std::wstring& path, const wchar_t* extension);

/* What a file dialog gave. */
struct OrvFileChoice {
    std::wstring path;
    DWORD filterIndex = 0;  /* 1 for the first filter */
};

/* Runs the open (save false) or save dialog through the pages' seams with
 * an initial name ("*.tq3") and a filter in the form
 * "Name (*.x)|*.x|All Files (*.*)|*.*||".  True when not cancelled. */
bool OrvRunFileDialog(HWND owner, bool save, const wchar_t* initialName, const wchar_t* filter,
                      OrvFileChoice* choice);

#endif
