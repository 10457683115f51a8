#include "objects/chartarea.h"

#include "control/namedwriter.h"

CChartArea::CChartArea()
{
    /* The members live in the chart area's memory: a client holding one
     * holds the chart area, and so the control. */
    m_plotCube.SetLifetimeOwner(this);
    m_border.SetLifetimeOwner(this);
    m_location.SetLifetimeOwner(this);
    m_interior.SetLifetimeOwner(this);
    m_axes.SetLifetimeOwner(this);
    m_bar.SetLifetimeOwner(this);
    m_surface.SetLifetimeOwner(this);
    m_viewport.SetLifetimeOwner(this);
    m_view3d.SetLifetimeOwner(this);
}

void CChartArea::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    m_plotCube.InitChildren(control, this, chart, ownerKind);
    m_border.Init(control, this, chart, ownerKind, -1);
    m_interior.InitChildren(control, this, chart, ownerKind);
    m_location.InitChildren(control, this, chart, ownerKind);
    m_axes.InitChildren(control, this, chart, ownerKind);
    m_bar.InitChildren(control, this, chart, ownerKind);
    m_surface.Init(control, this, chart, ownerKind, -1);
    m_viewport.Init(control, this, chart, ownerKind, -1);
    m_view3d.Init(control, this, chart, ownerKind, -1);
}

void CChartArea::PropExchange(CPropExchange* px)
{
    m_plotCube.PropExchange(px);
    m_border.PropExchange(px);
    m_interior.PropExchange(px);
    m_location.PropExchange(px);
    m_axes.PropExchange(px);
    m_bar.PropExchange(px);
    m_surface.PropExchange(px);
    m_viewport.PropExchange(px);
    m_view3d.PropExchange(px);
}

BOOL CChartArea::IsDefault()
{
    return m_plotCube.IsDefault() && m_border.IsDefault() && m_interior.IsDefault() && m_location.IsDefault() &&
           m_axes.IsDefault() && m_bar.IsDefault() && m_surface.IsDefault() && m_viewport.IsDefault() &&
           m_view3d.IsDefault();
}

void CChartArea::WriteNamedProperties(COrvWriterContext& tree)
{
    SaveChildToBag(tree, L"PlotCube", &m_plotCube);
    /* The viewport's member name in this form is "ViewPort". */
    SaveChildToBag(tree, L"Border", &m_border);
    SaveChildToBag(tree, L"Interior", &m_interior);
    SaveChildToBag(tree, L"Location", &m_location);
    SaveChildToBag(tree, L"Axes", &m_axes);
    SaveChildToBag(tree, L"Bar", &m_bar);
    SaveChildToBag(tree, L"Surface", &m_surface);
    SaveChildToBag(tree, L"ViewPort", &m_viewport);
    SaveChildToBag(tree, L"View3D", &m_view3d);
}

ORV_OBJECT_INTERFACE_MAP(CChartArea, IID_IChartArea_Dual, DIID_IChartArea)

ORV_DUAL_OBJECT_GET(CChartArea::XChartArea, IID_IChartArea_Dual, Border, IBorder_Dual, IID_IBorder_Dual, GetBorder)
ORV_DUAL_OBJECT_GET(CChartArea::XChartArea, IID_IChartArea_Dual, Location, ILocation_Dual, IID_ILocation_Dual,
                    GetLocation)
ORV_DUAL_OBJECT_GET(CChartArea::XChartArea, IID_IChartArea_Dual, Interior, IInterior_Dual, IID_IInterior_Dual,
                    GetInterior)
ORV_DUAL_OBJECT_GET(CChartArea::XChartArea, IID_IChartArea_Dual, Viewport, IViewport_Dual, IID_IViewport_Dual, GetViewport)
ORV_DUAL_OBJECT_GET(CChartArea::XChartArea, IID_IChartArea_Dual, PlotCube, IPlotCube_Dual, IID_IPlotCube_Dual,
                    GetPlotCube)
ORV_DUAL_OBJECT_GET(CChartArea::XChartArea, IID_IChartArea_Dual, Axes, IAxisCollection_Dual, IID_IAxisCollection_Dual,
                    GetAxes)
ORV_DUAL_OBJECT_GET(CChartArea::XChartArea, IID_IChartArea_Dual, View3D, IView3D_Dual, IID_IView3D_Dual, GetView3D)
ORV_DUAL_OBJECT_GET(CChartArea::XChartArea, IID_IChartArea_Dual, Surface, ISurface_Dual, IID_ISurface_Dual, GetSurface)
ORV_DUAL_OBJECT_GET(CChartArea::XChartArea, IID_IChartArea_Dual, Bar, IBar_Dual, IID_IBar_Dual, GetBar)
ORV_DUAL_PARENT_GET(CChartArea::XChartArea, IID_IChartArea_Dual)
