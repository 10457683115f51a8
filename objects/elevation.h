/* CElevation: how a chart group's elevation is drawn (mesh or shaded, hidden
 * lines, the top and bottom colours of mesh and shaded surface, drop lines),
 * embedded by value in the chart group.  It keeps no values of its own: each
 * property is one engine resource with a fixed id, whatever the owner. */
#ifndef ORV_OBJECTS_ELEVATION_H
#define ORV_OBJECTS_ELEVATION_H

#include "control/version.h"
#include "objects/dualmember.h"

/* The properties in exchange order. */
enum OrvElevationProp {
    ORV_ELEV_IS_MESHED,
    ORV_ELEV_IS_SHADED,
    ORV_ELEV_IS_TRANSPARENT,
    ORV_ELEV_MESH_TOP_COLOR,
    ORV_ELEV_MESH_BOTTOM_COLOR,
    ORV_ELEV_SHADED_TOP_COLOR,
    ORV_ELEV_SHADED_BOTTOM_COLOR,
    ORV_ELEV_HAS_DROP_LINES,
    ORV_ELEV_PROPS
};

/* One property: its name, engine resource, whether it is a colour, and the
 * default a fresh chart has. */
struct OrvElevationEntry {
    const wchar_t* name;
    WORD id;
    bool color;
    long def;
};

/* The resource table, indexed by OrvElevationProp. */
extern const OrvElevationEntry kOrvElevationProps[ORV_ELEV_PROPS];

/* Whether a state of `loaded` version holds "HasDropLines" (6.0.1 and
 * later). */
bool OrvElevationHasDropLines(const COrvVersion& loaded);

class CElevation : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CElevation() = default;
    const IID* GetDispatchIID() const override { return &IID_IElevation_Dual; }

    /* Flags read and are written as 32-bit values unchanged. */
    BOOL GetFlag(int prop);
    void SetFlag(int prop, BOOL value);
    /* Colours are stored translated: -1 stays -1, a system colour becomes
     * its RGB value now; one that cannot be translated is refused with
     * tqErrorOutOfRange (2).  The chart draws -1 in the colour's own
     * default, which is what it keeps; the object remembers that -1 was
     * written and reads it back while the chart still holds that
     * default. */
    long GetColor(int prop);
    void SetColor(int prop, long color);

    BOOL GetIsMeshed() { return GetFlag(ORV_ELEV_IS_MESHED); }
    void SetIsMeshed(BOOL v) { SetFlag(ORV_ELEV_IS_MESHED, v); }
    BOOL GetIsShaded() { return GetFlag(ORV_ELEV_IS_SHADED); }
    void SetIsShaded(BOOL v) { SetFlag(ORV_ELEV_IS_SHADED, v); }
    BOOL GetIsTransparent() { return GetFlag(ORV_ELEV_IS_TRANSPARENT); }
    void SetIsTransparent(BOOL v) { SetFlag(ORV_ELEV_IS_TRANSPARENT, v); }
    long GetMeshTopColor() { return GetColor(ORV_ELEV_MESH_TOP_COLOR); }
    void SetMeshTopColor(long v) { SetColor(ORV_ELEV_MESH_TOP_COLOR, v); }
    long GetMeshBottomColor() { return GetColor(ORV_ELEV_MESH_BOTTOM_COLOR); }
    void SetMeshBottomColor(long v) { SetColor(ORV_ELEV_MESH_BOTTOM_COLOR, v); }
    long GetShadedTopColor() { return GetColor(ORV_ELEV_SHADED_TOP_COLOR); }
    void SetShadedTopColor(long v) { SetColor(ORV_ELEV_SHADED_TOP_COLOR, v); }
    long GetShadedBottomColor() { return GetColor(ORV_ELEV_SHADED_BOTTOM_COLOR); }
    void SetShadedBottomColor(long v) { SetColor(ORV_ELEV_SHADED_BOTTOM_COLOR, v); }
    BOOL GetHasDropLines() { return GetFlag(ORV_ELEV_HAS_DROP_LINES); }
    void SetHasDropLines(BOOL v) { SetFlag(ORV_ELEV_HAS_DROP_LINES, v); }

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    std::wstring GetElementName() override { return L"Elevation"; }

    class XElevation : public COrvDualPart<IElevation_Dual> {
        ORV_DUAL_OWNER(XElevation, IElevation_Dual, CElevation)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(IsMeshed, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(IsShaded, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(IsTransparent, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(MeshTopColor, OLE_COLOR)
        ORV_DUAL_DECLARE_PROPERTY(MeshBottomColor, OLE_COLOR)
        ORV_DUAL_DECLARE_PROPERTY(ShadedTopColor, OLE_COLOR)
        ORV_DUAL_DECLARE_PROPERTY(ShadedBottomColor, OLE_COLOR)
        ORV_DUAL_DECLARE_PROPERTY(HasDropLines, VARIANT_BOOL)
    };

private:
    bool IsPropDefault(int prop);

    /* Per property: the last colour written was -1. */
    bool m_defaultColor[ORV_ELEV_PROPS] = {};

    ORV_OBJECT_PARTS(XElevation)
};

#endif
