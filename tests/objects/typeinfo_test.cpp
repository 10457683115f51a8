// The type library against the object classes: every dual interface's
// members, in vtable order, with their dispatch ids and kinds; every
// dispinterface over its dual interface; every coclass with the dual
// interface as its default.  A class adds its rows here.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "plexa.h"

namespace {

// The values are those of INVOKEKIND, so a FUNCDESC's invkind can be cast to Kind and compared
// directly. A property that can be read and written takes two members with the same id, one GET
// and one PUT or PUTREF.
enum Kind { GET = INVOKE_PROPERTYGET, PUT = INVOKE_PROPERTYPUT, PUTREF = INVOKE_PROPERTYPUTREF, CALL = INVOKE_FUNC };

// One expected or found function. The name is not owned: in the tables it points to a literal, and
// in the results of MembersOf it points into the fixture's m_names, so those results must not
// outlive the fixture.
struct Member {
    const wchar_t* name;
    DISPID id;
    Kind kind;
};

// What the library must say about one class. The GUIDs are held by address and looked up in the
// library, while the coclass name is compared with the name found there. PlexaData is the one row
// that sets creatable; the others keep the default of false.
struct ClassRow {
    const wchar_t* coclass;
    const IID* dual;
    const IID* disp;
    const CLSID* clsid;
    std::vector<Member> members;  /* after the IDispatch methods, in vtable order */
    bool creatable = false;       /* a client may create it */
};

// The order of the members matters as much as their ids, because they are compared position by
// position. Ids need not rise: in PlexaData, RowDelta with id 17 follows ColumnOrigin with id 10.
// Id 0 is the automation default member, so "_Value" with id 0 stands beside "Value" with id 19,
// and -4 is the standard id for an enumerator. Object properties that a client may replace use
// PUTREF instead of PUT.
const std::vector<ClassRow>& Rows()
{
    // Built on the first call and kept until the program ends, so the tests can loop over the
    // returned reference without copying. A new member belongs at the place where the interface
    // declares it; putting it elsewhere shifts the later positions and makes each shifted one
    // fail.
    static const std::vector<ClassRow> rows = {
        { L"View3D", &IID_IView3D_Dual, &DIID_IView3D, &CLSID_View3D,
          { { L"Parent", 1, GET },
            { L"Perspective", 2, GET }, { L"Perspective", 2, PUT },
            { L"XRotation", 3, GET }, { L"XRotation", 3, PUT },
            { L"YRotation", 4, GET }, { L"YRotation", 4, PUT },
            { L"ZRotation", 5, GET }, { L"ZRotation", 5, PUT } } },
        { L"Viewport", &IID_IViewport_Dual, &DIID_IViewport, &CLSID_Viewport,
          { { L"Parent", 1, GET },
            { L"IsNormalized", 2, GET }, { L"IsNormalized", 2, PUT },
            { L"ScaleFactor", 3, GET }, { L"ScaleFactor", 3, PUT },
            { L"HorizontalShift", 4, GET }, { L"HorizontalShift", 4, PUT },
            { L"VerticalShift", 5, GET }, { L"VerticalShift", 5, PUT } } },
        { L"PlotCube", &IID_IPlotCube_Dual, &DIID_IPlotCube, &CLSID_PlotCube,
          { { L"Parent", 1, GET },
            { L"XScale", 2, GET }, { L"XScale", 2, PUT },
            { L"YScale", 3, GET }, { L"YScale", 3, PUT },
            { L"Ceiling", 4, GET }, { L"Floor", 5, GET }, { L"Interior", 6, GET } } },
        { L"Ceiling", &IID_ICeiling_Dual, &DIID_ICeiling, &CLSID_Ceiling,
          { { L"Parent", 1, GET }, { L"Projection", 2, GET } } },
        { L"Floor", &IID_IFloor_Dual, &DIID_IFloor, &CLSID_Floor,
          { { L"Parent", 1, GET }, { L"Projection", 2, GET } } },
        { L"Projection", &IID_IProjection_Dual, &DIID_IProjection, &CLSID_Projection,
          { { L"Parent", 1, GET },
            { L"IsContoured", 2, GET }, { L"IsContoured", 2, PUT },
            { L"IsZoned", 3, GET }, { L"IsZoned", 3, PUT } } },
        { L"PlexaData", &IID_IPlexaData_Dual, &DIID_IPlexaData, &CLSID_PlexaData,
          { { L"Parent", 1, GET },
            { L"IsBatched", 2, GET }, { L"IsBatched", 2, PUT },
            { L"IsSaved", 3, GET }, { L"IsSaved", 3, PUT },
            { L"FileName", 4, GET }, { L"FileName", 4, PUT },
            { L"Layout", 5, GET }, { L"Layout", 5, PUT },
            { L"HoleValue", 6, GET }, { L"HoleValue", 6, PUT },
            { L"RowCount", 7, GET }, { L"RowCount", 7, PUT },
            { L"ColumnCount", 8, GET }, { L"ColumnCount", 8, PUT },
            { L"RowOrigin", 9, GET }, { L"RowOrigin", 9, PUT },
            { L"ColumnOrigin", 10, GET }, { L"ColumnOrigin", 10, PUT },
            { L"RowDelta", 17, GET }, { L"RowDelta", 17, PUT },
            { L"ColumnDelta", 18, GET }, { L"ColumnDelta", 18, PUT },
            { L"Value", 19, GET }, { L"Value", 19, PUT }, { L"_Value", 0, GET }, { L"_Value", 0, PUT },
            { L"DataPath", 24, GET }, { L"DataPath", 24, PUT },
            { L"NumSeries", 25, GET }, { L"NumSeries", 25, PUT },
            { L"PointSeries", 26, GET },
            { L"Smooth", 11, CALL }, { L"Copy", 12, CALL }, { L"CreateShaded", 13, CALL },
            { L"CreateSubset", 14, CALL }, { L"Load", 15, CALL }, { L"Save", 16, CALL },
            { L"CopyZArrayIn", 20, CALL }, { L"CopyZArrayOut", 21, CALL }, { L"UpdateDataValue", 22, CALL },
            { L"LoadURL", 23, CALL }, { L"CreateContours", 27, CALL } },
          true },
        { L"GridLines", &IID_IGridLines_Dual, &DIID_IGridLines, &CLSID_GridLines,
          { { L"Parent", 1, GET },
            { L"IsOnXYPlane", 2, GET }, { L"IsOnXYPlane", 2, PUT },
            { L"IsOnXZPlane", 3, GET }, { L"IsOnXZPlane", 3, PUT },
            { L"IsOnYZPlane", 4, GET }, { L"IsOnYZPlane", 4, PUT },
            { L"Style", 5, GET } } },
        { L"LineStyle", &IID_ILineStyle_Dual, &DIID_ILineStyle, &CLSID_LineStyle,
          { { L"Parent", 1, GET },
            { L"Pattern", 2, GET }, { L"Pattern", 2, PUT },
            { L"Color", 3, GET }, { L"Color", 3, PUT },
            { L"Width", 4, GET }, { L"Width", 4, PUT } } },
        { L"FillStyle", &IID_IFillStyle_Dual, &DIID_IFillStyle, &CLSID_FillStyle,
          { { L"Parent", 1, GET },
            { L"Color", 2, GET }, { L"Color", 2, PUT },
            { L"_Color", 0, GET }, { L"_Color", 0, PUT } } },
        { L"Label", &IID_ILabel_Dual, &DIID_ILabel, &CLSID_Label,
          { { L"Parent", 1, GET },
            { L"Text", 2, GET }, { L"Text", 2, PUT },
            { L"_Text", 0, GET }, { L"_Text", 0, PUT } } },
        { L"LabelCollection", &IID_ILabelCollection_Dual, &DIID_ILabelCollection, &CLSID_LabelCollection,
          { { L"Parent", 1, GET }, { L"Count", 2, GET }, { L"Add", 3, CALL }, { L"Remove", 4, CALL },
            { L"Item", 5, GET }, { L"_Item", 0, GET }, { L"RemoveAll", 6, CALL }, { L"_NewEnum", -4, GET } } },
        { L"SymbolStyle", &IID_ISymbolStyle_Dual, &DIID_ISymbolStyle, &CLSID_SymbolStyle,
          { { L"Shape", 1, GET }, { L"Shape", 1, PUT },
            { L"Color", 2, GET }, { L"Color", 2, PUT },
            { L"Size", 3, GET }, { L"Size", 3, PUT },
            { L"Parent", 4, GET } } },
        { L"ChartStyle", &IID_IChartStyle_Dual, &DIID_IChartStyle, &CLSID_ChartStyle,
          { { L"Line", 1, GET }, { L"Symbol", 2, GET }, { L"Parent", 3, GET } } },
        { L"ChartStyleCollection", &IID_IChartStyleCollection_Dual, &DIID_IChartStyleCollection,
          &CLSID_ChartStyleCollection,
          { { L"Count", 1, GET }, { L"Parent", 2, GET }, { L"Item", 5, GET }, { L"_Item", 0, GET },
            { L"Add", 3, CALL }, { L"Remove", 4, CALL }, { L"RemoveAll", 6, CALL }, { L"_NewEnum", -4, GET } } },
        { L"Contour", &IID_IContour_Dual, &DIID_IContour, &CLSID_Contour,
          { { L"Parent", 1, GET },
            { L"IsContoured", 2, GET }, { L"IsContoured", 2, PUT },
            { L"IsZoned", 3, GET }, { L"IsZoned", 3, PUT },
            { L"ZoneMethod", 4, GET }, { L"ZoneMethod", 4, PUT },
            { L"Levels", 5, GET }, { L"Styles", 6, GET } } },
        { L"ContourLevels", &IID_IContourLevels_Dual, &DIID_IContourLevels, &CLSID_ContourLevels,
          { { L"Parent", 1, GET },
            { L"IsDefault", 2, GET }, { L"IsDefault", 2, PUT },
            { L"NumLevels", 3, GET }, { L"NumLevels", 3, PUT },
            { L"Add", 4, CALL }, { L"Remove", 5, CALL }, { L"CalcIndex", 6, CALL },
            { L"Load", 7, CALL }, { L"Save", 8, CALL },
            { L"Value", 9, GET }, { L"Value", 9, PUT }, { L"_Value", 0, GET }, { L"_Value", 0, PUT },
            { L"LoadURL", 10, CALL } } },
        { L"ContourStyle", &IID_IContourStyle_Dual, &DIID_IContourStyle, &CLSID_ContourStyle,
          { { L"Parent", 1, GET }, { L"LineStyle", 2, GET }, { L"FillStyle", 3, GET } } },
        { L"ContourStyleCollection", &IID_IContourStyleCollection_Dual, &DIID_IContourStyleCollection,
          &CLSID_ContourStyleCollection,
          { { L"Parent", 1, GET }, { L"Count", 2, GET }, { L"Add", 3, CALL }, { L"Remove", 4, CALL },
            { L"CalcIndex", 5, CALL }, { L"Reset", 6, CALL }, { L"Load", 7, CALL }, { L"Save", 8, CALL },
            { L"Item", 9, GET }, { L"_Item", 0, GET }, { L"RemoveAll", 10, CALL }, { L"_NewEnum", -4, GET } } },
        { L"Elevation", &IID_IElevation_Dual, &DIID_IElevation, &CLSID_Elevation,
          { { L"Parent", 1, GET },
            { L"IsMeshed", 2, GET }, { L"IsMeshed", 2, PUT },
            { L"IsShaded", 3, GET }, { L"IsShaded", 3, PUT },
            { L"IsTransparent", 4, GET }, { L"IsTransparent", 4, PUT },
            { L"MeshTopColor", 5, GET }, { L"MeshTopColor", 5, PUT },
            { L"MeshBottomColor", 6, GET }, { L"MeshBottomColor", 6, PUT },
            { L"ShadedTopColor", 7, GET }, { L"ShadedTopColor", 7, PUT },
            { L"ShadedBottomColor", 8, GET }, { L"ShadedBottomColor", 8, PUT },
            { L"HasDropLines", 9, GET }, { L"HasDropLines", 9, PUT } } },
        { L"ChartGroup", &IID_IChartGroup_Dual, &DIID_IChartGroup, &CLSID_ChartGroup,
          { { L"Parent", 1, GET },
            { L"ChartType", 2, GET }, { L"ChartType", 2, PUT }, { L"_ChartType", 0, GET }, { L"_ChartType", 0, PUT },
            { L"Elevation", 3, GET }, { L"Contour", 4, GET },
            { L"ElevationData", 5, GET }, { L"ElevationData", 5, PUTREF },
            { L"ContourData", 6, GET }, { L"ContourData", 6, PUTREF }, { L"ColumnLabels", 7, GET },
            { L"RowLabels", 8, GET }, { L"CoordToDataCoord", 9, CALL }, { L"DataCoordToCoord", 10, CALL },
            { L"CoordToDataIndex", 11, CALL }, { L"DataIndexToCoord", 12, CALL }, { L"DragZValue", 13, CALL },
            { L"SurfaceValue", 14, CALL }, { L"CoordToDataCoordObject", 15, CALL },
            { L"DataCoordToCoordObject", 16, CALL }, { L"CoordToDataIndexObject", 17, CALL },
            { L"DataIndexToCoordObject", 18, CALL }, { L"Styles", 19, GET } } },
        { L"PlexaCoordResult", &IID_IPlexaCoordResult_Dual, &DIID_IPlexaCoordResult, &CLSID_PlexaCoordResult,
          { { L"X", 1, GET }, { L"X", 1, PUT }, { L"Y", 2, GET }, { L"Y", 2, PUT } } },
        { L"PlexaDataCoordResult", &IID_IPlexaDataCoordResult_Dual, &DIID_IPlexaDataCoordResult,
          &CLSID_PlexaDataCoordResult,
          { { L"Region", 1, GET }, { L"Region", 1, PUT }, { L"X", 2, GET }, { L"X", 2, PUT },
            { L"Y", 3, GET }, { L"Y", 3, PUT }, { L"Z", 4, GET }, { L"Z", 4, PUT } } },
        { L"PlexaDataIndexResult", &IID_IPlexaDataIndexResult_Dual, &DIID_IPlexaDataIndexResult,
          &CLSID_PlexaDataIndexResult,
          { { L"Region", 1, GET }, { L"Region", 1, PUT }, { L"Row", 2, GET }, { L"Row", 2, PUT },
            { L"Column", 3, GET }, { L"Column", 3, PUT }, { L"Distance", 4, GET }, { L"Distance", 4, PUT } } },
        { L"Surface", &IID_ISurface_Dual, &DIID_ISurface, &CLSID_Surface,
          { { L"Parent", 1, GET },
            { L"IsSolid", 2, GET }, { L"IsSolid", 2, PUT },
            { L"IsRowMeshShowing", 3, GET }, { L"IsRowMeshShowing", 3, PUT },
            { L"IsColumnMeshShowing", 4, GET }, { L"IsColumnMeshShowing", 4, PUT },
            { L"RowMeshFilter", 5, GET }, { L"RowMeshFilter", 5, PUT },
            { L"ColumnMeshFilter", 6, GET }, { L"ColumnMeshFilter", 6, PUT } } },
        { L"DataIndex", &IID_IDataIndex_Dual, &DIID_IDataIndex, &CLSID_DataIndex,
          { { L"Parent", 1, GET },
            { L"Row", 2, GET }, { L"Row", 2, PUT }, { L"Column", 3, GET }, { L"Column", 3, PUT },
            { L"Series", 4, GET }, { L"Series", 4, PUT }, { L"Point", 5, GET }, { L"Point", 5, PUT } } },
        { L"DataColor", &IID_IDataColor_Dual, &DIID_IDataColor, &CLSID_DataColor,
          { { L"Parent", 1, GET }, { L"Color", 2, GET }, { L"Color", 2, PUT },
            { L"_Color", 0, GET }, { L"_Color", 0, PUT }, { L"DataIndex", 3, GET } } },
        { L"DataColorCollection", &IID_IDataColorCollection_Dual, &DIID_IDataColorCollection,
          &CLSID_DataColorCollection,
          { { L"Parent", 1, GET }, { L"Count", 2, GET }, { L"Remove", 3, CALL }, { L"Add", 4, CALL },
            { L"Item", 5, GET }, { L"_Item", 0, GET }, { L"RemoveAll", 6, CALL }, { L"_NewEnum", -4, GET } } },
        { L"Bar", &IID_IBar_Dual, &DIID_IBar, &CLSID_Bar,
          { { L"Parent", 1, GET },
            { L"RowFormat", 2, GET }, { L"RowFormat", 2, PUT },
            { L"RowSpacing", 3, GET }, { L"RowSpacing", 3, PUT },
            { L"ColumnFormat", 4, GET }, { L"ColumnFormat", 4, PUT },
            { L"ColumnSpacing", 5, GET }, { L"ColumnSpacing", 5, PUT },
            { L"Colors", 6, GET } } },
        { L"Title", &IID_ITitle_Dual, &DIID_ITitle, &CLSID_Title,
          { { L"Adjust", 1, GET }, { L"Adjust", 1, PUT },
            { L"IsShowing", 2, GET }, { L"IsShowing", 2, PUT },
            { L"Parent", 3, GET }, { L"Border", 4, GET }, { L"Interior", 5, GET }, { L"Location", 6, GET },
            { L"Font", 7, GET }, { L"Font", 7, PUTREF }, { L"Text", 8, GET },
            { L"_IsShowing", 0, GET }, { L"_IsShowing", 0, PUT } } },
        { L"Border", &IID_IBorder_Dual, &DIID_IBorder, &CLSID_Border,
          { { L"Parent", 1, GET },
            { L"Type", 2, GET }, { L"Type", 2, PUT },
            { L"_Type", 0, GET }, { L"_Type", 0, PUT },
            { L"Width", 3, GET }, { L"Width", 3, PUT } } },
        { L"Interior", &IID_IInterior_Dual, &DIID_IInterior, &CLSID_Interior,
          { { L"Parent", 1, GET },
            { L"BackgroundColor", 2, GET }, { L"BackgroundColor", 2, PUT },
            { L"ForegroundColor", 3, GET }, { L"ForegroundColor", 3, PUT }, { L"Image", 4, GET } } },
        { L"Image", &IID_IImage_Dual, &DIID_IImage, &CLSID_Image,
          { { L"Parent", 1, GET },
            { L"FileName", 2, GET }, { L"FileName", 2, PUT },
            { L"Layout", 3, GET }, { L"Layout", 3, PUT },
            { L"IsEmbedded", 4, GET }, { L"IsEmbedded", 4, PUT },
            { L"HasMinimumSize", 5, GET }, { L"HasMinimumSize", 5, PUT },
            { L"IsTransparent", 6, GET }, { L"IsTransparent", 6, PUT } } },
        { L"Legend", &IID_ILegend_Dual, &DIID_ILegend, &CLSID_Legend,
          { { L"Parent", 1, GET },
            { L"Anchor", 2, GET }, { L"Anchor", 2, PUT },
            { L"Orientation", 3, GET }, { L"Orientation", 3, PUT },
            { L"IsShowing", 4, GET }, { L"IsShowing", 4, PUT },
            { L"Border", 5, GET }, { L"Location", 6, GET }, { L"Interior", 7, GET },
            { L"Type", 8, GET }, { L"Type", 8, PUT },
            { L"Font", 9, GET }, { L"Font", 9, PUTREF },
            { L"Labels", 10, GET },
            { L"LabelFilter", 11, GET }, { L"LabelFilter", 11, PUT },
            { L"DistributionRange", 12, GET }, { L"DistributionRange", 12, PUT },
            { L"Text", 13, GET },
            { L"_IsShowing", 0, GET }, { L"_IsShowing", 0, PUT } } },
        { L"Location", &IID_ILocation_Dual, &DIID_ILocation, &CLSID_Location,
          { { L"Parent", 1, GET }, { L"Left", 2, GET }, { L"Top", 3, GET }, { L"Width", 4, GET },
            { L"Height", 5, GET } } },
        { L"DerivedLong", &IID_IDerivedLong_Dual, &DIID_IDerivedLong, &CLSID_DerivedLong,
          { { L"Parent", 1, GET },
            { L"Value", 2, GET }, { L"Value", 2, PUT },
            { L"_Value", 0, GET }, { L"_Value", 0, PUT },
            { L"IsDefault", 3, GET }, { L"IsDefault", 3, PUT } } },
        { L"ActionMap", &IID_IActionMap_Dual, &DIID_IActionMap, &CLSID_ActionMap,
          { { L"Message", 1, GET }, { L"Modifier", 2, GET }, { L"Keycode", 3, GET },
            { L"Action", 4, GET }, { L"Action", 4, PUT },
            { L"_Action", 0, GET }, { L"_Action", 0, PUT }, { L"Parent", 5, GET } } },
        { L"ActionMapCollection", &IID_IActionMapCollection_Dual, &DIID_IActionMapCollection,
          &CLSID_ActionMapCollection,
          { { L"Count", 1, GET }, { L"Parent", 2, GET }, { L"Add", 3, CALL }, { L"Remove", 4, CALL },
            { L"Item", 5, GET }, { L"_Item", 0, GET }, { L"RemoveAll", 6, CALL }, { L"Reset", 7, CALL },
            { L"_NewEnum", -4, GET } } },
        { L"Coord", &IID_ICoord_Dual, &DIID_ICoord, &CLSID_Coord,
          { { L"Parent", 1, GET }, { L"X", 2, GET }, { L"X", 2, PUT }, { L"Y", 3, GET }, { L"Y", 3, PUT } } },
        { L"ChartLabel", &IID_IChartLabel_Dual, &DIID_IChartLabel, &CLSID_ChartLabel,
          { { L"Parent", 1, GET },
            { L"Name", 2, GET }, { L"Name", 2, PUT },
            { L"IsShowing", 3, GET }, { L"IsShowing", 3, PUT },
            { L"_IsShowing", 0, GET }, { L"_IsShowing", 0, PUT },
            { L"IsBatched", 4, GET }, { L"IsBatched", 4, PUT },
            { L"IsConnected", 5, GET }, { L"IsConnected", 5, PUT },
            { L"AttachMethod", 6, GET }, { L"AttachMethod", 6, PUT },
            { L"Adjust", 7, GET }, { L"Adjust", 7, PUT },
            { L"Plane", 8, GET }, { L"Plane", 8, PUT },
            { L"HorizontalOffset", 9, GET }, { L"HorizontalOffset", 9, PUT },
            { L"VerticalOffset", 10, GET }, { L"VerticalOffset", 10, PUT },
            { L"Border", 11, GET }, { L"Interior", 12, GET }, { L"StrokeFont", 13, GET },
            { L"AttachCoord", 14, GET }, { L"AttachDataCoord", 15, GET }, { L"AttachDataIndex", 16, GET },
            { L"Font", 17, GET }, { L"Font", 17, PUTREF }, { L"Text", 18, GET }, { L"CubeFont", 19, GET } } },
        { L"ChartLabelCollection", &IID_IChartLabelCollection_Dual, &DIID_IChartLabelCollection,
          &CLSID_ChartLabelCollection,
          { { L"Parent", 1, GET }, { L"Count", 2, GET }, { L"Add", 3, CALL }, { L"Remove", 4, CALL },
            { L"Item", 5, GET }, { L"_Item", 0, GET }, { L"RemoveAll", 6, CALL }, { L"_NewEnum", -4, GET } } },
        { L"DerivedDouble", &IID_IDerivedDouble_Dual, &DIID_IDerivedDouble, &CLSID_DerivedDouble,
          { { L"Parent", 1, GET },
            { L"IsDefault", 2, GET }, { L"IsDefault", 2, PUT },
            { L"Value", 3, GET }, { L"Value", 3, PUT },
            { L"_Value", 0, GET }, { L"_Value", 0, PUT } } },
        { L"CubeFont", &IID_ICubeFont_Dual, &DIID_ICubeFont, &CLSID_CubeFont,
          { { L"Parent", 1, GET },
            { L"Type", 2, GET }, { L"Type", 2, PUT },
            { L"_Type", 0, GET }, { L"_Type", 0, PUT },
            { L"Size", 3, GET }, { L"Size", 3, PUT },
            { L"Stroke", 4, GET }, { L"Stroke", 4, PUT },
            { L"TrueType", 5, GET }, { L"TrueType", 5, PUTREF } } },
        { L"ValueLabel", &IID_IValueLabel_Dual, &DIID_IValueLabel, &CLSID_ValueLabel,
          { { L"Parent", 1, GET },
            { L"Value", 2, GET }, { L"Value", 2, PUT },
            { L"_Value", 0, GET }, { L"_Value", 0, PUT },
            { L"Label", 3, GET } } },
        { L"ValueLabelCollection", &IID_IValueLabelCollection_Dual, &DIID_IValueLabelCollection,
          &CLSID_ValueLabelCollection,
          { { L"Parent", 1, GET }, { L"Count", 2, GET }, { L"Add", 3, CALL }, { L"Remove", 4, CALL },
            { L"Item", 5, GET }, { L"_Item", 0, GET }, { L"RemoveAll", 6, CALL }, { L"_NewEnum", -4, GET } } },
        { L"Axis", &IID_IAxis_Dual, &DIID_IAxis, &CLSID_Axis,
          { { L"Parent", 1, GET }, { L"Name", 2, GET },
            { L"IsShowing", 3, GET }, { L"IsShowing", 3, PUT },
            { L"_IsShowing", 0, GET }, { L"_IsShowing", 0, PUT },
            { L"AnnotationMethod", 4, GET }, { L"AnnotationMethod", 4, PUT },
            { L"Origin", 5, GET }, { L"Origin", 5, PUT },
            { L"AnnotationFont", 6, GET }, { L"TitleFont", 7, GET }, { L"Min", 8, GET }, { L"Max", 9, GET },
            { L"MajorGrid", 10, GET }, { L"ValueLabels", 11, GET }, { L"Title", 12, GET },
            { L"AnnotationPosition", 13, GET }, { L"AnnotationPosition", 13, PUT } } },
        { L"AxisCollection", &IID_IAxisCollection_Dual, &DIID_IAxisCollection, &CLSID_AxisCollection,
          { { L"Parent", 1, GET }, { L"Count", 2, GET }, { L"Item", 3, GET }, { L"_Item", 0, GET },
            { L"_NewEnum", -4, GET } } },
    };
    return rows;
}

/* The chart area's members, by dispatch id. */
const std::vector<Member> kChartAreaMembers = { { L"Border", 1, GET },   { L"Location", 2, GET },
                                                { L"Interior", 3, GET }, { L"Parent", 4, GET },
                                                { L"Viewport", 5, GET }, { L"PlotCube", 6, GET },
                                                { L"Axes", 7, GET },     { L"View3D", 8, GET },
                                                { L"Surface", 9, GET },  { L"Bar", 10, GET } };

// Opens the type library for each test and closes it afterwards. The helpers read function
// descriptions through it, and the names they collect live as long as the fixture object.
class TypeLib : public ::testing::Test {
protected:
    // A failed ASSERT here makes the framework skip the test body, so the tests can use lib
    // without checking it. TearDown still runs in that case, which is why it tests the pointer.
    void SetUp() override
    {
        wchar_t path[MAX_PATH];
        // A null module means the running executable, so the library under test is the one bound
        // into this test program as a resource, not a registered copy.
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        // REGKIND_NONE loads the library without registering it, so a test run leaves the registry
        // as it was.
        ASSERT_EQ(LoadTypeLibEx(path, REGKIND_NONE, &lib), S_OK);
    }
    void TearDown() override
    {
        if (lib)
            lib->Release();
    }

