#include "classlib/dualguard.h"

#include <new>

namespace {

OrvErrorRecord DescribeCurrent(REFIID iid)
{
    try {
        throw;
    } catch (const COrvException& e) {
        return OrvDescribeException(e, iid);
    } catch (const std::bad_alloc&) {
        return OrvDescribeMemoryException();
    } catch (...) {
        return OrvDescribeUnexpectedException();
    }
}

}  // namespace

HRESULT OrvHandleCurrentException(CCmdTarget* target, REFIID iid) noexcept
{
    try {
        OrvErrorRecord rec = DescribeCurrent(iid);
        OrvSetThreadErrorInfo(rec);
        if (target)
            target->NoteException(rec);
        return rec.status;
    } catch (...) {
        /* Describing the failure itself failed (no memory for its texts). */
        return E_OUTOFMEMORY;
    }
}
