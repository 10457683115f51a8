/* CGridLines: the grid lines drawn along one axis, embedded by value in the
 * axis.  The axis's engine resources say on which planes of the plot cube
 * its grid lines are drawn (a mask of PlaneConstants) and with which line
 * (a record of pattern, colour and width the embedded line style reads and
 * writes through this object). */
#ifndef ORV_OBJECTS_GRIDLINES_H
#define ORV_OBJECTS_GRIDLINES_H

#include "objects/dualmember.h"
#include "objects/linestyle.h"
#include "objects/styleparent.h"

/* The planes of the plot cube. */
enum OrvPlane {
    ORV_PLANE_XY = 1,
    ORV_PLANE_XZ = 2,
    ORV_PLANE_YZ = 4,
};

class CGridLines : public COrvCmdTarget, public COrvStyleParent {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CGridLines();
    const IID* GetDispatchIID() const override { return &IID_IGridLines_Dual; }
    std::wstring GetElementName() override { return L"GridLines"; }

    int MapOwnerKind(int ownerKind) override;
    WORD LookupResourceId(int property, int row, int column) override;
    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;

    /* The plane mask; tqErrorNoSuchProperty (5) for an owner that is not an
     * axis. */
    short GetPlaneMask();
    void SetPlaneMask(short mask);
    BOOL GetOnPlane(int plane);
    /* Sets or clears one plane's bit; writes only when it changes. */
    void SetOnPlane(int plane, BOOL on);

    BOOL GetIsOnXYPlane() { return GetOnPlane(ORV_PLANE_XY); }
    void SetIsOnXYPlane(BOOL on) { SetOnPlane(ORV_PLANE_XY, on); }
    BOOL GetIsOnXZPlane() { return GetOnPlane(ORV_PLANE_XZ); }
    void SetIsOnXZPlane(BOOL on) { SetOnPlane(ORV_PLANE_XZ, on); }
    BOOL GetIsOnYZPlane() { return GetOnPlane(ORV_PLANE_YZ); }
    void SetIsOnYZPlane(BOOL on) { SetOnPlane(ORV_PLANE_YZ, on); }

    IDispatch* GetStyle() { return m_style.GetIDispatch(true); }
    CLineStyle& Style() { return m_style; }

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;

    /* The axis's line record: 2, -1, 1 while the engine has none. */
    bool ReadLineRecord(int index, OrvLineRecord* record) override;
    void WriteLineRecord(int index, const OrvLineRecord& record) override;
    bool DefaultLineRecord(int index, OrvLineRecord* record) override;

    class XGridLines : public COrvDualPart<IGridLines_Dual> {
        ORV_DUAL_OWNER(XGridLines, IGridLines_Dual, CGridLines)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(IsOnXYPlane, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(IsOnXZPlane, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(IsOnYZPlane, VARIANT_BOOL)
        ORV_DUAL_DECLARE_GET(Style, ILineStyle_Dual*)
    };

private:
    /* The two planes that contain the axis (0 for another owner). */
    int OwnPlanes();

    CLineStyle m_style;

    ORV_OBJECT_PARTS(XGridLines)
};

#endif
