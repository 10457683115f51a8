/* CView3D: the perspective depth and the three rotation angles of the plot
 * cube, embedded by value in the chart area.  It keeps no values of its
 * own: every property is an engine resource with a fixed id, which the
 * user's rotating with mouse and keyboard changes too, so the properties
 * always show the current view. */
#ifndef ORV_OBJECTS_VIEW3D_H
#define ORV_OBJECTS_VIEW3D_H

#include "objects/dualmember.h"
#include "objects/proptable.h"

class CView3D : public COrvPropTableObject {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CView3D();
    const IID* GetDispatchIID() const override { return &IID_IView3D_Dual; }

    double GetPerspective() { return GetDouble(0); }
    void SetPerspective(double value) { SetDouble(0, value); }
    double GetXRotation() { return GetDouble(1); }
    void SetXRotation(double value) { SetDouble(1, value); }
    double GetYRotation() { return GetDouble(2); }
    void SetYRotation(double value) { SetDouble(2, value); }
    double GetZRotation() { return GetDouble(3); }
    void SetZRotation(double value) { SetDouble(3, value); }

    class XView3D : public COrvDualPart<IView3D_Dual> {
        ORV_DUAL_OWNER(XView3D, IView3D_Dual, CView3D)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(Perspective, double)
        ORV_DUAL_DECLARE_PROPERTY(XRotation, double)
        ORV_DUAL_DECLARE_PROPERTY(YRotation, double)
        ORV_DUAL_DECLARE_PROPERTY(ZRotation, double)
    };

private:
    ORV_OBJECT_PARTS(XView3D)
};

#endif
