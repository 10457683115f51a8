#include "objects/styleparent.h"

#include "control/argconv.h"
#include "control/errors.h"
#include "control/orvcmdtarget.h"

COrvStyleParent* OrvStyleParentOf(COrvCmdTarget* style)
{
    if (!style->GetControl() || !style->GetParentTarget())
        style->ThrowError(tqErrorNotConnected);
    return dynamic_cast<COrvStyleParent*>(style->GetParentTarget());
}

long OrvStyleColor(COrvCmdTarget* style, long color)
{
    COLORREF rgb = 0;
    if (FAILED(OrvTranslateColor((OLE_COLOR)color, nullptr, &rgb)))
        style->ThrowError(tqErrorOutOfRange);
    return (long)rgb;
}
