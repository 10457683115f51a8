/*
 * Asks the object's control whether files are off limits; a null object, or one without a control,
 * is not refused.
 */
#include "objects/levelfiles.h"

#include "control/ctrlbase.h"
#include "control/orvcmdtarget.h"

bool OrvFilesRefused(COrvCmdTarget* object)
{
    COrv3dCtrlBase* control = object ? object->GetControl() : nullptr;
    return control && control->WritesNoFiles();
}
