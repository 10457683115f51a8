/*
 * Drives a page's tabs from a fixed table: the data exchange subclasses the tab control,
 * AttachTabs makes it the page's m_tabs, BuildTabs adds the table's entries and ShowTab looks a
 * tab up in it.
 */
#include "pages/tabbedpage.h"

// Table and class id are kept by pointer and reference, so both must outlive the page.
COrvTabbedPage::COrvTabbedPage(UINT templateId, UINT captionId, DWORD helpContext, const CLSID& clsid,
                               int tabControlId, const TabDef* tabs, int tabCount)
    : COrvOlePropertyPage(templateId, captionId), m_clsid(clsid), m_tabControlId(tabControlId), m_tabDefs(tabs),
      m_tabDefCount(tabCount)
{
    SetHelpContext(helpContext);
}

HRESULT COrvTabbedPage::GetPageClassID(CLSID* clsid)
{
    *clsid = m_clsid;
    return S_OK;
}

void COrvTabbedPage::DoDataExchange(bool saving)
{
    ReloadOnExchange(saving, false);
    m_ownTabs.SubclassDlgItem(m_tabControlId, GetSafeHwnd());
    COrvOlePropertyPage::DoDataExchange(saving);
}

void COrvTabbedPage::AttachTabs()
{
    m_tabs = &m_ownTabs;
}

void COrvTabbedPage::BuildTabs()
{
    AddTabs(m_tabDefs, m_tabDefCount);
}

void COrvTabbedPage::ShowTab(int tab, bool show)
{
    ShowTableTab(m_tabDefs, m_tabDefCount, tab, show);
}
