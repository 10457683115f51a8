/* CBorder: the border of a part of the chart, embedded by value in the
 * control.  It is bound with its owner kind; it exchanges and writes nothing of its own yet and is
 * always at its defaults.  Its destructor touches neither the chart nor a
 * text item (the control destroys the chart first). */
#ifndef ORV_OBJECTS_BORDER_H
#define ORV_OBJECTS_BORDER_H

#include "objects/objectparts.h"

class CBorder : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CBorder() = default;
    const IID* GetDispatchIID() const override { return &IID_IBorder_Dual; }
    std::wstring GetElementName() override { return L"Border"; }

private:
    ORV_OBJECT_DUAL_PART(XBorder, IBorder_Dual)
    XBorder m_xDual{this};
    COrvSupportErrorInfoPart m_xErrorInfo{this};
};

#endif
