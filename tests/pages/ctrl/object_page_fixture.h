// object_page_fixture.h -- a chart control made in the test program, active
// in the test container's site, and one of the control's object pages made
// by its class factory, given a recording page site and the control, and
// activated in a visible parent.  Helpers type into edits, leave them,
// pick from lists, click buttons and tabs as the user would.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <string>

#include "chart_fixture.h"
#include "classlib/factory.h"
#include "control/register.h"
#include "dib_section.h"
#include "page_doubles.h"
#include "page_fixture.h"
#include "pages/orvproppage.h"

template <class Page>
class ObjectPageTest : public ChartControlTest {
protected:
    // The page's factory under its class id and ProgID.
    static const CLSID& PageClassId();

    void SetUp() override
    {
        ChartControlTest::SetUp();
        site.m_userMode = userMode;
    }
    void TearDown() override
    {
        ClosePage();
        ChartControlTest::TearDown();
    }

    // Creates the page through its factory and opens it on the control.
    void OpenPage()
    {
        if (!ctrl->GetSafeHwnd()) {
            ASSERT_NE(nullptr, Activate());
        }
        IClassFactory* factory = nullptr;
        ASSERT_EQ(S_OK, OrvDllGetClassObject(PageClassId(), IID_IClassFactory, (void**)&factory));
        ASSERT_EQ(S_OK, factory->CreateInstance(nullptr, IID_IPropertyPage2, (void**)&page));
        factory->Release();
        ASSERT_EQ(S_OK, page->SetPageSite(&pageSite));
        IUnknown* objects[] = {unknown};
        ASSERT_EQ(S_OK, page->SetObjects(1, objects));
        RECT r = {8, 8, 8 + 480, 8 + 240};
        ASSERT_EQ(S_OK, page->Activate(parent.hwnd, &r, TRUE));
        ASSERT_EQ(S_OK, page->Show(SW_SHOW));
        pump(2);
        window = FindWindowExW(parent.hwnd, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, window);
    }
    void ClosePage()
    {
        if (!page)
            return;
        page->Deactivate();
        page->SetPageSite(nullptr);
        page->SetObjects(0, nullptr);
        page->Release();
        page = nullptr;
        pump(1);
    }

    HWND Item(int id) { return GetDlgItem(window, id); }
    std::wstring Text(int id)
    {
        wchar_t buf[256] = L"";
        GetWindowTextW(Item(id), buf, 256);
        return buf;
    }
    // Typed as a user types: the text, the edit's modified flag, EN_CHANGE.
    void Type(int id, const wchar_t* text)
    {
        SetWindowTextW(Item(id), text);
        SendMessageW(Item(id), EM_SETMODIFY, TRUE, 0);
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), (LPARAM)Item(id));
    }
    // The user leaves the edit: the focus moves from it to another control.
    void Leave(int id, int to)
    {
        SetFocus(Item(id));
        SetFocus(Item(to));
        pump(1);
    }
    // The user enters the edit, types and leaves it.
    void TypeAndLeave(int id, const wchar_t* text, int to)
    {
        SetFocus(Item(id));
        pump(1);
        Type(id, text);
        SetFocus(Item(to));
        pump(1);
    }
    // A list entry picked: the selection and CBN_SELENDOK.
    void Pick(int id, const wchar_t* entry)
    {
        LRESULT index = SendMessageW(Item(id), CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)entry);
        ASSERT_NE(CB_ERR, index) << "no entry " << std::string(entry, entry + wcslen(entry));
        SendMessageW(Item(id), CB_SETCURSEL, index, 0);
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), (LPARAM)Item(id));
    }
    // A button clicked (a check box toggles first).
    void Click(int id)
    {
        SendMessageW(Item(id), BM_CLICK, 0, 0);
        pump(1);
    }
    bool Enabled(int id) { return IsWindowEnabled(Item(id)) != FALSE; }
    bool Visible(int id) { return IsWindowVisible(Item(id)) != FALSE; }
    bool Checked(int id) { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

    // The page's tab control and its tabs.
    COrvTabs Tabs(int id)
    {
        COrvTabs tabs;
        tabs.Attach(Item(id));
        return tabs;
    }
    std::vector<std::wstring> TabTexts(int id)
    {
        COrvTabs tabs = Tabs(id);
        std::vector<std::wstring> texts;
        for (int i = 0; i < tabs.GetTabCount(); i++)
            texts.push_back(tabs.GetTabText(i));
        return texts;
    }
    // A tab chosen as a click on it would: current, then the change told.
    void ChooseTab(int id, int tab)
    {
        COrvTabs tabs = Tabs(id);
        ASSERT_TRUE(tabs.SetCurrentTab(tab));
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, ORV_TABN_SELCHANGE_COMMAND), (LPARAM)Item(id));
        pump(1);
    }

    // The colour a swatch button paints in its middle, drawn into a DIB.
    DWORD SwatchPixel(int id)
    {
        DibSection dib(40, 20, 0x123456);
        DRAWITEMSTRUCT di = {};
        di.CtlType = ODT_BUTTON;
        di.CtlID = id;
        di.itemAction = ODA_DRAWENTIRE;
        di.hwndItem = Item(id);
        di.hDC = dib.dc();
        di.rcItem = RECT{0, 0, 40, 20};
        SendMessageW(window, WM_DRAWITEM, id, (LPARAM)&di);
        return dib.raw(6, 4);
    }

    std::vector<std::wstring> BoxTexts()
    {
        std::vector<std::wstring> texts;
        for (const auto& b : seams.boxes)
            texts.push_back(b.text);
        return texts;
    }

    void SavePicture(const char* name) { save_window_png(parent.hwnd, name); }

    bool userMode = false;
    ParentWindow& parent = fresh_parent();
    RecordingSite pageSite;
    SeamRecorder seams;
    IPropertyPage2* page = nullptr;
    HWND window = nullptr;
};

inline DWORD Rgb(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
