/*
 * Stores both values in the object itself and, when the owner is a chart label, notifies it after
 * the store, so the listener already reads the new value.
 */
#include "objects/coord.h"

#include "classlib/propexchange.h"
#include "control/namedwriter.h"

// Looked up on each set and not cached, so a change of owner takes effect at once; a parent that
// is no listener gives null.
COrvCoordListener* CCoord::Label()
{
    if (m_ownerKind != ORV_OWNER_LABEL || !m_parent)
        return nullptr;
    return dynamic_cast<COrvCoordListener*>(m_parent);
}

void CCoord::SetX(long x)
{
    m_x = x;
    if (COrvCoordListener* label = Label())
        label->OnAttachCoordXChanged();
}

void CCoord::SetY(long y)
{
    m_y = y;
    if (COrvCoordListener* label = Label())
        label->OnAttachCoordYChanged();
}

void CCoord::PropExchange(CPropExchange* px)
{
    long x = m_x, y = m_y;
    PX_Long(px, L"X", x, 0);
    PX_Long(px, L"Y", y, 0);
    if (px->IsLoading()) {
        SetX(x);
        SetY(y);
    }
}

void CCoord::WriteNamedProperties(COrvWriterContext& tree)
{
    WriteNamedLong(tree, L"X", m_x, 0);
    WriteNamedLong(tree, L"Y", m_y, 0);
}

ORV_OBJECT_INTERFACE_MAP(CCoord, IID_ICoord_Dual, DIID_ICoord)

ORV_DUAL_PARENT_GET(CCoord::XCoord, IID_ICoord_Dual)
ORV_DUAL_VALUE_PROPERTY(CCoord::XCoord, IID_ICoord_Dual, X, long, long, GetX, SetX)
ORV_DUAL_VALUE_PROPERTY(CCoord::XCoord, IID_ICoord_Dual, Y, long, long, GetY, SetY)
