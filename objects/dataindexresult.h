/* CDataIndexResult: the data point nearest a point of the chart window
 * (1-based Row and Column, 0 for none, and the Distance in pixels) and the
 * region of the window where it was looked for, as the chart group's
 * mapping methods hand it out.  A heap object owned by whoever receives it;
 * its fields take any value and touch nothing else.  It keeps the module
 * loaded while a client holds it. */
#ifndef ORV_OBJECTS_DATAINDEXRESULT_H
#define ORV_OBJECTS_DATAINDEXRESULT_H

#include "classlib/module.h"
#include "objects/dualmember.h"

class CDataIndexResult : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CDataIndexResult() = default;
    static CCmdTarget* Create() { return new CDataIndexResult; }
    const IID* GetDispatchIID() const override { return &IID_IPlexaDataIndexResult_Dual; }

    short GetRegion() const { return m_region; }
    /* Any 16-bit value; a value that does not fit is refused with
     * tqErrorOutOfRange (2), never cut. */
    void SetRegion(long value)
    {
        if (value < -32768 || value > 32767)
            ThrowError(tqErrorOutOfRange);
        m_region = (short)value;
    }
    long GetRow() const { return m_row; }
    void SetRow(long value) { m_row = value; }
    long GetColumn() const { return m_column; }
    void SetColumn(long value) { m_column = value; }
    long GetDistance() const { return m_distance; }
    void SetDistance(long value) { m_distance = value; }

    class XDataIndexResult : public COrvDualPart<IPlexaDataIndexResult_Dual> {
        ORV_DUAL_OWNER(XDataIndexResult, IPlexaDataIndexResult_Dual, CDataIndexResult)
        ORV_DUAL_DECLARE_PROPERTY(Region, RegionConstants)
        ORV_DUAL_DECLARE_PROPERTY(Row, long)
        ORV_DUAL_DECLARE_PROPERTY(Column, long)
        ORV_DUAL_DECLARE_PROPERTY(Distance, long)
    };

private:
    short m_region = tq3dRegionNone;
    long m_row = 0;
    long m_column = 0;
    long m_distance = 0;
    COrvModuleLock m_lock;

    ORV_OBJECT_PARTS(XDataIndexResult)
};

#endif
