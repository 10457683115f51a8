/* The chart group's mapping between points of the chart window and the
 * data, over the engine's picking: plain conversions with out arguments and
 * their forms that hand out a result object. */
#include "objects/chartgroup.h"

#include <float.h>

#include "objects/coordresult.h"
#include "objects/datacoordresult.h"
#include "objects/dataindexresult.h"

namespace {

/* What the engine leaves for a coordinate it did not find. */
const double kNoCoordinate = 1e308;

/* A 1-based index as the engine's 0-based one; -1 (none) for anything
 * below 1, so that the smallest long does not wrap. */
int EngineIndex(long index) { return index >= 1 ? (int)(index - 1) : -1; }

/* A new result object bound under `group`; the caller owns its one
 * reference. */
template <class Result>
Result* NewResult(CChartGroup* group)
{
    auto* result = static_cast<Result*>(Result::Create());
    result->Init(group->GetControl(), group, group->GetChart(), -1, -1);
    return result;
}

}  // namespace

short CChartGroup::CoordToDataCoord(long xPixel, long yPixel, double* x, double* y, double* z)
{
    RequireChart();
    Orv3dDataCoordResult found = { (int32_t)xPixel, (int32_t)yPixel, kNoCoordinate, kNoCoordinate, kNoCoordinate };
    int region = Orv3dCoordToDataCoord(m_graph, (int)xPixel, (int)yPixel, &found);
    *x = found.x;
    *y = found.y;
    *z = found.z;
    return (short)region;
}

void CChartGroup::DataCoordToCoord(double x, double y, double z, long* xPixel, long* yPixel)
{
    RequireChart();
    Orv3dDataCoordResult found = { -1, -1, x, y, z };
    Orv3dDataCoordToCoord(m_graph, x, y, z, &found);
    /* A point far outside the view may have overflowed on the way. */
    _clearfp();
    *xPixel = found.x_pixel;
    *yPixel = found.y_pixel;
}

short CChartGroup::CoordToDataIndex(long xPixel, long yPixel, long* row, long* column, long* distance)
{
    RequireChart();
    Orv3dDataIndexResult found = { (int32_t)xPixel, (int32_t)yPixel, -1, -1, 0 };
    int region = Orv3dCoordToDataIndex(m_graph, (int)xPixel, (int)yPixel, &found);
    *row = found.row >= 0 ? found.row + 1 : 0;
    *column = found.column >= 0 ? found.column + 1 : 0;
    *distance = found.row >= 0 && found.column >= 0 ? found.distance : 0;
    return (short)region;
}

void CChartGroup::DataIndexToCoord(long row, long column, long* xPixel, long* yPixel)
{
    RequireChart();
    *xPixel = -1;
    *yPixel = -1;
    if (row < 1 || column < 1)
        return;
    Orv3dDataIndexResult found = { -1, -1, (int32_t)(row - 1), (int32_t)(column - 1), 0 };
    Orv3dDataIndexToCoord(m_graph, (int)(row - 1), (int)(column - 1), &found);
    *xPixel = found.x_pixel;
    *yPixel = found.y_pixel;
}

double CChartGroup::DragZValue(long row, long column, long xPixel, long yPixel)
{
    RequireChart();
    return Orv3dComputeZValue(m_graph, EngineIndex(row), EngineIndex(column), (int)xPixel, (int)yPixel);
}

double CChartGroup::SurfaceValue(double x, double y)
{
    RequireChart();
    return Orv3dZInterpolate(m_graph, x, y);
}

IDispatch* CChartGroup::CoordToDataCoordObject(long xPixel, long yPixel)
{
    double x = 0, y = 0, z = 0;
    short region = CoordToDataCoord(xPixel, yPixel, &x, &y, &z);
    CDataCoordResult* result = NewResult<CDataCoordResult>(this);
    result->SetRegion(region);
    result->SetX(x);
    result->SetY(y);
    result->SetZ(z);
    return result->GetIDispatch(false);
}

IDispatch* CChartGroup::DataCoordToCoordObject(double x, double y, double z)
{
    long xPixel = 0, yPixel = 0;
    DataCoordToCoord(x, y, z, &xPixel, &yPixel);
    CCoordResult* result = NewResult<CCoordResult>(this);
    result->SetX(xPixel);
    result->SetY(yPixel);
    return result->GetIDispatch(false);
}

