/* The file dialogs of the pages (chart, levels and styles files) and the
 * default-extension rule of the names they give. */
#ifndef ORV_PAGES_FILEDIALOG_H
#define ORV_PAGES_FILEDIALOG_H

#include <windows.h>

#include <string>

#include "pages/pageseams.h"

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

/* The file dialog as a page dialog, so that a page runs it through its
 * DoModalDialog (which keeps the focus): IDOK when a name was chosen. */
class COrvFileDialog : public COrvPageDialog {
public:
    COrvFileDialog(bool save, const wchar_t* initialName, const wchar_t* filter)
        : m_save(save), m_initialName(initialName), m_filter(filter) {}
    INT_PTR DoModal(HWND owner) override
    {
        return OrvRunFileDialog(owner, m_save, m_initialName, m_filter, &m_choice) ? IDOK : IDCANCEL;
    }
    bool IsSave() const { return m_save; }
    const OrvFileChoice& Choice() const { return m_choice; }

private:
    bool m_save;
    const wchar_t* m_initialName;
    const wchar_t* m_filter;
    OrvFileChoice m_choice;
};

/* The wait cursor while a file is read or written. */
class COrvWaitCursor {
public:
    COrvWaitCursor() : m_old(SetCursor(LoadCursorW(nullptr, (LPCWSTR)IDC_WAIT))) {}
    ~COrvWaitCursor() { SetCursor(m_old); }
    COrvWaitCursor(const COrvWaitCursor&) = delete;
    COrvWaitCursor& operator=(const COrvWaitCursor&) = delete;

private:
    HCURSOR m_old;
};

#endif
