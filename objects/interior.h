/* CInterior: the colours of a part of the chart, embedded by value in the
 * control.  It is bound with its owner kind; it exchanges and writes nothing of its own yet and is
 * always at its defaults.  Its destructor touches neither the chart nor a
 * text item (the control destroys the chart first). */
#ifndef ORV_OBJECTS_INTERIOR_H
#define ORV_OBJECTS_INTERIOR_H

#include "objects/objectparts.h"

class CInterior : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CInterior() = default;
    const IID* GetDispatchIID() const override { return &IID_IInterior_Dual; }
    std::wstring GetElementName() override { return L"Interior"; }

private:
    ORV_OBJECT_DUAL_PART(XInterior, IInterior_Dual)
    XInterior m_xDual{this};
    COrvSupportErrorInfoPart m_xErrorInfo{this};
};

#endif
