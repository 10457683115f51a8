/* COrvTabbedPage: what the object pages with a fixed table of tabs share:
 * their class id, their own tab control (subclassed in the data exchange),
 * tabs built from the table (those whose chart-editor element is shown)
 * and ShowTab through the table's kinds. */
#ifndef ORV_PAGES_TABBEDPAGE_H
#define ORV_PAGES_TABBEDPAGE_H

#include "pages/orvproppage.h"

class COrvTabbedPage : public COrvOlePropertyPage {
public:
    COrvTabbedPage(UINT templateId, UINT captionId, DWORD helpContext, const CLSID& clsid, int tabControlId,
                   const TabDef* tabs, int tabCount);

    HRESULT GetPageClassID(CLSID* clsid) override;
    void AttachTabs() override;
    void BuildTabs() override;
    void ShowTab(int tab, bool show) override;

protected:
    void DoDataExchange(bool saving) override;

    COrvTabs m_ownTabs;

private:
    const CLSID& m_clsid;
    int m_tabControlId;
    const TabDef* m_tabDefs;
    int m_tabDefCount;
};

#endif
