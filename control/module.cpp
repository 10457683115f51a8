#include "control/module.h"

#include "classlib/module.h"

#include "driver/window.h"
#include "pages/kitcontrols.h"

#include <commctrl.h>

namespace {

bool g_chartClassReady = false;
OrvChartClassInit g_chartInit = &Orv3dInitialize;

}  // namespace

COrv3dModule& OrvTheModule()
{
    static COrv3dModule module;
    return module;
}

bool OrvChartClassReady() { return g_chartClassReady; }

OrvChartClassInit OrvSetChartClassInit(OrvChartClassInit init)
{
    OrvChartClassInit old = g_chartInit;
    g_chartInit = init ? init : &Orv3dInitialize;
    return old;
}

HRESULT LoadOwnTypeLib(LCID, ITypeLib** result) { return OrvLoadTypeLib(result); }

BOOL COrv3dModule::InitInstance()
{
    g_chartClassReady = g_chartInit(OrvModuleInstance()) != 0;
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_TAB_CLASSES | ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    /* The property pages' tab and tree window classes. */
    OrvRegisterPageControls(OrvModuleInstance());
    if (!m_started)
        m_savedAppName = OrvAppName();
    OrvSetAppName(L"Quorlane Plexa 8.0");
    m_started = true;
    return TRUE;
}

int COrv3dModule::ExitInstance()
{
    if (g_chartClassReady)
        Orv3dTerminate();
    g_chartClassReady = false;
    OrvUnregisterPageControls(OrvModuleInstance());
    if (m_started)
        OrvSetAppName(m_savedAppName);
    m_started = false;
    return 0;
}
