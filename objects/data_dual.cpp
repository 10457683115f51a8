/* The data object's interface map and its dual interface. */
#include "objects/data.h"

// Connects COM clients to the data object: the interface map answers requests for its interfaces,
// and the dual part's methods forward each call to the CData that owns the part. The part keeps no
// data of its own. CData methods report bad input by raising errors, so each forwarded call runs
// in a lambda handed to a guard helper together with the owner and DATA_IID. A call to CData made
// outside that lambda would let an error escape into the client.
ORV_BEGIN_INTERFACE_MAP(CData, COrvCmdTarget)
    ORV_INTERFACE_PART(IID_IPlexaData_Dual, m_xDual)
    ORV_INTERFACE_PART(IID_ISupportErrorInfo, m_xErrorInfo)
    ORV_INTERFACE_PART(IID_IObjectSafety, m_xSafety)
    ORV_DISPATCH_INTERFACE(DIID_IPlexaData)
ORV_END_INTERFACE_MAP()

#define DATA_PART CData::XPlexaData
#define DATA_IID IID_IPlexaData_Dual

ORV_DUAL_PARENT_GET(DATA_PART, DATA_IID)
ORV_DUAL_BOOL_PROPERTY(DATA_PART, DATA_IID, IsBatched, GetIsBatched, SetIsBatched)
ORV_DUAL_BOOL_PROPERTY(DATA_PART, DATA_IID, IsSaved, GetIsSaved, SetIsSaved)
ORV_DUAL_STRING_PROPERTY(DATA_PART, DATA_IID, FileName, GetFileName, SetFileName)
ORV_DUAL_VALUE_PROPERTY(DATA_PART, DATA_IID, Layout, DataLayoutConstants, long, GetLayout, ChangeLayout)
ORV_DUAL_DOUBLE_PROPERTY(DATA_PART, DATA_IID, HoleValue, GetHoleValue, SetHoleValue)
ORV_DUAL_VALUE_PROPERTY(DATA_PART, DATA_IID, RowCount, long, long, GetRowCount, SetRowCount)
ORV_DUAL_VALUE_PROPERTY(DATA_PART, DATA_IID, ColumnCount, long, long, GetColumnCount, SetColumnCount)
ORV_DUAL_DOUBLE_PROPERTY(DATA_PART, DATA_IID, RowOrigin, GetRowOrigin, SetRowOrigin)
ORV_DUAL_DOUBLE_PROPERTY(DATA_PART, DATA_IID, ColumnOrigin, GetColumnOrigin, SetColumnOrigin)
ORV_DUAL_STRING_PROPERTY(DATA_PART, DATA_IID, DataPath, GetDataPath, SetDataPath)
ORV_DUAL_VALUE_PROPERTY(DATA_PART, DATA_IID, NumSeries, long, long, GetNumSeries, SetNumSeries)

STDMETHODIMP DATA_PART::get_RowDelta(long row, double* value)
{
    return OrvDualGetValue(m_owner, DATA_IID, value, [&] { return This()->GetRowDelta(row); });
}

// Outside a batch each write rebuilds and re-attaches the whole set. An irregular grid of 5 rows
// has 4 spacings, so filling them one by one costs 4 builds, or a single one when IsBatched is set
// around the loop.
STDMETHODIMP DATA_PART::put_RowDelta(long row, double value)
{
    return OrvDualGuard(m_owner, DATA_IID, [&] { This()->SetRowDelta(row, value); });
}

STDMETHODIMP DATA_PART::get_ColumnDelta(long column, double* value)
{
    return OrvDualGetValue(m_owner, DATA_IID, value, [&] { return This()->GetColumnDelta(column); });
}

STDMETHODIMP DATA_PART::put_ColumnDelta(long column, double value)
{
    return OrvDualGuard(m_owner, DATA_IID, [&] { This()->SetColumnDelta(column, value); });
}

STDMETHODIMP DATA_PART::get_Value(long row, long column, double* value)
{
    return OrvDualGetValue(m_owner, DATA_IID, value, [&] { return This()->GetDataValue(row, column); });
}

// The same cost applies to every cell: filling a 20 x 20 grid this way means 400 builds unless the
// object is batched first.
STDMETHODIMP DATA_PART::put_Value(long row, long column, double value)
{
    return OrvDualGuard(m_owner, DATA_IID, [&] { This()->SetDataValue(row, column, value); });
}

