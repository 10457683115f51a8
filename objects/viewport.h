/* CViewport: how the projected plot cube is scaled and shifted inside the
 * chart area, embedded by value in the chart area.  Like the 3D view it
 * keeps no values of its own; the user's scaling and translating change
 * the same engine resources. */
#ifndef ORV_OBJECTS_VIEWPORT_H
#define ORV_OBJECTS_VIEWPORT_H

#include "objects/dualmember.h"
#include "objects/proptable.h"

class CViewport : public COrvPropTableObject {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CViewport();
    const IID* GetDispatchIID() const override { return &IID_IViewport_Dual; }

    BOOL GetIsNormalized() { return GetBool(0); }
    void SetIsNormalized(BOOL value) { SetBool(0, value); }
    double GetScaleFactor() { return GetDouble(1); }
    void SetScaleFactor(double value) { SetDouble(1, value); }
    double GetHorizontalShift() { return GetDouble(2); }
    void SetHorizontalShift(double value) { SetDouble(2, value); }
    double GetVerticalShift() { return GetDouble(3); }
    void SetVerticalShift(double value) { SetDouble(3, value); }

    class XViewport : public COrvDualPart<IViewport_Dual> {
        ORV_DUAL_OWNER(XViewport, IViewport_Dual, CViewport)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(IsNormalized, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(ScaleFactor, double)
        ORV_DUAL_DECLARE_PROPERTY(HorizontalShift, double)
        ORV_DUAL_DECLARE_PROPERTY(VerticalShift, double)
    };

private:
    ORV_OBJECT_PARTS(XViewport)
};

#endif
