// A stand-in for the chart control: it owns a real engine chart and records
// the services its automation objects call, one line each:
//
//     SetModifiedAndRepaint(1)   SetPendingChange(1)   Refresh
//
// Batched means the chart's REPAINT is off, as for the real control; a
// repaint hold turns REPAINT off while held and refreshes on release.
#ifndef PLEXA_TESTS_FAKE_CONTROL_H
#define PLEXA_TESTS_FAKE_CONTROL_H

#include <string>
#include <vector>

#include "control/ctrlbase.h"
#include "orv3d.h"

class FakeControl : public COrv3dCtrlBase {
public:
    FakeControl() : chart(Orv3dCreate()) {}
    ~FakeControl() override
    {
        DetachAllObjects();
        Orv3dDestroy(chart);
        if (ambient)
            ambient->Release();
    }

    Orv3dGraph* chart;
    std::vector<std::string> calls;
    bool hold = false;
    bool resetting = false;
    COrvVersion loadedVersion = OrvVersions::Current;
    IFont* ambient = nullptr;  /* the container's ambient font (owned), or null */
    bool safe = false;         /* marked safe: no file is written or read */

    bool WritesNoFiles() const override { return safe; }
    BOOL GetIsBatched() override { return chart && chart->REPAINT == 0; }
    void SetIsBatched(BOOL batched) override
    {
        Orv3dSetValues(chart, (int)REPAINT, batched ? 0 : 1, 0);
        calls.push_back(std::string("SetIsBatched(") + (batched ? "1" : "0") + ")");
    }
    void SetPendingChange(BOOL pending) override
    {
        calls.push_back("SetPendingChange(" + std::to_string(pending) + ")");
    }
    void SetModifiedAndRepaint(BOOL modified) override
    {
        calls.push_back("SetModifiedAndRepaint(" + std::to_string(modified) + ")");
    }
    void SetRepaintHold(BOOL held) override
    {
        hold = held != FALSE;
        Orv3dSetValues(chart, (int)REPAINT, held ? 0 : 1, 0);
        if (!held)
            Refresh();
    }
    BOOL GetRepaintHold() override { return hold; }
    void Refresh() override { calls.push_back("Refresh"); }
    BOOL IsResetting() override { return resetting; }
    COrvVersion GetLoadedVersion() override { return loadedVersion; }
    IFont* GetAmbientFont() override
    {
        if (ambient)
            ambient->AddRef();
        return ambient;
    }
};

#endif
