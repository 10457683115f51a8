/* CChartLabelCollection: the chart label collection, embedded by value in the
 * control.  It is bound with its owner kind; it exchanges and writes nothing of its own yet and is
 * always at its defaults.  Its destructor touches neither the chart nor a
 * text item (the control destroys the chart first). */
#ifndef ORV_OBJECTS_CHARTLABELS_H
#define ORV_OBJECTS_CHARTLABELS_H

#include "objects/objectparts.h"

class CChartLabelCollection : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CChartLabelCollection() = default;
    const IID* GetDispatchIID() const override { return &IID_IChartLabelCollection_Dual; }
    std::wstring GetElementName() override { return L"ChartLabelCollection"; }

private:
    ORV_OBJECT_DUAL_PART(XChartLabelCollection, IChartLabelCollection_Dual)
    XChartLabelCollection m_xDual{this};
    COrvSupportErrorInfoPart m_xErrorInfo{this};
};

#endif
