/* The data object's persisted state: the exchange with the control's stream
 * or property bag, in a fixed order of names by layout.
 *
 * The grid's values, an irregular grid's spacings and the points of the
 * series repeat their names, one after another, in the archive; where names
 * are keys (a property bag) each carries its indices, "Value(2,3)". */
#include "objects/data.h"

#include <algorithm>
#include <cmath>

#include "classlib/exceptions.h"
#include "classlib/propexchange.h"
#include "control/ctrlbase.h"
#include "control/errors.h"
#include "control/loadscope.h"
#include "control/version.h"

namespace {

/* The first state that carries "DataPath". */
const COrvVersion kDataPathVersion(5, 0, 2);

/* The bytes of one point (three doubles), for the memory limit. */
const int64_t kPointBytes = 3 * 8;
/* What an archive holds at least for each item a count announces: a value
 * (a double), a series (its point count), a point (three doubles). */
const ULONGLONG kValueFieldBytes = 8;
const ULONGLONG kSeriesFieldBytes = 4;
const ULONGLONG kPointFieldBytes = 3 * 8;

}  // namespace

void CData::PropExchange(CPropExchange* px)
{
    if (px->IsLoading())
        LoadState(px);
    else
        SaveState(px);
}

void CData::SaveState(CPropExchange* px)
{
    /* Values kept outside the state go to their file; when that cannot be
     * written (or the object may write no file) they stay in the state.
     * The copy a control keeps while it loads writes no file (the load may
     * read it) and holds the values itself. */
    const bool aside = m_control && m_control->IsSavingAside();
    BOOL inState = m_saved;
    if (!inState && !aside)
        inState = m_fileName.empty() || !Save(m_fileName) ? TRUE : FALSE;
    BOOL saved = aside ? m_saved : inState;
    if (aside)
        inState = TRUE;
    PX_Bool(px, L"IsSaved", saved, TRUE);
    PX_String(px, L"FileName", m_fileName, std::wstring());
    PX_String(px, L"DataPath", m_dataPath, std::wstring());
    short layout = m_layout;
    PX_Short(px, L"Layout", layout, 1);
    if (!inState)
        return;
    long rows = m_rowCount, columns = m_columnCount;
    double hole = m_hole;
    PX_Long(px, L"RowCount", rows, 0);
    PX_Long(px, L"ColumnCount", columns, 0);
    PX_Double(px, L"HoleValue", hole, ORV_DATA_HOLE);
    if (m_layout == 3) {
        long count = (long)m_series.size();
        PX_Long(px, L"NumSeries", count, 0);
        for (long s = 0; s < count; ++s) {
            CDataCoordCollection* series = m_series[(size_t)s];
            long points = series->GetCount();
            PX_Long(px, PX_RunName(px, L"NumPoints", s + 1).c_str(), points, 0);
            for (long p = 0; p < points; ++p) {
                double x = 0, y = 0, z = 0;
                series->GetItemAt(p)->GetXYZ(&x, &y, &z);
                PX_Double(px, PX_RunName(px, L"Xval", s + 1, p + 1).c_str(), x, ORV_DATA_HOLE);
                PX_Double(px, PX_RunName(px, L"Yval", s + 1, p + 1).c_str(), y, ORV_DATA_HOLE);
                PX_Double(px, PX_RunName(px, L"Zval", s + 1, p + 1).c_str(), z, ORV_DATA_HOLE);
            }
        }
        return;
    }
    double rowOrigin = m_rowOrigin, columnOrigin = m_columnOrigin;
    if (m_layout == 2) {
        PX_Double(px, L"RowOrigin", rowOrigin, 0.0);
        PX_Double(px, L"ColumnOrigin", columnOrigin, 0.0);
        for (long r = 1; r < rows; ++r) {
            double d = GetRowDelta(r);
            PX_Double(px, PX_RunName(px, L"RowDelta", r).c_str(), d, 0.0);
        }
        for (long c = 1; c < columns; ++c) {
            double d = GetColumnDelta(c);
            PX_Double(px, PX_RunName(px, L"ColumnDelta", c).c_str(), d, 0.0);
        }
    } else {
        double rowStep = rows > 0 ? GetRowDelta(1) : 0.0;
        double columnStep = columns > 0 ? GetColumnDelta(1) : 0.0;
        PX_Double(px, L"RowDelta", rowStep, 0.0);
        PX_Double(px, L"ColumnDelta", columnStep, 0.0);
        PX_Double(px, L"RowOrigin", rowOrigin, 0.0);
        PX_Double(px, L"ColumnOrigin", columnOrigin, 0.0);
    }
    if (aside && SaveKeptValues(px))
        return;
    /* The values row by row: where the context keeps them without names,
     * the whole grid in one run. */
    if (m_arrays.HoldsGrid(rows, columns) &&
        px->ExchangeDoubleRun(m_arrays.values.data(), (size_t)rows * (size_t)columns))
        return;
    for (long r = 1; r <= rows; ++r) {
        for (long c = 1; c <= columns; ++c) {
            double v = GetDataValue(r, c);
            PX_Double(px, PX_RunName(px, L"Value", r, c).c_str(), v, ORV_DATA_HOLE);
        }
    }
}

