/* A control's chart archive as bytes, and bytes loaded back through the
 * host-facing persistence interfaces. */
#ifndef ORV_TEST_STATE_BYTES_H
#define ORV_TEST_STATE_BYTES_H

#include <vector>

#include "classlib/archive.h"
#include "control/ctrl.h"
#include "stream_bytes.h"

/* The chart archive of `c` (what a stream, a chart file and the bag's blob
 * hold). */
inline std::vector<BYTE> StateOf(COrv3dCtrl* c)
{
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        c->Serialize(ar);
    }
    return std::vector<BYTE>(mem.Data(), mem.Data() + mem.GetLength());
}

/* Loads `state` through a stream as a host does. */
inline HRESULT LoadStream(COrv3dCtrl* c, const std::vector<BYTE>& state)
{
    IPersistStreamInit* ps = nullptr;
    if (c->ExternalQueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&ps)) != S_OK)
        return E_NOINTERFACE;
    HRESULT hr = LoadThroughStream(ps, state);
    ps->Release();
    return hr;
}

/* Loads `state` through memory persistence. */
inline HRESULT LoadMemory(COrv3dCtrl* c, const std::vector<BYTE>& state)
{
    IPersistMemory* pm = nullptr;
    if (c->ExternalQueryInterface(IID_IPersistMemory, reinterpret_cast<void**>(&pm)) != S_OK)
        return E_NOINTERFACE;
    HRESULT hr = pm->Load(state.empty() ? nullptr : const_cast<BYTE*>(state.data()), (ULONG)state.size());
    pm->Release();
    return hr;
}

#endif
