// The in-place active chart's window refreshed and saved as a PNG in the
// build folder; the number of colours it shows (0 when it could not be
// captured).
#ifndef PLEXA_TESTS_OBJECTS_CHART_PICTURE_H
#define PLEXA_TESTS_OBJECTS_CHART_PICTURE_H

#include "chart_fixture.h"

inline int ChartPicture(COrv3dCtrl* ctrl, HWND host, HWND window, const std::string& name)
{
    ctrl->Refresh();
    TestSite::Pump(100);
    int colours = 0;
    DWORD centre = 0;
    SetForegroundWindow(host);
    return CaptureWindow(window, name, &colours, &centre) ? colours : 0;
}

/* The control's chart area through its dual interface (the caller releases
 * it), or null. */
inline IChartArea_Dual* ChartAreaOf(COrv3dCtrl* ctrl)
{
    IChartArea_Dual* area = nullptr;
    IDispatch* disp = ctrl->GetChartArea();
    if (disp) {
        disp->QueryInterface(IID_IChartArea_Dual, reinterpret_cast<void**>(&area));
        disp->Release();
    }
    return area;
}

#endif
