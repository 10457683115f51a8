/* CChartArea: the chart area, embedded by value in the control.  It keeps
 * no values of its own: it groups the sub-objects that describe the region
 * and how the plot cube is projected into it, binds them with itself as
 * parent and the chart-area owner kind, and exchanges, compares and writes
 * them in its fixed order.  Its destructor touches neither the chart nor a
 * text item (the control destroys the chart first). */
#ifndef ORV_OBJECTS_CHARTAREA_H
#define ORV_OBJECTS_CHARTAREA_H

#include "objects/axes.h"
#include "objects/bar.h"
#include "objects/border.h"
#include "objects/dualmember.h"
#include "objects/interior.h"
#include "objects/location.h"
#include "objects/plotcube.h"
#include "objects/surface.h"
#include "objects/view3d.h"
#include "objects/viewport.h"

class CChartArea : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CChartArea();
    const IID* GetDispatchIID() const override { return &IID_IChartArea_Dual; }
    std::wstring GetElementName() override { return L"ChartArea"; }

    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;
    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;

    IDispatch* GetPlotCube() { return m_plotCube.GetIDispatch(true); }
    CPlotCube& PlotCube() { return m_plotCube; }
    IDispatch* GetBorder() { return m_border.GetIDispatch(true); }
    IDispatch* GetLocation() { return m_location.GetIDispatch(true); }
    IDispatch* GetInterior() { return m_interior.GetIDispatch(true); }
    CBorder& Border() { return m_border; }
    CLocation& Location() { return m_location; }
    CInterior& Interior() { return m_interior; }
    IDispatch* GetAxes() { return m_axes.GetIDispatch(true); }
    CAxisCollection& Axes() { return m_axes; }
    IDispatch* GetBar() { return m_bar.GetIDispatch(true); }
    IDispatch* GetSurface() { return m_surface.GetIDispatch(true); }
    CBar& Bar() { return m_bar; }
    CSurface& Surface() { return m_surface; }
    IDispatch* GetViewport() { return m_viewport.GetIDispatch(true); }
    IDispatch* GetView3D() { return m_view3d.GetIDispatch(true); }
    CViewport& Viewport() { return m_viewport; }
    CView3D& View3D() { return m_view3d; }

    class XChartArea : public COrvDualPart<IChartArea_Dual> {
        ORV_DUAL_OWNER(XChartArea, IChartArea_Dual, CChartArea)
        ORV_DUAL_DECLARE_GET(Border, IBorder_Dual*)
        ORV_DUAL_DECLARE_GET(Location, ILocation_Dual*)
        ORV_DUAL_DECLARE_GET(Interior, IInterior_Dual*)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_GET(Viewport, IViewport_Dual*)
        ORV_DUAL_DECLARE_GET(PlotCube, IPlotCube_Dual*)
        ORV_DUAL_DECLARE_GET(Axes, IAxisCollection_Dual*)
        ORV_DUAL_DECLARE_GET(View3D, IView3D_Dual*)
        ORV_DUAL_DECLARE_GET(Surface, ISurface_Dual*)
        ORV_DUAL_DECLARE_GET(Bar, IBar_Dual*)
    };

private:
    /* The members, in construction order. */
    CPlotCube m_plotCube;
    CBorder m_border;
    CLocation m_location;
    CInterior m_interior;
    CAxisCollection m_axes;
    CBar m_bar;
    CSurface m_surface;
    CViewport m_viewport;
    CView3D m_view3d;

    ORV_OBJECT_PARTS(XChartArea)
};

#endif
