/* The conversions of a whole grid of Z values between a data object and a
 * client's two-dimensional safe array (CData::CopyZArrayIn/Out). */
#ifndef ORV_OBJECTS_DATAZARRAY_H
#define ORV_OBJECTS_DATAZARRAY_H

#include <windows.h>
#include <oleauto.h>

#include <stdint.h>
#include <vector>

/* A client's array, unwrapped: the safe array and its element type (VT_I2,
 * VT_I4, VT_R4, VT_R8 or VT_VARIANT), with the rows (dimension 1) and the
 * columns (dimension 2) and their lower bounds. */
struct OrvZArray {
    SAFEARRAY* array = nullptr;
    VARTYPE element = VT_EMPTY;
    long rows = 0, columns = 0;
    long rowLower = 0, columnLower = 0;
};

/* What went wrong, as the data object's error codes (tqErrorTypeMismatch,
 * tqErrorBadArrayDimensions, tqErrorInvalidIndex), or a system status. */
struct OrvZArrayFault {
    int code = -1;        /* an error code, or -1 */
    HRESULT status = S_OK; /* a conversion's status when code is -1 */
    bool Failed() const { return code >= 0 || FAILED(status); }
};

/* Unwraps by-reference variants and checks the type, the element size and
 * the two dimensions (bounds against `rows` x `columns`). */
OrvZArrayFault OrvOpenZArray(VARIANT* value, long rows, long columns, OrvZArray& out);

/* Every element as a double, row-major (r * columns + c); nothing is
 * kept unless all convert. */
OrvZArrayFault OrvReadZArray(const OrvZArray& a, std::vector<double>& out);

/* Writes `values` (row-major) into the array, the first dimension varying
 * fastest in its memory. */
OrvZArrayFault OrvWriteZArray(const OrvZArray& a, const std::vector<double>& values);

/* A double as a 64-bit integer: NaN and magnitudes of 2^63 or more give 0,
 * anything else is truncated toward zero. */
int64_t OrvTruncateToInt64(double value);

#endif
