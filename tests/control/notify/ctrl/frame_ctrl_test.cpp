// The property frame of the chart control, seen through the frame hook:
// which pages it gets, where it is placed, its owner, and the Properties
// verb; the open-page list and the pending-change sequence.
#include "chart_fixture.h"

#include <functional>

#include "control/proppages.h"

namespace {

struct FrameCall {
    HWND owner;
    UINT x, y;
    std::wstring caption;
    ULONG objects;
    IUnknown* object;
    std::vector<CLSID> pages;
    LCID locale;
    BOOL ownerEnabled;
    POINT position;     // the control's frame position while the frame is up
};

std::vector<FrameCall> g_frames;
COrv3dCtrl* g_frameControl = nullptr;
std::function<void()> g_duringFrame;
HRESULT g_frameResult = S_OK;

HRESULT CaptureFrame(HWND owner, UINT x, UINT y, LPCOLESTR caption, ULONG objectCount, IUnknown** objects,
                              ULONG pageCount, const CLSID* pages, LCID locale)
{
    FrameCall c;
    c.owner = owner;
    c.x = x;
    c.y = y;
    c.caption = caption ? caption : L"";
    c.objects = objectCount;
    c.object = objectCount ? objects[0] : nullptr;
    c.pages.assign(pages, pages + pageCount);
    c.locale = locale;
    c.ownerEnabled = owner ? IsWindowEnabled(owner) : TRUE;
    c.position = g_frameControl ? g_frameControl->FramePosition() : POINT{0, 0};
    g_frames.push_back(c);
    if (g_duringFrame)
        g_duringFrame();
    return g_frameResult;
}

std::vector<CLSID> AllPages()
{
    ULONG n = 0;
    const CLSID* all = OrvAllPageIDs(&n);
    return std::vector<CLSID>(all, all + n);
}

bool SamePages(const std::vector<CLSID>& a, const std::vector<CLSID>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!IsEqualCLSID(a[i], b[i]))
            return false;
    return true;
}

class FrameTest : public ChartControlTest {
protected:
    void SetUp() override
    {
        ChartControlTest::SetUp();
        previous = OrvSetPropertyFrameHook(CaptureFrame);
        g_frames.clear();
        g_frameControl = ctrl;
        g_duringFrame = nullptr;
        g_frameResult = S_OK;
    }
    void TearDown() override
    {
        OrvSetPropertyFrameHook(previous);
        g_frameControl = nullptr;
        g_duringFrame = nullptr;
        ChartControlTest::TearDown();
    }
    // The Properties action: a right click in the chart window.
    void RightClick(HWND w)
    {
        SendMessageW(w, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 100));
        SendMessageW(w, WM_RBUTTONUP, 0, MAKELPARAM(100, 100));
    }
    OrvPropertyFrameHook previous = nullptr;
};

TEST_F(FrameTest, PropertiesActionShowsTheVisiblePages)
{
    HWND w = Activate();
    ASSERT_NE(nullptr, w);
    EXPECT_TRUE(SamePages(AllPages(), ctrl->GetVisiblePropPageIDs()));
    RightClick(w);
    ASSERT_EQ(1u, g_frames.size());
    EXPECT_TRUE(SamePages(AllPages(), g_frames[0].pages));
    EXPECT_EQ(L"3D Chart Control", g_frames[0].caption);
    EXPECT_EQ(1u, g_frames[0].objects);
    IDispatch* disp = nullptr;
    unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&disp));
    EXPECT_EQ(static_cast<IUnknown*>(disp), g_frames[0].object) << "the control's dispatch interface";
    disp->Release();

    // Hiding the general page and the 3D view page takes them out.
    ctrl->ShowChartEditorElement(1, FALSE);
    ctrl->ShowChartEditorElement(12, FALSE);
    std::vector<CLSID> shown = ctrl->GetVisiblePropPageIDs();
    ASSERT_EQ(10u, shown.size());
    EXPECT_TRUE(IsEqualCLSID(CLSID_OrvAxisPropPage, shown[0]));
    EXPECT_TRUE(IsEqualCLSID(CLSID_OrvContourLevelsPropPage, shown[8]));
    RightClick(w);
    ASSERT_EQ(2u, g_frames.size());
    EXPECT_TRUE(SamePages(shown, g_frames[1].pages));

    // The verb shows all twelve whatever the elements say.
    IOleObject* ole = Query<IOleObject>(IID_IOleObject);
    RECT pos = {10, 10, 330, 250};
    EXPECT_EQ(S_OK, ole->DoVerb(OLEIVERB_PROPERTIES, nullptr, &site, 0, site.m_host, &pos));
    ole->Release();
    ASSERT_EQ(3u, g_frames.size());
    EXPECT_TRUE(SamePages(AllPages(), g_frames[2].pages));
}

