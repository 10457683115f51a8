// The control as its property pages reach it (IOrvPageControl): the same
// open-page list, frame position, batching and pending changes as the
// control's own members, and a real page marked modified.
#include "chart_fixture.h"

#include "pages/orvproppage.h"
#include "pages/pagecontrol.h"

namespace {

// A page object that never makes its dialog: enough to be listed and
// marked modified.
class BarePage : public COrvOlePropertyPage {
public:
    BarePage() : COrvOlePropertyPage(1, 1) {}
    HRESULT GetPageClassID(CLSID* clsid) override
    {
        *clsid = CLSID_NULL;
        return S_OK;
    }
    void BindObjects() override {}
    void AttachTabs() override {}
    void BuildTabs() override {}
};

TEST_F(ChartControlTest, PagesReachTheControlThroughTheirInterface)
{
    ASSERT_NE(nullptr, Activate());
    IOrvPageControl* pc = Query<IOrvPageControl>(IID_IOrvPageControl);
    ASSERT_NE(nullptr, pc);

    BarePage page;
    EXPECT_TRUE(pc->RegisterPage(&page));
    EXPECT_EQ(1, pc->RegisteredPageCount());
    EXPECT_EQ(ctrl->OpenPage(0), static_cast<COrvOlePropertyPage*>(&page));

    EXPECT_FALSE(page.IsModified());
    ctrl->SetIsBatched(TRUE);
    EXPECT_TRUE(pc->IsBatched());
    pc->SetPendingChange(true);
    EXPECT_TRUE(page.IsModified()) << "the first open page is marked modified";
    pc->ApplyPendingChanges();
    EXPECT_FALSE(pc->IsBatched());
    EXPECT_TRUE(ctrl->GetRebatchAfterRepaint());

    pc->SetFramePosition(POINT{12, 34});
    EXPECT_EQ(12, ctrl->FramePosition().x);
    EXPECT_EQ(34, pc->GetFramePosition().y);

    EXPECT_TRUE(pc->IsEditorElementVisible(1));
    ctrl->ShowChartEditorElement(1, FALSE);
    EXPECT_FALSE(pc->IsEditorElementVisible(1));
    EXPECT_FALSE(pc->IsEditorElementVisible(70000)) << "outside the element numbers";
    EXPECT_EQ(ctrl->GetGraph(), pc->Chart());
    EXPECT_TRUE(pc->AmbientUserMode());
    ctrl->SetPropertyPageHelpfile(L"pages.chm");
    EXPECT_EQ(L"pages.chm", pc->PropertyPageHelpFile());

    notify.m_changed.clear();
    pc->NotifyAllPropertiesChanged();
    EXPECT_EQ(std::vector<DISPID>({DISPID_UNKNOWN}), notify.m_changed);

    pc->UnregisterPage(&page);
    EXPECT_EQ(0, pc->RegisteredPageCount());
    pc->Release();
}

}  // namespace
