/*
 * Moves a grid of numbers between a vector of doubles, stored row by row, and a client's
 * two-dimensional SAFEARRAY. OrvOpenZArray has to succeed first: it checks type and shape and
 * fills the OrvZArray that OrvReadZArray and OrvWriteZArray then use without repeating those
 * checks. Failures are returned, not thrown, as a tqError code or, for an element that will not
 * convert, as the HRESULT.
 */
#include "objects/datazarray.h"

#include <math.h>

#include "control/errors.h"

namespace {

OrvZArrayFault Code(int code)
{
    OrvZArrayFault f;
    f.code = code;
    return f;
}

// Zero marks an element type that is not supported, such as VT_BSTR, and makes OrvOpenZArray
// refuse the array.
UINT ElementSize(VARTYPE vt)
{
    switch (vt) {
    case VT_I2:
        return 2;
    case VT_I4:
    case VT_R4:
        return 4;
    case VT_R8:
        return 8;
    case VT_VARIANT:
        return sizeof(VARIANT);
    default:
        return 0;
    }
}

/* Unlocks the array's data when it goes. */
struct DataLock {
    SAFEARRAY* array;
    void* data = nullptr;
    HRESULT hr;
    explicit DataLock(SAFEARRAY* a) : array(a) { hr = SafeArrayAccessData(a, &data); }
    ~DataLock()
    {
        // Only a successful access took a lock, so only then may one be given back.
        if (SUCCEEDED(hr))
            SafeArrayUnaccessData(array);
    }
    // A copy would unlock the same array a second time.
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;
};

}  // namespace

int64_t OrvTruncateToInt64(double value)
{
    // The bound is 2 to the power 63; casting a double outside the int64_t range is undefined in
    // C++. NaN, the infinities and anything that large give 0, while -2.7 becomes -2.
    if (isnan(value) || fabs(value) >= 9223372036854775808.0)
        return 0;
    return (int64_t)value;
}

OrvZArrayFault OrvOpenZArray(VARIANT* value, long rows, long columns, OrvZArray& out)
{
    /* Nested by-reference variants are followed to the value. */
    int depth = 0;
    while (value && V_VT(value) == (VT_BYREF | VT_VARIANT)) {
        value = V_VARIANTREF(value);
        // The limit ends the walk when a variant refers back to itself.
        if (++depth > 64)
            return Code(tqErrorTypeMismatch);
    }
    if (!value || !(V_VT(value) & VT_ARRAY))
        return Code(tqErrorTypeMismatch);
    // The mask strips the array and by-reference flags: 0x6005 leaves 5, which is VT_R8.
    VARTYPE element = V_VT(value) & VT_TYPEMASK;
    if (ElementSize(element) == 0)
        return Code(tqErrorTypeMismatch);
    SAFEARRAY* array = nullptr;
    if (V_VT(value) & VT_BYREF)
        array = V_ARRAYREF(value) ? *V_ARRAYREF(value) : nullptr;
    else
        array = V_ARRAY(value);
    if (!array || SafeArrayGetDim(array) != 2 || SafeArrayGetElemsize(array) != ElementSize(element))
        return Code(tqErrorTypeMismatch);
    VARTYPE stored = VT_EMPTY;
    // An array may carry no type of its own, in which case the call fails and the size comparison
    // above has to do.
    if (SUCCEEDED(SafeArrayGetVartype(array, &stored)) && stored != element)
        return Code(tqErrorTypeMismatch);
    LONG lower1 = 0, upper1 = 0, lower2 = 0, upper2 = 0;
    if (FAILED(SafeArrayGetLBound(array, 1, &lower1)) || FAILED(SafeArrayGetUBound(array, 1, &upper1)) ||
        FAILED(SafeArrayGetLBound(array, 2, &lower2)) || FAILED(SafeArrayGetUBound(array, 2, &upper2)))
        return Code(tqErrorInvalidIndex);
    // The difference is taken in 64 bits because extreme bounds would overflow a LONG. Bounds of 1
    // to 20 give 20 - 1 + 1 = 20 rows.
    if ((int64_t)upper1 - lower1 + 1 != rows || (int64_t)upper2 - lower2 + 1 != columns)
        return Code(tqErrorBadArrayDimensions);
    // The array is borrowed, not copied, so the caller's variant must outlive the use of out.
    // Nothing is written to out before all checks have passed.
    out.array = array;
    out.element = element;
    out.rows = rows;
    out.columns = columns;
    out.rowLower = lower1;
    out.columnLower = lower2;
    return OrvZArrayFault();
}