    /* The interface's own vtable part (a dual interface's dispatch view
     * also lists the IDispatch methods). */
    ITypeInfo* VtableInfo(REFIID iid)
    {
        ITypeInfo* info = nullptr;
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a pointer. The failure is recorded and the caller receives null.
        EXPECT_EQ(lib->GetTypeInfoOfGuid(iid, &info), S_OK);
        if (!info)
            return nullptr;
        // A dual interface has two descriptions, one for dispatch and one for its vtable. Index -1
        // is the documented way to get from the first to the second; for a type without the second
        // half the call fails and vtable stays null.
        HREFTYPE ref = 0;
        ITypeInfo* vtable = nullptr;
        if (SUCCEEDED(info->GetRefTypeOfImplType((UINT)-1, &ref)))
            info->GetRefTypeInfo(ref, &vtable);
        // When there is no other half, the description first found is returned with its reference.
        // Otherwise that one is released and the vtable's is returned. Either way the caller owns
        // exactly one reference.
        if (!vtable)
            return info;
        info->Release();
        return vtable;
    }

    // Lists the functions in the order of the type description, which for a vtable part is the
    // order of the slots. Inherited IDispatch methods are absent because VtableInfo has moved to
    // the interface's own part.
    std::vector<Member> MembersOf(REFIID iid)
    {
        std::vector<Member> out;
        ITypeInfo* info = VtableInfo(iid);
        // The failed lookup is already recorded; the empty list then fails the size check in
        // ExpectMembers too, so the row cannot pass by accident.
        if (!info)
            return out;
        TYPEATTR* attr = nullptr;
        info->GetTypeAttr(&attr);
        for (UINT i = 0; i < attr->cFuncs; ++i) {
            FUNCDESC* f = nullptr;
            HRESULT hr = info->GetFuncDesc(i, &f);
            EXPECT_EQ(hr, S_OK) << "member " << i;
            // The EXPECT above does not stop the loop, so a function that cannot be read is left
            // out here. The shorter list then shows up as a size mismatch.
            if (!f)
                continue;
            BSTR name = nullptr;
            UINT n = 0;
            // Room for one name gets the member's own name; parameter names would follow it and
            // are not wanted here.
            info->GetNames(f->memid, &name, 1, &n);
            // A deque does not move its existing strings when it grows at the end, so pointers
            // from c_str() stay valid. In a vector, growth would relocate short strings stored
            // inside the string object and leave earlier members pointing at freed memory.
            m_names.push_back(name ? name : L"");
            SysFreeString(name);
            // The id and kind are copied out before the description is released on the next line,
            // since its memory belongs to the type information.
            out.push_back({ m_names.back().c_str(), f->memid, (Kind)f->invkind });
            info->ReleaseFuncDesc(f);
        }
        info->ReleaseTypeAttr(attr);
        info->Release();
        return out;
    }

