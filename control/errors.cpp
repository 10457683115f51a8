#include "control/errors.h"
#include "control/errorids.h"

#include "classlib/exceptions.h"
#include "classlib/olecontrol.h"

namespace {

const UINT kHelpFromString = (UINT)-1;

const OrvErrorEntry kErrors[ORV_ERROR_COUNT] = {
    { tqErrorInvalidIndex, ORV_IDS_ERR_INVALID_INDEX, kHelpFromString },
    { tqErrorReadOnly, ORV_IDS_ERR_READ_ONLY, kHelpFromString },
    { tqErrorOutOfRange, ORV_IDS_ERR_OUT_OF_RANGE, kHelpFromString },
    { tqErrorInvalidEnum, ORV_IDS_ERR_INVALID_ENUM, kHelpFromString },
    { tqErrorInvalidValue, ORV_IDS_ERR_INVALID_VALUE, kHelpFromString },
    { tqErrorNoSuchProperty, ORV_IDS_ERR_NO_SUCH_PROPERTY, kHelpFromString },
    { tqErrorDuplicateValue, ORV_IDS_ERR_DUPLICATE_VALUE, kHelpFromString },
    { tqErrorNoSuchItem, ORV_IDS_ERR_NO_SUCH_ITEM, kHelpFromString },
    { tqErrorCannotCreateObject, ORV_IDS_ERR_CANNOT_CREATE_OBJECT, kHelpFromString },
    { tqErrorTypeMismatch, ORV_IDS_ERR_TYPE_MISMATCH, kHelpFromString },
    { tqErrorReadOnlyWhenBound, ORV_IDS_ERR_READ_ONLY_WHEN_BOUND, kHelpFromString },
    { tqErrorBadArrayDimensions, ORV_IDS_ERR_BAD_ARRAY_DIMENSIONS, kHelpFromString },
    { tqErrorNotConnected, ORV_IDS_ERR_NOT_CONNECTED, kHelpFromString },
    { tqErrorInvalidFormat, ORV_IDS_ERR_INVALID_FORMAT, kHelpFromString },
    { tqErrorDllNotCompatible, ORV_IDS_ERR_DLL_NOT_COMPATIBLE, kHelpFromString },
    { tqErrorSeriesArrayNotOne, ORV_IDS_ERR_SERIES_ARRAY_NOT_ONE, kHelpFromString },
};

/* The highest base for which base + the highest code still fits 16 bits. */
const long kMaxBase = 0xFFFF - (ORV_ERROR_COUNT - 1);

long g_base = ORV_ERROR_BASE_DEFAULT;

}  // namespace

const OrvErrorEntry* OrvErrorTableEntry(int code)
{
    if (code < 0 || code >= ORV_ERROR_COUNT)
        return nullptr;
    return &kErrors[code];
}

void OrvThrowControlError(int code)
{
    const OrvErrorEntry* row = OrvErrorTableEntry(code);
    if (!row)
        throw COrvException(E_UNEXPECTED);
    OrvThrowDispatchStatus(OrvErrorStatus(code), row->stringId, row->helpId);
}

BOOL OrvSetErrorBase(long base)
{
    if (base < 0 || base > kMaxBase)
        return FALSE;
    g_base = base;
    return TRUE;
}

long OrvGetErrorBase() { return g_base; }

HRESULT OrvErrorStatus(int code)
{
    /* base + code is at most 0xFFFF by the range check; the mask keeps the
     * facility and severity bits exactly as they are whatever happens. */
    return (HRESULT)(0x800A0000u | ((unsigned long)(g_base + code) & 0xFFFFu));
}

void OrvThrowError(COleControl* control, int code)
{
    const OrvErrorEntry* row = OrvErrorTableEntry(code);
    if (!row)
        throw COrvException(E_UNEXPECTED);
    if (control)
        control->ThrowError(OrvErrorStatus(code), row->stringId, row->helpId);
    OrvThrowDispatchException((WORD)(g_base + code), row->stringId, row->helpId);
}
