/*
 * Holds a data set as a grid with spacings (layouts 1 and 2) or as point series (layout 3), from
 * which an engine set is built. Numeric setters check their input, store it and then have the
 * engine set rebuilt. Row and column counts go through Resize and series counts through
 * SetSeriesCount; both test a memory limit before allocating. Client indexes are 1-based and
 * reduced by one at the array access. Writes to origins, spacings and grid counts are ignored in
 * layout 3, while SetNumSeries and GetPointSeries raise an error outside it.
 */
#include "objects/data.h"

#include "classlib/exceptions.h"
#include "control/ctrlbase.h"
#include "control/errors.h"
#include "objects/chartgroup.h"
#include "objects/chartstyle.h"
#include "objects/datasample.h"

#include <utility>

namespace {

/* What one series costs: its object and its record in an engine set; the
 * elevation data of a chart group also makes it a chart style (an object
 * with its line, symbol and fill styles) and the engine's style record. */
const int64_t kSeriesCost = (int64_t)(sizeof(CDataCoordCollection) + sizeof(Orv3dSeries));
const int64_t kSeriesStyleCost = (int64_t)sizeof(CChartStyle) + 128;

}  // namespace

CData::CData() : m_memoryLimit(OrvSystemDataMemoryLimit()) {}

CData::~CData()
{
    ClearData();
}

CCmdTarget* CData::Create() { return new CData; }

CData* CData::FromDispatch(IDispatch* dispatch)
{
    return OrvOwnObjectOf<CData, IPlexaData_Dual>(dispatch, IID_IPlexaData_Dual, &CData::m_xDual);
}

/* ---- virtual protocol ---- */

int CData::Init(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind, int ownerIndex)
{
    /* A script must not shed a safe control's safety by taking the object
     * out of its chart group. */
    if (control != m_control)
        KeepSafetyOfControl();
    int result = COrvCmdTarget::Init(control, parent, chart, ownerKind, ownerIndex);
    // The series are bound to the same control, chart and owner kind, so they have to follow each
    // time the data object moves.
    for (CDataCoordCollection* series : m_series)
        series->InitChildren(control, this, chart, ownerKind);
    return result;
}

void CData::SetIsBatched(BOOL batched)
{
    m_batched = batched ? TRUE : FALSE;
    Rebuild();
}

int CData::MapOwnerKind(int ownerKind)
{
    static const int kKinds[] = { ORV_OWNER_ELEVATION, ORV_OWNER_CONTOUR_DATA };
    return OrvMapKey(kKinds, 2, ownerKind);
}

WORD CData::LookupResourceId(int property, int row, int column)
{
    static const WORD kIds[] = { SURFACE_DATA, ZONE_DATA };
    static const OrvResourceTable kTable = { kIds, 1, 2, 0 };
    return OrvLookupResource(kTable, property, row, column);
}

HRESULT CData::GetClassId(CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = CLSID_PlexaData;
    return S_OK;
}

// Elevation data maps to SURFACE_DATA and contour data to ZONE_DATA. FALSE asks for no error, so
// data outside a chart group can call this too.
WORD CData::OwnerResource() { return GetResourceId(0, m_ownerKind, m_ownerIndex, FALSE); }

/* ---- plain properties ---- */

void CData::SetDataPath(const std::wstring& path)
{
    m_dataPath = path;
    if (m_control)
        Changed(1);
}

void CData::SetHoleValue(double hole)
{
    OrvRequireFinite(this, hole);
    m_hole = hole;
    Rebuild();
}

void CData::SetOrigin(bool rows, double origin)
{
    OrvRequireFinite(this, origin);
    // Point data has no origin, so the call is ignored, but only after a value that is not finite
    // has been refused.
    if (m_layout == 3)
        return;
    (rows ? m_rowOrigin : m_columnOrigin) = origin;
    Rebuild();
}

/* ---- layout ---- */

