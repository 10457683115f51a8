/* IObjectSafety of the control: the two safety options a container may
 * turn on (never off), kept per control.  While either is set the control
 * writes no file. */
#ifndef ORV_CONTROL_SAFETYPART_H
#define ORV_CONTROL_SAFETYPART_H

#include <windows.h>
#include <objsafe.h>

#include "classlib/cmdtarget.h"

struct OrvSafetyFlags {
    BOOL untrustedCallers = FALSE;  /* INTERFACESAFE_FOR_UNTRUSTED_CALLER */
    BOOL untrustedData = FALSE;     /* INTERFACESAFE_FOR_UNTRUSTED_DATA */
    /* Marked safe in either way: no member may write a file. */
    bool Any() const { return untrustedCallers || untrustedData; }
};

class COrvObjectSafetyPart : public COrvInterfacePart<IObjectSafety> {
public:
    COrvObjectSafetyPart(CCmdTarget* owner, OrvSafetyFlags* flags)
        : COrvInterfacePart<IObjectSafety>(owner), m_flags(flags)
    {
    }

    /* Supported: both options, for every interface the control has;
     * enabled: the options set so far. */
    STDMETHODIMP GetInterfaceSafetyOptions(REFIID iid, DWORD* supported, DWORD* enabled) override;
    /* Turns on the caller option when both the mask and the options hold
     * it, else the data option the same way; anything else is E_FAIL and
     * changes nothing.  An interface the control does not have gives
     * E_NOINTERFACE. */
    STDMETHODIMP SetInterfaceSafetyOptions(REFIID iid, DWORD mask, DWORD options) override;

private:
    bool HasInterface(REFIID iid) { return m_owner->GetInterface(iid) != nullptr; }
    OrvSafetyFlags* m_flags;
};

#endif
