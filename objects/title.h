/* CTitle: the header or the footer title, embedded by value in the
 * control.  It is bound with its owner kind; it exchanges and writes nothing of its own yet and is
 * always at its defaults.  Its destructor touches neither the chart nor a
 * text item (the control destroys the chart first). */
#ifndef ORV_OBJECTS_TITLE_H
#define ORV_OBJECTS_TITLE_H

#include "objects/objectparts.h"

class CTitle : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CTitle() = default;
    const IID* GetDispatchIID() const override { return &IID_ITitle_Dual; }
    std::wstring GetElementName() override { return L"Title"; }

private:
    ORV_OBJECT_DUAL_PART(XTitle, ITitle_Dual)
    XTitle m_xDual{this};
    COrvSupportErrorInfoPart m_xErrorInfo{this};
};

#endif
