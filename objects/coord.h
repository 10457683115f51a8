/* CCoord: a pixel position in the chart window (X, Y), the point a chart
 * label is attached to when it is attached by coordinate.  It keeps its two
 * values itself; under a chart label (owner kind 7, the label as parent) a
 * change tells the label, which pushes the new value into its text item.
 * Under any other owner it only keeps them. */
#ifndef ORV_OBJECTS_COORD_H
#define ORV_OBJECTS_COORD_H

#include "objects/dualmember.h"

/* What a chart label hears of its pixel attachment point. */
class COrvCoordListener {
public:
    virtual void OnAttachCoordXChanged() = 0;
    virtual void OnAttachCoordYChanged() = 0;

protected:
    ~COrvCoordListener() = default;
};

class CCoord : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CCoord() = default;
    const IID* GetDispatchIID() const override { return &IID_ICoord_Dual; }
    std::wstring GetElementName() override { return L"Coord"; }

    long GetX() const { return m_x; }
    long GetY() const { return m_y; }
    /* Any value; the owning label is told. */
    void SetX(long x);
    void SetY(long y);
    /* The same, for the chart label page. */
    void SetXValue(long x) { SetX(x); }
    void SetYValue(long y) { SetY(y); }

    /* "X", then "Y" (both 0 by default); loading writes through SetX and
     * SetY. */
    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override { return m_x == 0 && m_y == 0; }
    void WriteNamedProperties(COrvWriterContext& tree) override;

    class XCoord : public COrvDualPart<ICoord_Dual> {
        ORV_DUAL_OWNER(XCoord, ICoord_Dual, CCoord)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(X, long)
        ORV_DUAL_DECLARE_PROPERTY(Y, long)
    };

private:
    /* The owning chart label, or null. */
    COrvCoordListener* Label();

    long m_x = 0;
    long m_y = 0;

    ORV_OBJECT_PARTS(XCoord)
};

#endif