void CData::ChangeLayout(long layout)
{
    if (layout == m_layout)
        return;
    if (layout < 1 || layout > 3)
        ThrowError(tqErrorOutOfRange);
    if (layout == 3 && m_ownerKind == ORV_OWNER_CONTOUR_DATA)
        ThrowError(tqErrorTypeMismatch);
    if (layout != 3 && m_layout != 3 && m_arrays.hasSpacings) {
        // Between the two grid layouts the spacings are converted. The results go into locals
        // first, so running out of memory leaves both the layout and the old spacings as they
        // were.
        COrvDoubles rows, columns;
        if (!OrvRelayoutSpacings(m_arrays, (int)layout, rows, columns))
            OrvThrowMemoryException();
        m_layout = (short)layout;
        m_arrays.rowSpacings = std::move(rows);
        m_arrays.columnSpacings = std::move(columns);
        GetEngineData(TRUE);
        return;
    }
    m_layout = (short)layout;
    BuildEngineData(TRUE);
}

// Differs from ChangeLayout in two ways: a value outside 1 to 3 raises tqErrorInvalidEnum instead
// of tqErrorOutOfRange, and existing spacings are not converted between the grid layouts.
void CData::SetLayoutChecked(long layout)
{
    if (layout < 1 || layout > 3)
        ThrowError(tqErrorInvalidEnum);
    if (layout == m_layout)
        return;
    if (layout == 3 && m_ownerKind == ORV_OWNER_CONTOUR_DATA)
        ThrowError(tqErrorTypeMismatch);
    m_layout = (short)layout;
    BuildEngineData(TRUE);
}

/* ---- counts ---- */

void CData::SetRowCount(long rows)
{
    if (rows < 0)
        ThrowError(tqErrorOutOfRange);
    if (rows == m_rowCount || m_layout == 3)
        return;
    Resize(rows, m_columnCount);
}

void CData::SetColumnCount(long columns)
{
    if (columns < 0)
        ThrowError(tqErrorOutOfRange);
    if (columns == m_columnCount || m_layout == 3)
        return;
    Resize(m_rowCount, columns);
}

void CData::Resize(long rows, long columns, bool valuesFollow)
{
    /* Checked before anything is allocated. */
    if (!OrvDataFits(rows, columns, m_layout, m_memoryLimit))
        OrvThrowMemoryException();
    OrvDataArrays next;
    if (!OrvResizeDataArrays(m_arrays, rows, columns, m_layout, m_hole, next, !valuesFollow))
        OrvThrowMemoryException();
    /* The new arrays and counts stand only when the engine set they make
     * could be built: a refusal leaves every field as it was. */
    std::swap(m_arrays, next);
    const long oldRows = m_rowCount, oldColumns = m_columnCount;
    m_rowCount = rows;
    m_columnCount = columns;
    try {
        Rebuild();
    } catch (...) {
        // After the first swap next holds the former arrays, so swapping again restores them
        // without allocating anything.
        std::swap(m_arrays, next);
        m_rowCount = oldRows;
        m_columnCount = oldColumns;
        throw;
    }
}

/* ---- spacings ---- */

COrvDoubles& CData::RegularSpacings(bool rows)
{
    // A regular grid uses only element 0 of each array. If either array is empty, both are
    // replaced by one-element arrays that keep a first value already there: rows {2.0} with no
    // columns become {2.0} and {0.0}. Both are allocated before either is replaced.
    if (!m_arrays.hasSpacings || m_arrays.rowSpacings.empty() || m_arrays.columnSpacings.empty()) {
        COrvDoubles r, c;
        if (!r.Allocate(1) || !c.Allocate(1))
            OrvThrowMemoryException();
        r[0] = m_arrays.rowSpacings.empty() ? 0.0 : m_arrays.rowSpacings[0];
        c[0] = m_arrays.columnSpacings.empty() ? 0.0 : m_arrays.columnSpacings[0];
        m_arrays.rowSpacings = std::move(r);
        m_arrays.columnSpacings = std::move(c);
        m_arrays.hasSpacings = true;
    }
    return rows ? m_arrays.rowSpacings : m_arrays.columnSpacings;
}

