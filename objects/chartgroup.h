/* CChartGroup: the one chart group of the chart, embedded by value in the
 * chart group collection and always bound with owner kind 6.  It holds the
 * two data objects the chart draws (the elevation data, owner kind 12, and
 * the contour data, 13; heap objects made when the group is bound), the
 * chart type (the engine's TYPE), its elevation, its row and column labels
 * and its series styles, which it keeps in step with the engine's list of
 * series styles.  A data object hears from the group as its COrvDataOwner.
 *
 * Replacing a data object attaches the new object's set first, then cuts
 * the old object off (it keeps its values, its Parent is Nothing) and
 * releases it; an object that already serves another role or another chart
 * group is refused. */
#ifndef ORV_OBJECTS_CHARTGROUP_H
#define ORV_OBJECTS_CHARTGROUP_H

#include "objects/chartstylecollection.h"
#include "objects/contour.h"
#include "objects/data.h"
#include "objects/elevation.h"
#include "objects/labelcollection.h"

class CChartGroup : public COrvCmdTarget, public COrvChartStyleSync, public COrvDataOwner {
    ORV_DECLARE_INTERFACE_MAP()
public:
    /* The members live in the group: a client holding one holds the group. */
    CChartGroup()
    {
        for (CCmdTarget* member : { (CCmdTarget*)&m_elevation, (CCmdTarget*)&m_contour, (CCmdTarget*)&m_rowLabels,
                                    (CCmdTarget*)&m_columnLabels, (CCmdTarget*)&m_styles })
            member->SetLifetimeOwner(this);
    }
    ~CChartGroup() override;
    /* The chart group of this module behind a client's IDispatch, or null. */
    static CChartGroup* FromDispatch(IDispatch* dispatch);
    const IID* GetDispatchIID() const override { return &IID_IChartGroup_Dual; }
    std::wstring GetElementName() override { return L"ChartGroup"; }

    /* Binds the members with this group as parent, then brings the styles
     * in line with the engine. */
    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;
    /* Owner kind 6 only: appends styles until there is one per engine
     * style. */
    void SyncChartStyles(BOOL resetCounter) override;
    /* Tells whoever watches the contour levels that they may have moved. */
    void NotifyLevelsChanged() override;
    /* The data objects, elevation, contour, labels, styles (from 6.0.1
     * on), then "ChartType" (chartgroup_persist.cpp). */
    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;

    short GetChartType();
    /* 0 to 2 (else tqErrorInvalidEnum, 3), written to the engine. */
    void SetChartType(long type);
    /* The held data objects (no reference added; null before binding). */
    CData* ElevationData() { return m_elevationData; }
    CData* ContourData() { return m_contourData; }
    /* The replacements: Nothing empties the held object; anything but a
     * free data object of this module raises tqErrorInvalidValue (4). */
    void SetElevationData(IDispatch* data) { ReplaceData(m_elevationData, ORV_OWNER_ELEVATION, data); }
    void SetContourData(IDispatch* data) { ReplaceData(m_contourData, ORV_OWNER_CONTOUR_DATA, data); }

    /* Mapping between the chart window and the data (chartgroup_map.cpp).
     * Rows and columns are 1-based (0: none); a point outside every element
     * gives tq3dRegionNone and 1e308 or -1 for what was not found. */
    short CoordToDataCoord(long xPixel, long yPixel, double* x, double* y, double* z);
    void DataCoordToCoord(double x, double y, double z, long* xPixel, long* yPixel);
    short CoordToDataIndex(long xPixel, long yPixel, long* row, long* column, long* distance);
    void DataIndexToCoord(long row, long column, long* xPixel, long* yPixel);
    double DragZValue(long row, long column, long xPixel, long yPixel);
    double SurfaceValue(double x, double y);
    /* The same as new result objects: the caller gets the only reference. */
    IDispatch* CoordToDataCoordObject(long xPixel, long yPixel);
    IDispatch* DataCoordToCoordObject(double x, double y, double z);
    IDispatch* CoordToDataIndexObject(long xPixel, long yPixel);
    IDispatch* DataIndexToCoordObject(long row, long column);

