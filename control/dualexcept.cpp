/*
 * Allocates by length, so embedded nulls survive; a failed allocation raises.
 */
#include "control/dualexcept.h"

BSTR OrvNewBstr(const std::wstring& text)
{
    BSTR b = SysAllocStringLen(text.data(), (UINT)text.size());
    if (!b)
        OrvThrowMemoryException();
    return b;
}