OrvZArrayFault OrvReadZArray(const OrvZArray& a, std::vector<double>& out)
{
    // Values collect in a local vector and are swapped in at the end, so a fault halfway leaves
    // out unchanged.
    std::vector<double> values((size_t)a.rows * (size_t)a.columns);
    for (long r = 0; r < a.rows; ++r) {
        for (long c = 0; c < a.columns; ++c) {
            // Positions start at the array's own lower bounds: with both at 1, r = 0 and c = 2
            // read element (1, 3).
            LONG index[2] = { a.rowLower + r, a.columnLower + c };
            double& v = values[(size_t)r * (size_t)a.columns + (size_t)c];
            union {
                SHORT i2;
                LONG i4;
                FLOAT r4;
                DOUBLE r8;
            } cell;
            if (a.element == VT_VARIANT) {
                VARIANT item, number;
                VariantInit(&item);
                VariantInit(&number);
                if (FAILED(SafeArrayGetElement(a.array, index, &item)))
                    return Code(tqErrorInvalidIndex);
                // The element is a copy that may own a string or an object and must be cleared on
                // both outcomes; the converted double owns nothing.
                HRESULT hr = VariantChangeType(&number, &item, 0, VT_R8);
                VariantClear(&item);
                if (FAILED(hr)) {
                    OrvZArrayFault f;
                    f.status = hr;
                    return f;
                }
                v = V_R8(&number);
                continue;
            }
            if (FAILED(SafeArrayGetElement(a.array, index, &cell)))
                return Code(tqErrorInvalidIndex);
            switch (a.element) {
            case VT_I2:
                v = cell.i2;
                break;
            case VT_I4:
                v = cell.i4;
                break;
            case VT_R4:
                v = cell.r4;
                break;
            default:
                v = cell.r8;
                break;
            }
        }
    }
    out.swap(values);
    return OrvZArrayFault();
}

OrvZArrayFault OrvWriteZArray(const OrvZArray& a, const std::vector<double>& values)
{
    DataLock lock(a.array);
    if (FAILED(lock.hr) || !lock.data)
        return Code(tqErrorInvalidIndex);
    for (long r = 0; r < a.rows; ++r) {
        for (long c = 0; c < a.columns; ++c) {
            // A SAFEARRAY stores its first dimension fastest, column after column, while the
            // vector runs row by row. With 3 rows and 2 columns, r = 0 and c = 1 is element 3 of
            // the array but element 1 of the vector.
            size_t at = (size_t)c * (size_t)a.rows + (size_t)r;
            double v = values[(size_t)r * (size_t)a.columns + (size_t)c];
            switch (a.element) {
            case VT_I2:
                // A value too large for the element keeps its low 16 bits instead of being
                // refused: 70000.9 is truncated to 70000 and stored as 4464.
                static_cast<SHORT*>(lock.data)[at] = (SHORT)(uint16_t)(uint64_t)OrvTruncateToInt64(v);
                break;
            case VT_I4:
                static_cast<LONG*>(lock.data)[at] = (LONG)(uint32_t)(uint64_t)OrvTruncateToInt64(v);
                break;
            case VT_R4:
                static_cast<FLOAT*>(lock.data)[at] = (FLOAT)v;
                break;
            case VT_R8:
                static_cast<DOUBLE*>(lock.data)[at] = v;
                break;
            default: {
                VARIANT* item = static_cast<VARIANT*>(lock.data) + at;
                // The old element may own a string or an object, which would leak if it were
                // overwritten without being cleared.
                VariantClear(item);
                V_VT(item) = VT_R8;
                V_R8(item) = v;
                break;
            }
            }
        }
    }
    return OrvZArrayFault();
}