    // Starts as null so that TearDown can tell a failed load from a successful one.
    ITypeLib* lib = nullptr;
    std::deque<std::wstring> m_names;  /* the members' names stay put */
};

// Compares two lists position by position. The size ASSERT returns from this function alone, so a
// row of the wrong length is reported once, its members are not compared, and the calling loop
// goes on to the next row.
void ExpectMembers(const std::vector<Member>& got, const std::vector<Member>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        // Adds the position to each message below, which tells the two entries of a read-write
        // property apart.
        SCOPED_TRACE(i);
        /* A type library keeps one spelling of a name for the whole
         * library (names are case-insensitive): no other name may share a
         * member's spelling in another case. */
        EXPECT_EQ(std::wstring(got[i].name), std::wstring(want[i].name))
            << std::string(want[i].name, want[i].name + wcslen(want[i].name));
        // Checked apart from the position, because clients that bind late use the id and those
        // that bind early use the slot; either may change without the other.
        EXPECT_EQ(got[i].id, want[i].id);
        EXPECT_EQ(got[i].kind, want[i].kind);
    }
}

// Together with the size check this is an exact match: a member added to a dual interface without
// a matching entry in its row fails, just like one that was removed.
TEST_F(TypeLib, DualInterfacesHaveTheMembersAndIdsOfTheirClasses)
{
    for (const ClassRow& row : Rows()) {
        // The trace takes narrow text. Building the string from the wide range narrows it
        // character by character, which is enough for the plain ASCII names in the table.
        SCOPED_TRACE(std::string(row.coclass, row.coclass + wcslen(row.coclass)));
        ExpectMembers(MembersOf(*row.dual), row.members);
    }
}