    CElevation& Elevation() { return m_elevation; }
    CContour& Contour() { return m_contour; }
    CLabelCollection& RowLabels() { return m_rowLabels; }
    CLabelCollection& ColumnLabels() { return m_columnLabels; }
    CChartStyleCollection& Styles() { return m_styles; }

    class XChartGroup : public COrvDualPart<IChartGroup_Dual> {
        ORV_DUAL_OWNER(XChartGroup, IChartGroup_Dual, CChartGroup)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(ChartType, ChartTypeConstants)
        ORV_DUAL_DECLARE_PROPERTY(_ChartType, ChartTypeConstants)
        ORV_DUAL_DECLARE_GET(Elevation, IElevation_Dual*)
        ORV_DUAL_DECLARE_GET(Contour, IContour_Dual*)
        ORV_DUAL_DECLARE_GET(ElevationData, IPlexaData_Dual*)
        STDMETHODIMP putref_ElevationData(IPlexaData_Dual* value) override;
        ORV_DUAL_DECLARE_GET(ContourData, IPlexaData_Dual*)
        STDMETHODIMP putref_ContourData(IPlexaData_Dual* value) override;
        ORV_DUAL_DECLARE_GET(ColumnLabels, ILabelCollection_Dual*)
        ORV_DUAL_DECLARE_GET(RowLabels, ILabelCollection_Dual*)
        STDMETHODIMP CoordToDataCoord(long xPixel, long yPixel, double* x, double* y, double* z,
                                      RegionConstants* region) override;
        STDMETHODIMP DataCoordToCoord(double x, double y, double z, long* xPixel, long* yPixel) override;
        STDMETHODIMP CoordToDataIndex(long xPixel, long yPixel, long* row, long* column, long* distance,
                                      RegionConstants* region) override;
        STDMETHODIMP DataIndexToCoord(long row, long column, long* xPixel, long* yPixel) override;
        STDMETHODIMP DragZValue(long row, long column, long xPixel, long yPixel, double* value) override;
        STDMETHODIMP SurfaceValue(double x, double y, double* value) override;
        STDMETHODIMP CoordToDataCoordObject(long xPixel, long yPixel, IPlexaDataCoordResult_Dual** value) override;
        STDMETHODIMP DataCoordToCoordObject(double x, double y, double z, IPlexaCoordResult_Dual** value) override;
        STDMETHODIMP CoordToDataIndexObject(long xPixel, long yPixel, IPlexaDataIndexResult_Dual** value) override;
        STDMETHODIMP DataIndexToCoordObject(long row, long column, IPlexaCoordResult_Dual** value) override;
        ORV_DUAL_DECLARE_GET(Styles, IChartStyleCollection_Dual*)
    };

private:
    void ReplaceData(CData*& held, int ownerKind, IDispatch* data);
    IDispatch* GetElevationDataDispatch() { return m_elevationData ? m_elevationData->GetIDispatch(true) : nullptr; }
    IDispatch* GetContourDataDispatch() { return m_contourData ? m_contourData->GetIDispatch(true) : nullptr; }
    IDispatch* GetElevation() { return m_elevation.GetIDispatch(true); }
    IDispatch* GetContour() { return m_contour.GetIDispatch(true); }
    IDispatch* GetColumnLabels() { return m_columnLabels.GetIDispatch(true); }
    IDispatch* GetRowLabels() { return m_rowLabels.GetIDispatch(true); }
    IDispatch* GetStyles() { return m_styles.GetIDispatch(true); }

    CData* m_elevationData = nullptr;
    CData* m_contourData = nullptr;
    CElevation m_elevation;
    CContour m_contour;
    CLabelCollection m_rowLabels;
    CLabelCollection m_columnLabels;
    CChartStyleCollection m_styles;

    ORV_OBJECT_PARTS(XChartGroup)
};

#endif
