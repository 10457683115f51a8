// A chart area bound to a stand-in control with a real engine chart, as the
// control binds it, and small helpers to read the engine by resource id.
#ifndef PLEXA_TESTS_OBJECTS_FIXTURE_H
#define PLEXA_TESTS_OBJECTS_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "objects/chartarea.h"
#include "objects/fillstyle.h"
#include "objects/linestyle.h"
#include "fake_control.h"
#include "raised.h"

inline double EngineDouble(Orv3dGraph* chart, int id)
{
    double v = 0.0;
    Orv3dGetValues(chart, id, &v, 0);
    return v;
}

inline intptr_t EngineWord(Orv3dGraph* chart, int id)
{
    intptr_t v = 0;
    Orv3dGetValues(chart, id, &v, 0);
    return v;
}

class ChartAreaFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = std::make_unique<FakeControl>();
        area = std::make_unique<CChartArea>();
        area->InitChildren(control.get(), control.get(), control->chart, 5);
    }
    void TearDown() override
    {
        area.reset();
        control.reset();
    }
    Orv3dGraph* chart() { return control->chart; }

    std::unique_ptr<FakeControl> control;
    std::unique_ptr<CChartArea> area;
};

/* The status and error information a dual member left. */
struct DualResult {
    HRESULT status = S_OK;
    std::wstring description;
    GUID guid = GUID_NULL;
    bool hasInfo = false;
};

template <class Fn>
DualResult CallDual(Fn&& fn)
{
    SetErrorInfo(0, nullptr);
    DualResult r;
    r.status = fn();
    IErrorInfo* info = nullptr;
    if (GetErrorInfo(0, &info) == S_OK && info) {
        r.hasInfo = true;
        BSTR text = nullptr;
        if (SUCCEEDED(info->GetDescription(&text)) && text)
            r.description = text;
        SysFreeString(text);
        info->GetGUID(&r.guid);
        info->Release();
    }
    return r;
}

#endif
