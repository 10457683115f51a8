/* The control base of the class layer.  For now it offers what automation
 * errors need: raising an error with a full status; the control layer grows
 * it with windows, persistence and events. */
#ifndef ORV_CLASSLIB_OLECONTROL_H
#define ORV_CLASSLIB_OLECONTROL_H

#include "classlib/cmdtarget.h"

class COleControl : public CCmdTarget {
public:
    /* Raises a dispatch exception with the status `status`, the description
     * string `descriptionId` and the help context `helpId` (the string id when
     * (UINT)-1).  Does not return. */
    [[noreturn]] void ThrowError(HRESULT status, UINT descriptionId, UINT helpId = (UINT)-1);
    [[noreturn]] void ThrowError(HRESULT status, const std::wstring& description, UINT helpId = 0);
};

#endif
