/* Objects whose properties are engine resources with fixed ids, described by
 * one constant table: each row gives the resource, its type, its default,
 * its allowed range and its names in the two forms of persistence.  From
 * the table the base reads and writes the properties, exchanges them,
 * compares them with their defaults and writes the named form, so that a
 * class of this kind is its table plus one line per member.
 *
 *     static const OrvTableProp kProps[] = {
 *         { L"Scale", L"ScaleFactor", VIEW_SCALE, ORV_PROP_DOUBLE, 1.0, 1.0 / 30, 30.0 },
 *         ...
 *     };
 *
 * Every double is refused with tqErrorOutOfRange (2) when it is not a
 * finite number or lies outside [min, max] (bounds inclusive); a boolean
 * reaches the engine as 1 or 0.  Nothing is written when a check fails.
 * While loading, each value goes through the same setter, so a stored value
 * outside its range fails the load with that error.
 */
#ifndef ORV_OBJECTS_PROPTABLE_H
#define ORV_OBJECTS_PROPTABLE_H

#include <limits>

#include "control/orvcmdtarget.h"

enum OrvTablePropType {
    ORV_PROP_DOUBLE,
    ORV_PROP_BOOL,
    ORV_PROP_LONG,  /* a 32-bit value within [min, max] */
};

/* No bound (a range of every finite double). */
#define ORV_PROP_NO_MIN (-std::numeric_limits<double>::max())
#define ORV_PROP_NO_MAX (std::numeric_limits<double>::max())

struct OrvTableProp {
    const wchar_t* exchangeName;  /* name in the property exchange */
    const wchar_t* namedName;     /* name in the named form */
    WORD id;                      /* engine resource */
    OrvTablePropType type;
    double def;                   /* default (a boolean as 1 or 0) */
    double min;                   /* doubles: inclusive range */
    double max;
};

/* True when `value` is a finite number within [min, max]. */
bool OrvInRange(double value, double min, double max);

class COrvPropTableObject : public COrvCmdTarget {
public:
    template <int N>
    COrvPropTableObject(const OrvTableProp (&props)[N], const wchar_t* elementName)
        : m_props(props), m_count(N), m_elementName(elementName)
    {
    }

    /* Property `i` of the table, read from and written to the engine. */
    double GetDouble(int i);
    void SetDouble(int i, double value);
    BOOL GetBool(int i);
    void SetBool(int i, BOOL value);
    long GetLong(int i);
    void SetLong(int i, long value);

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    std::wstring GetElementName() override { return m_elementName; }

    /* Whether property `i` holds its default (booleans compared as
     * booleans, doubles exactly). */
    bool IsPropDefault(int i);

private:
    const OrvTableProp& Prop(int i) const { return m_props[i]; }

    const OrvTableProp* m_props;
    int m_count;
    const wchar_t* m_elementName;
};

#endif
