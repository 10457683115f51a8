/* ISupportErrorInfo for an object with a dual interface: error information
 * is announced for that interface only. */
#ifndef ORV_CLASSLIB_ERRORINFOPART_H
#define ORV_CLASSLIB_ERRORINFOPART_H

#include "classlib/cmdtarget.h"

class COrvSupportErrorInfoPart : public COrvInterfacePart<ISupportErrorInfo> {
public:
    explicit COrvSupportErrorInfoPart(CCmdTarget* owner) : COrvInterfacePart<ISupportErrorInfo>(owner) {}
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override
    {
        const IID* dual = m_owner->GetDispatchIID();
        return dual && IsEqualIID(iid, *dual) ? S_OK : S_FALSE;
    }
};

#endif
