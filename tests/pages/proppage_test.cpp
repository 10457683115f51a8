// A page object on the page base with a small test dialog: created by its
// class factory, given a recording site and a stand-in control, activated
// in a visible frame window and driven by messages.
#include <gtest/gtest.h>
#include <windows.h>
#include <ocidl.h>
#include <olectl.h>
#include <htmlhelp.h>

#include <string>

#include "classlib/exceptions.h"
#include "classlib/factory.h"
#include "page_doubles.h"
#include "dib_section.h"
#include "page_fixture.h"
#include "pages/orvproppage.h"
#include "testpage_ids.h"
#include "frame_thread.h"

namespace {

// {7A3C5F10-2B4D-4E61-9A0B-5C6D7E8F9012}
const CLSID CLSID_TestPage = {0x7a3c5f10, 0x2b4d, 0x4e61, {0x9a, 0x0b, 0x5c, 0x6d, 0x7e, 0x8f, 0x90, 0x12}};

const int kGroupA[] = {151, 153, 169, 170, 278};
const int kGroupB[] = {181, 186, 242};
const int kGroupC[] = {600};

class TestPage : public COrvOlePropertyPage, public COrvSampleFontSource {
public:
    TestPage() : COrvOlePropertyPage(IDD_TEST_PAGE, IDS_TEST_PAGE_CAPTION)
    {
        SetHelpContext(7);
        last = this;
        LOGFONTW lf = {};
        lf.lfHeight = -16;
        wcscpy(lf.lfFaceName, L"Arial");
        font = CreateFontIndirectW(&lf);
    }
    ~TestPage() override { DeleteObject(font); }
    HFONT SampleFont() override { return font; }
    HFONT font;
    static TestPage* last;  // the page the factory made last

    COrvTabs ownTabs;
    std::vector<DWORD> tabOrder = {0, 1, 2};
    int shownTabs = 0;          // ShowTab calls with true
    LONG width = 5;
    int reloads = 0;            // family reloads after a failure
    std::wstring failText = L"Property setter refused the value.";

    HRESULT GetPageClassID(CLSID* clsid) override
    {
        *clsid = CLSID_TestPage;
        return S_OK;
    }
    void DoDataExchange(bool saving) override
    {
        ReloadOnExchange(saving, false);
        ownTabs.SubclassDlgItem(206, GetSafeHwnd());
        COrvOlePropertyPage::DoDataExchange(saving);
    }
    void AttachTabs() override
    {
        m_tabs = &ownTabs;
        m_fontSample.SubclassDlgItem(242, GetSafeHwnd());
        m_fontSample.SetFont(this);
    }
    void BindObjects() override {}
    void BuildTabs() override
    {
        static const wchar_t* names[] = {L"Location", L"Border", L"Misc"};
        ownTabs.DeleteAllTabs();
        for (DWORD kind : tabOrder) {
            int i = ownTabs.InsertTab(ownTabs.GetTabCount(), names[kind]);
            ownTabs.SetTabData(i, kind);
        }
    }
    void ShowTab(int tab, bool show) override
    {
        DWORD kind = 0;
        ownTabs.GetTabData(tab, &kind);
        if (kind == 0)
            ShowEnableControls(kGroupA, 5, show, IsEditable());
        else if (kind == 1)
            ShowEnableControls(kGroupB, 3, show, IsEditable());
        else
            ShowEnableControls(kGroupC, 1, show, IsEditable());
        if (show) {
            shownTabs++;
            SetHelpContext(162 + kind);
        }
        COrvOlePropertyPage::ShowTab(tab, show);
    }
    void ReloadFamily(int family, bool) override
    {
        if (family == ORV_FAMILY_BORDER)
            reloads++;
    }

