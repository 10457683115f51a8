/* CFloor and CCeiling: the two horizontal planes of the plot cube, embedded
 * by value in it.  Each holds only its projection, bound with the plane's
 * own owner kind, and exchanges, compares and writes exactly that. */
#ifndef ORV_OBJECTS_PLANE_H
#define ORV_OBJECTS_PLANE_H

#include "objects/projection.h"

/* What the two planes share: the projection and how it is bound. */
class COrvPlane : public COrvCmdTarget {
public:
    explicit COrvPlane(int projectionKind);

    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;
    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;

    IDispatch* GetProjection() { return m_projection.GetIDispatch(true); }
    CProjection& Projection() { return m_projection; }

private:
    CProjection m_projection;
    int m_projectionKind;
};

class CFloor : public COrvPlane {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CFloor() : COrvPlane(ORV_OWNER_FLOOR) {}
    const IID* GetDispatchIID() const override { return &IID_IFloor_Dual; }
    std::wstring GetElementName() override { return L"Floor"; }

    class XFloor : public COrvDualPart<IFloor_Dual> {
        ORV_DUAL_OWNER(XFloor, IFloor_Dual, CFloor)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_GET(Projection, IProjection_Dual*)
    };

private:
    ORV_OBJECT_PARTS(XFloor)
};

class CCeiling : public COrvPlane {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CCeiling() : COrvPlane(ORV_OWNER_CEILING) {}
    const IID* GetDispatchIID() const override { return &IID_ICeiling_Dual; }
    std::wstring GetElementName() override { return L"Ceiling"; }

    class XCeiling : public COrvDualPart<ICeiling_Dual> {
        ORV_DUAL_OWNER(XCeiling, ICeiling_Dual, CCeiling)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_GET(Projection, IProjection_Dual*)
    };

private:
    ORV_OBJECT_PARTS(XCeiling)
};

#endif