// This is a looser check than the one for the rows: the listed members must exist with their ids
// and kinds, but their order is free and the interface may have others.
TEST_F(TypeLib, ChartAreaHandsOutTheViewObjects)
{
    std::vector<Member> got = MembersOf(IID_IChartArea_Dual);
    for (const Member& want : kChartAreaMembers) {
        // Name, id and kind must agree on one and the same member; a right name with a wrong id
        // counts as missing.
        bool found = false;
        for (const Member& m : got)
            found |= std::wstring(m.name) == want.name && m.id == want.id && m.kind == want.kind;
        EXPECT_TRUE(found) << "IChartArea_Dual lacks " << std::string(want.name, want.name + wcslen(want.name));
    }
}

// Checks the other two descriptions of each class: the dispinterface must exist under its GUID,
// and the coclass must have the expected name, creatable flag and default interface.
TEST_F(TypeLib, DispinterfacesAndCoclasses)
{
    for (const ClassRow& row : Rows()) {
        SCOPED_TRACE(std::string(row.coclass, row.coclass + wcslen(row.coclass)));
        ITypeInfo* disp = nullptr;
        // An ASSERT in the test body ends the whole test, so after a missing GUID the later rows
        // are not looked at. It protects the calls through disp that follow.
        ASSERT_EQ(lib->GetTypeInfoOfGuid(*row.disp, &disp), S_OK);
        TYPEATTR* attr = nullptr;
        disp->GetTypeAttr(&attr);
        EXPECT_EQ(attr->typekind, TKIND_DISPATCH);
        // The attributes belong to the type information that handed them out, so they go back to
        // it before it is released. The variable is then free to be used again for the coclass.
        disp->ReleaseTypeAttr(attr);
        disp->Release();

        ITypeInfo* co = nullptr;
        ASSERT_EQ(lib->GetTypeInfoOfGuid(*row.clsid, &co), S_OK);
        BSTR name = nullptr;
        // MEMBERID_NIL asks for the name of the type itself instead of a member; the null
        // arguments decline the help texts.
        co->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
        EXPECT_EQ(std::wstring(name ? name : L""), std::wstring(row.coclass));
        SysFreeString(name);
        co->GetTypeAttr(&attr);
        EXPECT_EQ(attr->typekind, TKIND_COCLASS);
        // The flag is a bit inside a mask, so it is turned into a bool before being compared with
        // the row. This works in both directions: a class that becomes creatable by mistake fails
        // as well.
        EXPECT_EQ((attr->wTypeFlags & TYPEFLAG_FCANCREATE) != 0, row.creatable);
        bool defaultIsDual = false;
        // Walks the interfaces the coclass lists. The flags belong to the listing, not to the
        // interface, so they are read from the coclass by index, while the GUID comes from the
        // interface's own attributes.
        for (UINT i = 0; i < attr->cImplTypes; ++i) {
            INT flags = 0;
            HREFTYPE ref = 0;
            co->GetImplTypeFlags(i, &flags);
            co->GetRefTypeOfImplType(i, &ref);
            ITypeInfo* impl = nullptr;
            co->GetRefTypeInfo(ref, &impl);
            TYPEATTR* ia = nullptr;
            impl->GetTypeAttr(&ia);
            // Both conditions must hold for the same entry. The default flag alone is not enough,
            // because a coclass may also mark a default event interface; the GUID settles which
            // one it is.
            if ((flags & IMPLTYPEFLAG_FDEFAULT) && IsEqualIID(ia->guid, *row.dual))
                defaultIsDual = true;
            impl->ReleaseTypeAttr(ia);
            impl->Release();
        }
        EXPECT_TRUE(defaultIsDual);
        co->ReleaseTypeAttr(attr);
        co->Release();
    }
}

