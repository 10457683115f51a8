// saved_state.h -- a saved chart state made to look as if another version had
// written it: the version word (major in the high half, minor in the low
// half) and the revision are rewritten, everything after them is kept.  So a
// test of a version gate needs no file of an old version.
//
// The chart archive starts with the version word (a long) and, for 1.1 and
// later, the revision (a word); the property-bag form carries "_Version"
// and "_Revision" beside the "ControlProperties" blob (a long byte count,
// then the chart archive with its own version block).
#ifndef PLEXA_TESTS_SAVED_STATE_H
#define PLEXA_TESTS_SAVED_STATE_H

#include <windows.h>
#include <oleauto.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "memory_bag.h"

struct SavedVersion {
    WORD major, minor, revision;
    DWORD Word() const { return ((DWORD)major << 16) | minor; }
    /* 1.1 and later carry the revision. */
    bool HasRevision() const { return Word() >= 0x00010001; }
};

/* The archive `state` with its version block replaced by `v`'s. */
inline std::vector<BYTE> WithVersion(const std::vector<BYTE>& state, SavedVersion v)
{
    if (state.size() < 4)
        throw std::invalid_argument("no version word");
    DWORD old;
    memcpy(&old, state.data(), 4);
    const size_t head = old >= 0x00010001 ? 6 : 4;
    if (state.size() < head)
        throw std::invalid_argument("no revision");
    std::vector<BYTE> out(4);
    const DWORD word = v.Word();
    memcpy(out.data(), &word, 4);
    if (v.HasRevision()) {
        out.push_back((BYTE)(v.revision & 0xFF));
        out.push_back((BYTE)(v.revision >> 8));
    }
    out.insert(out.end(), state.begin() + (ptrdiff_t)head, state.end());
    return out;
}

/* The bag's "_Version" and "_Revision" and the version block of the chart
 * archive in its "ControlProperties" blob, all as `v` writes them (a state
 * before 1.1 keeps a "_Revision" that must not be read). */
inline void SetBagVersion(MemoryBag& bag, SavedVersion v)
{
    VARIANT word;
    V_VT(&word) = VT_I4;
    V_I4(&word) = (LONG)v.Word();
    bag.Put(L"_Version", word);
    VARIANT revision;
    V_VT(&revision) = VT_I2;
    V_I2(&revision) = (SHORT)v.revision;
    bag.Put(L"_Revision", revision);

    const VARIANT* blob = bag.Find(L"ControlProperties");
    if (!blob || V_VT(blob) != (VT_ARRAY | VT_UI1))
        return;
    SAFEARRAY* sa = V_ARRAY(blob);
    LONG lo = 0, hi = -1;
    SafeArrayGetLBound(sa, 1, &lo);
    SafeArrayGetUBound(sa, 1, &hi);
    void* data = nullptr;
    SafeArrayAccessData(sa, &data);
    std::vector<BYTE> bytes(static_cast<BYTE*>(data), static_cast<BYTE*>(data) + (hi - lo + 1));
    SafeArrayUnaccessData(sa);
    if (bytes.size() < 4)
        return;
    std::vector<BYTE> archive = WithVersion(std::vector<BYTE>(bytes.begin() + 4, bytes.end()), v);
    const DWORD count = (DWORD)archive.size();
    std::vector<BYTE> framed(4);
    memcpy(framed.data(), &count, 4);
    framed.insert(framed.end(), archive.begin(), archive.end());

    VARIANT out;
    V_VT(&out) = VT_ARRAY | VT_UI1;
    V_ARRAY(&out) = SafeArrayCreateVector(VT_UI1, 0, (ULONG)framed.size());
    SafeArrayAccessData(V_ARRAY(&out), &data);
    memcpy(data, framed.data(), framed.size());
    SafeArrayUnaccessData(V_ARRAY(&out));
    bag.Put(L"ControlProperties", out);
    VariantClear(&out);
}

#endif
