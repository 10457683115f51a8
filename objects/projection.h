/* CProjection: which of the data's contours and zones are projected on one
 * horizontal plane of the plot cube, embedded by value in the floor and in
 * the ceiling.  It keeps no values of its own: the plane's engine resource
 * is a set of flags (bit 0 contours, bit 1 zones) chosen by the owner kind
 * (floor or ceiling); any other owner has no such property. */
#ifndef ORV_OBJECTS_PROJECTION_H
#define ORV_OBJECTS_PROJECTION_H

#include "objects/dualmember.h"

/* The flags of a plane's projection resource. */
enum OrvProjectionFlag {
    ORV_PROJECT_CONTOURS = 1,
    ORV_PROJECT_ZONES = 2,
};

class CProjection : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CProjection() = default;
    const IID* GetDispatchIID() const override { return &IID_IProjection_Dual; }
    std::wstring GetElementName() override { return L"Projection"; }

    int MapOwnerKind(int ownerKind) override;
    WORD LookupResourceId(int property, int row, int column) override;

    /* Whether `flag` is set on the plane; raises tqErrorNoSuchProperty (5)
     * for an owner without a plane. */
    BOOL GetFlag(int flag);
    /* Sets or clears only `flag`; writes and notifies only when the flag
     * changes. */
    void SetFlag(int flag, BOOL on);

    BOOL GetIsContoured() { return GetFlag(ORV_PROJECT_CONTOURS); }
    void SetIsContoured(BOOL on) { SetFlag(ORV_PROJECT_CONTOURS, on); }
    BOOL GetIsZoned() { return GetFlag(ORV_PROJECT_ZONES); }
    void SetIsZoned(BOOL on) { SetFlag(ORV_PROJECT_ZONES, on); }

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;

    class XProjection : public COrvDualPart<IProjection_Dual> {
        ORV_DUAL_OWNER(XProjection, IProjection_Dual, CProjection)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(IsContoured, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(IsZoned, VARIANT_BOOL)
    };

private:
    short ReadFlags(WORD* id);

    ORV_OBJECT_PARTS(XProjection)
};

#endif