COrvDoubles& CData::IrregularSpacing(bool rows, long index)
{
    // Spacings lie between neighbours, so there is one fewer than rows or columns. With 5 rows,
    // indexes 1 to 4 are good, 0 raises tqErrorInvalidIndex and 5 raises tqErrorNoSuchItem. The
    // whole array is returned; callers subtract 1 themselves.
    if (index < 1)
        ThrowError(tqErrorInvalidIndex);
    COrvDoubles& spacings = rows ? m_arrays.rowSpacings : m_arrays.columnSpacings;
    long count = rows ? m_rowCount : m_columnCount;
    if (index > count - 1 || (size_t)index > spacings.size())
        ThrowError(tqErrorNoSuchItem);
    return spacings;
}

double CData::GetDelta(bool rows, long index)
{
    if (m_layout == 1) {
        const COrvDoubles& step = rows ? m_arrays.rowSpacings : m_arrays.columnSpacings;
        return step.empty() ? 0.0 : step[0];
    }
    if (m_layout == 2)
        return IrregularSpacing(rows, index)[(size_t)index - 1];
    // Point data has no spacing, so reading one yields the hole value and no error.
    return m_hole;
}

void CData::SetDelta(bool rows, long index, double delta)
{
    /* A spacing that is not finite is refused in every layout, also where
     * the value would not be kept (point data). */
    OrvRequireFinite(this, delta);
    if (m_layout == 3)
        return;
    if (m_layout == 1)
        RegularSpacings(rows)[0] = delta;
    else
        IrregularSpacing(rows, index)[(size_t)index - 1] = delta;
    Rebuild();
}

/* ---- values ---- */

double CData::GetDataValue(long row, long column)
{
    if (row < 1 || column < 1)
        ThrowError(tqErrorInvalidIndex);
    if (m_layout == 3 || row > m_rowCount || column > m_columnCount || !m_arrays.HasValues() ||
        row > m_arrays.rows || column > m_arrays.columns)
        ThrowError(tqErrorNoSuchItem);
    return m_arrays.Value(row - 1, column - 1);
}

void CData::SetDataValue(long row, long column, double value)
{
    // Called for its checks alone; the value it returns is dropped. Index and value are both
    // checked before OwnValues, so a refused call changes nothing.
    GetDataValue(row, column);
    OrvRequireFinite(this, value);
    OwnValues(true);
    m_arrays.Value(row - 1, column - 1) = value;
    Rebuild();
}

/* ---- series ---- */

void CData::SetNumSeries(long count)
{
    if (m_layout != 3)
        ThrowError(tqErrorTypeMismatch);
    if (count < 0)
        ThrowError(tqErrorOutOfRange);
    /* More series stand only when the set they make could be built. */
    const size_t before = m_series.size();
    SetSeriesCount(count, FALSE);
    try {
        Rebuild();
    } catch (...) {
        // Only growth is undone here; after a shrink the dropped series have already been
        // released.
        if (m_series.size() > before)
            DropSeries(before);
        throw;
    }
}

void CData::SetSeriesCount(long count, BOOL fill)
{
    if (count < 0)
        count = 0;
    const bool styled = m_ownerKind == ORV_OWNER_ELEVATION && dynamic_cast<CChartGroup*>(m_parent);
    // Dividing the limit avoids the overflow that multiplying a huge count could cause. A limit of
    // 1000000 and a cost of 1000 would admit 1000 series and refuse 1001.
    if ((int64_t)count > m_memoryLimit / (kSeriesCost + (styled ? kSeriesStyleCost : 0)))
        OrvThrowMemoryException();
    bool added = false;
    const size_t before = m_series.size();
    try {
        while ((long)m_series.size() < count) {
            auto* series = new CDataCoordCollection;
            try {
                m_series.push_back(series);
            } catch (...) {
                // The vector does not hold this series yet, so DropSeries in the outer handler
                // would miss it.
                series->InternalRelease();
                throw;
            }
            series->InitChildren(m_control, this, m_graph, m_ownerKind);
            if (fill) {
                series->AddInternal(m_hole, m_hole, m_hole);
                added = true;
            }
        }
    } catch (...) {
        /* The series made so far go again: the count is as it was. */
        DropSeries(before);
        throw;
    }
    DropSeries((size_t)count);
    if (added)
        Rebuild();
}

