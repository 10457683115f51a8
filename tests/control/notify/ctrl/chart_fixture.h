// chart_fixture.h -- a chart control made in the test program and hosted in
// the test container's site, with an event sink that records the control's
// own events and answers them as a host's handler would.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <string>
#include <vector>

#include "control/ctrl.h"
#include "control/module.h"
#include "control/notices.h"
#include "datafile.h"
#include "orv3d.h"
#include "site.h"
#include "window.h"

// One event as the sink got it: id, the 32-bit arguments, the doubles a
// reference pointed to (before the handler changed them).
struct ChartEvent {
    DISPID id;
    std::vector<long> longs;
    std::vector<double> doubles;
};

class ChartSink : public IDispatch {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID__DPlexaEvents) {
            *out = static_cast<IDispatch*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs; }
    STDMETHODIMP_(ULONG) Release() override { return --refs; }
    STDMETHODIMP GetTypeInfoCount(UINT* n) override { *n = 0; return S_OK; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* p, VARIANT*, EXCEPINFO*, UINT*) override
    {
        if (id == DISPID_MOUSEMOVE || id == DISPID_MOUSEDOWN || id == DISPID_MOUSEUP || id == DISPID_CLICK ||
            id == DISPID_KEYDOWN || id == DISPID_KEYUP)
            return S_OK;
        ChartEvent e{id, {}, {}};
        int doubleIndex = 0;
        // DISPPARAMS hold the arguments last first.
        for (int i = (int)p->cArgs - 1; i >= 0; --i) {
            VARIANT& a = p->rgvarg[i];
            if (V_VT(&a) == VT_I4)
                e.longs.push_back(V_I4(&a));
            if (V_VT(&a) == (VT_R8 | VT_BYREF)) {
                e.doubles.push_back(*V_R8REF(&a));
                if (id == ORV_EVENT_VIEW3D_MODIFY && doubleIndex == 0 && setXRotation)
                    *V_R8REF(&a) = xRotation;
                ++doubleIndex;
            }
            if (V_VT(&a) == (VT_BOOL | VT_BYREF)) {
                bool refuse = (id == ORV_EVENT_MODIFY_START && refuseStart) ||
                              (id == ORV_EVENT_VIEW3D_MODIFY && refuseRotation) ||
                              (id == ORV_EVENT_VIEWPORT_MODIFY && refuseViewport);
                if (refuse)
                    *V_BOOLREF(&a) = VARIANT_FALSE;
            }
        }
        events.push_back(e);
        if (onEvent)
            onEvent(id);
        return S_OK;
    }

    std::vector<DISPID> Ids() const
    {
        std::vector<DISPID> ids;
        for (const ChartEvent& e : events)
            ids.push_back(e.id);
        return ids;
    }
    // The interaction's ids (no Resize or Repaint) in order with repeats
    // folded: {2, 3, 3, 1} gives {2, 3, 1}.
    std::vector<DISPID> Runs() const
    {
        std::vector<DISPID> runs;
        for (const ChartEvent& e : events)
            if (e.id != ORV_EVENT_RESIZE && e.id != ORV_EVENT_REPAINT && (runs.empty() || runs.back() != e.id))
                runs.push_back(e.id);
        return runs;
    }
    size_t Count(DISPID id) const
    {
        size_t n = 0;
        for (const ChartEvent& e : events)
            n += e.id == id;
        return n;
    }
    const ChartEvent* Last(DISPID id) const
    {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->id == id)
                return &*it;
        return nullptr;
    }

    ULONG refs = 1;
    std::vector<ChartEvent> events;
    bool refuseStart = false, refuseRotation = false, refuseViewport = false;
    bool setXRotation = false;
    double xRotation = 0;
    std::function<void(DISPID)> onEvent;
};

class ChartControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        static bool started = OrvTheModule().InitInstance() && OrvChartClassReady();
        ASSERT_TRUE(started);
        ctrl = new COrv3dCtrl;
        unknown = ctrl->GetControllingUnknown();
    }
    void TearDown() override
    {
        if (cookie)
            Unadvise(unknown, DIID__DPlexaEvents, cookie);
        if (notifyCookie)
            Unadvise(unknown, IID_IPropertyNotifySink, notifyCookie);
        site.Close();
        if (ctrl)
            ctrl->ExternalRelease();
        OleUninitialize();
    }

    // In-place active in the site at (10, 10), width x height, with the sink
    // connected; the first paint done.
    HWND Activate(int width = 320, int height = 240)
    {
        cookie = Advise(unknown, DIID__DPlexaEvents, static_cast<IDispatch*>(&sink));
        notifyCookie = Advise(unknown, IID_IPropertyNotifySink, &notify);
        if (FAILED(site.Activate(unknown, RECT{10, 10, 10 + width, 10 + height})))
            return nullptr;
        HWND w = ctrl->GetSafeHwnd();
        UpdateWindow(w);
        TestSite::Pump(50);
        return w;
    }

    // The sample surface from examples/data into the chart.
    bool LoadHill()
    {
        char message[256] = "";
        Orv3dData* data = Orv3dReadData("Z:" PLEXA_SOURCE_DIR "/examples/data/hill.dat", message);
        if (!data)
            return false;
        Orv3dSetValues(ctrl->GetGraph(), SURFACE_DATA, data, 0);
        return true;
    }

    double ChartDouble(int id)
    {
        double v = 0;
        Orv3dGetValues(ctrl->GetGraph(), id, &v, 0);
        return v;
    }

    template <class I>
    I* Query(const IID& iid)
    {
        I* p = nullptr;
        unknown->QueryInterface(iid, reinterpret_cast<void**>(&p));
        return p;
    }

    TestSite site;
    ChartSink sink;
    PropertyNotifySink notify;
    COrv3dCtrl* ctrl = nullptr;
    IUnknown* unknown = nullptr;
    DWORD cookie = 0, notifyCookie = 0;
};
