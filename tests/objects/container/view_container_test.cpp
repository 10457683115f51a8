// The view objects of the registered chart control, in-place active in the
// test container: a batched chart takes writes into the engine and marks the
// control modified without painting; un-batching paints once.  Persistence
// of the named form through the control.
#include <gtest/gtest.h>
#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include "namedvalues.h"
#include "paint_counter.h"
#include "plexa.h"
#include "recording_sink.h"
#include "site.h"

namespace {

// The caller owns the reference it gets back. QueryInterface sets the out pointer to null when the
// interface is missing, so a null result signals failure and the HRESULT can be dropped.
template <class I>
I* As(IUnknown* u, const IID& iid)
{
    I* p = nullptr;
    u->QueryInterface(iid, reinterpret_cast<void**>(&p));
    return p;
}

// Holds a reference to the chart, the view and the viewport. A null pointer means there is nothing
// to release, which lets a test give one up early.
class ViewInContainer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // In-place activation needs OLE initialised on this thread, not just COM.
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        ASSERT_EQ(CoCreateInstance(CLSID_Plexa, nullptr, CLSCTX_INPROC_SERVER, IID_IPlexa_Dual,
                                   reinterpret_cast<void**>(&chart)),
                  S_OK);
        IChartArea_Dual* area = nullptr;
        ASSERT_EQ(chart->get_ChartArea(&area), S_OK);
        ASSERT_EQ(area->get_View3D(&view), S_OK);
        ASSERT_EQ(area->get_Viewport(&port), S_OK);
        area->Release();
    }
    void TearDown() override
    {
        // SetUp may have stopped at a failed assertion, and gtest still runs TearDown then, so the
        // pointers are tested first.
        if (view)
            view->Release();
        if (port)
            port->Release();
        // The site lets go while the chart reference is still held, and the last release comes
        // before OLE shuts down.
        site.Close();
        if (chart)
            chart->Release();
        OleUninitialize();
    }
    HWND Activate()
    {
        /* Away from where the other container tests take their pictures. */
        SetWindowPos(site.m_host, nullptr, 860, 680, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_EQ(site.Activate(chart, RECT{ 10, 10, 330, 250 }), S_OK);
        std::vector<HWND> windows = ChildrenOfClass(site.m_host, L"JqPlexaS8");
        EXPECT_EQ(windows.size(), 1u);
        TestSite::Pump(200);
        return windows.empty() ? nullptr : windows[0];
    }
    // S_OK means changed and S_FALSE unchanged, so a SUCCEEDED test would not tell them apart. A
    // missing interface reads as unchanged.
    bool IsDirty()
    {
        IPersistStreamInit* ps = As<IPersistStreamInit>(chart, IID_IPersistStreamInit);
        HRESULT hr = ps ? ps->IsDirty() : E_NOINTERFACE;
        if (ps)
            ps->Release();
        return hr == S_OK;
    }
    std::vector<std::string> NamedForm()
    {
        RecordingSink sink;
        IPersistNamedValues* np = As<IPersistNamedValues>(chart, IID_IPersistNamedValues);
        EXPECT_NE(np, nullptr);
        if (!np)
            return {};
        EXPECT_EQ(np->SaveToSink(&sink, sink.NewElement(L"Plexa")), S_OK);
        np->Release();
        /* The chart area's element, from its attachment to its end. */
        std::vector<std::string> view;
        // -1 means the area's line has not come yet. With one changed child the depth goes 0 on
        // that line, up to 2 over two "begin" lines and back to 0 over two "end" lines, where the
        // copy stops.
        int depth = -1;
        for (const std::string& line : sink.lines) {
            if (depth < 0 && line == "get ChartArea -> ChartArea")
                depth = 0;
            if (depth < 0)
                continue;
            view.push_back(line);
            depth += line == "begin" ? 1 : line == "end" ? -1 : 0;
            // The depth is also 0 on the opening line, so the test for "end" keeps the loop from
            // stopping there.
            if (depth == 0 && line == "end")
                break;
        }
        return view;
    }

    TestSite site;
    IPlexa_Dual* chart = nullptr;
    IView3D_Dual* view = nullptr;
    IViewport_Dual* port = nullptr;
};

TEST_F(ViewInContainer, BatchedWritesReachTheEngineAndPaintOnceWhenReleased)
{
    HWND window = Activate();
    ASSERT_NE(window, nullptr);
    PaintCounter counter(window);
    ASSERT_EQ(chart->put_IsBatched(VARIANT_TRUE), S_OK);
    // Paints still due from activation or from the switch to batching are drained before the count
    // is zeroed.
    TestSite::Pump(200);
    counter.paints = 0;

    EXPECT_EQ(view->put_XRotation(30.0), S_OK);
    EXPECT_EQ(port->put_ScaleFactor(2.0), S_OK);
    double x = 0, s = 0;
    EXPECT_EQ(view->get_XRotation(&x), S_OK);
    EXPECT_EQ(port->get_ScaleFactor(&s), S_OK);
    EXPECT_EQ(x, 30.0);
    EXPECT_EQ(s, 2.0);
    // Must come before the pump: a paint handled there would validate the window and hide the
    // invalidation.
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE)) << "nothing is invalidated while batched";
    TestSite::Pump(200);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_TRUE(IsDirty());

    ASSERT_EQ(chart->put_IsBatched(VARIANT_FALSE), S_OK);
    TestSite::Pump(300);
    EXPECT_EQ(counter.paints, 1);
}

TEST_F(ViewInContainer, AClientHoldingOnlyTheViewKeepsTheControlAlive)
{
    port->Release();
    // Nulling the pointer stops TearDown from releasing the same reference twice.
    port = nullptr;
    chart->Release();
    chart = nullptr;
    /* Only the view is held now: the control and its chart are still there. */
    EXPECT_EQ(view->put_XRotation(10.0), S_OK);
    double x = 0;
    EXPECT_EQ(view->get_XRotation(&x), S_OK);
    EXPECT_EQ(x, 10.0);
    IDispatch* parent = nullptr;
    EXPECT_EQ(view->get_Parent(&parent), S_OK);
    ASSERT_NE(parent, nullptr);
    parent->Release();
    view->Release();
    view = nullptr;
}

TEST_F(ViewInContainer, NamedFormRecordsOnlyTheViewObjectsThatChanged)
{
    EXPECT_TRUE(NamedForm().empty()) << "a fresh control logs nothing for the view objects";
    EXPECT_EQ(port->put_ScaleFactor(2.0), S_OK);
    // The member is written ViewPort but its element Viewport. View3D was left alone and so has no
    // lines; the area appears just as the parent of the changed child.
    EXPECT_EQ(NamedForm(), (std::vector<std::string>{ "get ChartArea -> ChartArea", "begin",
                                                      "get ViewPort -> Viewport", "begin", "put ScaleFactor=2",
                                                      "end", "end" }));
}

}  // namespace