void CData::DropSeries(size_t keep)
{
    while (m_series.size() > keep) {
        CDataCoordCollection* series = m_series.back();
        // Taken out of the vector before it is detached and released, so m_series never holds a
        // series that may be gone.
        m_series.pop_back();
        OrvDetachObject(series);
        series->ExternalRelease();
    }
}

IDispatch* CData::GetPointSeries(long series)
{
    if (m_layout != 3)
        ThrowError(tqErrorTypeMismatch);
    if (series < 1 || series > GetNumSeries())
        ThrowError(tqErrorOutOfRange);
    return m_series[(size_t)series - 1]->GetIDispatch(true);
}

// Takes a 0-based position and answers null outside the range, unlike GetPointSeries, which is
// 1-based and raises errors.
CDataCoordCollection* CData::GetPointSeriesAt(long position)
{
    if (position < 0 || position >= GetNumSeries())
        return nullptr;
    return m_series[(size_t)position];
}

/* ---- clearing and the sample ---- */

void CData::ClearData()
{
    m_hole = ORV_DATA_HOLE;
    m_rowOrigin = 0.0;
    m_columnOrigin = 0.0;
    m_arrays.Clear();
    DropSeries(0);
    Orv3dData* old = m_engine;
    // The member is cleared before the set is freed, so nothing can reach the freed set through
    // it. No new set is built here, which suits the destructor; Reset asks for one afterwards.
    m_engine = nullptr;
    Orv3dFreeData(old, TRUE);
    m_rowCount = 0;
    m_columnCount = 0;
}

void CData::Reset()
{
    ClearData();
    GetEngineData(TRUE);
}

void CData::SetDefaultData()
{
    {
        COrvDataBatch batch(this);
        // The layout comes first because Resize shapes the arrays by it, and Resize comes before
        // the spacings and values because they are written into the arrays it makes.
        SetLayoutChecked(1);
        ClearData();
        Resize(ORV_SAMPLE_ROWS, ORV_SAMPLE_COLUMNS);
        m_rowOrigin = ORV_SAMPLE_ORIGIN;
        m_columnOrigin = ORV_SAMPLE_ORIGIN;
        m_arrays.rowSpacings[0] = ORV_SAMPLE_STEP;
        m_arrays.columnSpacings[0] = ORV_SAMPLE_STEP;
        for (long r = 0; r < ORV_SAMPLE_ROWS; ++r) {
            for (long c = 0; c < ORV_SAMPLE_COLUMNS; ++c)
                m_arrays.Value(r, c) = kOrvSampleValues[r * ORV_SAMPLE_COLUMNS + c];
        }
    }
    Rebuild();
}

BOOL CData::IsDefaultData()
{
    // Layouts 1 and 2 both qualify. Only the counts and values are compared; origins, spacings and
    // the hole value play no part. Exact comparison works because SetDefaultData copies the values
    // unchanged.
    if (m_layout == 3 || m_rowCount != ORV_SAMPLE_ROWS || m_columnCount != ORV_SAMPLE_COLUMNS ||
        !m_arrays.HasValues())
        return FALSE;
    for (long r = 0; r < ORV_SAMPLE_ROWS; ++r) {
        for (long c = 0; c < ORV_SAMPLE_COLUMNS; ++c) {
            if (m_arrays.Value(r, c) != kOrvSampleValues[r * ORV_SAMPLE_COLUMNS + c])
                return FALSE;
        }
    }
    return TRUE;
}
