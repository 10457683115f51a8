#include "control/ctrl.h"
#include "control/module.h"

#include "classlib/dualguard.h"
#include "classlib/exceptions.h"

#include "driver/window.h"
#include "engine/graph.h"

#include <algorithm>

ORV_BEGIN_INTERFACE_MAP(COrv3dCtrl, COleControl)
    ORV_INTERFACE_PART(IID_IPlexa_Dual, m_xDual)
    ORV_DISPATCH_INTERFACE(DIID__DPlexa)
    ORV_INTERFACE_PART(IID_ISupportErrorInfo, m_xErrorInfo)
ORV_END_INTERFACE_MAP()

CCmdTarget* COrv3dCtrl::Create() { return new COrv3dCtrl; }

COrv3dCtrl::COrv3dCtrl()
{
    OrvSetResourceHandle(OrvModuleInstance());
    int cx = 0, cy = 0;
    GetControlSize(&cx, &cy);
    SetInitialSize(std::max(cx, 200), std::max(cy, 200));
    m_graph = Orv3dCreate();
    if (!m_graph)
        OrvThrowComException(E_FAIL);
    Orv3dSetRedrawMode(m_graph, 1);
}

COrv3dCtrl::~COrv3dCtrl()
{
    /* The chart goes first; it destroys a chart window still attached. */
    Orv3dDestroy(m_graph);
    m_graph = nullptr;
}

void COrv3dCtrl::PreCreateWindow(CREATESTRUCTW& cs)
{
    cs.lpszClass = L"" ORV3D_WINDOW_CLASS;
    if (cs.dwExStyle & WS_EX_NOPARENTNOTIFY)
        cs.dwExStyle = 0;
}

int COrv3dCtrl::OnCreate()
{
    /* Without the chart window class there is no chart window to attach. */
    if (!OrvChartClassReady() || !m_graph)
        return -1;
    Orv3dAttachWindow(m_graph, GetSafeHwnd());
    Orv3dSetParentWindow(m_graph, GetSafeHwnd());
    return 0;
}

STDMETHODIMP COrv3dCtrl::XDual::get_hWnd(long* value)
{
    return OrvDualGuard(m_owner, IID_IPlexa_Dual, [&] {
        if (!value)
            OrvThrowComException(E_POINTER);
        *value = (long)This()->GetHwnd();
    });
}

STDMETHODIMP COrv3dCtrl::XDual::Refresh()
{
    return OrvDualGuard(m_owner, IID_IPlexa_Dual, [&] {
        if (This()->m_graph)
            Orv3dRealizePalette(This()->m_graph);
        This()->COleControl::Refresh();
    });
}
