/* IObjectSafety of a data object: a host may turn on either safety option
 * or both in one call (never off).  While either is set the data object
 * writes no file and reads no path a script gives. */
#ifndef ORV_OBJECTS_DATASAFETY_H
#define ORV_OBJECTS_DATASAFETY_H

#include "control/safetypart.h"

class COrvDataSafetyPart : public COrvObjectSafetyPart {
public:
    COrvDataSafetyPart(CCmdTarget* owner, OrvSafetyFlags* flags) : COrvObjectSafetyPart(owner, flags), m_set(flags) {}

    /* Every option in both the mask and the options is turned on; none
     * there is E_FAIL and changes nothing.  An interface the object does
     * not have gives E_NOINTERFACE. */
    STDMETHODIMP SetInterfaceSafetyOptions(REFIID iid, DWORD mask, DWORD options) override;

private:
    OrvSafetyFlags* m_set;
};

#endif
