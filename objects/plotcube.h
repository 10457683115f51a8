/* CPlotCube: the box the data are drawn in, embedded by value in the chart
 * area.  It publishes how the cube is stretched along X and Y relative to
 * its height (engine resources with fixed ids), and holds its ceiling, its
 * floor and the interior of the data area.
 *
 * Binding sets the three scales of the chart (the Z scale has no property
 * of its own) to 100, the value a fresh chart therefore has: binding writes
 * them straight to the engine, so a fresh control is not modified. */
#ifndef ORV_OBJECTS_PLOTCUBE_H
#define ORV_OBJECTS_PLOTCUBE_H

#include "objects/interior.h"
#include "objects/plane.h"
#include "objects/proptable.h"

/* The scale every binding gives the chart. */
#define ORV_PLOT_CUBE_SCALE 100.0

class CPlotCube : public COrvPropTableObject {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CPlotCube();
    const IID* GetDispatchIID() const override { return &IID_IPlotCube_Dual; }

    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;
    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;

    /* Refused with tqErrorOutOfRange (2) outside 1 to 10000 or when not a
     * finite number. */
    double GetXScale() { return GetDouble(0); }
    void SetXScale(double value) { SetDouble(0, value); }
    double GetYScale() { return GetDouble(1); }
    void SetYScale(double value) { SetDouble(1, value); }

    IDispatch* GetCeiling() { return m_ceiling.GetIDispatch(true); }
    IDispatch* GetFloor() { return m_floor.GetIDispatch(true); }
    IDispatch* GetInterior() { return m_interior.GetIDispatch(true); }
    CCeiling& Ceiling() { return m_ceiling; }
    CFloor& Floor() { return m_floor; }
    CInterior& Interior() { return m_interior; }

    class XPlotCube : public COrvDualPart<IPlotCube_Dual> {
        ORV_DUAL_OWNER(XPlotCube, IPlotCube_Dual, CPlotCube)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(XScale, double)
        ORV_DUAL_DECLARE_PROPERTY(YScale, double)
        ORV_DUAL_DECLARE_GET(Ceiling, ICeiling_Dual*)
        ORV_DUAL_DECLARE_GET(Floor, IFloor_Dual*)
        ORV_DUAL_DECLARE_GET(Interior, IInterior_Dual*)
    };

private:
    /* The members, in binding and exchange order. */
    CCeiling m_ceiling;
    CFloor m_floor;
    CInterior m_interior;

    ORV_OBJECT_PARTS(XPlotCube)
};

#endif
