/*
 * Keeps two on/off properties as bits of one short engine resource, PROJECT_ZMIN for the floor and
 * PROJECT_ZMAX for the ceiling. Getters mask the bit out of the value ReadFlags fetches; setters
 * change that bit and write the whole value back, so the other property survives.
 */
#include "objects/projection.h"

#include "classlib/propexchange.h"
#include "control/namedwriter.h"

int CProjection::MapOwnerKind(int ownerKind)
{
    static const int kKinds[] = { ORV_OWNER_FLOOR, ORV_OWNER_CEILING };
    return OrvMapKey(kKinds, 2, ownerKind);
}

WORD CProjection::LookupResourceId(int property, int row, int column)
{
    // The order must match kKinds: row 0 is the floor, row 1 the ceiling. The owner index plays no
    // part, as the plane binds with ORV_INDEX_NONE.
    static const WORD kIds[] = { PROJECT_ZMIN, PROJECT_ZMAX };
    static const OrvResourceTable kTable = { kIds, 1, 2, 0 };
    return OrvLookupResource(kTable, property, row, column);
}

short CProjection::ReadFlags(WORD* id)
{
    *id = GetResourceId(0, m_ownerKind, m_ownerIndex, TRUE);
    short flags = 0;
    GetShortValue(*id, &flags);
    return flags;
}

BOOL CProjection::GetFlag(int flag)
{
    WORD id;
    return (ReadFlags(&id) & flag) ? TRUE : FALSE;
}

void CProjection::SetFlag(int flag, BOOL on)
{
    WORD id;
    short flags = ReadFlags(&id);
    bool isOn = (flags & flag) != 0;
    // A bit that already has the wanted state causes no write. Otherwise, with flags 1, setting
    // bit 2 writes 3, and clearing bit 1 from 3 writes 2.
    if (isOn == (on != FALSE))
        return;
    SetValue(id, (short)(on ? (flags | flag) : (flags & ~flag)));
}

void CProjection::PropExchange(CPropExchange* px)
{
    bool loading = px->IsLoading() != FALSE;
    BOOL contoured = loading ? FALSE : GetIsContoured();
    PX_Bool(px, L"IsContoured", contoured, FALSE);
    // Each property is applied on its own through SetFlag, so loading one leaves the other's bit
    // alone.
    if (loading)
        SetIsContoured(contoured);
    BOOL zoned = loading ? FALSE : GetIsZoned();
    PX_Bool(px, L"IsZoned", zoned, FALSE);
    if (loading)
        SetIsZoned(zoned);
}

BOOL CProjection::IsDefault() { return !GetIsContoured() && !GetIsZoned(); }

void CProjection::WriteNamedProperties(COrvWriterContext& tree)
{
    WriteNamedBool(tree, L"IsContoured", GetIsContoured(), FALSE);
    WriteNamedBool(tree, L"IsZoned", GetIsZoned(), FALSE);
}

ORV_OBJECT_INTERFACE_MAP(CProjection, IID_IProjection_Dual, DIID_IProjection)

ORV_DUAL_PARENT_GET(CProjection::XProjection, IID_IProjection_Dual)
ORV_DUAL_BOOL_PROPERTY(CProjection::XProjection, IID_IProjection_Dual, IsContoured, GetIsContoured, SetIsContoured)
ORV_DUAL_BOOL_PROPERTY(CProjection::XProjection, IID_IProjection_Dual, IsZoned, GetIsZoned, SetIsZoned)
