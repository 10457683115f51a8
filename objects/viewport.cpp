/*
 * Describes the scaling and shifting of the plot as rows of a property table handled by the base
 * class. Client calls pass through the interface part to the accessors, and from there to a table
 * row by its number.
 */
#include "objects/viewport.h"

namespace {

/* The scale factor is exchanged as "Scale" but named "ScaleFactor"; its
 * lower bound is the double nearest 1/30. */
const OrvTableProp kViewportProps[] = {
    { L"IsNormalized", L"IsNormalized", VIEW_NORMALIZED, ORV_PROP_BOOL, 1.0, 0.0, 0.0 },
    { L"Scale", L"ScaleFactor", VIEW_SCALE, ORV_PROP_DOUBLE, 1.0, 1.0 / 30.0, 30.0 },
    { L"HorizontalShift", L"HorizontalShift", VIEW_XTRANSLATE, ORV_PROP_DOUBLE, 0.0, ORV_PROP_NO_MIN, ORV_PROP_NO_MAX },
    { L"VerticalShift", L"VerticalShift", VIEW_YTRANSLATE, ORV_PROP_DOUBLE, 0.0, ORV_PROP_NO_MIN, ORV_PROP_NO_MAX },
};

}  // namespace

// The accessors rely on the row order: 0 normalized, 1 scale, 2 horizontal and 3 vertical shift.
// Inserting a row in between would redirect them. The shifts are unbounded.
CViewport::CViewport() : COrvPropTableObject(kViewportProps, L"Viewport") {}

ORV_OBJECT_INTERFACE_MAP(CViewport, IID_IViewport_Dual, DIID_IViewport)

ORV_DUAL_PARENT_GET(CViewport::XViewport, IID_IViewport_Dual)
ORV_DUAL_BOOL_PROPERTY(CViewport::XViewport, IID_IViewport_Dual, IsNormalized, GetIsNormalized, SetIsNormalized)
ORV_DUAL_DOUBLE_PROPERTY(CViewport::XViewport, IID_IViewport_Dual, ScaleFactor, GetScaleFactor, SetScaleFactor)
ORV_DUAL_DOUBLE_PROPERTY(CViewport::XViewport, IID_IViewport_Dual, HorizontalShift, GetHorizontalShift, SetHorizontalShift)
ORV_DUAL_DOUBLE_PROPERTY(CViewport::XViewport, IID_IViewport_Dual, VerticalShift, GetVerticalShift, SetVerticalShift)