/* ---- the library as a whole ---- */

std::wstring NameOf(ITypeInfo* info, MEMBERID id = MEMBERID_NIL)
{
    // The name is copied into a wstring before the BSTR is freed. If no name is returned, the
    // pointer stays null and the result is an empty string.
    BSTR name = nullptr;
    info->GetDocumentation(id, &name, nullptr, nullptr, nullptr);
    std::wstring out = name ? name : L"";
    SysFreeString(name);
    return out;
}

/* The vtable type information of a type (a dual's interface part). */
ITypeInfo* VtablePart(ITypeInfo* info)
{
    HREFTYPE ref = 0;
    ITypeInfo* vtable = nullptr;
    if (SUCCEEDED(info->GetRefTypeOfImplType((UINT)-1, &ref)))
        info->GetRefTypeInfo(ref, &vtable);
    if (vtable)
        return vtable;
    // The caller still holds its own reference to info, so one is added for the returned pointer.
    // That lets callers release the result without asking whether it is the vtable half or the
    // type they passed in.
    info->AddRef();
    return info;
}

/* A type as text: OLE_COLOR by its alias name, other aliases and
 * interfaces by theirs, pointers with a star. */
std::wstring TypeText(ITypeInfo* info, const TYPEDESC& t)
{
    // Takes off one pointer per call and adds one star on the way back: a pointer to a VT_I4
    // becomes "3*", and a pointer to a pointer to ITitle_Dual becomes "ITitle_Dual**".
    if (t.vt == VT_PTR && t.lptdesc)
        return TypeText(info, *t.lptdesc) + L"*";
    if (t.vt == VT_USERDEFINED) {
        ITypeInfo* ref = nullptr;
        // A hreftype has meaning only for the type information it came from, so info is passed
        // down through the recursion. An unresolved reference becomes "?", which matches no real
        // type name.
        if (FAILED(info->GetRefTypeInfo(t.hreftype, &ref)) || !ref)
            return L"?";
        std::wstring name = NameOf(ref);
        ref->Release();
        /* The dispinterface names the dispatch side of a dual, the dual its
         * interface side: one name. */
        return name;
    }
    // Built-in types are written as their VARTYPE number, for example "3" for VT_I4 and "8" for
    // VT_BSTR. Numbers are enough because the texts are compared with each other and not shown to
    // users.
    return std::to_wstring(t.vt);
}

