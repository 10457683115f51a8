/* CChartAreaPropPage: the chart area's location, border, interior colours
 * and background image, on four tabs made of the page base's editor
 * families. */
#ifndef ORV_PAGES_CHARTAREAPAGE_H
#define ORV_PAGES_CHARTAREAPAGE_H

#include "pages/tabbedpage.h"

class CChartArea;

class CChartAreaPropPage : public COrvTabbedPage {
public:
    CChartAreaPropPage();
    ~CChartAreaPropPage() override;

    void BindObjects() override;

protected:
    void ShowTabKind(DWORD kind, bool show) override;

private:
    void ReleaseImage();
};

#endif
