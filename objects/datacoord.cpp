/*
 * Stores a point's three coordinates and reports each change to the owner. The setters, SetXYZ and
 * loading all pass a value through OrvRequireFinite before it is stored, and call Notify
 * afterwards, so the owner finds the new value in place. Notify picks the receiver by owner kind;
 * a point without a parent changes silently.
 */
#include "objects/datacoord.h"

#include <cmath>

#include "classlib/propexchange.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "objects/datacoordcollection.h"

void OrvRequireFinite(COrvCmdTarget* object, double value)
{
    if (!std::isfinite(value))
        object->ThrowError(tqErrorOutOfRange);
}

void CDataCoord::PutX(double value)
{
    OrvRequireFinite(this, value);
    m_x = value;
    Notify(0);
}

void CDataCoord::PutY(double value)
{
    OrvRequireFinite(this, value);
    m_y = value;
    Notify(1);
}

void CDataCoord::PutZ(double value)
{
    OrvRequireFinite(this, value);
    m_z = value;
    Notify(2);
}

void CDataCoord::GetXYZ(double* x, double* y, double* z) const
{
    *x = m_x;
    *y = m_y;
    *z = m_z;
}

void CDataCoord::SetXYZ(double x, double y, double z)
{
    // Here a value refused late leaves the earlier ones in place: with a NaN as z, x and y are
    // already stored and reported.
    if (m_ownerKind != ORV_OWNER_ELEVATION) {
        PutX(x);
        PutY(y);
        PutZ(z);
        return;
    }
    // All three are checked before the first store, so a refused value leaves a series point as it
    // was.
    OrvRequireFinite(this, x);
    OrvRequireFinite(this, y);
    OrvRequireFinite(this, z);
    m_x = x;
    m_y = y;
    m_z = z;
    // The -1 names no axis. The series branch of Notify ignores the axis, while the label branch
    // would take it for Z.
    Notify(-1);
}

void CDataCoord::Notify(int axis)
{
    if (!m_parent)
        return;
    if (m_ownerKind == ORV_OWNER_LABEL) {
        auto* label = dynamic_cast<COrvDataCoordListener*>(m_parent);
        if (!label)
            return;
        if (axis == 0)
            label->OnAttachDataCoordXChanged();
        else if (axis == 1)
            label->OnAttachDataCoordYChanged();
        else
            label->OnAttachDataCoordZChanged();
    } else if (m_ownerKind == ORV_OWNER_ELEVATION) {
        if (auto* series = dynamic_cast<CDataCoordCollection*>(m_parent))
            series->NotifyData();
    }
}

void CDataCoord::PropExchange(CPropExchange* px)
{
    // The exchange works on copies, so loaded values reach the fields through the setters and get
    // their check and notification.
    double x = m_x, y = m_y, z = m_z;
    PX_Double(px, L"X", x, 0.0);
    PX_Double(px, L"Y", y, 0.0);
    PX_Double(px, L"Z", z, 0.0);
    if (px->IsLoading()) {
        PutX(x);
        PutY(y);
        PutZ(z);
    }
}

void CDataCoord::WriteNamedProperties(COrvWriterContext& tree)
{
    WriteNamedDouble(tree, L"X", m_x, 0.0);
    WriteNamedDouble(tree, L"Y", m_y, 0.0);
    WriteNamedDouble(tree, L"Z", m_z, 0.0);
}

ORV_OBJECT_INTERFACE_MAP(CDataCoord, IID_IDataCoord_Dual, DIID_IDataCoord)

ORV_DUAL_PARENT_GET(CDataCoord::XDataCoord, IID_IDataCoord_Dual)
ORV_DUAL_DOUBLE_PROPERTY(CDataCoord::XDataCoord, IID_IDataCoord_Dual, X, GetX, PutX)
ORV_DUAL_DOUBLE_PROPERTY(CDataCoord::XDataCoord, IID_IDataCoord_Dual, Y, GetY, PutY)
ORV_DUAL_DOUBLE_PROPERTY(CDataCoord::XDataCoord, IID_IDataCoord_Dual, Z, GetZ, PutZ)
