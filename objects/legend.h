/* CLegend: the legend, embedded by value in the
 * control.  It is bound with its owner kind; it exchanges and writes nothing of its own yet and is
 * always at its defaults.  Its destructor touches neither the chart nor a
 * text item (the control destroys the chart first). */
#ifndef ORV_OBJECTS_LEGEND_H
#define ORV_OBJECTS_LEGEND_H

#include "objects/objectparts.h"

class CLegend : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CLegend() = default;
    const IID* GetDispatchIID() const override { return &IID_ILegend_Dual; }
    std::wstring GetElementName() override { return L"Legend"; }

private:
    ORV_OBJECT_DUAL_PART(XLegend, ILegend_Dual)
    XLegend m_xDual{this};
    COrvSupportErrorInfoPart m_xErrorInfo{this};
};

#endif
