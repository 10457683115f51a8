/*
 * Turns table rows into property access: an index picks a row, the row's id names the engine
 * resource, and the typed getters and setters read or write it without a cached copy. The
 * persistence methods loop over the rows in table order and branch on the row type, with doubles
 * as the remaining case. A load ends in the same setters, so longs and doubles pass their range
 * check before they reach the engine.
 */
#include "objects/proptable.h"

#include <cmath>

#include "classlib/propexchange.h"
#include "control/errors.h"
#include "control/namedwriter.h"

bool OrvInRange(double value, double min, double max)
{
    return std::isfinite(value) && value >= min && value <= max;
}

double COrvPropTableObject::GetDouble(int i)
{
    double value = 0.0;
    GetValue(Prop(i).id, &value);
    return value;
}

void COrvPropTableObject::SetDouble(int i, double value)
{
    // The chart requirement comes first, ahead of the check on the value.
    RequireChart();
    if (!OrvInRange(value, Prop(i).min, Prop(i).max))
        ThrowError(tqErrorOutOfRange);
    SetValueDouble(Prop(i).id, value);
}

BOOL COrvPropTableObject::GetBool(int i)
{
    long value = 0;
    GetValue(Prop(i).id, &value);
    return value != 0;
}

void COrvPropTableObject::SetBool(int i, BOOL value)
{
    SetValueLong(Prop(i).id, value ? 1 : 0);
}

long COrvPropTableObject::GetLong(int i)
{
    long value = 0;
    GetValue(Prop(i).id, &value);
    return value;
}

void COrvPropTableObject::SetLong(int i, long value)
{
    RequireChart();
    // A 32-bit long converts to double exactly, so bounds such as LONG_MAX compare without
    // rounding.
    if (!OrvInRange((double)value, Prop(i).min, Prop(i).max))
        ThrowError(tqErrorOutOfRange);
    SetValueLong(Prop(i).id, value);
}

bool COrvPropTableObject::IsPropDefault(int i)
{
    const OrvTableProp& p = Prop(i);
    // Both sides are reduced to truth values: an engine value of 2 equals a default of 1.0.
    if (p.type == ORV_PROP_BOOL)
        return (GetBool(i) != FALSE) == (p.def != 0.0);
    if (p.type == ORV_PROP_LONG)
        return GetLong(i) == (long)p.def;
    return GetDouble(i) == p.def;
}

void COrvPropTableObject::PropExchange(CPropExchange* px)
{
    for (int i = 0; i < m_count; ++i) {
        const OrvTableProp& p = Prop(i);
        if (p.type == ORV_PROP_BOOL) {
            // The engine is read only when saving; on a load PX_Bool fills the value, with the
            // row's default when the name is absent.
            BOOL value = px->IsLoading() ? FALSE : GetBool(i);
            PX_Bool(px, p.exchangeName, value, p.def != 0.0);
            if (px->IsLoading())
                SetBool(i, value);
        } else if (p.type == ORV_PROP_LONG) {
            long value = px->IsLoading() ? 0 : GetLong(i);
            PX_Long(px, p.exchangeName, value, (long)p.def);
            if (px->IsLoading())
                SetLong(i, value);
        } else {
            double value = px->IsLoading() ? 0.0 : GetDouble(i);
            PX_Double(px, p.exchangeName, value, p.def);
            if (px->IsLoading())
                SetDouble(i, value);
        }
    }
}

BOOL COrvPropTableObject::IsDefault()
{
    for (int i = 0; i < m_count; ++i) {
        if (!IsPropDefault(i))
            return FALSE;
    }
    return TRUE;
}

void COrvPropTableObject::WriteNamedProperties(COrvWriterContext& tree)
{
    for (int i = 0; i < m_count; ++i) {
        const OrvTableProp& p = Prop(i);
        if (p.type == ORV_PROP_BOOL)
            WriteNamedBool(tree, p.namedName, GetBool(i) ? TRUE : FALSE, p.def != 0.0 ? TRUE : FALSE);
        else if (p.type == ORV_PROP_LONG)
            WriteNamedLong(tree, p.namedName, GetLong(i), (long)p.def);
        else
            WriteNamedDouble(tree, p.namedName, GetDouble(i), p.def);
    }
}
