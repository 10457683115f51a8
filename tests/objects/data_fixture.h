// A data object bound as a chart group binds it: to a stand-in control's
// real engine chart, under a test parent that records what a chart group
// hears of the data, with owner kind 12 (SURFACE_DATA) or 13 (ZONE_DATA).
#ifndef PLEXA_TESTS_DATA_FIXTURE_H
#define PLEXA_TESTS_DATA_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objects/data.h"
#include "fake_control.h"
#include "raised.h"

/* Records the data-changed calls a chart group would get. */
class RecordingDataOwner : public COrvCmdTarget, public COrvDataOwner {
public:
    std::vector<std::string> calls;
    void SyncChartStyles(BOOL reset) override { calls.push_back("SyncChartStyles(" + std::to_string(reset) + ")"); }
    void NotifyLevelsChanged() override { calls.push_back("NotifyLevelsChanged"); }
};

/* The control error a call raised (bound: from the status; detached: from
 * the dispatch code), -1 for none, or the raw status for anything else. */
inline long ErrorOf(const Raised& r)
{
    if (!r.raised)
        return -1;
    if (r.code >= 10000 && r.code < 10016)
        return r.code - 10000;
    if ((r.status & 0xFFFF0000) == (HRESULT)0x800A0000 && (r.status & 0xFFFF) >= 10000)
        return (r.status & 0xFFFF) - 10000;
    return (long)r.status;
}

template <class Fn>
long ErrorFrom(Fn&& fn)
{
    return ErrorOf(RaisedBy(fn));
}

inline Orv3dData* AttachedSet(Orv3dGraph* chart, int id = SURFACE_DATA)
{
    intptr_t v = 0;
    Orv3dGetValues(chart, id, &v, 0);
    return reinterpret_cast<Orv3dData*>(v);
}

/* A held data object, released (after unbinding) at the end. */
struct DataRef {
    DataRef() : p(static_cast<CData*>(CData::Create())) {}
    ~DataRef()
    {
        if (p) {
            p->Init(nullptr, nullptr, nullptr, -1, -1);
            p->ExternalRelease();
        }
    }
    DataRef(const DataRef&) = delete;
    DataRef& operator=(const DataRef&) = delete;
    CData* operator->() const { return p; }
    CData* p;
};

class DataFixture : public ::testing::Test {
protected:
    void SetUp() override { control = std::make_unique<FakeControl>(); }
    void TearDown() override
    {
        data.reset();
        control.reset();
    }
    Orv3dGraph* chart() { return control->chart; }
    /* A new data object bound with `kind` under the recording parent. */
    CData* Bind(int kind = ORV_OWNER_ELEVATION)
    {
        data = std::make_unique<DataRef>();
        data->p->Init(control.get(), &owner, chart(), kind, -1);
        return data->p;
    }
    /* The set the chart shows for the data object's owner. */
    Orv3dData* Shown() { return AttachedSet(chart(), data->p->GetOwnerKind() == 13 ? ZONE_DATA : SURFACE_DATA); }

    std::unique_ptr<FakeControl> control;
    RecordingDataOwner owner;
    std::unique_ptr<DataRef> data;
};

#endif
