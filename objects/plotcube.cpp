/*
 * Combines two table-driven scales with three embedded children: ceiling, floor and interior. The
 * property table base handles the scales, and each override here adds the children to what the
 * base does. Binding also resets the chart's scales, so a stored state has to be loaded after
 * InitChildren, not before.
 */
#include "objects/plotcube.h"

#include "control/namedwriter.h"

namespace {

// GetXScale and SetXScale use entry 0 and the Y pair entry 1, so the order is fixed. Each entry
// carries the default, 100, and the limits 1 and 10000.
const OrvTableProp kPlotCubeProps[] = {
    { L"XScale", L"XScale", XSCALE, ORV_PROP_DOUBLE, ORV_PLOT_CUBE_SCALE, 1.0, 10000.0 },
    { L"YScale", L"YScale", YSCALE, ORV_PROP_DOUBLE, ORV_PLOT_CUBE_SCALE, 1.0, 10000.0 },
};

}  // namespace

CPlotCube::CPlotCube() : COrvPropTableObject(kPlotCubeProps, L"PlotCube")
{
    m_ceiling.SetLifetimeOwner(this);
    m_floor.SetLifetimeOwner(this);
    m_interior.SetLifetimeOwner(this);
}

void CPlotCube::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvPropTableObject::InitChildren(control, parent, chart, ownerKind);
    m_ceiling.InitChildren(control, this, chart, ownerKind);
    m_floor.InitChildren(control, this, chart, ownerKind);
    // The interior is bound with the plot cube's own kind, while the planes receive the caller's
    // kind and choose their projection's kind themselves.
    m_interior.InitChildren(control, this, chart, ORV_OWNER_PLOT_CUBE);
    /* The bound scales are the defaults: they reach the engine without
     * telling the control of a change. */
    if (chart) {
        // Binding again overwrites scales a client has set: an X scale of 250 is back at 100
        // afterwards.
        Orv3dSetValues(chart, (int)XSCALE, ORV_PLOT_CUBE_SCALE, 0);
        Orv3dSetValues(chart, (int)YSCALE, ORV_PLOT_CUBE_SCALE, 0);
        Orv3dSetValues(chart, (int)ZSCALE, ORV_PLOT_CUBE_SCALE, 0);
    }
}

void CPlotCube::PropExchange(CPropExchange* px)
{
    // Children are exchanged first and the scales last, in loading and saving alike.
    m_ceiling.PropExchange(px);
    m_floor.PropExchange(px);
    m_interior.PropExchange(px);
    COrvPropTableObject::PropExchange(px);
}

BOOL CPlotCube::IsDefault()
{
    // One changed part is enough: with both scales at 100, a contoured floor still makes the cube
    // non-default.
    return COrvPropTableObject::IsDefault() && m_ceiling.IsDefault() && m_floor.IsDefault() &&
           m_interior.IsDefault();
}

void CPlotCube::WriteNamedProperties(COrvWriterContext& tree)
{
    COrvPropTableObject::WriteNamedProperties(tree);
    SaveChildToBag(tree, L"Ceiling", &m_ceiling);
    SaveChildToBag(tree, L"Floor", &m_floor);
    SaveChildToBag(tree, L"Interior", &m_interior);
}

ORV_OBJECT_INTERFACE_MAP(CPlotCube, IID_IPlotCube_Dual, DIID_IPlotCube)

ORV_DUAL_PARENT_GET(CPlotCube::XPlotCube, IID_IPlotCube_Dual)
ORV_DUAL_DOUBLE_PROPERTY(CPlotCube::XPlotCube, IID_IPlotCube_Dual, XScale, GetXScale, SetXScale)
ORV_DUAL_DOUBLE_PROPERTY(CPlotCube::XPlotCube, IID_IPlotCube_Dual, YScale, GetYScale, SetYScale)
ORV_DUAL_OBJECT_GET(CPlotCube::XPlotCube, IID_IPlotCube_Dual, Ceiling, ICeiling_Dual, IID_ICeiling_Dual, GetCeiling)
ORV_DUAL_OBJECT_GET(CPlotCube::XPlotCube, IID_IPlotCube_Dual, Floor, IFloor_Dual, IID_IFloor_Dual, GetFloor)
ORV_DUAL_OBJECT_GET(CPlotCube::XPlotCube, IID_IPlotCube_Dual, Interior, IInterior_Dual, IID_IInterior_Dual,
                    GetInterior)