// The common form in which a vtable function and a dispatch function can be compared. SignaturesOf
// puts the result at types[0] in each one, with "void" when there is none, so the first
// parameter's type is at types[1].
struct Signature {
    MEMBERID id;
    INVOKEKIND kind;
    std::vector<std::wstring> names;  /* the member, then its parameters */
    std::vector<std::wstring> types;  /* the result (when any), then the parameters */
};

/* The members of a dual's interface part (the result as the retval
 * parameter's target) or of a dispinterface (the result as the function's
 * type), in one form. */
std::vector<Signature> SignaturesOf(ITypeInfo* info, bool dispatchForm)
{
    // For a readable double, the vtable form has one retval parameter, a pointer to VT_R8, and the
    // dispatch form has no parameter but returns VT_R8. Both become types { "5" }. Writing the
    // same property gives { "void", "5" } in both forms.
    std::vector<Signature> out;
    TYPEATTR* attr = nullptr;
    info->GetTypeAttr(&attr);
    for (UINT i = 0; i < attr->cFuncs; ++i) {
        FUNCDESC* f = nullptr;
        HRESULT hr = info->GetFuncDesc(i, &f);
        // The owner's name is looked up for the message, since this helper also runs over whole
        // libraries where the index alone would not tell which type failed.
        if (FAILED(hr)) {
            std::wstring owner = NameOf(info);
            ADD_FAILURE() << "member " << i << " of " << std::string(owner.begin(), owner.end());
        }
        if (!f)
            continue;
        Signature sig{ f->memid, f->invkind, {}, {} };
        // Room for the member's name and up to 15 parameter names. The array starts as nulls, and
        // n tells how many entries were filled and must be freed.
        BSTR names[16] = {};
        UINT n = 0;
        info->GetNames(f->memid, names, 16, &n);
        /* A property put's value has no name of its own (as a dispatch
         * client sees it), so the names are the member's and the named
         * parameters'. */
        for (UINT k = 0; k < n; ++k) {
            sig.names.push_back(names[k] ? names[k] : L"");
            SysFreeString(names[k]);
        }
        std::wstring result = L"void";
        // The function's own type is used for the dispatch form alone. In the vtable form it is
        // the HRESULT, which is no result to compare; there the result comes from the retval
        // parameter below.
        if (dispatchForm && f->elemdescFunc.tdesc.vt != VT_VOID)
            result = TypeText(info, f->elemdescFunc.tdesc);
        for (SHORT p = 0; p < f->cParams; ++p) {
            const ELEMDESC& e = f->lprgelemdescParam[p];
            if (e.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) {
                // A retval parameter is a pointer to the place for the result, so its target is
                // read: an OLE_COLOR* parameter gives "OLE_COLOR", without the star.
                result = TypeText(info, *e.tdesc.lptdesc);
                // The name of parameter p is at names[p + 1], after the member's own. For an Item
                // with an Index and a retval, p is 1 at the retval and names has three entries, so
                // cutting to two leaves "Item" and "Index".
                if (!sig.names.empty() && sig.names.size() > (size_t)p + 1)
                    sig.names.resize(p + 1);  /* the retval's name is no caller's name */
                // Skips the push below, so the result is not listed a second time as a parameter.
                continue;
            }
            sig.types.push_back(TypeText(info, e.tdesc));
        }
        // Put in front after the loop, because in the vtable form the result is not known until
        // the parameters have been seen.
        sig.types.insert(sig.types.begin(), result);
        out.push_back(sig);
        info->ReleaseFuncDesc(f);
    }
    info->ReleaseTypeAttr(attr);
    return out;
}

