/* The class factories of the control's property pages, registered as page
 * classes under the page list's class ids with their ProgIDs as type names. */
#include "control/proppages.h"
#include "control/register.h"
#include "pages/axispage.h"
#include "pages/chartareapage.h"
#include "pages/chartgrouppage.h"
#include "pages/chartstylepage.h"
#include "pages/generalpage.h"
#include "pages/labelspage.h"
#include "pages/legendpage.h"
#include "pages/levelspage.h"
#include "pages/plotcubepage.h"
#include "pages/stylespage.h"
#include "pages/titlepage.h"
#include "pages/view3dpage.h"

namespace {

// These objects are built by dynamic initialisation when the module loads. The CLSID constants
// they take live in another source file but are constant-initialised, so they hold their values
// before a constructor here runs, whatever the link order.
COrvPropPageFactory g_generalPage(CLSID_Orv3dPropPage, &OrvNewPropertyPage<COrv3dPropPage>, L"JqPlexa8.PlexaPropPage");

// The order of these objects has no bearing on the order in the frame, which comes from kPages in
// proppages.cpp.
COrvPropPageFactory g_chartAreaPage(CLSID_OrvChartAreaPropPage, &OrvNewPropertyPage<CChartAreaPropPage>,
                                    L"JqPlexa8.ChartAreaPropPage");
COrvPropPageFactory g_chartGroupPage(CLSID_OrvChartGroupPropPage, &OrvNewPropertyPage<CChartGroupPropPage>,
                                     L"JqPlexa8.ChartGroupPropPage");
COrvPropPageFactory g_plotCubePage(CLSID_OrvPlotCubePropPage, &OrvNewPropertyPage<CPlotCubePropPage>,
                                   L"JqPlexa8.PlotCubePropPage");
COrvPropPageFactory g_view3dPage(CLSID_OrvView3DPropPage, &OrvNewPropertyPage<CView3DPropPage>,
                                 L"JqPlexa8.View3DPropPage");
// The class id and the template argument must name the same page: the id is a plain CLSID value,
// so the compiler cannot notice a mismatched pair.
COrvPropPageFactory g_axisPage(CLSID_OrvAxisPropPage, &OrvNewPropertyPage<CAxisPropPage>, L"JqPlexa8.AxisPropPage");
/* The tree pages under their registered names. */
COrvPropPageFactory g_titlePage(CLSID_OrvTitlePropPage, &OrvNewPropertyPage<CTitlePropPage>, L"Title  Property Page");
// From the title page on, the type name is display text and not the dotted name that kPages lists:
// there this class id stands with JqPlexa8.ContourLevelsPropPage.
COrvPropPageFactory g_levelsPage(CLSID_OrvContourLevelsPropPage, &OrvNewPropertyPage<CContourLevelsPropPage>,
                                 L"Contour Levels Property Page");
COrvPropPageFactory g_stylesPage(CLSID_OrvContourStylePropPage, &OrvNewPropertyPage<CContourStylePropPage>,
                                 L"Contour Styles Property Page");
COrvPropPageFactory g_chartStylePage(CLSID_OrvChartStylePropPage, &OrvNewPropertyPage<CChartStylePropPage>,
                                     L"ChartStyles Property Page");
COrvPropPageFactory g_labelsPage(CLSID_OrvChartLabelPropPage, &OrvNewPropertyPage<CChartLabelPropPage>,
                                 L"Chart Labels Property Page");
COrvPropPageFactory g_legendPage(CLSID_OrvLegendPropPage, &OrvNewPropertyPage<CLegendPropPage>,
                                 L"Legend Property Page");

}  // namespace
