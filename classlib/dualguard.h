/* The guard around every member of a dual interface.
 *
 *     STDMETHODIMP XThing::get_Value(long* result)
 *     {
 *         return OrvDualGuard(m_owner, IID_IThing_Dual, [&] { *result = This()->GetValue(); });
 *     }
 *
 * Nothing thrown inside leaves it: a COM exception returns its status; a
 * dispatch, memory (also std::bad_alloc) or any other exception becomes the
 * thread's error information and the status of OrvExceptionToErrorInfo.  The
 * object also records what was raised, so that a call through Invoke reports
 * the same error in its EXCEPINFO.
 */
#ifndef ORV_CLASSLIB_DUALGUARD_H
#define ORV_CLASSLIB_DUALGUARD_H

#include "classlib/cmdtarget.h"

/* Handles the exception being caught now (call only inside a catch block). */
HRESULT OrvHandleCurrentException(CCmdTarget* target, REFIID iid) noexcept;

template <class Body>
HRESULT OrvDualGuard(CCmdTarget* target, REFIID iid, Body&& body) noexcept
{
    try {
        body();
        return S_OK;
    } catch (...) {
        return OrvHandleCurrentException(target, iid);
    }
}

#endif
