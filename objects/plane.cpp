/*
 * Gives a horizontal plane its single projection and passes exchange, default test and named
 * writing on to it. The kind handed to the constructor, floor or ceiling, is kept until
 * InitChildren binds the projection with it.
 */
#include "objects/plane.h"

COrvPlane::COrvPlane(int projectionKind) : m_projectionKind(projectionKind)
{
    m_projection.SetLifetimeOwner(this);
}

void COrvPlane::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    // The projection gets m_projectionKind and not the caller's ownerKind, because its own lookup
    // knows only the floor and ceiling kinds.
    m_projection.Init(control, this, chart, m_projectionKind, ORV_INDEX_NONE);
}

void COrvPlane::PropExchange(CPropExchange* px) { m_projection.PropExchange(px); }

BOOL COrvPlane::IsDefault() { return m_projection.IsDefault(); }

void COrvPlane::WriteNamedProperties(COrvWriterContext& tree) { SaveChildToBag(tree, L"Projection", &m_projection); }

ORV_OBJECT_INTERFACE_MAP(CFloor, IID_IFloor_Dual, DIID_IFloor)

ORV_DUAL_PARENT_GET(CFloor::XFloor, IID_IFloor_Dual)
ORV_DUAL_OBJECT_GET(CFloor::XFloor, IID_IFloor_Dual, Projection, IProjection_Dual, IID_IProjection_Dual, GetProjection)

ORV_OBJECT_INTERFACE_MAP(CCeiling, IID_ICeiling_Dual, DIID_ICeiling)

ORV_DUAL_PARENT_GET(CCeiling::XCeiling, IID_ICeiling_Dual)
ORV_DUAL_OBJECT_GET(CCeiling::XCeiling, IID_ICeiling_Dual, Projection, IProjection_Dual, IID_IProjection_Dual,
                    GetProjection)
