/* CCoordResult: a point of the chart window (X, Y in pixels), as the chart
 * group's mapping methods hand it out.  A heap object owned by whoever
 * receives it; its fields take any value and touch nothing else.  It keeps
 * the module loaded while a client holds it. */
#ifndef ORV_OBJECTS_COORDRESULT_H
#define ORV_OBJECTS_COORDRESULT_H

#include "classlib/module.h"
#include "objects/dualmember.h"

class CCoordResult : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CCoordResult() = default;
    static CCmdTarget* Create() { return new CCoordResult; }
    const IID* GetDispatchIID() const override { return &IID_IPlexaCoordResult_Dual; }

    long GetX() const { return m_x; }
    void SetX(long value) { m_x = value; }
    long GetY() const { return m_y; }
    void SetY(long value) { m_y = value; }

    class XCoordResult : public COrvDualPart<IPlexaCoordResult_Dual> {
        ORV_DUAL_OWNER(XCoordResult, IPlexaCoordResult_Dual, CCoordResult)
        ORV_DUAL_DECLARE_PROPERTY(X, long)
        ORV_DUAL_DECLARE_PROPERTY(Y, long)
    };

private:
    long m_x = 0;
    long m_y = 0;
    COrvModuleLock m_lock;

    ORV_OBJECT_PARTS(XCoordResult)
};

#endif
