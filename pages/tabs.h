/* COrvTabs: the pages' handle on a "WvTabControl" window.  Tabs are found
 * by index; each carries a caption and a 32-bit data value. */
#ifndef ORV_PAGES_TABS_H
#define ORV_PAGES_TABS_H

#include <windows.h>
#include <string>

class COrvTabs {
public:
    /* Takes the control with that id of a dialog; false when it is not a
     * "WvTabControl". */
    bool SubclassDlgItem(UINT id, HWND parent);
    bool Attach(HWND window);
    void Detach() { m_hwnd = nullptr; }
    HWND GetSafeHwnd() const { return m_hwnd; }

    void DeleteAllTabs();
    int GetTabCount() const;
    /* Inserts a tab before `index` (at the end when past it); its index, or -1. */
    int InsertTab(int index, const wchar_t* caption);
    bool DeleteTab(int index);
    std::wstring GetTabText(int index) const;
    bool SetTabText(int index, const wchar_t* caption);
    bool GetTabData(int index, DWORD* data) const;
    bool SetTabData(int index, DWORD data);
    /* The current tab, -1 when none; setting it sends no notification. */
    int GetCurrentTab() const;
    bool SetCurrentTab(int index);
    /* The tab's rectangle in the control's client coordinates. */
    bool GetTabRect(int index, RECT* rect) const;

private:
    HWND m_hwnd = nullptr;
};

#endif
