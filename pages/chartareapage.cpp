#include "pages/chartareapage.h"

#include "control/proppages.h"
#include "objects/chartarea.h"
#include "pages/family_util.h"

namespace {

enum { kLocation = 0, kBorder = 1, kInterior = 2, kImage = 3 };

const int kTabControl = 206;
const DWORD kPageHelpContext = 7;

}  // namespace

static const COrvOlePropertyPage::TabDef kTabs[] = {
    {kLocation, ORV_IDS_CAP_LOCATION, 162},
    {kBorder, ORV_IDS_CAP_BORDER, 163},
    {kInterior, ORV_IDS_CAP_INTERIOR, 164},
    {kImage, ORV_IDS_CAP_IMAGE, 165},
};

CChartAreaPropPage::CChartAreaPropPage()
    : COrvTabbedPage(ORV_IDD_CHARTAREA_PAGE, ORV_IDS_PAGE_CHARTAREA, kPageHelpContext, CLSID_OrvChartAreaPropPage,
                     kTabControl, kTabs, 4)
{
    RouteFamilies((1u << ORV_FAMILY_BORDER) | (1u << ORV_FAMILY_INTERIOR) | (1u << ORV_FAMILY_LOCATION) |
                  (1u << ORV_FAMILY_IMAGE));
}

CChartAreaPropPage::~CChartAreaPropPage()
{
    ReleaseImage();
}

void CChartAreaPropPage::ReleaseImage()
{
    if (m_image)
        m_image->Release();
    m_image = nullptr;
}

void CChartAreaPropPage::BindObjects()
{
    ReleaseImage();
    CChartArea* area = GetControl() ? GetControl()->ChartArea() : nullptr;
    m_border = area ? &area->Border() : nullptr;
    m_interior = area ? &area->Interior() : nullptr;
    m_location = area ? &area->Location() : nullptr;
    m_imageOwnerKind = ORV_OWNER_GRAPH;
    if (m_interior) {
        IDispatch* interior = m_interior->GetIDispatch(false);
        m_image = orv_family::GetDispObject(interior, L"Image");
    }
}

void CChartAreaPropPage::ShowTabKind(DWORD kind, bool show)
{
    switch (kind) {
    case kLocation: ShowLocation(show); break;
    case kBorder: ShowBorder(show); break;
    case kInterior: ShowInterior(show); break;
    case kImage: ShowImage(show); break;
    default: break;
    }
}
