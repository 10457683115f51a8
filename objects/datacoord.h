/* CDataCoord: one point in data space (X, Y, Z).  It is a point of a point
 * series of a data object (owner kind 12, the series as parent), the
 * attachment point of a chart label (owner kind 7, the label as parent), or
 * a plain value holder (any other kind: a point of a detached data object,
 * a point removed from its series).  It keeps its values itself; after a
 * coordinate changed it tells its owner: a chart label through its
 * handlers, the data object that owns the series by rebuilding its engine
 * data set (nothing while that object is batched). */
#ifndef ORV_OBJECTS_DATACOORD_H
#define ORV_OBJECTS_DATACOORD_H

#include "objects/dualmember.h"

/* What a chart label hears of its attachment point. */
class COrvDataCoordListener {
public:
    virtual void OnAttachDataCoordXChanged() = 0;
    virtual void OnAttachDataCoordYChanged() = 0;
    virtual void OnAttachDataCoordZChanged() = 0;

protected:
    ~COrvDataCoordListener() = default;
};

class CDataCoord : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CDataCoord() = default;
    const IID* GetDispatchIID() const override { return &IID_IDataCoord_Dual; }

    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    double GetZ() const { return m_z; }
    /* Each stores its value (a NaN or an infinity is refused with
     * tqErrorOutOfRange, 2) and tells the owner. */
    void PutX(double value);
    void PutY(double value);
    void PutZ(double value);
    void GetXYZ(double* x, double* y, double* z) const;
    /* A series point stores all three and has its data object rebuilt once;
     * any other point sets them one after the other through the setters. */
    void SetXYZ(double x, double y, double z);

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override { return m_x == 0.0 && m_y == 0.0 && m_z == 0.0; }
    void WriteNamedProperties(COrvWriterContext& tree) override;
    std::wstring GetElementName() override { return L"DataCoord"; }

    class XDataCoord : public COrvDualPart<IDataCoord_Dual> {
        ORV_DUAL_OWNER(XDataCoord, IDataCoord_Dual, CDataCoord)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(X, double)
        ORV_DUAL_DECLARE_PROPERTY(Y, double)
        ORV_DUAL_DECLARE_PROPERTY(Z, double)
    };

private:
    /* Coordinate 0, 1 or 2 changed. */
    void Notify(int axis);

    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;

    ORV_OBJECT_PARTS(XDataCoord)
};

/* Refuses a NaN or an infinity with tqErrorOutOfRange (2). */
void OrvRequireFinite(COrvCmdTarget* object, double value);

#endif
