// The control's property frame, put in through the frame hook: a frame of
// the test's own that opens each page the control asks for on a recording
// page site, as a frame would.  Typing into an edit of any page tells the
// page site that the page is dirty (what makes a frame's Apply active; the
// system's frame under Wine never enables its Apply), and does so again
// after an Apply.
#include "chart_fixture.h"

#include <string>
#include <vector>

#include "classlib/factory.h"
#include "classlib/olecontrol.h"
#include "control/proppages.h"
#include "objects/chartlabels.h"
#include "page_doubles.h"
#include "page_dialog_script.h"
#include "page_fixture.h"
#include "pages/kitcontrols.h"
#include "pages/orvproppage.h"
#include "pages/tabs.h"
#include "pages/tree.h"

namespace {

struct PageVisit {
    CLSID clsid;
    std::wstring title;
    int typedId = 0;           // the edit typed into, 0 when none was found
    std::vector<DWORD> first;  // status changes told while typing
    std::vector<DWORD> again;  // and while typing after an Apply
    HRESULT dirty = E_FAIL;
};

std::vector<PageVisit> g_visits;

bool IsTypableEdit(HWND w)
{
    wchar_t cls[16];
    if (GetClassNameW(w, cls, 16) <= 0 || _wcsicmp(cls, L"Edit") != 0)
        return false;
    int id = GetDlgCtrlID(w);
    return id >= (int)ORV_PAGE_FIRST_TRACKED_ID && id <= (int)ORV_PAGE_LAST_TRACKED_ID && IsWindowVisible(w) &&
           IsWindowEnabled(w) && !(GetWindowLongW(w, GWL_STYLE) & ES_READONLY);
}

HWND FindTypableEdit(HWND page)
{
    for (HWND c = GetWindow(page, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (IsTypableEdit(c))
            return c;
    return nullptr;
}

// The first edit the user can type into, looked for tab by tab.
HWND FindTypableEditOnATab(HWND page)
{
    if (HWND edit = FindTypableEdit(page))
        return edit;
    HWND tabWindow = FindWindowExW(page, nullptr, ORV_TAB_CONTROL_CLASS, nullptr);
    COrvTabs tabs;
    if (!tabWindow || !tabs.Attach(tabWindow))
        return nullptr;
    for (int t = 0; t < tabs.GetTabCount(); t++) {
        tabs.SetCurrentTab(t);
        SendMessageW(page, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(tabWindow), ORV_TABN_SELCHANGE_COMMAND),
                     (LPARAM)tabWindow);
        pump(1);
        if (HWND edit = FindTypableEdit(page))
            return edit;
    }
    return nullptr;
}

// As above; on a page with a tree, with the tree's second item chosen
// when its first shows nothing to type into.
HWND ShowTypableEdit(HWND page)
{
    if (HWND edit = FindTypableEditOnATab(page))
        return edit;
    HWND treeWindow = FindWindowExW(page, nullptr, ORV_TREE_CONTROL_CLASS, nullptr);
    COrvTree tree;
    if (!treeWindow || !tree.Attach(treeWindow) || tree.GetCount() < 2)
        return nullptr;
    SelectTreeItem(tree, page, GetDlgCtrlID(treeWindow), 1);
    return FindTypableEditOnATab(page);
}

// A key typed as the user types it: the edit changes its text itself.
void TypeKey(HWND edit, wchar_t key)
{
    SetFocus(edit);
    SendMessageW(edit, WM_CHAR, key, 1);
    pump(1);
}

std::wstring PageTitle(IPropertyPage* page)
{
    PROPPAGEINFO info = {};
    info.cb = sizeof info;
    std::wstring title;
    if (SUCCEEDED(page->GetPageInfo(&info))) {
        title = info.pszTitle ? info.pszTitle : L"";
        for (LPOLESTR s : {info.pszTitle, info.pszDocString, info.pszHelpFile})
            CoTaskMemFree(s);
    }
    return title;
}

HRESULT RecordingFrame(HWND, UINT, UINT, LPCOLESTR, ULONG objectCount, IUnknown** objects, ULONG pageCount,
                       const CLSID* pages, LCID)
{
    ParentWindow& parent = fresh_parent();
    for (ULONG i = 0; i < pageCount; i++) {
        PageVisit visit;
        visit.clsid = pages[i];
        IClassFactory* factory = nullptr;
        IPropertyPage* page = nullptr;
        if (FAILED(OrvDllGetClassObject(pages[i], IID_IClassFactory, (void**)&factory)) || !factory)
            return E_FAIL;
        HRESULT hr = factory->CreateInstance(nullptr, IID_IPropertyPage, (void**)&page);
        factory->Release();
        if (FAILED(hr) || !page)
            return E_FAIL;
        RecordingSite site;
        page->SetPageSite(&site);
        page->SetObjects(objectCount, objects);
        visit.title = PageTitle(page);
        RECT r = {8, 8, 8 + 480, 8 + 240};
        if (SUCCEEDED(page->Activate(parent.hwnd, &r, TRUE))) {
            page->Show(SW_SHOW);
            pump(2);
            HWND window = FindWindowExW(parent.hwnd, nullptr, nullptr, nullptr);
            HWND edit = window ? ShowTypableEdit(window) : nullptr;
            if (edit) {
                visit.typedId = GetDlgCtrlID(edit);
                site.statusChanges.clear();
                TypeKey(edit, L'1');
                visit.first = site.statusChanges;
                visit.dirty = page->IsPageDirty();
                page->Apply();
                site.statusChanges.clear();
                TypeKey(edit, L'2');
                visit.again = site.statusChanges;
                // Nothing typed is left to be committed when the page goes.
                SendMessageW(edit, EM_SETMODIFY, FALSE, 0);
            }
            page->Deactivate();
        }
        page->SetPageSite(nullptr);
        page->SetObjects(0, nullptr);
        page->Release();
        pump(1);
        g_visits.push_back(visit);
    }
    return S_OK;
}

bool TellsDirty(const std::vector<DWORD>& changes)
{
    for (DWORD c : changes)
        if (c & PROPPAGESTATUS_DIRTY)
            return true;
    return false;
}

class PageFrameStatus : public ChartControlTest {
protected:
    void SetUp() override
    {
        ChartControlTest::SetUp();
        previous = OrvSetPropertyFrameHook(RecordingFrame);
        g_visits.clear();
    }
    void TearDown() override
    {
        OrvSetPropertyFrameHook(previous);
        ChartControlTest::TearDown();
    }
    OrvPropertyFrameHook previous = nullptr;
    SeamRecorder seams;
};

TEST_F(PageFrameStatus, TypingIntoAnEditOfAnyPageMakesTheFramesApplyActive)
{
    HWND w = Activate();
    ASSERT_NE(nullptr, w);
    // The chart label page edits only a label that is there.
    IDispatch* label = ctrl->ChartLabels().Add();
    if (label)
        label->Release();
    // The Properties action: a right click in the chart window.
    SendMessageW(w, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 100));
    SendMessageW(w, WM_RBUTTONUP, 0, MAKELPARAM(100, 100));
    pump(2);
    ASSERT_EQ((size_t)ORV_PAGE_COUNT, g_visits.size());
    for (const PageVisit& v : g_visits) {
        std::string title(v.title.begin(), v.title.end());
        SCOPED_TRACE(title);
        ASSERT_NE(0, v.typedId) << "no edit to type into";
        EXPECT_TRUE(TellsDirty(v.first)) << "edit " << v.typedId;
        EXPECT_EQ(S_OK, v.dirty);
        EXPECT_TRUE(TellsDirty(v.again)) << "edit " << v.typedId << " after Apply";
    }
}

}  // namespace