IDispatch* CChartGroup::CoordToDataIndexObject(long xPixel, long yPixel)
{
    long row = 0, column = 0, distance = 0;
    short region = CoordToDataIndex(xPixel, yPixel, &row, &column, &distance);
    CDataIndexResult* result = NewResult<CDataIndexResult>(this);
    result->SetRegion(region);
    result->SetRow(row);
    result->SetColumn(column);
    result->SetDistance(distance);
    return result->GetIDispatch(false);
}

IDispatch* CChartGroup::DataIndexToCoordObject(long row, long column)
{
    long xPixel = 0, yPixel = 0;
    DataIndexToCoord(row, column, &xPixel, &yPixel);
    CCoordResult* result = NewResult<CCoordResult>(this);
    result->SetX(xPixel);
    result->SetY(yPixel);
    return result->GetIDispatch(false);
}

/* ---- dual members ---- */

#define MAP_IID IID_IChartGroup_Dual

namespace {

/* Runs `body` when every out pointer is there. */
template <class Body>
HRESULT MapGuard(CCmdTarget* group, std::initializer_list<const void*> outs, Body&& body) noexcept
{
    for (const void* out : outs) {
        if (!out)
            return E_POINTER;
    }
    return OrvDualGuard(group, MAP_IID, body);
}

}  // namespace

STDMETHODIMP CChartGroup::XChartGroup::CoordToDataCoord(long xPixel, long yPixel, double* x, double* y, double* z,
                                                         RegionConstants* region)
{
    return MapGuard(m_owner, { x, y, z, region }, [&] {
        *region = (RegionConstants)This()->CoordToDataCoord(xPixel, yPixel, x, y, z);
    });
}

STDMETHODIMP CChartGroup::XChartGroup::DataCoordToCoord(double x, double y, double z, long* xPixel, long* yPixel)
{
    return MapGuard(m_owner, { xPixel, yPixel }, [&] { This()->DataCoordToCoord(x, y, z, xPixel, yPixel); });
}

STDMETHODIMP CChartGroup::XChartGroup::CoordToDataIndex(long xPixel, long yPixel, long* row, long* column,
                                                         long* distance, RegionConstants* region)
{
    return MapGuard(m_owner, { row, column, distance, region }, [&] {
        *region = (RegionConstants)This()->CoordToDataIndex(xPixel, yPixel, row, column, distance);
    });
}

STDMETHODIMP CChartGroup::XChartGroup::DataIndexToCoord(long row, long column, long* xPixel, long* yPixel)
{
    return MapGuard(m_owner, { xPixel, yPixel }, [&] { This()->DataIndexToCoord(row, column, xPixel, yPixel); });
}

STDMETHODIMP CChartGroup::XChartGroup::DragZValue(long row, long column, long xPixel, long yPixel, double* value)
{
    return OrvDualGetValue(m_owner, MAP_IID, value,
                           [&] { return This()->DragZValue(row, column, xPixel, yPixel); });
}

STDMETHODIMP CChartGroup::XChartGroup::SurfaceValue(double x, double y, double* value)
{
    return OrvDualGetValue(m_owner, MAP_IID, value, [&] { return This()->SurfaceValue(x, y); });
}

STDMETHODIMP CChartGroup::XChartGroup::CoordToDataCoordObject(long xPixel, long yPixel,
                                                               IPlexaDataCoordResult_Dual** value)
{
    return OrvDualGetObject(m_owner, MAP_IID, IID_IPlexaDataCoordResult_Dual, value,
                            [&] { return This()->CoordToDataCoordObject(xPixel, yPixel); });
}

STDMETHODIMP CChartGroup::XChartGroup::DataCoordToCoordObject(double x, double y, double z,
                                                               IPlexaCoordResult_Dual** value)
{
    return OrvDualGetObject(m_owner, MAP_IID, IID_IPlexaCoordResult_Dual, value,
                            [&] { return This()->DataCoordToCoordObject(x, y, z); });
}

STDMETHODIMP CChartGroup::XChartGroup::CoordToDataIndexObject(long xPixel, long yPixel,
                                                               IPlexaDataIndexResult_Dual** value)
{
    return OrvDualGetObject(m_owner, MAP_IID, IID_IPlexaDataIndexResult_Dual, value,
                            [&] { return This()->CoordToDataIndexObject(xPixel, yPixel); });
}

STDMETHODIMP CChartGroup::XChartGroup::DataIndexToCoordObject(long row, long column, IPlexaCoordResult_Dual** value)
{
    return OrvDualGetObject(m_owner, MAP_IID, IID_IPlexaCoordResult_Dual, value,
                            [&] { return This()->DataIndexToCoordObject(row, column); });
}