// Forwards to get_Value, which already holds the guard, so both names keep the same behaviour and
// errors.
STDMETHODIMP DATA_PART::get__Value(long row, long column, double* value) { return get_Value(row, column, value); }

STDMETHODIMP DATA_PART::put__Value(long row, long column, double value) { return put_Value(row, column, value); }

STDMETHODIMP DATA_PART::get_PointSeries(long series, IDataCoordCollection_Dual** value)
{
    // GetPointSeries adds a reference for the client. GetPointSeriesAt adds none and counts from
    // 0, so it cannot stand in here.
    return OrvDualGetObject(m_owner, DATA_IID, IID_IDataCoordCollection_Dual, value,
                            [&] { return This()->GetPointSeries(series); });
}

/* ---- operations ---- */

STDMETHODIMP DATA_PART::Smooth(double weight)
{
    return OrvDualGuard(m_owner, DATA_IID, [&] { This()->Smooth(weight); });
}

STDMETHODIMP DATA_PART::Copy(IPlexaData_Dual** result)
{
    // The first id is the interface the call arrived on, the second the one the client gets the
    // result as. Copy returns its new object with the creation reference, which passes on to the
    // client.
    return OrvDualGetObject(m_owner, DATA_IID, IID_IPlexaData_Dual, result, [&] { return This()->Copy(); });
}

STDMETHODIMP DATA_PART::CreateShaded(double sweep, double rise, double scale, double ambient, double intensity,
                                     IPlexaData_Dual** result)
{
    return OrvDualGetObject(m_owner, DATA_IID, IID_IPlexaData_Dual, result,
                            [&] { return This()->CreateShaded(sweep, rise, scale, ambient, intensity); });
}

STDMETHODIMP DATA_PART::CreateSubset(double xStart, double yStart, double xEnd, double yEnd, long numX, long numY,
                                     InterpolationConstants method, IPlexaData_Dual** result)
{
    return OrvDualGetObject(m_owner, DATA_IID, IID_IPlexaData_Dual, result, [&] {
        return This()->CreateSubset(xStart, yStart, xEnd, yEnd, numX, numY, (short)method);
    });
}

STDMETHODIMP DATA_PART::CreateContours(short first, short last, short filter, IPlexaData_Dual** result)
{
    return OrvDualGetObject(m_owner, DATA_IID, IID_IPlexaData_Dual, result,
                            [&] { return This()->CreateContours(first, last, filter); });
}

STDMETHODIMP DATA_PART::Load(BSTR fileName, VARIANT_BOOL* result)
{
    // The text is converted inside the lambda, so running out of memory there is guarded too.
    // Refusal for a safe object comes back as a FALSE result, an unreadable file as an error, so
    // clients have to check both.
    return OrvDualGetBool(m_owner, DATA_IID, result, [&] { return This()->Load(OrvBstrText(fileName)); });
}

STDMETHODIMP DATA_PART::Save(BSTR fileName, VARIANT_BOOL* result)
{
    return OrvDualGetBool(m_owner, DATA_IID, result, [&] { return This()->Save(OrvBstrText(fileName)); });
}

STDMETHODIMP DATA_PART::LoadURL(BSTR url, VARIANT_BOOL* result)
{
    return OrvDualGetBool(m_owner, DATA_IID, result, [&] { return This()->LoadURL(OrvBstrText(url)); });
}

STDMETHODIMP DATA_PART::CopyZArrayIn(VARIANT* array, VARIANT_BOOL* result)
{
    return OrvDualGetBool(m_owner, DATA_IID, result, [&] { return This()->CopyZArrayIn(array); });
}

STDMETHODIMP DATA_PART::CopyZArrayOut(VARIANT* array, VARIANT_BOOL* result)
{
    return OrvDualGetBool(m_owner, DATA_IID, result, [&] { return This()->CopyZArrayOut(array); });
}

STDMETHODIMP DATA_PART::UpdateDataValue(double oldValue, double newValue, long* result)
{
    // Returned as a number, not through the boolean helper, because the count matters: 7 replaced
    // values give 7, and 0 means no value matched, which is not an error.
    return OrvDualGetValue(m_owner, DATA_IID, result, [&] { return This()->UpdateDataValue(oldValue, newValue); });
}
