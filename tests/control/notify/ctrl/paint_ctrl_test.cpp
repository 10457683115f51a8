// The control painting its own window: the chart drawn once per paint, the
// window clipped to its client area when the container is an HTML document,
// and the whole window validated after the paint otherwise.
#include "chart_fixture.h"

namespace {

const IID kIID_IHTMLDocument = {0x626FC520, 0xA41E, 0x11CF, {0xA7, 0x31, 0x00, 0xA0, 0xC9, 0x08, 0x26, 0x37}};

// The test container's site whose container may say it is an HTML document.
class DocumentSite : public TestSite {
public:
    class Document : public IOleContainer {
    public:
        bool html = false;
        STDMETHODIMP QueryInterface(REFIID iid, void** out) override
        {
            if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleContainer) ||
                IsEqualIID(iid, IID_IParseDisplayName) || (html && IsEqualIID(iid, kIID_IHTMLDocument))) {
                *out = static_cast<IOleContainer*>(this);
                return S_OK;
            }
            *out = nullptr;
            return E_NOINTERFACE;
        }
        STDMETHODIMP_(ULONG) AddRef() override { return 2; }
        STDMETHODIMP_(ULONG) Release() override { return 1; }
        STDMETHODIMP ParseDisplayName(IBindCtx*, LPOLESTR, ULONG*, IMoniker**) override { return E_NOTIMPL; }
        STDMETHODIMP EnumObjects(DWORD, IEnumUnknown**) override { return E_NOTIMPL; }
        STDMETHODIMP LockContainer(BOOL) override { return S_OK; }
    };
    STDMETHODIMP GetContainer(IOleContainer** c) override
    {
        *c = &document;
        return S_OK;
    }
    Document document;
};

class PaintTest : public ChartControlTest {
protected:
    // In place in a document site that is (or is not) an HTML document; the
    // first paint done.
    HWND ActivateIn(bool html)
    {
        docSite.document.html = html;
        cookie = Advise(unknown, DIID__DPlexaEvents, static_cast<IDispatch*>(&sink));
        if (FAILED(docSite.Activate(unknown, RECT{10, 10, 330, 250})))
            return nullptr;
        HWND w = ctrl->GetSafeHwnd();
        UpdateWindow(w);
        TestSite::Pump(50);
        return w;
    }
    void TearDown() override
    {
        if (cookie)
            Unadvise(unknown, DIID__DPlexaEvents, cookie);
        cookie = 0;
        docSite.Close();
        ChartControlTest::TearDown();
    }
    DocumentSite docSite;
};

TEST_F(PaintTest, OnePaintDrawsTheChartOnceAndClipsOnlyInAnHtmlDocument)
{
    struct Case {
        bool html;
        int region;       // what GetWindowRgn says after a paint
        bool leftInvalid; // a part invalidated while painting is still to paint
    };
    for (const Case& c : {Case{false, ERROR, false}, Case{true, SIMPLEREGION, true}}) {
        SCOPED_TRACE(c.html ? "HTML document" : "other container");
        HWND w = ActivateIn(c.html);
        ASSERT_NE(nullptr, w);
        EXPECT_EQ(c.html ? 1 : 0, ctrl->HtmlHostState());

        // A paint of the right half, and a Repaint handler that invalidates
        // a corner of the left half while it runs.
        bool invalidate = true;
        sink.onEvent = [&](DISPID id) {
            if (id == ORV_EVENT_REPAINT && invalidate) {
                RECT corner = {0, 0, 20, 20};
                InvalidateRect(w, &corner, FALSE);
                invalidate = false;
            }
        };
        size_t before = sink.Count(ORV_EVENT_REPAINT);
        RECT right = {160, 0, 320, 240};
        InvalidateRect(w, &right, FALSE);
        UpdateWindow(w);
        EXPECT_EQ(before + 1, sink.Count(ORV_EVENT_REPAINT)) << "the chart drawn once";
        EXPECT_EQ(c.leftInvalid, GetUpdateRect(w, nullptr, FALSE) != FALSE);
        sink.onEvent = nullptr;

        HRGN region = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(c.region, GetWindowRgn(w, region));
        if (c.region == SIMPLEREGION) {
            RECT box, client;
            GetRgnBox(region, &box);
            GetClientRect(w, &client);
            EXPECT_TRUE(EqualRect(&box, &client));
        }
        DeleteObject(region);

        // A larger window: its region grows with it at the next paint.
        SetWindowPos(w, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        UpdateWindow(w);
        TestSite::Pump(50);
        region = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(c.region, GetWindowRgn(w, region));
        if (c.region == SIMPLEREGION) {
            RECT box, client;
            GetRgnBox(region, &box);
            GetClientRect(w, &client);
            EXPECT_EQ(400, client.right);
            EXPECT_TRUE(EqualRect(&box, &client));
        }
        DeleteObject(region);

        Unadvise(unknown, DIID__DPlexaEvents, cookie);
        cookie = 0;
        docSite.Close();
        // A new control for the next case: the answer is worked out once.
        ctrl->ExternalRelease();
        ctrl = new COrv3dCtrl;
        unknown = ctrl->GetControllingUnknown();
        sink.events.clear();
    }
}

// A paint into a given context still goes to the chart window's procedure:
// the container's picture of the control holds the chart.
TEST_F(PaintTest, APaintIntoAContextDrawsTheChart)
{
    ASSERT_TRUE(LoadHill());
    HWND w = ActivateIn(false);
    ASSERT_NE(nullptr, w);
    ctrl->SetIsBatched(FALSE);
    TestSite::Pump(50);
    int colours = 0;
    DWORD centre = 0;
    ASSERT_TRUE(CaptureWindow(w, "paint_into_context.png", &colours, &centre));
    EXPECT_GE(colours, 2) << "the mesh drawn over the background";
}

}  // namespace
