/*
 * Describes the view's perspective and rotations as rows of a property table, which the base class
 * uses to reach the engine. The interface part forwards each property to an accessor that picks
 * its row by number.
 */
#include "objects/view3d.h"

namespace {

// Row order matters: the accessors use 0 for Perspective and 1 to 3 for the X, Y and Z rotations.
// Only Perspective has a bound, a minimum of 1.0.
const OrvTableProp kView3DProps[] = {
    { L"Perspective", L"Perspective", PERSPECTIVE_DEPTH, ORV_PROP_DOUBLE, 2.5, 1.0, ORV_PROP_NO_MAX },
    { L"XRotation", L"XRotation", XROTATION, ORV_PROP_DOUBLE, 45.0, ORV_PROP_NO_MIN, ORV_PROP_NO_MAX },
    { L"YRotation", L"YRotation", YROTATION, ORV_PROP_DOUBLE, 0.0, ORV_PROP_NO_MIN, ORV_PROP_NO_MAX },
    { L"ZRotation", L"ZRotation", ZROTATION, ORV_PROP_DOUBLE, 45.0, ORV_PROP_NO_MIN, ORV_PROP_NO_MAX },
};

}  // namespace

CView3D::CView3D() : COrvPropTableObject(kView3DProps, L"View3D") {}

ORV_OBJECT_INTERFACE_MAP(CView3D, IID_IView3D_Dual, DIID_IView3D)

ORV_DUAL_PARENT_GET(CView3D::XView3D, IID_IView3D_Dual)
ORV_DUAL_DOUBLE_PROPERTY(CView3D::XView3D, IID_IView3D_Dual, Perspective, GetPerspective, SetPerspective)
ORV_DUAL_DOUBLE_PROPERTY(CView3D::XView3D, IID_IView3D_Dual, XRotation, GetXRotation, SetXRotation)
ORV_DUAL_DOUBLE_PROPERTY(CView3D::XView3D, IID_IView3D_Dual, YRotation, GetYRotation, SetYRotation)
ORV_DUAL_DOUBLE_PROPERTY(CView3D::XView3D, IID_IView3D_Dual, ZRotation, GetZRotation, SetZRotation)