// A container's site with a property frame of its own.
class FrameSite : public IOleClientSite, public IOleControlSite {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleClientSite))
            *out = static_cast<IOleClientSite*>(this);
        else if (IsEqualIID(iid, IID_IOleControlSite))
            *out = static_cast<IOleControlSite*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP SaveObject() override { return S_OK; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** m) override { *m = nullptr; return E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer** c) override { *c = nullptr; return E_NOINTERFACE; }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }
    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    STDMETHODIMP LockInPlaceActive(BOOL) override { return S_OK; }
    STDMETHODIMP GetExtendedControl(IDispatch** d) override { *d = nullptr; return E_NOTIMPL; }
    STDMETHODIMP TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
    STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
    STDMETHODIMP ShowPropertyFrame() override
    {
        ++shown;
        return answer;
    }
    int shown = 0;
    HRESULT answer = S_OK;
};

TEST_F(FrameTest, PropertiesVerbAsksTheContainerFirst)
{
    FrameSite own;
    IOleObject* ole = Query<IOleObject>(IID_IOleObject);
    ASSERT_EQ(S_OK, ole->SetClientSite(&own));
    EXPECT_EQ(S_OK, ole->DoVerb(OLEIVERB_PROPERTIES, nullptr, &own, 0, nullptr, nullptr));
    EXPECT_EQ(1, own.shown);
    EXPECT_TRUE(g_frames.empty()) << "the container showed its own frame";

    own.answer = E_NOTIMPL;
    EXPECT_EQ(S_OK, ole->DoVerb(OLEIVERB_PROPERTIES, nullptr, &own, 0, nullptr, nullptr));
    EXPECT_EQ(2, own.shown);
    ASSERT_EQ(1u, g_frames.size()) << "it did not: the control's own frame";
    EXPECT_TRUE(SamePages(AllPages(), g_frames[0].pages));
    ole->SetClientSite(nullptr);
    ole->Release();
}

TEST_F(FrameTest, NothingOpensWithoutUserChangesOrPages)
{
    HWND w = Activate();
    ASSERT_NE(nullptr, w);
    ctrl->SetAllowUserChanges(FALSE);
    RightClick(w);
    EXPECT_TRUE(g_frames.empty());

    IOleObject* ole = Query<IOleObject>(IID_IOleObject);
    RECT pos = {10, 10, 330, 250};
    EXPECT_EQ(S_OK, ole->DoVerb(OLEIVERB_PROPERTIES, nullptr, &site, 0, site.m_host, &pos));
    ole->Release();
    ASSERT_EQ(1u, g_frames.size()) << "the verb does not ask AllowUserChanges";
    EXPECT_EQ(12u, g_frames[0].pages.size());

    ctrl->SetAllowUserChanges(TRUE);
    for (const OrvPageEntry* p = OrvControlPages(); p != OrvControlPages() + ORV_PAGE_COUNT; ++p)
        ctrl->ShowChartEditorElement(p->element, FALSE);
    EXPECT_TRUE(ctrl->GetVisiblePropPageIDs().empty());
    RightClick(w);
    EXPECT_EQ(1u, g_frames.size());
}