// Starts from the library's own contents instead of Rows, so a dispinterface added without a row
// is still checked. Names link the three types: ITitle needs a coclass Title, which must list
// ITitle_Dual as default and ITitle as well.
TEST_F(TypeLib, EveryDispinterfaceHasItsCoclassWithItsDualAsDefault)
{
    int classes = 0;
    for (UINT i = 0; i < lib->GetTypeInfoCount(); ++i) {
        ITypeInfo* info = nullptr;
        ASSERT_EQ(lib->GetTypeInfo(i, &info), S_OK);
        TYPEATTR* attr = nullptr;
        info->GetTypeAttr(&attr);
        std::wstring name = NameOf(info);
        // The library reports a dual interface as TKIND_DISPATCH too, with the dual flag set.
        // Testing the flag leaves the pure dispinterfaces.
        bool plainDispatch = attr->typekind == TKIND_DISPATCH && !(attr->wTypeFlags & TYPEFLAG_FDUAL);
        info->ReleaseTypeAttr(attr);
        info->Release();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Types whose names begin with _DPlexa do not follow the naming pattern checked
        // here.
        if (!plainDispatch || name.rfind(L"_DPlexa", 0) == 0)
            continue;
        ++classes;
        // Drops the leading letter, so "ITitle" becomes "Title".
        std::wstring coclass = name.substr(1);
        SCOPED_TRACE(std::string(coclass.begin(), coclass.end()));
        ITypeInfo* co = nullptr;
        // Searches by kind and name and stops once co is set. The match keeps the reference it got
        // from GetTypeInfo, to be released after its interfaces are read; the others are released
        // at once.
        for (UINT k = 0; k < lib->GetTypeInfoCount() && !co; ++k) {
            ITypeInfo* t = nullptr;
            lib->GetTypeInfo(k, &t);
            TYPEATTR* ta = nullptr;
            t->GetTypeAttr(&ta);
            bool match = ta->typekind == TKIND_COCLASS && NameOf(t) == coclass;
            t->ReleaseTypeAttr(ta);
            if (match)
                co = t;
            else
                t->Release();
        }
        bool isCoclass = false;
        bool dualDefault = false;
        bool listsDispinterface = false;
        // Without a coclass the three flags stay false, so the checks at the end report the class
        // instead of a null pointer being used here.
        if (co) {
            TYPEATTR* ca = nullptr;
            co->GetTypeAttr(&ca);
            if (ca->typekind == TKIND_COCLASS) {
                isCoclass = true;
                for (UINT j = 0; j < ca->cImplTypes; ++j) {
                    INT flags = 0;
                    HREFTYPE ref = 0;
                    ITypeInfo* impl = nullptr;
                    co->GetImplTypeFlags(j, &flags);
                    co->GetRefTypeOfImplType(j, &ref);
                    co->GetRefTypeInfo(ref, &impl);
                    std::wstring implName = NameOf(impl);
                    impl->Release();
                    // The default flag and the name must belong to the same entry, so listing the
                    // dual without making it the default does not count.
                    if ((flags & IMPLTYPEFLAG_FDEFAULT) && implName == name + L"_Dual")
                        dualDefault = true;
                    if (implName == name)
                        listsDispinterface = true;
                }
            }
            co->ReleaseTypeAttr(ca);
            co->Release();
        }
        EXPECT_TRUE(isCoclass) << "no coclass " << std::string(coclass.begin(), coclass.end());
        EXPECT_TRUE(dualDefault);
        EXPECT_TRUE(listsDispinterface);
    }
    // A floor, not an exact count: it lets classes be added freely, yet fails if the filter above
    // ever skips so much that hardly anything was checked.
    EXPECT_GE(classes, 50);
}