void CData::LoadState(CPropExchange* px)
{
    const BOOL wasBatched = m_batched;
    HoldBatch(TRUE);
    try {
        LoadFields(px);
    } catch (...) {
        HoldBatch(wasBatched);
        throw;
    }
    /* One build for the whole load. */
    SetIsBatched(FALSE);
    HoldBatch(wasBatched);
}

void CData::LoadFields(CPropExchange* px)
{
    BOOL saved = TRUE;
    PX_Bool(px, L"IsSaved", saved, TRUE);
    m_saved = saved ? TRUE : FALSE;
    PX_String(px, L"FileName", m_fileName, std::wstring());
    std::wstring path;
    if (!m_control || !(m_control->GetLoadedVersion() < kDataPathVersion))
        PX_String(px, L"DataPath", path, std::wstring());
    m_dataPath = path;
    short layout = 1;
    PX_Short(px, L"Layout", layout, 1);
    SetLayoutChecked(layout);
    /* The copy a control puts back after a failed load holds the values. */
    const bool restoring = m_control && m_control->IsRestoringAside();
    if (m_saved || restoring) {
        LoadValues(px);
    } else if (m_fileName.empty()) {
        m_arrays.Clear();
        m_rowCount = m_columnCount = 0;
    } else {
        /* A file that is gone leaves the data empty; the load goes on. */
        try {
            Load(m_fileName);
        } catch (const COrvException&) {
            ClearData();
        }
    }
    if (!m_dataPath.empty() && m_control && !restoring && m_control->AmbientUserMode()) {
        try {
            LoadURL(m_dataPath);
        } catch (const COrvException&) {
        }
    }
    if (m_control && m_control->IsResetting() && GetOwnerKind() == ORV_OWNER_ELEVATION)
        SetDefaultData();
}

void CData::LoadValues(CPropExchange* px)
{
    long rows = 0, columns = 0;
    double hole = ORV_DATA_HOLE;
    PX_Long(px, L"RowCount", rows, 0);
    PX_Long(px, L"ColumnCount", columns, 0);
    /* The values a grid announces must be there before it is sized (the
     * engine gives a grid without columns one value a row, and one without
     * rows one row); the setters then check the counts against the memory
     * limit.  The copy a control kept aside a moment ago holds its grids'
     * blocks in place of their values. */
    const bool restoring = m_control && m_control->IsRestoringAside();
    if (m_layout != 3 && (rows > 0 || columns > 0) && !restoring) {
        const ULONGLONG r = rows > 0 ? (ULONGLONG)rows : 1, c = columns > 0 ? (ULONGLONG)columns : 1;
        OrvRequireStateBytes(px, r * c, kValueFieldBytes);
    }
    /* A grid whose values come in one run is sized in one step, and its new
     * block is neither kept nor filled: the run writes every value of it
     * (a context that takes runs says so for a run of none), or the block
     * the copy kept aside replaces it. */
    bool sizedForRun = false;
    if (m_layout != 3 && rows > 0 && columns > 0 && (rows != m_rowCount || columns != m_columnCount) &&
        px->ExchangeDoubleRun(nullptr, 0)) {
        Resize(rows, columns, true);
        sizedForRun = true;
    } else {
        SetRowCount(rows);
        SetColumnCount(columns);
    }
    PX_Double(px, L"HoleValue", hole, ORV_DATA_HOLE);
    SetHoleValue(hole);
    if (m_layout == 3) {
        long count = 0;
        PX_Long(px, L"NumSeries", count, 0);
        if (count > 0)
            OrvRequireStateBytes(px, (ULONGLONG)count, kSeriesFieldBytes);
        SetSeriesCount(count, FALSE);
        for (long s = 0; s < GetNumSeries(); ++s) {
            CDataCoordCollection* series = m_series[(size_t)s];
            series->RemoveAll();
            long points = 0;
            PX_Long(px, PX_RunName(px, L"NumPoints", s + 1).c_str(), points, 0);
            if (points < 0)
                ThrowError(tqErrorOutOfRange);
            OrvRequireStateBytes(px, (ULONGLONG)points, kPointFieldBytes);
            if ((int64_t)points * kPointBytes > m_memoryLimit)
                OrvThrowMemoryException();
            for (long p = 0; p < points; ++p) {
                double x = ORV_DATA_HOLE, y = ORV_DATA_HOLE, z = ORV_DATA_HOLE;
                PX_Double(px, PX_RunName(px, L"Xval", s + 1, p + 1).c_str(), x, ORV_DATA_HOLE);
                PX_Double(px, PX_RunName(px, L"Yval", s + 1, p + 1).c_str(), y, ORV_DATA_HOLE);
                PX_Double(px, PX_RunName(px, L"Zval", s + 1, p + 1).c_str(), z, ORV_DATA_HOLE);
                series->AddInternal(x, y, z);
            }
        }
        return;
    }
    double rowOrigin = 0.0, columnOrigin = 0.0;
    if (m_layout == 2) {
        PX_Double(px, L"RowOrigin", rowOrigin, 0.0);
        PX_Double(px, L"ColumnOrigin", columnOrigin, 0.0);
        SetRowOrigin(rowOrigin);
        SetColumnOrigin(columnOrigin);
        for (long r = 1; r < m_rowCount; ++r) {
            double d = 0.0;
            PX_Double(px, PX_RunName(px, L"RowDelta", r).c_str(), d, 0.0);
            SetRowDelta(r, d);
        }
        for (long c = 1; c < m_columnCount; ++c) {
            double d = 0.0;
            PX_Double(px, PX_RunName(px, L"ColumnDelta", c).c_str(), d, 0.0);
            SetColumnDelta(c, d);
        }
    } else {
        double rowStep = 0.0, columnStep = 0.0;
        PX_Double(px, L"RowDelta", rowStep, 0.0);
        PX_Double(px, L"ColumnDelta", columnStep, 0.0);
        if (m_rowCount > 0)
            SetRowDelta(1, rowStep);
        if (m_columnCount > 0)
            SetColumnDelta(1, columnStep);
        PX_Double(px, L"RowOrigin", rowOrigin, 0.0);
        PX_Double(px, L"ColumnOrigin", columnOrigin, 0.0);
        SetRowOrigin(rowOrigin);
        SetColumnOrigin(columnOrigin);
    }
    if (restoring && LoadKeptValues(px))
        return;
    if (LoadValueRun(px, sizedForRun))
        return;
    for (long r = 1; r <= m_rowCount; ++r) {
        for (long c = 1; c <= m_columnCount; ++c) {
            double v = ORV_DATA_HOLE;
            PX_Double(px, PX_RunName(px, L"Value", r, c).c_str(), v, ORV_DATA_HOLE);
            SetDataValue(r, c, v);
        }
    }
}