TEST_F(FrameTest, FramePlacedFromParentAndOwnerAndKeptRelativeToTheParent)
{
    // The control's parent is a child window of the container's frame.
    HWND owner = site.m_host;
    HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 30, 40, 340, 260,
                                  owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(nullptr, parent);
    site.m_host = parent;
    HWND w = Activate();
    ASSERT_NE(nullptr, w);
    ASSERT_EQ(parent, GetParent(w));
    RECT pr, orc;
    GetWindowRect(parent, &pr);
    GetWindowRect(owner, &orc);

    g_duringFrame = [] { g_frameControl->SetFramePosition(POINT{700, 500}); };  // the user moved the frame
    RightClick(w);
    ASSERT_EQ(1u, g_frames.size());
    EXPECT_EQ(owner, g_frames[0].owner);
    EXPECT_EQ((UINT)(pr.left - orc.left), g_frames[0].x);
    EXPECT_EQ((UINT)(pr.top - orc.top), g_frames[0].y);
    EXPECT_EQ(ORV_FRAME_UNSET, g_frames[0].position.x) << "never placed yet";
    EXPECT_EQ(ORV_FRAME_UNSET, g_frames[0].position.y);
    EXPECT_EQ(700 - pr.left, ctrl->FramePosition().x) << "kept relative to the parent";
    EXPECT_EQ(500 - pr.top, ctrl->FramePosition().y);

    // The container moves; the frame reopens at the same place relative to
    // the parent.
    RECT before = pr;
    SetWindowPos(owner, nullptr, 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    GetWindowRect(parent, &pr);
    ASSERT_NE(before.left, pr.left);
    g_duringFrame = nullptr;
    RightClick(w);
    ASSERT_EQ(2u, g_frames.size());
    EXPECT_EQ(700 - before.left + pr.left, g_frames[1].position.x);
    EXPECT_EQ(500 - before.top + pr.top, g_frames[1].position.y);
    EXPECT_EQ(700 - before.left, ctrl->FramePosition().x);
    site.m_host = owner;
    site.Close();
    DestroyWindow(parent);
}

TEST_F(FrameTest, OwnerIsEnabledAgainOnEveryPath)
{
    HWND w = Activate();
    ASSERT_NE(nullptr, w);
    HWND owner = site.m_host;
    for (HRESULT result : {S_OK, E_FAIL, E_OUTOFMEMORY}) {
        g_frameResult = result;
        RightClick(w);
        ASSERT_FALSE(g_frames.empty());
        EXPECT_FALSE(g_frames.back().ownerEnabled) << "disabled while the frame is up";
        EXPECT_TRUE(IsWindowEnabled(owner)) << std::hex << result;
    }
    // An owner the host had disabled stays disabled.
    EnableWindow(owner, FALSE);
    RightClick(w);
    EXPECT_FALSE(IsWindowEnabled(owner));
    EnableWindow(owner, TRUE);
}

TEST_F(ChartControlTest, OpenPagesAtMostTwenty)
{
    char pages[21];
    auto page = [&](int i) { return reinterpret_cast<COrvOlePropertyPage*>(&pages[i]); };
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(ctrl->RegisterPage(page(i)));
    EXPECT_FALSE(ctrl->RegisterPage(page(20)));
    EXPECT_EQ(20, ctrl->OpenPageCount());
    EXPECT_EQ(page(0), ctrl->OpenPage(0));
    EXPECT_EQ(nullptr, ctrl->OpenPage(20));
    ctrl->UnregisterPage(page(0));
    EXPECT_EQ(page(1), ctrl->OpenPage(0));
    EXPECT_TRUE(ctrl->RegisterPage(page(20)));
    EXPECT_EQ(page(20), ctrl->OpenPage(19));
    for (int i = 0; i <= 20; ++i)
        ctrl->UnregisterPage(page(i));
    EXPECT_EQ(0, ctrl->OpenPageCount());
}

std::vector<COrvOlePropertyPage*> g_marked;
void MarkPage(COrvOlePropertyPage* page) { g_marked.push_back(page); }

TEST_F(ChartControlTest, PendingChangesShownOnceThenBatchedAgainWhilePagesAreOpen)
{
    ASSERT_NE(nullptr, Activate());
    OrvPageModifiedHook old = OrvSetPageModifiedHook(MarkPage);
    g_marked.clear();
    char pageMemory;
    COrvOlePropertyPage* page = reinterpret_cast<COrvOlePropertyPage*>(&pageMemory);
    ctrl->RegisterPage(page);
    ctrl->SetIsBatched(TRUE);
    TestSite::Pump(30);

    ctrl->SetPendingChange(TRUE);
    EXPECT_TRUE(ctrl->GetPendingChange());
    EXPECT_EQ(std::vector<COrvOlePropertyPage*>({page}), g_marked) << "the first open page is marked modified";

    notify.m_changed.clear();
    ctrl->ApplyPendingChanges();
    EXPECT_FALSE(ctrl->GetPendingChange());
    EXPECT_FALSE(ctrl->GetIsBatched()) << "shown un-batched";
    EXPECT_TRUE(ctrl->GetRebatchAfterRepaint());

    TestSite::Pump(50);   // the next repaint batches it again and the pages re-read
    EXPECT_TRUE(ctrl->GetIsBatched());
    EXPECT_FALSE(ctrl->GetRebatchAfterRepaint());
    EXPECT_EQ(std::vector<DISPID>({DISPID_UNKNOWN}), notify.m_changed);

    // The last page closes: pending while batched, applied, and the chart
    // stays un-batched.
    ctrl->UnregisterPage(page);
    ctrl->SetPendingChange(TRUE);
    ctrl->ApplyPendingChanges();
    TestSite::Pump(50);
    EXPECT_FALSE(ctrl->GetIsBatched());
    EXPECT_FALSE(ctrl->GetRebatchAfterRepaint());
    EXPECT_EQ(1u, g_marked.size());
    OrvSetPageModifiedHook(old);
}

}  // namespace
