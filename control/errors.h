/* The control errors raised to automation clients.
 *
 * Sixteen codes (the type library's ErrorConstants), each raised as the error
 * base (10000 at start) plus the code, with its description from the string
 * table and the string id as help context.
 */
#ifndef ORV_CONTROL_ERRORS_H
#define ORV_CONTROL_ERRORS_H

#include <windows.h>

class COleControl;

/* The type library's header defines the same constants. */
#ifndef ORV_TYPELIB_ERROR_CONSTANTS
enum OrvErrorCode {
    tqErrorInvalidIndex = 0,
    tqErrorReadOnly = 1,
    tqErrorOutOfRange = 2,
    tqErrorInvalidEnum = 3,
    tqErrorInvalidValue = 4,
    tqErrorNoSuchProperty = 5,
    tqErrorDuplicateValue = 6,
    tqErrorNoSuchItem = 7,
    tqErrorCannotCreateObject = 8,
    tqErrorTypeMismatch = 9,
    tqErrorReadOnlyWhenBound = 10,
    tqErrorBadArrayDimensions = 11,
    tqErrorNotConnected = 12,
    tqErrorInvalidFormat = 13,
    tqErrorDllNotCompatible = 14,
    tqErrorSeriesArrayNotOne = 15,
};
#endif

#define ORV_ERROR_COUNT 16
#define ORV_ERROR_BASE_DEFAULT 10000

/* One row of the error table. */
struct OrvErrorEntry {
    int code;
    UINT stringId;
    UINT helpId;  /* (UINT)-1: the string id serves as help context */
};

/* The row of a code, or null for a code outside 0 to 15. */
const OrvErrorEntry* OrvErrorTableEntry(int code);

/* Raises control error `code` and does not return.  With a control: a
 * dispatch exception with the status 0x800A0000 + (base + code); without:
 * a dispatch exception with the 16-bit code base + code.  A code outside
 * the table raises an internal error. */
[[noreturn]] void OrvThrowError(COleControl* control, int code);

/* Raises control error `code` in the form a bound object gives it (the
 * status 0x800A0000 + (base + code)), for an object that has left its
 * control but answers clients as the control's objects do. */
[[noreturn]] void OrvThrowControlError(int code);

/* Replaces the error base.  A base that would carry base + code out of the
 * status's 16-bit code field (negative, or above 0xFFFF - 15) is refused:
 * the result is FALSE and the base stays. */
BOOL OrvSetErrorBase(long base);
long OrvGetErrorBase();

/* The status a control raises for `code` with the current base. */
HRESULT OrvErrorStatus(int code);

#endif
