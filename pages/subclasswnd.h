/* COrvSubclassedWnd: a control of a dialog whose messages a class of ours
 * sees first (the hyperlink and the About tab's statics).  The window stays
 * the dialog's; the class lets go of it when it is destroyed. */
#ifndef ORV_PAGES_SUBCLASSWND_H
#define ORV_PAGES_SUBCLASSWND_H

#include <windows.h>

#include <string>

class COrvSubclassedWnd {
public:
    COrvSubclassedWnd() = default;
    virtual ~COrvSubclassedWnd();
    COrvSubclassedWnd(const COrvSubclassedWnd&) = delete;
    COrvSubclassedWnd& operator=(const COrvSubclassedWnd&) = delete;

    bool SubclassDlgItem(UINT id, HWND parent);
    void Detach();
    HWND GetSafeHwnd() const { return m_hwnd; }
    std::wstring WindowText() const;

protected:
    /* A message before the control's own procedure; true when handled. */
    virtual bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) = 0;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    HWND m_hwnd = nullptr;
    WNDPROC m_oldProc = nullptr;
};

#endif
