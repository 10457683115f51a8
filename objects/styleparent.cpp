/*
 * Reaches a style's parent as its record holder and translates colours, raising errors through the
 * style.
 */
#include "objects/styleparent.h"

#include "control/argconv.h"
#include "control/errors.h"
#include "control/orvcmdtarget.h"
#include "objects/colorcheck.h"

COrvStyleParent* OrvStyleParentOf(COrvCmdTarget* style)
{
    if (!style->GetControl() || !style->GetParentTarget())
        style->ThrowError(tqErrorNotConnected);
    // A cross-cast, since COrvStyleParent does not derive from COrvCmdTarget.
    return dynamic_cast<COrvStyleParent*>(style->GetParentTarget());
}

long OrvStyleColor(COrvCmdTarget* style, long color) { return OrvCheckedColor(style, color); }