bool CData::LoadValueRun(CPropExchange* px, bool intoOwnBlock)
{
    if (!m_arrays.HoldsGrid(m_rowCount, m_columnCount))
        return false;
    const size_t count = (size_t)m_rowCount * (size_t)m_columnCount;
    /* A block sized for this run and held by no one else takes it in place
     * (what it held was not kept: a refused load puts the old grid back
     * from the copy its control keeps). */
    if (intoOwnBlock && !m_arrays.values.Shared()) {
        if (!px->ExchangeDoubleRun(m_arrays.values.data(), count))
            return false;
        if (!OrvAllFinite(m_arrays.values.data(), count)) {
            std::fill(m_arrays.values.data(), m_arrays.values.data() + count, m_hole);
            ThrowError(tqErrorOutOfRange);
        }
        Rebuild();
        return true;
    }
    /* The run lands in a block of its own: the values it replaces are not
     * copied (every one is read anew), and they stay whole for whoever
     * shares them (the chart's set, a copy kept aside, this object when
     * the run is refused) until the run is all there and checked. */
    COrvDoubles run;
    if (!run.Allocate(count))
        OrvThrowMemoryException();
    if (!px->ExchangeDoubleRun(run.data(), count))
        return false;
    /* Each value as its setter would take it: a value that is not finite
     * fails the load as it fails the setter. */
    if (!OrvAllFinite(run.data(), count))
        ThrowError(tqErrorOutOfRange);
    m_arrays.values = std::move(run);
    Rebuild();
    return true;
}

bool CData::SaveKeptValues(CPropExchange* px)
{
    COrvKeptBlocks* kept = m_control ? m_control->KeptBlocks() : nullptr;
    long number = -1;
    if (kept && m_arrays.HoldsGrid(m_rowCount, m_columnCount))
        number = kept->Keep(m_arrays.values.Block());
    PX_Long(px, L"KeptValues", number, -1);
    return number >= 0;
}

bool CData::LoadKeptValues(CPropExchange* px)
{
    long number = -1;
    PX_Long(px, L"KeptValues", number, -1);
    if (number < 0)
        return false;
    COrvKeptBlocks* kept = m_control->KeptBlocks();
    Orv3dValueBlock* block = kept ? kept->Take(number) : nullptr;
    COrvDoubles values;
    values.Adopt(block);
    /* The block the copy noted for this grid, of the grid's size. */
    if (!block || !m_arrays.HoldsGrid(m_rowCount, m_columnCount) ||
        values.size() != (size_t)m_rowCount * (size_t)m_columnCount)
        OrvThrowArchiveException(COrvArchiveException::badSchema);
    m_arrays.values = std::move(values);
    Rebuild();
    return true;
}
