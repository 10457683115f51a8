/*
 * Translates a client's OLE colour to the value that is stored and raises through the calling
 * object on failure.
 */
#include "objects/colorcheck.h"

#include "control/argconv.h"
#include "control/errors.h"
#include "control/orvcmdtarget.h"

long OrvCheckedColor(COrvCmdTarget* object, long color)
{
    COLORREF rgb = 0;
    if (FAILED(OrvTranslateColor((OLE_COLOR)color, nullptr, &rgb)))
        object->ThrowError(tqErrorOutOfRange);
    return (long)rgb;
}
