/* CChartArea: the chart area, embedded by value in the
 * control.  It is bound with its owner kind; it exchanges and writes nothing of its own yet and is
 * always at its defaults.  Its destructor touches neither the chart nor a
 * text item (the control destroys the chart first). */
#ifndef ORV_OBJECTS_CHARTAREA_H
#define ORV_OBJECTS_CHARTAREA_H

#include "objects/objectparts.h"

class CChartArea : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CChartArea() = default;
    const IID* GetDispatchIID() const override { return &IID_IChartArea_Dual; }
    std::wstring GetElementName() override { return L"ChartArea"; }

private:
    ORV_OBJECT_DUAL_PART(XChartArea, IChartArea_Dual)
    XChartArea m_xDual{this};
    COrvSupportErrorInfoPart m_xErrorInfo{this};
};

#endif
