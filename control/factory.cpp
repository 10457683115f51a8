/* The module's class factories: the control and the data object. */
#include "control/ctrl.h"
#include "control/register.h"
#include "objects/data.h"

#include "classlib/strids.h"

namespace {

/* Type name string 1, toolbox bitmap 1, the control's status bits. */
COrvControlFactory g_controlFactory(CLSID_Plexa, &COrv3dCtrl::Create, L"JqPlexa8.Control.1",
                                    L"Quorlane Plexa 8.0 Control", LIBID_JqPlexa8, 8, 0, 0x20191, 1);
COrvAutomationFactory g_dataFactory(CLSID_PlexaData, &CData::Create, L"JqPlexa8.Data.1");

}  // namespace
