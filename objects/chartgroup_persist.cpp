/* The chart group's persisted state and that of its collection.
 *
 * The group exchanges its data objects, elevation, contour, labels and
 * styles in a fixed order, then its chart type; states older than 6.0.1
 * carry no styles.  The collection exchanges "ChartGroupCount" first: a
 * stored count other than its one group fails the load before any value
 * of the group is read.
 */
#include "objects/chartgroup.h"
#include "objects/chartgroups.h"

#include "classlib/propexchange.h"
#include "control/ctrlbase.h"
#include "control/namedwriter.h"
#include "control/version.h"

namespace {

/* The first state that carries the series styles. */
bool CarriesStyles(COrv3dCtrlBase* control, CPropExchange* px)
{
    return !px->IsLoading() || !control || !(control->GetLoadedVersion() < OrvVersions::V6_0_1);
}

}  // namespace

/* The contour levels' change counter tells their watchers (the levels
 * page) that computed levels may have moved with the data. */
void CChartGroup::NotifyLevelsChanged() { m_contour.Levels().IncUpdateCount(); }

void CChartGroup::PropExchange(CPropExchange* px)
{
    for (CData* data : { m_elevationData, m_contourData }) {
        if (data)
            data->PropExchange(px);
    }
    m_elevation.PropExchange(px);
    m_contour.PropExchange(px);
    m_rowLabels.PropExchange(px);
    m_columnLabels.PropExchange(px);
    if (CarriesStyles(m_control, px))
        m_styles.PropExchange(px);
    const bool loading = px->IsLoading();
    short type = loading ? 0 : GetChartType();
    PX_Short(px, L"ChartType", type, 0);
    if (loading)
        SetChartType(type);
}

BOOL CChartGroup::IsDefault()
{
    if (GetChartType() != 0)
        return FALSE;
    COrvCmdTarget* const members[] = { &m_styles, &m_columnLabels, &m_rowLabels, &m_contour,
                                       &m_elevation, m_contourData, m_elevationData };
    for (COrvCmdTarget* member : members) {
        if (member && !member->IsDefault())
            return FALSE;
    }
    return TRUE;
}

void CChartGroup::WriteNamedProperties(COrvWriterContext& tree)
{
    WriteEnumChartType(tree, L"ChartType", GetChartType(), 0);
    SaveChildToBag(tree, L"RowLabels", &m_rowLabels);
    SaveChildToBag(tree, L"ColumnLabels", &m_columnLabels);
    SaveChildToBag(tree, L"ContourData", m_contourData);
    SaveChildToBag(tree, L"ElevationData", m_elevationData);
    SaveChildToBag(tree, L"Contour", &m_contour);
    SaveChildToBag(tree, L"Elevation", &m_elevation);
    SaveChildToBag(tree, L"Styles", &m_styles);
}

void CChartGroupCollection::PropExchange(CPropExchange* px) { ExchangeItems(px, L"ChartGroupCount"); }

void CChartGroupCollection::WriteNamedProperties(COrvWriterContext& tree) { WriteNamedItems(tree); }
