/* CChartAreaPropPage: the chart area's location, border, interior colours
 * and background image, on four tabs made of the page base's editor
 * families. */
#ifndef ORV_PAGES_CHARTAREAPAGE_H
#define ORV_PAGES_CHARTAREAPAGE_H

#include "pages/orvproppage.h"

class CChartArea;

class CChartAreaPropPage : public COrvOlePropertyPage {
public:
    CChartAreaPropPage();
    ~CChartAreaPropPage() override;

    HRESULT GetPageClassID(CLSID* clsid) override;
    void BindObjects() override;
    void AttachTabs() override;
    void BuildTabs() override;
    void ShowTab(int tab, bool show) override;

protected:
    void DoDataExchange(bool saving) override;
    void ShowTabKind(DWORD kind, bool show) override;

private:
    void ReleaseImage();

    COrvTabs m_ownTabs;
    CChartArea* m_chartArea = nullptr;
};

#endif