// Pairs each pure dispinterface with the dual of the same name plus "_Dual" and compares them
// function by function. Late-bound and early-bound clients must see the same members, with one
// allowed difference in how colours are typed.
TEST_F(TypeLib, DispinterfacesAreTheirDualsWithColoursAsLong)
{
    int colours = 0;
    for (UINT i = 0; i < lib->GetTypeInfoCount(); ++i) {
        ITypeInfo* disp = nullptr;
        ASSERT_EQ(lib->GetTypeInfo(i, &disp), S_OK);
        TYPEATTR* attr = nullptr;
        disp->GetTypeAttr(&attr);
        std::wstring name = NameOf(disp);
        bool plainDispatch = attr->typekind == TKIND_DISPATCH && !(attr->wTypeFlags & TYPEFLAG_FDUAL);
        disp->ReleaseTypeAttr(attr);
        std::wstring dualName = name + L"_Dual";
        ITypeInfo* dual = nullptr;
        // With plainDispatch in the condition, the inner search does not run at all for other
        // types, and dual stays null for them.
        for (UINT k = 0; plainDispatch && k < lib->GetTypeInfoCount() && !dual; ++k) {
            ITypeInfo* t = nullptr;
            lib->GetTypeInfo(k, &t);
            if (NameOf(t) == dualName)
                dual = t;
            else
                t->Release();
        }
        // A dispinterface without a dual partner is passed over here, not failed. Its reference is
        // released before moving on, since the release further down is not reached.
        if (!plainDispatch || !dual) {
            disp->Release();
            continue;
        }
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        // The vtable part carries its own reference, so the dual can be released straight away.
        ITypeInfo* vtable = VtablePart(dual);
        dual->Release();
        // The flag tells where the result is found: in the retval parameter for the vtable part,
        // in the function's type for the dispinterface.
        std::vector<Signature> want = SignaturesOf(vtable, false);
        std::vector<Signature> got = SignaturesOf(disp, true);
        vtable->Release();
        disp->Release();
        // The loop below pairs functions by position, so both descriptions must declare them in
        // the same order and not merely have the same set.
        ASSERT_EQ(got.size(), want.size());
        for (size_t k = 0; k < want.size(); ++k) {
            const Signature& w = want[k];
            const Signature& g = got[k];
            SCOPED_TRACE(std::string(w.names[0].begin(), w.names[0].end()));
            EXPECT_EQ(g.id, w.id);
            EXPECT_EQ(g.kind, w.kind);
            EXPECT_EQ(g.names[0], w.names[0]);
            // The result counts as an entry here, and the ASSERT keeps g.types[t] within bounds
            // for the comparison that follows.
            ASSERT_EQ(g.types.size(), w.types.size());
            for (size_t t = 0; t < w.types.size(); ++t) {
                std::wstring expected = w.types[t];
                // Where the dual says OLE_COLOR, the dispinterface must have a plain long, which
                // TypeText writes as "3". Any other type must have the same text on both sides,
                // including the name of an object's interface.
                if (expected == L"OLE_COLOR") {
                    expected = std::to_wstring(VT_I4);
                    ++colours;
                } else if (expected.size() > 5 && expected.compare(expected.size() - 6, 6, L"_Dual*") == 0) {
                    /* An object result or argument: the same interface. */
                }
                EXPECT_EQ(g.types[t], expected) << t;
            }
        }
    }
    // Reads and writes count separately, so a property with both adds two. The floor makes sure
    // that the colour branch has really been taken.
    EXPECT_GE(colours, 24) << "colour reads and writes seen";
}

// The counterpart of the test above: that one would also pass if a dual declared its colours as
// long, so this one requires the alias itself on an interface with several colours.
TEST_F(TypeLib, TheDualsKeepOleColorForColours)
{
    ITypeInfo* info = VtableInfo(IID_IElevation_Dual);
    ASSERT_NE(info, nullptr);
    std::vector<Signature> sigs = SignaturesOf(info, false);
    info->Release();
    int colours = 0;
    for (const Signature& s : sigs) {
        if (s.names[0].find(L"Color") != std::wstring::npos) {
            ++colours;
            // When reading, the colour is the result at types[0]; when writing, the result is
            // "void" and the colour is the first parameter, at types[1].
            EXPECT_EQ(s.kind == INVOKE_PROPERTYGET ? s.types[0] : s.types[1], L"OLE_COLOR");
        }
    }
    // Elevation has four colour properties, the top and bottom colours of mesh and shading, each
    // with a read and a write: 4 x 2 = 8.
    EXPECT_EQ(colours, 8);
}

/* Names as the automation model spells them; the library must not spell
 * any of them in another case. */
const wchar_t* const kSpellings[] = {
    L"Value", L"Index", L"Row", L"Column", L"Color", L"Before", L"Text", L"X", L"Y", L"Z", L"Message",
    L"Modifier", L"Keycode", L"Action", L"FileName", L"LevelIndex", L"first", L"last", L"filter", L"vArray",
    L"Series", L"XPixel", L"YPixel", L"OldValue", L"NewValue", L"URLName", L"Name", L"Count", L"Item",
    L"Parent", L"Layout", L"Method", L"NumX", L"NumY", L"Shift", L"Element", L"Format", L"Scale",
};

// Looks at member and parameter names throughout the library, because one differing spelling
// anywhere can change how the name appears everywhere else.
TEST_F(TypeLib, NamesAreSpelledAsTheModelSpellsThem)
{
    int checked = 0;
    for (UINT i = 0; i < lib->GetTypeInfoCount(); ++i) {
        ITypeInfo* info = nullptr;
        ASSERT_EQ(lib->GetTypeInfo(i, &info), S_OK);
        ITypeInfo* vtable = VtablePart(info);
        // Goes over both descriptions of a type. Where there is no separate vtable half, the two
        // pointers are equal and the type is simply read twice, which does no harm but raises the
        // count.
        for (ITypeInfo* t : { info, vtable }) {
            std::wstring owner = NameOf(t);
            // Equality with info selects the dispatch form for the type as listed and the vtable
            // form for its other half.
            for (const Signature& s : SignaturesOf(t, t == info)) {
                for (const std::wstring& n : s.names) {
                    for (const wchar_t* want : kSpellings) {
                        // The comparison without case finds the candidates, and the exact one
                        // below judges them: "index" would match "Index" here and then fail.
                        if (_wcsicmp(n.c_str(), want) == 0) {
                            ++checked;
                            EXPECT_EQ(n, std::wstring(want))
                                << std::string(owner.begin(), owner.end()) << "."
                                << std::string(s.names[0].begin(), s.names[0].end());
                        }
                    }
                }
            }
        }
        // Both releases are needed even when the pointers are equal, because VtablePart added a
        // reference in that case.
        vtable->Release();
        info->Release();
    }
    // Guards against a pass in which no name, or very few, matched the list at all.
    EXPECT_GE(checked, 100);
}

}  // namespace
