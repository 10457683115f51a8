/*
 * Builds the structure the common file dialogs need from a plain filter string and an initial
 * name, runs the open or save function of the page seams, and hands back the chosen path and
 * filter index. Completing a name with an extension is a separate step that the dialog run does
 * not do.
 */
#include "pages/filedialog.h"

#include <commdlg.h>

#include <vector>

#include "pages/pageseams.h"

std::wstring OrvWithDefaultExtension(const std::wstring& path, const wchar_t* extension)
{
    if (path.empty() || !extension)
        return path;
    size_t last = path.find_last_of(L"\\/");
    // For "C:\my.charts\sales" the last separator is at 12, so the search for a dot starts at 13
    // and the folder's dot is not seen.
    size_t start = last == std::wstring::npos ? 0 : last + 1;
    if (path.find(L'.', start) != std::wstring::npos)
        return path;
    return path + extension;
}

bool OrvRunFileDialog(HWND owner, bool save, const wchar_t* initialName, const wchar_t* filter,
                      OrvFileChoice* choice)
{
    std::vector<wchar_t> filters;
    // The dialog reads strings split by nulls, so each bar becomes one. The two nulls pushed
    // afterwards end the list even when the filter is null or lacks its closing bars.
    for (const wchar_t* f = filter ? filter : L""; *f; ++f)
        filters.push_back(*f == L'|' ? L'\0' : *f);
    filters.push_back(L'\0');
    filters.push_back(L'\0');
    std::vector<wchar_t> file(MAX_PATH * 4, L'\0');
    if (initialName)
        lstrcpynW(file.data(), initialName, (int)file.size());
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filters.data();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = (DWORD)file.size();
    ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | (save ? 0 : OFN_FILEMUSTEXIST);
    OrvPageSeams& seams = OrvGetPageSeams();
    BOOL ok = save ? seams.getSaveFileName(&ofn) : seams.getOpenFileName(&ofn);
    if (!ok)
        return false;
    file.back() = L'\0';
    choice->path = file.data();
    choice->filterIndex = ofn.nFilterIndex;
    return !choice->path.empty();
}
