#include "objects/elevation.h"

#include "classlib/propexchange.h"
#include "control/ctrlbase.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "control/version.h"
#include "objects/colorcheck.h"

const OrvElevationEntry kOrvElevationProps[ORV_ELEV_PROPS] = {
    { L"IsMeshed", DRAW_MESH, false, 1 },
    { L"IsShaded", DRAW_SHADED, false, 0 },
    { L"IsTransparent", DRAW_HIDDEN_LINES, false, 0 },
    { L"MeshTopColor", MESH_TOP_COLOR, true, 0 },
    { L"MeshBottomColor", MESH_BOTTOM_COLOR, true, 0 },
    { L"ShadedTopColor", SURFACE_TOP_COLOR, true, 0xD3D3D3 },
    { L"ShadedBottomColor", SURFACE_BOTTOM_COLOR, true, 0x707070 },
    { L"HasDropLines", DRAW_DROP_LINES, false, 0 },
};

/* The named form writes the colours first. */
static const int kNamedOrder[ORV_ELEV_PROPS] = {
    ORV_ELEV_MESH_TOP_COLOR, ORV_ELEV_MESH_BOTTOM_COLOR, ORV_ELEV_SHADED_TOP_COLOR, ORV_ELEV_SHADED_BOTTOM_COLOR,
    ORV_ELEV_IS_MESHED,      ORV_ELEV_IS_SHADED,        ORV_ELEV_IS_TRANSPARENT,   ORV_ELEV_HAS_DROP_LINES,
};

bool OrvElevationHasDropLines(const COrvVersion& loaded) { return !(loaded < OrvVersions::V6_0_1); }

BOOL CElevation::GetFlag(int prop)
{
    long value = 0;
    GetValue(kOrvElevationProps[prop].id, &value);
    return value;
}

void CElevation::SetFlag(int prop, BOOL value) { SetValueLong(kOrvElevationProps[prop].id, value); }

long CElevation::GetColor(int prop)
{
    long value = 0;
    GetValue(kOrvElevationProps[prop].id, &value);
    if (m_defaultColor[prop] && value == kOrvElevationProps[prop].def)
        return -1;
    return value;
}

void CElevation::SetColor(int prop, long color)
{
    RequireChart();
    const long stored = OrvCheckedColor(this, color);
    SetValueLong(kOrvElevationProps[prop].id, stored);
    m_defaultColor[prop] = stored == -1;
}

bool CElevation::IsPropDefault(int prop)
{
    const OrvElevationEntry& e = kOrvElevationProps[prop];
    if (e.color)
        return GetColor(prop) == e.def;
    return (GetFlag(prop) != 0) == (e.def != 0);
}

void CElevation::PropExchange(CPropExchange* px)
{
    bool loading = px->IsLoading() != FALSE;
    for (int i = 0; i < ORV_ELEV_PROPS; ++i) {
        const OrvElevationEntry& e = kOrvElevationProps[i];
        if (loading && i == ORV_ELEV_HAS_DROP_LINES && m_control &&
            !OrvElevationHasDropLines(m_control->GetLoadedVersion())) {
            SetFlag(i, FALSE);
            continue;
        }
        if (e.color) {
            long value = loading ? 0 : GetColor(i);
            PX_Long(px, e.name, value, e.def);
            if (loading)
                SetColor(i, value);
        } else {
            BOOL value = loading ? FALSE : GetFlag(i);
            PX_Bool(px, e.name, value, e.def ? TRUE : FALSE);
            if (loading)
                SetFlag(i, value);
        }
    }
}

BOOL CElevation::IsDefault()
{
    for (int i = 0; i < ORV_ELEV_PROPS; ++i) {
        if (!IsPropDefault(i))
            return FALSE;
    }
    return TRUE;
}

void CElevation::WriteNamedProperties(COrvWriterContext& tree)
{
    for (int i : kNamedOrder) {
        const OrvElevationEntry& e = kOrvElevationProps[i];
        if (e.color)
            WriteNamedLong(tree, e.name, GetColor(i), e.def);
        else
            WriteNamedBool(tree, e.name, GetFlag(i) ? TRUE : FALSE, e.def ? TRUE : FALSE);
    }
}

ORV_OBJECT_INTERFACE_MAP(CElevation, IID_IElevation_Dual, DIID_IElevation)

ORV_DUAL_PARENT_GET(CElevation::XElevation, IID_IElevation_Dual)
ORV_DUAL_BOOL_PROPERTY(CElevation::XElevation, IID_IElevation_Dual, IsMeshed, GetIsMeshed, SetIsMeshed)
ORV_DUAL_BOOL_PROPERTY(CElevation::XElevation, IID_IElevation_Dual, IsShaded, GetIsShaded, SetIsShaded)
ORV_DUAL_BOOL_PROPERTY(CElevation::XElevation, IID_IElevation_Dual, IsTransparent, GetIsTransparent, SetIsTransparent)
ORV_DUAL_COLOR_PROPERTY(CElevation::XElevation, IID_IElevation_Dual, MeshTopColor, GetMeshTopColor, SetMeshTopColor)
ORV_DUAL_COLOR_PROPERTY(CElevation::XElevation, IID_IElevation_Dual, MeshBottomColor, GetMeshBottomColor,
                        SetMeshBottomColor)
ORV_DUAL_COLOR_PROPERTY(CElevation::XElevation, IID_IElevation_Dual, ShadedTopColor, GetShadedTopColor,
                        SetShadedTopColor)
ORV_DUAL_COLOR_PROPERTY(CElevation::XElevation, IID_IElevation_Dual, ShadedBottomColor, GetShadedBottomColor,
                        SetShadedBottomColor)
ORV_DUAL_BOOL_PROPERTY(CElevation::XElevation, IID_IElevation_Dual, HasDropLines, GetHasDropLines, SetHasDropLines)
