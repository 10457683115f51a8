/* Registration of the pages' tab and tree window classes. */
#include "pages/kitcontrols.h"

#include <commctrl.h>

bool OrvRegisterKitClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc)
{
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    // A class that already exists counts as success and keeps the procedure it was registered
    // with.
    if (GetClassInfoExW(instance, name, &wc))
        return true;
    // The structure was handed to the failed query, so its size is set again before use.
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    // Room for one pointer in each window of the class.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW);
    wc.lpszClassName = name;
    return RegisterClassExW(&wc) != 0;
}

bool OrvIsWindowOfClass(HWND window, const wchar_t* name)
{
    // Holds names of up to 63 characters. The comparison ignores case, as class names do in
    // Windows.
    wchar_t buf[64];
    return window && GetClassNameW(window, buf, 64) > 0 && _wcsicmp(buf, name) == 0;
}

bool OrvRegisterPageControls(HINSTANCE instance)
{
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_TAB_CLASSES | ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    // Both results are taken before they are combined, so a failure of the first does not skip the
    // second.
    bool tabs = OrvRegisterTabControlClass(instance);
    bool tree = OrvRegisterTreeControlClass(instance);
    return tabs && tree;
}

void OrvUnregisterPageControls(HINSTANCE instance)
{
    UnregisterClassW(ORV_TAB_CONTROL_CLASS, instance);
    UnregisterClassW(ORV_TREE_CONTROL_CLASS, instance);
}
