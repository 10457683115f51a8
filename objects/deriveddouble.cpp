#include "objects/deriveddouble.h"

#include "classlib/propexchange.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "objects/proptable.h"

namespace {

enum { kValue = 0, kUseDefault = 1 };

/* Rows by axis, columns by range end. */
const int kOwnerKinds[] = { ORV_OWNER_X_AXIS, ORV_OWNER_Y_AXIS, ORV_OWNER_Z_AXIS };
const int kIndices[] = { ORV_INDEX_AXIS_DERIVED_1, ORV_INDEX_AXIS_DERIVED_2 };

/* ids[(property * 3 + row) * 2 + column]: minimum, maximum. */
const WORD kIds[] = {
    /* the value */
    XMIN, XMAX,
    YMIN, YMAX,
    ZMIN, ZMAX,
    /* the use-default flag */
    XMIN_USE_DEFAULT, XMAX_USE_DEFAULT,
    YMIN_USE_DEFAULT, YMAX_USE_DEFAULT,
    ZMIN_USE_DEFAULT, ZMAX_USE_DEFAULT,
};

const OrvResourceTable kTable = { kIds, 2, 3, 2 };

}  // namespace

int CDerivedDouble::MapOwnerKind(int ownerKind) { return OrvMapKey(kOwnerKinds, 3, ownerKind); }

int CDerivedDouble::MapIndex(int ownerIndex) { return OrvMapKey(kIndices, 2, ownerIndex); }

WORD CDerivedDouble::LookupResourceId(int property, int row, int column)
{
    return OrvLookupResource(kTable, property, row, column);
}

double CDerivedDouble::GetValue()
{
    double value = 0.0;
    COrvCmdTarget::GetValue(GetResourceId(kValue, m_ownerKind, m_ownerIndex, TRUE), &value);
    return value;
}

void CDerivedDouble::SetValue(double value)
{
    WORD id = GetResourceId(kValue, m_ownerKind, m_ownerIndex, TRUE);
    if (!OrvInRange(value, ORV_PROP_NO_MIN, ORV_PROP_NO_MAX))
        ThrowError(tqErrorOutOfRange);
    SetValueDouble(id, value);
}

BOOL CDerivedDouble::GetIsDefault()
{
    long flag = 0;
    COrvCmdTarget::GetValue(GetResourceId(kUseDefault, m_ownerKind, m_ownerIndex, TRUE), &flag);
    return flag ? TRUE : FALSE;
}

void CDerivedDouble::SetIsDefault(BOOL computed)
{
    SetValueLong(GetResourceId(kUseDefault, m_ownerKind, m_ownerIndex, TRUE), computed ? 1 : 0);
}

void CDerivedDouble::PropExchange(CPropExchange* px)
{
    /* The value first: loading it fixes it, and the flag that follows makes
     * a computed value computed again.  A computed value comes from the
     * data and the last layout: the state holds only a value the client
     * fixed. */
    bool loading = px->IsLoading() != FALSE;
    double value = loading || GetIsDefault() ? 0.0 : GetValue();
    PX_Double(px, L"Value", value, 0.0);
    if (loading)
        SetValue(value);
    BOOL computed = loading ? TRUE : GetIsDefault();
    PX_Bool(px, L"IsDefault", computed, TRUE);
    if (loading)
        SetIsDefault(computed);
}

void CDerivedDouble::WriteNamedProperties(COrvWriterContext& tree)
{
    WriteNamedDoubleAlways(tree, L"Value", GetValue());
}

ORV_OBJECT_INTERFACE_MAP(CDerivedDouble, IID_IDerivedDouble_Dual, DIID_IDerivedDouble)

ORV_DUAL_PARENT_GET(CDerivedDouble::XDerivedDouble, IID_IDerivedDouble_Dual)
ORV_DUAL_BOOL_PROPERTY(CDerivedDouble::XDerivedDouble, IID_IDerivedDouble_Dual, IsDefault, GetIsDefault, SetIsDefault)
ORV_DUAL_DOUBLE_PROPERTY(CDerivedDouble::XDerivedDouble, IID_IDerivedDouble_Dual, Value, GetValue, SetValue)
ORV_DUAL_DOUBLE_PROPERTY(CDerivedDouble::XDerivedDouble, IID_IDerivedDouble_Dual, _Value, GetValue, SetValue)