    void OnWidthKillFocus()
    {
        LONG v;
        if (GetEditLong(153, &v)) {
            width = v;
            SetChanged();
            SetEditLong(153, width);
        }
    }
    void OnTextKillFocus()
    {
        // A setter that refuses: the dispatch exception a property raises.
        throw COrvDispatchException(0, E_INVALIDARG, failText, 0);
    }
    const OrvPageRoute* GetRoutes() const override
    {
        typedef void (COrvOlePropertyPage::*Handler)();
        static const OrvPageRoute routes[] = {
            {153, EN_KILLFOCUS, static_cast<Handler>(&TestPage::OnWidthKillFocus), ORV_FAMILY_BORDER},
            {170, EN_KILLFOCUS, static_cast<Handler>(&TestPage::OnTextKillFocus), ORV_FAMILY_BORDER},
            {0, 0, nullptr, 0},
        };
        return routes;
    }
};

TestPage* TestPage::last = nullptr;

COrvClassFactory g_testPageFactory(CLSID_TestPage, &OrvNewPropertyPage<TestPage>, L"OrvTest.TestPropPage",
                                   L"Test property page");

class PageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        OleInitialize(nullptr);
        ASSERT_TRUE(OrvRegisterPageControls(GetModuleHandleW(nullptr)));
    }

    void SetUp() override
    {
        IClassFactory* f = nullptr;
        ASSERT_EQ(S_OK, OrvDllGetClassObject(CLSID_TestPage, IID_IClassFactory, (void**)&f));
        ASSERT_EQ(S_OK, f->CreateInstance(nullptr, IID_IPropertyPage2, (void**)&page_));
        f->Release();
        impl_ = TestPage::last;
        ASSERT_EQ(S_OK, page_->SetPageSite(&site_));
    }
    void TearDown() override
    {
        if (page_) {
            page_->Deactivate();
            page_->SetPageSite(nullptr);
            page_->SetObjects(0, nullptr);
            EXPECT_EQ(0u, page_->Release());
        }
        pump(1);
    }

    void GiveControl(IUnknown* object)
    {
        IUnknown* objs[] = {object};
        ASSERT_EQ(S_OK, page_->SetObjects(1, objs));
    }
    void Activate()
    {
        RECT r = {8, 8, 8 + 420, 8 + 200};
        ASSERT_EQ(S_OK, page_->Activate(frame_.hwnd, &r, TRUE));
        ASSERT_EQ(S_OK, page_->Show(SW_SHOW));
        pump(2);
    }
    HWND Item(int id) { return GetDlgItem(impl_->GetSafeHwnd(), id); }
    std::wstring Text(int id)
    {
        wchar_t buf[256] = L"";
        GetWindowTextW(Item(id), buf, 256);
        return buf;
    }
    void Type(int id, const wchar_t* text)
    {
        SetWindowTextW(Item(id), text);
        SendMessageW(Item(id), EM_SETMODIFY, TRUE, 0);
        SendMessageW(impl_->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), (LPARAM)Item(id));
    }
    // The user leaves the edit for the swatch button: the edit itself tells
    // the page (EN_KILLFOCUS) as the focus moves.
    void Leave(int id)
    {
        SetFocus(Item(id));
        ASSERT_EQ(Item(id), GetFocus());
        SetFocus(Item(278));
    }
    void ClickTab(int tab)
    {
        RECT r;
        ASSERT_TRUE(impl_->ownTabs.GetTabRect(tab, &r));
        click(GetWindow(impl_->ownTabs.GetSafeHwnd(), GW_CHILD), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    ParentWindow& frame_ = fresh_parent();
    RecordingSite site_;
    FakeControl control_;
    SeamRecorder seams_;
    IPropertyPage2* page_ = nullptr;
    TestPage* impl_ = nullptr;
};

TEST_F(PageTest, FactoryPageAnswersBothPageInterfaces)
{
    IPropertyPage* p1 = nullptr;
    ASSERT_EQ(S_OK, page_->QueryInterface(IID_IPropertyPage, (void**)&p1));
    p1->Release();
    PROPPAGEINFO info = {};
    ASSERT_EQ(S_OK, page_->GetPageInfo(&info));
    ASSERT_NE(nullptr, info.pszTitle);
    EXPECT_STREQ(L"ChartArea", info.pszTitle);
    EXPECT_GT(info.size.cx, 250);  // dialog units became pixels
    EXPECT_GT(info.size.cy, 110);
    EXPECT_STREQ(L"wyst3d8u.chm", info.pszHelpFile);
    EXPECT_EQ(7u, info.dwHelpContext);
    CoTaskMemFree(info.pszTitle);
    CoTaskMemFree(info.pszDocString);
    CoTaskMemFree(info.pszHelpFile);
    CLSID id;
    EXPECT_EQ(S_OK, impl_->GetPageClassID(&id));
    EXPECT_TRUE(IsEqualCLSID(CLSID_TestPage, id));
}

TEST_F(PageTest, DialogShowsInAVisibleFrameWithOneTabPerGroup)
{
    GiveControl(static_cast<IOrvPageControl*>(&control_));
    Activate();
    HWND dlg = impl_->GetSafeHwnd();
    ASSERT_NE(nullptr, dlg);
    EXPECT_TRUE(IsWindowVisible(dlg));
    EXPECT_EQ(3, impl_->ownTabs.GetTabCount());
    EXPECT_EQ(0, impl_->GetCurrentTab());
    EXPECT_TRUE(IsWindowVisible(Item(153)));
    EXPECT_FALSE(IsWindowVisible(Item(186)));
    EXPECT_EQ(L"&Width:", Text(151));
    EXPECT_EQ(L"!Height:", Text(181));  // a hidden label keeps no mnemonic
    EXPECT_EQ(162u, impl_->HelpContext());
    save_window_png(frame_.hwnd, "page_tab_location.png");
    SetWindowTextW(Item(170), L"R&D");  // a user's text, hidden with its tab
    ClickTab(1);
    EXPECT_EQ(L"R&D", Text(170));      // is never rewritten
    EXPECT_EQ(1, impl_->GetCurrentTab());
    EXPECT_EQ(L"!Width:", Text(151));
    EXPECT_EQ(L"&Height:", Text(181));
    save_window_png(frame_.hwnd, "page_tab_border.png");
    // The font sample window paints ink on white paper (into a context of
    // ours, as WM_PAINT allows).
    RECT s;
    GetClientRect(Item(242), &s);
    DibSection dib(s.right, s.bottom, 0x123456);
    SendMessageW(Item(242), WM_PAINT, (WPARAM)dib.dc(), 0);
    int ink = 0, paper = 0;
    for (int x = 0; x < s.right; x++) {
        DWORD c = dib.raw(x, s.bottom / 2);
        ink += c == 0x000000;
        paper += c == 0xFFFFFF;
    }
    EXPECT_GT(ink, 5);
    EXPECT_GT(paper, 50);
    EXPECT_EQ(0xFFFFFFu, dib.raw(0, 0));
    ClickTab(2);
    save_window_png(frame_.hwnd, "page_tab_misc.png");
}

TEST_F(PageTest, TabChangeSwitchesThePageOnce)
{
    GiveControl(static_cast<IOrvPageControl*>(&control_));
    Activate();
    int before = impl_->shownTabs;
    ClickTab(1);
    EXPECT_EQ(1, impl_->GetCurrentTab());
    EXPECT_EQ(before + 1, impl_->shownTabs);  // command 5 and notification -551, one switch
    EXPECT_EQ(163u, impl_->HelpContext());
}

TEST_F(PageTest, NumbersAreCommittedOrRefusedAfterTheFocusMoved)
{
    GiveControl(static_cast<IOrvPageControl*>(&control_));
    Activate();
    Type(153, L"12 ");
    Leave(153);
    EXPECT_EQ(12, impl_->width);
    EXPECT_EQ(L"12", Text(153));
    EXPECT_EQ(S_OK, page_->IsPageDirty());

    Type(153, L"12a");
    Leave(153);
    EXPECT_TRUE(seams_.boxes.empty());  // not inside the focus change
    pump();
    ASSERT_EQ(1u, seams_.boxes.size());
    EXPECT_EQ(L"Please enter an integer.", seams_.boxes[0].text);
    EXPECT_EQ(12, impl_->width);
    EXPECT_EQ(Item(153), GetFocus());
    DWORD b = 0, e = 0;
    SendMessageW(Item(153), EM_GETSEL, (WPARAM)&b, (LPARAM)&e);
    EXPECT_EQ(0u, b);
    EXPECT_EQ(3u, e);

    Type(153, L"");
    Leave(153);
    pump();
    ASSERT_EQ(2u, seams_.boxes.size());
    EXPECT_EQ(L"Please enter an integer.", seams_.boxes[1].text);

    Type(153, L"99999999999");
    Leave(153);
    pump();
    ASSERT_EQ(3u, seams_.boxes.size());
    EXPECT_EQ(L"Value is not within allowable range.", seams_.boxes[2].text);

    // An edit the user did not change is not read.
    SetWindowTextW(Item(153), L"77");
    SendMessageW(Item(153), EM_SETMODIFY, FALSE, 0);
    Leave(153);
    pump();
    EXPECT_EQ(12, impl_->width);
    EXPECT_EQ(3u, seams_.boxes.size());
}

TEST_F(PageTest, EditDoublesPostTheirMessages)
{
    GiveControl(static_cast<IOrvPageControl*>(&control_));
    Activate();
    struct Case { const wchar_t* text; bool ok; double value; const wchar_t* box; } cases[] = {
        {L"2.5 ", true, 2.5, nullptr},
        {L"12a", false, 0, L"Please enter a number."},
        {L"1e400", false, 0, L"Value is not within allowable range."},
        {L"nan", false, 0, L"Value is not within allowable range."},
    };
    for (const Case& c : cases) {
        seams_.boxes.clear();
        SetWindowTextW(Item(153), c.text);
        SendMessageW(Item(153), EM_SETMODIFY, TRUE, 0);
        double v = -1;
        EXPECT_EQ(c.ok, impl_->GetEditDouble(153, &v)) << c.text;
        pump();
        if (c.ok) {
            EXPECT_EQ(c.value, v);
            EXPECT_TRUE(seams_.boxes.empty());
        } else {
            ASSERT_EQ(1u, seams_.boxes.size()) << c.text;
            EXPECT_EQ(std::wstring(c.box), seams_.boxes[0].text);
        }
    }
    // Doubles are shown in six significant digits, as "%lg" gives them
    // (with the system's three exponent digits).
    const struct { double value; const wchar_t* text; } shown[] = {
        {0.1, L"0.1"}, {3.142 - 4e-16, L"3.142"}, {-2.5e-7, L"-2.5e-007"}, {123456789.0, L"1.23457e+008"},
        {100.0, L"100"}, {0.0, L"0"},
    };
    for (const auto& s : shown) {
        impl_->SetEditDouble(153, s.value);
        EXPECT_EQ(std::wstring(s.text), Text(153));
    }
}

TEST_F(PageTest, FailedSetterIsShownAndTheFamilyReloads)
{
    GiveControl(static_cast<IOrvPageControl*>(&control_));
    Activate();
    Type(170, L"text");
    Leave(170);  // the handler throws: nothing escapes the dialog procedure
    EXPECT_EQ(1, impl_->reloads);
    EXPECT_EQ(1u, impl_->PendingMessageCount());
    pump();
    ASSERT_EQ(1u, seams_.boxes.size());
    EXPECT_EQ(impl_->failText, seams_.boxes[0].text);
    EXPECT_EQ(0u, impl_->PendingMessageCount());
    EXPECT_EQ(Item(170), GetFocus());
}

TEST_F(PageTest, PostedTextIsBoundedAndKeptByThePage)
{
    GiveControl(static_cast<IOrvPageControl*>(&control_));
    Activate();
    COrvDispatchException e(0, E_FAIL, std::wstring(1000, L'x'), 0);
    impl_->PostExceptionMessage(e, 153);
    pump();
    ASSERT_EQ(1u, seams_.boxes.size());
    EXPECT_EQ(std::wstring(ORV_MAX_POSTED_TEXT, L'x'), seams_.boxes[0].text);
    // Destroyed before the message arrives: the text goes with the page.
    impl_->PostExceptionMessage(e, 153);
    EXPECT_EQ(1u, impl_->PendingMessageCount());
    page_->Deactivate();
    EXPECT_EQ(0u, impl_->PendingMessageCount());
    pump();
    EXPECT_EQ(1u, seams_.boxes.size());
}

TEST_F(PageTest, TypingMarksTheControlsPagesModified)
{
    GiveControl(static_cast<IOrvPageControl*>(&control_));
    Activate();
    site_.statusChanges.clear();
    Type(600, L"4");  // outside the page's range: the layer's own tracking
    EXPECT_EQ(0, control_.Count("pending 1"));
    EXPECT_EQ(1u, site_.statusChanges.size());
    page_->Apply();
    control_.batched = false;
    Type(153, L"4");  // inside: the layer ignores it, the control is told
    EXPECT_EQ(1, control_.Count("pending 1"));
    EXPECT_EQ(2u, site_.statusChanges.size());  // through the control's first page
    SetWindowTextW(Item(153), L"5");            // the page's own filling: not modified
    SendMessageW(impl_->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(153, EN_CHANGE), (LPARAM)Item(153));
    EXPECT_EQ(1, control_.Count("pending 1"));
}

TEST_F(PageTest, ApplyOnlyTellsTheContainerOnceSomethingWasCommitted)
{
    GiveControl(static_cast<IOrvPageControl*>(&control_));
    Activate();
    EXPECT_EQ(S_FALSE, page_->IsPageDirty());
    EXPECT_EQ(S_OK, page_->Apply());
    EXPECT_EQ(0, control_.Count("all changed"));
    Type(153, L"30");
    Leave(153);
    EXPECT_EQ(S_OK, page_->IsPageDirty());
    EXPECT_EQ(S_OK, page_->Apply());
    EXPECT_EQ(1, control_.Count("all changed"));
    EXPECT_EQ(S_OK, page_->IsPageDirty());  // for the rest of the page's life
}

TEST_F(PageTest, FirstPageMovesTheFrameLastPageStoresIt)
{
    control_.frame = POINT{-50, 10};
    GiveControl(static_cast<IOrvPageControl*>(&control_));
    Activate();
    RECT r;
    GetWindowRect(frame_.hwnd, &r);
    EXPECT_EQ(0, r.left);
    EXPECT_EQ(10, r.top);
    ASSERT_EQ(1u, control_.pages.size());

    // A second page of the same frame leaves the frame where it is.
    IClassFactory* f = nullptr;
    ASSERT_EQ(S_OK, OrvDllGetClassObject(CLSID_TestPage, IID_IClassFactory, (void**)&f));
    IPropertyPage2* second = nullptr;
    ASSERT_EQ(S_OK, f->CreateInstance(nullptr, IID_IPropertyPage2, (void**)&second));
    f->Release();
    IUnknown* objs[] = {static_cast<IOrvPageControl*>(&control_)};
    second->SetObjects(1, objs);
    control_.frame = POINT{300, 200};
    RECT pr = {8, 8, 428, 208};
    ASSERT_EQ(S_OK, second->Activate(frame_.hwnd, &pr, TRUE));
    GetWindowRect(frame_.hwnd, &r);
    EXPECT_EQ(0, r.left);
    EXPECT_EQ(2u, control_.pages.size());

    control_.batched = true;
    control_.log.clear();
    second->Deactivate();  // not the last: nothing more
    EXPECT_EQ((std::vector<std::string>{"unregister"}), control_.log);
    control_.log.clear();
    SetWindowPos(frame_.hwnd, nullptr, 33, 44, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    page_->Deactivate();
    EXPECT_EQ((std::vector<std::string>{"unregister", "pending 1", "apply", "frame 33,44"}), control_.log);
    second->SetObjects(0, nullptr);
    EXPECT_EQ(0u, second->Release());
}

TEST_F(PageTest, UnsetFramePositionMovesNothing)
{
    GiveControl(static_cast<IOrvPageControl*>(&control_));
    SetWindowPos(frame_.hwnd, nullptr, 70, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Activate();
    RECT r;
    GetWindowRect(frame_.hwnd, &r);
    EXPECT_EQ(70, r.left);
    EXPECT_EQ(80, r.top);
    control_.log.clear();
    page_->Deactivate();  // not batched: no pending change
    EXPECT_EQ((std::vector<std::string>{"unregister", "apply", "frame 70,80"}), control_.log);
}

TEST_F(PageTest, ControlOnlyThroughItsPrivateInterface)
{
    // A container's wrapper: the control comes through "ChartDispatch".
    Wrapper wrapper(static_cast<IDispatch*>(&control_));
    GiveControl(&wrapper);
    EXPECT_EQ(static_cast<IOrvPageControl*>(&control_), impl_->GetControl());
    EXPECT_EQ(0x0407u, wrapper.lcidSeen);
    // Any other object, and other than one object, give no control.
    Wrapper empty(nullptr);
    GiveControl(&empty);
    EXPECT_EQ(nullptr, impl_->GetControl());
    IUnknown* two[] = {static_cast<IOrvPageControl*>(&control_), static_cast<IOrvPageControl*>(&control_)};
    page_->SetObjects(2, two);
    EXPECT_EQ(nullptr, impl_->GetControl());
    EXPECT_EQ(3, control_.refs);  // the two objects; no control reference
    // Without a control every handler still works.
    Activate();
    Type(153, L"8");
    Leave(153);
    EXPECT_EQ(8, impl_->width);
    EXPECT_EQ(S_OK, page_->Apply());
    EXPECT_EQ(S_OK, page_->Help(L"C:\\nowhere"));
    page_->Deactivate();
    EXPECT_TRUE(control_.log.empty());
}

TEST_F(PageTest, NewObjectsKeepTheSameLogicalTab)
{
    GiveControl(static_cast<IOrvPageControl*>(&control_));
    Activate();
    ClickTab(2);  // "Misc", data 2
    impl_->tabOrder = {2, 0};  // rebuilt: Misc first, Border gone
    GiveControl(static_cast<IOrvPageControl*>(&control_));
    EXPECT_EQ(2, impl_->ownTabs.GetTabCount());
    EXPECT_EQ(0, impl_->ownTabs.GetCurrentTab());
    EXPECT_EQ(0, impl_->GetCurrentTab());
    EXPECT_EQ(164u, impl_->HelpContext());
    EXPECT_EQ(1u, control_.pages.size());  // re-registered, once
}

TEST_F(PageTest, HelpFollowsTheVisibleTab)
{
    GiveControl(static_cast<IOrvPageControl*>(&control_));
    Activate();
    ClickTab(1);
    wchar_t windows[MAX_PATH];
    GetWindowsDirectoryW(windows, MAX_PATH);
    ASSERT_EQ(S_OK, page_->Help(L"C:\\nowhere"));
    ASSERT_EQ(1u, seams_.helps.size());
    EXPECT_TRUE(seams_.helps[0].html);
    EXPECT_EQ(std::wstring(windows) + L"\\Help\\wyst3d8u.chm", seams_.helps[0].file);
    EXPECT_EQ((UINT)HH_HELP_CONTEXT, seams_.helps[0].command);
    EXPECT_EQ(163u, seams_.helps[0].data);
    // At run time the control's own help file, when readable.
    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    std::wstring own = std::wstring(tmp) + L"orv_own_help.hlp";
    HANDLE h = CreateFileW(own.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(h);
    control_.userMode = true;
    control_.helpFile = own;
    ASSERT_EQ(S_OK, page_->Help(L"C:\\nowhere"));
    ASSERT_EQ(2u, seams_.helps.size());
    EXPECT_FALSE(seams_.helps[1].html);
    EXPECT_EQ(own, seams_.helps[1].file);
    EXPECT_EQ((UINT)HELP_CONTEXT, seams_.helps[1].command);
    DeleteFileW(own.c_str());
}

TEST_F(PageTest, TreeCollapseIsRefusedUnlessThePageHoldsTheLock)
{
    GiveControl(static_cast<IOrvPageControl*>(&control_));
    Activate();
    NMTREEVIEWW nm = {};
    nm.action = TVE_COLLAPSE;
    EXPECT_TRUE(impl_->OnTreeItemExpanding(&nm));
    nm.action = TVE_EXPAND;
    EXPECT_FALSE(impl_->OnTreeItemExpanding(&nm));
    impl_->LockUpdates();
    nm.action = TVE_COLLAPSE;
    EXPECT_FALSE(impl_->OnTreeItemExpanding(&nm));
    EXPECT_EQ(0u, impl_->UnlockUpdates());
    EXPECT_EQ(0u, impl_->UnlockUpdates());  // never below 0
}

TEST_F(PageTest, SwatchPaintsThePageColour)
{
    GiveControl(static_cast<IOrvPageControl*>(&control_));
    Activate();
    impl_->m_swatchColor = RGB(0x11, 0x22, 0x33);
    InvalidateRect(Item(278), nullptr, TRUE);
    UpdateWindow(Item(278));
    save_window_png(frame_.hwnd, "page_swatch.png");
    // The button's owner draw, into a context of ours.
    struct Case { UINT state; DWORD topLeft; DWORD inside; } cases[] = {
        {0, 0xFFFFFF, 0x112233},            // raised: white edge at the top left
        {ODS_SELECTED, 0x808080, 0x112233}, // pressed: gray frame
        {ODS_FOCUS, 0x000000, 0x112233},    // focused: black frame
    };
    for (const Case& c : cases) {
        DibSection dib(40, 20, 0x123456);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.CtlID = 278;
        dis.itemState = c.state;
        dis.hwndItem = Item(278);
        dis.hDC = dib.dc();
        dis.rcItem = RECT{0, 0, 40, 20};
        SendMessageW(impl_->GetSafeHwnd(), WM_DRAWITEM, 278, (LPARAM)&dis);
        EXPECT_EQ(c.topLeft, dib.raw(0, 0)) << c.state;
        EXPECT_EQ(c.inside, dib.raw(5, 3)) << c.state;
    }
    // A disabled swatch draws as a disabled button: no colour, a flat frame
    // of the shadow colour, grey text, no focus frame and nothing black.
    auto raw = [](COLORREF c) { return (DWORD)((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c)); };
    for (UINT state : {(UINT)ODS_DISABLED, (UINT)(ODS_DISABLED | ODS_FOCUS)}) {
        DibSection dib(40, 20, 0x123456);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.CtlID = 278;
        dis.itemState = state;
        dis.hwndItem = Item(278);
        dis.hDC = dib.dc();
        dis.rcItem = RECT{0, 0, 40, 20};
        SendMessageW(impl_->GetSafeHwnd(), WM_DRAWITEM, 278, (LPARAM)&dis);
        EXPECT_EQ(raw(GetSysColor(COLOR_BTNSHADOW)), dib.raw(0, 0)) << state;
        EXPECT_EQ(raw(GetSysColor(COLOR_BTNSHADOW)), dib.raw(39, 19)) << state;
        EXPECT_EQ(raw(GetSysColor(COLOR_BTNFACE)), dib.raw(5, 3)) << state;
        int black = 0, grey = 0;
        for (int y = 0; y < 20; y++)
            for (int x = 0; x < 40; x++) {
                black += dib.raw(x, y) == 0;
                grey += dib.raw(x, y) == raw(GetSysColor(COLOR_GRAYTEXT));
            }
        EXPECT_EQ(0, black) << state;
        EXPECT_GT(grey, 0) << state << ": the text is grey";
    }
    // Without a colour: button face.
    impl_->m_swatchColor = (COLORREF)-1;
    DibSection dib(40, 20, 0x123456);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = 278;
    dis.hwndItem = Item(278);
    dis.hDC = dib.dc();
    dis.rcItem = RECT{0, 0, 40, 20};
    SendMessageW(impl_->GetSafeHwnd(), WM_DRAWITEM, 278, (LPARAM)&dis);
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ((DWORD)((GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face)), dib.raw(5, 3));
    // Another owner-drawn id is no swatch: left to the default handling.
    dis.CtlID = 279;
    EXPECT_EQ(0, SendMessageW(impl_->GetSafeHwnd(), WM_DRAWITEM, 279, (LPARAM)&dis));
}

}  // namespace

namespace {

// A page with a tree (the tree dialog), for the base's tree operations.
class TreePage : public COrvOlePropertyPage {
public:
    TreePage() : COrvOlePropertyPage(IDD_TREE_PAGE, IDS_TEST_PAGE_CAPTION) {}
    COrvTree ownTree;
    HRESULT GetPageClassID(CLSID* clsid) override
    {
        *clsid = CLSID_NULL;
        return S_OK;
    }
    void AttachTabs() override
    {
        ownTree.SubclassDlgItem(300, GetSafeHwnd());
        m_tree = &ownTree;
    }
    void BindObjects() override {}
    void BuildTabs() override
    {
        ownTree.DeleteAllItems();
        const struct { const wchar_t* text; int level; } items[] = {
            {L"Axes", 0}, {L"X", 1}, {L"Y", 1}, {L"Z", 1}, {L"Labels", 0}};
        for (const auto& it : items)
            ownTree.SetItemLevel(ownTree.AddItem(it.text), it.level);
    }
};

class TreePageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(OrvRegisterPageControls(GetModuleHandleW(nullptr))); }
    void SetUp() override
    {
        page_ = new TreePage;
        RECT r = {8, 8, 408, 258};
        ASSERT_TRUE(page_->CreatePageWindow(frame_.hwnd, r));
        ShowWindow(page_->GetSafeHwnd(), SW_SHOW);
        pump(1);
    }
    void TearDown() override { page_->InternalRelease(); }
    ParentWindow& frame_ = fresh_parent();
    TreePage* page_ = nullptr;
};

TEST_F(TreePageTest, SelectFirstChildThenSiblings)
{
    COrvTree& t = page_->ownTree;
    EXPECT_EQ(0, page_->SelectTreeFirstChild(-1));  // negative: the first item
    EXPECT_EQ(0, t.GetCurrentItem());
    EXPECT_EQ(1, page_->SelectTreeFirstChild(0));
    EXPECT_EQ(1, t.GetCurrentItem());
    EXPECT_EQ(-1, page_->SelectTreeFirstChild(1));  // X has no child: nothing done
    EXPECT_EQ(1, t.GetCurrentItem());
    EXPECT_EQ(2, page_->SelectTreeSibling(1, 0));   // next sibling
    EXPECT_EQ(2, page_->SelectTreeSibling(3, 0));   // the last: previous sibling
    EXPECT_EQ(0, page_->SelectTreeSibling(4, 0));   // "Labels": next is none, previous is Axes
    std::wstring text;
    EXPECT_TRUE(page_->GetTreeItemText(4, &text));
    EXPECT_EQ(L"Labels", text);
    page_->SetTreeItemData(4, 77);
    DWORD d = 0;
    EXPECT_TRUE(page_->GetTreeItemData(4, &d));
    EXPECT_EQ(77u, d);
    page_->ExpandTreeItem(0, true);
    EXPECT_TRUE(t.IsExpanded(0));
    save_window_png(frame_.hwnd, "page_tree.png");
}

// A dialog the scripted runner answers.
class ScriptedDialog : public COrvPageDialog {
public:
    INT_PTR DoModal(HWND) override { return IDCANCEL; }  // never run: the seam answers
    int value = 0;
};

TEST_F(TreePageTest, ModalDialogsKeepTheFocus)
{
    static int runs;
    runs = 0;
    OrvPageSeams s = {};
    s.doModal = [](COrvPageDialog* d, HWND owner) -> INT_PTR {
        runs++;
        static_cast<ScriptedDialog*>(d)->value = 42;  // the script fills a field
        SetFocus(owner);                              // a dialog takes the focus away
        return IDOK;
    };
    OrvPageSeams old = OrvSetPageSeams(s);
    SetFocus(page_->ownTree.GetTreeView());
    ASSERT_EQ(300, page_->GetFocusControlId());  // the inner window answers for its control
    ScriptedDialog dialog;
    EXPECT_EQ(IDOK, page_->DoModalDialog(&dialog));
    EXPECT_EQ(1, runs);
    EXPECT_EQ(42, dialog.value);
    EXPECT_EQ(page_->ownTree.GetTreeView(), GetFocus());  // back where it was
    OrvSetPageSeams(old);
}

}  // namespace

namespace {

// The system's own property frame (Wine's OleCreatePropertyFrame) shows the
// page: a helper thread opens the modal frame, this thread finds it, looks
// at it and presses OK.
struct FrameRun {
    FakeControl* control;
    HRESULT hr = E_PENDING;
};

// The page dialog: the parent of the first tab control found.
BOOL CALLBACK FindPage(HWND w, LPARAM out)
{
    wchar_t cls[64];
    GetClassNameW(w, cls, 64);
    if (wcscmp(cls, ORV_TAB_CONTROL_CLASS) != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(out) = GetParent(w);
    return FALSE;
}

// The frame's Apply button.
BOOL CALLBACK FindApply(HWND w, LPARAM out)
{
    wchar_t cls[32], text[32];
    GetClassNameW(w, cls, 32);
    GetWindowTextW(w, text, 32);
    if (_wcsicmp(cls, L"Button") != 0 || wcscmp(text, L"&Apply") != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(out) = w;
    return FALSE;
}

// The frame: the helper thread's visible dialog window.
DWORD WINAPI RunFrame(void* arg)
{
    FrameRun* run = static_cast<FrameRun*>(arg);
    OleInitialize(nullptr);
    DWORD cookie = 0;
    HRESULT hr = CoRegisterClassObject(CLSID_TestPage, static_cast<IClassFactory*>(&g_testPageFactory),
                                       CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie);
    if (SUCCEEDED(hr)) {
        IUnknown* objs[] = {static_cast<IOrvPageControl*>(run->control)};
        CLSID pages[] = {CLSID_TestPage};
        hr = OleCreatePropertyFrame(nullptr, 100, 100, L"Test frame", 1, objs, 1, pages, 0x0409, 0, nullptr);
        CoRevokeClassObject(cookie);
    }
    run->hr = hr;
    OleUninitialize();
    return 0;
}

TEST(SystemFrame, ShowsThePageAndClosesWithOk)
{
    ASSERT_TRUE(OrvRegisterPageControls(GetModuleHandleW(nullptr)));
    FakeControl control;
    control.frame = POINT{-20, 30};
    FrameRun run{&control};
    DWORD threadId = 0;
    HANDLE thread = CreateThread(nullptr, 0, RunFrame, &run, 0, &threadId);
    ASSERT_NE(nullptr, thread);
    HWND frame = OrvWaitForFrame(threadId);
    if (!frame) {
        WaitForSingleObject(thread, 5000);
        CloseHandle(thread);
        FAIL() << "no frame; the frame returned " << std::hex << run.hr;
    }
    Sleep(300);
    // The page's dialog is inside the frame, with its tab control.
    HWND page = nullptr;
    for (int i = 0; i < 40 && !page; i++) {
        EnumChildWindows(frame, FindPage, (LPARAM)&page);
        if (!page)
            Sleep(50);
    }
    EXPECT_NE(nullptr, page);
    // The first page moved the frame to the remembered place, clamped.
    RECT fr;
    GetWindowRect(frame, &fr);
    EXPECT_EQ(0, fr.left);
    EXPECT_EQ(30, fr.top);
    save_window_png(frame, "system_frame.png");
    // A click on the second tab switches the page's groups inside the frame.
    if (page) {
        HWND outer = FindWindowExW(page, nullptr, ORV_TAB_CONTROL_CLASS, nullptr);
        HWND inner = outer ? GetWindow(outer, GW_CHILD) : nullptr;
        ASSERT_NE(nullptr, inner);
        RECT tr;
        ASSERT_TRUE(SendMessageW(inner, TCM_GETITEMRECT, 1, (LPARAM)&tr));
        LPARAM at = MAKELPARAM((tr.left + tr.right) / 2, (tr.top + tr.bottom) / 2);
        SendMessageW(inner, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(inner, WM_LBUTTONUP, 0, at);
        EXPECT_EQ(1, TestPage::last->GetCurrentTab());
        wchar_t label[32] = L"";
        GetWindowTextW(GetDlgItem(page, 151), label, 32);
        EXPECT_STREQ(L"!Width:", label);
        save_window_png(frame, "system_frame_border.png");
        // Typing and leaving the width edit commits it and tells the page
        // site the page is dirty.  Wine's frame ignores that status (its
        // Apply stays disabled) and never calls Apply, not even on OK.
        HWND edit = GetDlgItem(page, 153);
        SetWindowTextW(edit, L"33");
        SendMessageW(edit, EM_SETMODIFY, TRUE, 0);
        SendMessageW(page, WM_COMMAND, MAKEWPARAM(153, EN_CHANGE), (LPARAM)edit);
        SendMessageW(page, WM_COMMAND, MAKEWPARAM(153, EN_KILLFOCUS), (LPARAM)edit);
        EXPECT_EQ(33, TestPage::last->width);
        HWND apply = nullptr;
        EnumChildWindows(frame, FindApply, (LPARAM)&apply);
        ASSERT_NE(nullptr, apply);
        EXPECT_FALSE(IsWindowEnabled(apply));
        EXPECT_EQ(0, control.Count("all changed"));
    }
    PostMessageW(frame, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 20000));
    CloseHandle(thread);
    EXPECT_EQ(S_OK, run.hr);
    // Closing the last page unregistered it and stored the frame's place.
    EXPECT_TRUE(control.pages.empty());
    EXPECT_EQ((std::vector<std::string>{"frame 0,30", "register", "pending 1", "unregister", "apply", "frame 0,30"}),
              control.log);
}

}  // namespace
