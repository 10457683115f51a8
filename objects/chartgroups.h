/* CChartGroupCollection: the chart group collection, embedded by value in the
 * control.  It is bound with its owner kind; it exchanges and writes nothing of its own yet and is
 * always at its defaults.  Its destructor touches neither the chart nor a
 * text item (the control destroys the chart first). */
#ifndef ORV_OBJECTS_CHARTGROUPS_H
#define ORV_OBJECTS_CHARTGROUPS_H

#include "objects/objectparts.h"

class CChartGroupCollection : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CChartGroupCollection() = default;
    const IID* GetDispatchIID() const override { return &IID_IChartGroupCollection_Dual; }
    std::wstring GetElementName() override { return L"ChartGroupCollection"; }

private:
    ORV_OBJECT_DUAL_PART(XChartGroupCollection, IChartGroupCollection_Dual)
    XChartGroupCollection m_xDual{this};
    COrvSupportErrorInfoPart m_xErrorInfo{this};
};

#endif
