/* CDataCoordResult: a point in data space (X, Y, Z) and the region of the
 * chart window where it was looked for, as the chart group's mapping
 * methods hand it out.  A heap object owned by whoever receives it; its
 * fields take any value and touch nothing else.  It keeps the module loaded
 * while a client holds it. */
#ifndef ORV_OBJECTS_DATACOORDRESULT_H
#define ORV_OBJECTS_DATACOORDRESULT_H

#include "classlib/module.h"
#include "objects/dualmember.h"

class CDataCoordResult : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CDataCoordResult() = default;
    static CCmdTarget* Create() { return new CDataCoordResult; }
    const IID* GetDispatchIID() const override { return &IID_IPlexaDataCoordResult_Dual; }

    short GetRegion() const { return m_region; }
    /* Any 16-bit value; a value that does not fit is refused with
     * tqErrorOutOfRange (2), never cut. */
    void SetRegion(long value)
    {
        if (value < -32768 || value > 32767)
            ThrowError(tqErrorOutOfRange);
        m_region = (short)value;
    }
    double GetX() const { return m_x; }
    void SetX(double value) { m_x = value; }
    double GetY() const { return m_y; }
    void SetY(double value) { m_y = value; }
    double GetZ() const { return m_z; }
    void SetZ(double value) { m_z = value; }

    class XDataCoordResult : public COrvDualPart<IPlexaDataCoordResult_Dual> {
        ORV_DUAL_OWNER(XDataCoordResult, IPlexaDataCoordResult_Dual, CDataCoordResult)
        ORV_DUAL_DECLARE_PROPERTY(Region, RegionConstants)
        ORV_DUAL_DECLARE_PROPERTY(X, double)
        ORV_DUAL_DECLARE_PROPERTY(Y, double)
        ORV_DUAL_DECLARE_PROPERTY(Z, double)
    };

private:
    short m_region = tq3dRegionNone;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
    COrvModuleLock m_lock;

    ORV_OBJECT_PARTS(XDataCoordResult)
};

#endif
