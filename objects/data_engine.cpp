/* The data object's engine data set: building it from the fields,
 * attaching it to the owner's resource, and reading a set back into the
 * fields. */
#include "objects/data.h"

#include "classlib/exceptions.h"
#include "control/errors.h"

#include <stdlib.h>

int (*orv_data_alloc_series)(Orv3dSeries* series, int npoints) = &Orv3dAllocSeries;

namespace {

/* Spacing i of a direction (the last one repeated, 0.0 without any). */
double SpacingAt(const COrvDoubles& spacings, size_t i)
{
    if (spacings.empty())
        return 0.0;
    return i < spacings.size() ? spacings[i] : spacings.back();
}

void CopyValues(const OrvDataArrays& arrays, long rows, long columns, double** values)
{
    if (!arrays.HasValues() || !values)
        return;
    for (long r = 0; r < rows && r < arrays.rows; ++r) {
        for (long c = 0; c < columns && c < arrays.columns; ++c)
            values[r][c] = arrays.Value(r, c);
    }
}

/* The grid values of an engine set, row ix holding ny values. */
bool ReadValues(double** values, long rows, long columns, double hole, OrvDataArrays& out)
{
    if (rows <= 0 || columns <= 0)
        return true;
    if (!out.values.Allocate((size_t)rows * (size_t)columns))
        return false;
    out.rows = rows;
    out.columns = columns;
    for (long r = 0; r < rows; ++r) {
        const double* row = values ? values[r] : nullptr;
        for (long c = 0; c < columns; ++c)
            out.Value(r, c) = row ? row[c] : hole;
    }
    return true;
}

}  // namespace

/* ---- building ---- */

/* The values have one copy between the object and the sets built from
 * them: a set built to be shown lies in the object's value block, and the
 * object takes a copy of its own before it changes a value that a set
 * still shares.  Each set holds the block it lies in, so freeing the
 * object, the chart or a set in any order leaves no one reading freed
 * values. */
void CData::OwnValues(bool rebuildFollows)
{
    /* A write that is rebuilt at once may go into the block the chart shows
     * when that set is its only other holder: the rebuild replaces it. */
    if (rebuildFollows && CanAttach() && m_arrays.values.Block() && m_arrays.values.Block()->holders == 2 &&
        Orv3dGridValueBlock(m_engine) == m_arrays.values.Block() && OwnSetInResource())
        return;
    if (!m_arrays.values.Unshare())
        OrvThrowMemoryException();
}

void CData::ShareValuesWith(Orv3dData* set)
{
    if (set && set->type == m_layout && m_layout != 3 && set->grid.nx == m_arrays.rows &&
        set->grid.ny == m_arrays.columns && m_arrays.HoldsGrid(m_arrays.rows, m_arrays.columns))
        Orv3dShareGridValues(set, m_arrays.values.Block());
}

Orv3dData* CData::MakeEngineSet(bool share)
{
    const int rows = (int)m_rowCount, columns = (int)m_columnCount;
    /* Sharing: the set gets only its row array (and an irregular grid its
     * positions); its rows lie in the object's value block. */
    const bool lay = share && m_layout != 3 && m_arrays.HoldsGrid(rows, columns);
    if (m_layout == 1) {
        Orv3dData* made = Orv3dMakeGridData(rows, columns, m_hole, SpacingAt(m_arrays.rowSpacings, 0),
                                            SpacingAt(m_arrays.columnSpacings, 0), m_rowOrigin, m_columnOrigin,
                                            lay ? 0 : 1);
        if (made && lay && !Orv3dShareGridValues(made, m_arrays.values.Block())) {
            Orv3dFreeData(made, 1);
            return nullptr;
        }
        if (made && !lay)
            CopyValues(m_arrays, rows, columns, made->grid.values);
        return made;
    }
    if (m_layout == 2) {
        Orv3dData* made = Orv3dMakeIrGridData(rows, columns, m_hole, lay ? 0 : 1);
        if (!made)
            return nullptr;
        Orv3dIrGridData& grid = made->irgrid;
        if (lay) {
            grid.xgrid = static_cast<double*>(calloc(rows > 0 ? (size_t)rows : 1, sizeof(double)));
            grid.ygrid = static_cast<double*>(calloc(columns > 0 ? (size_t)columns : 1, sizeof(double)));
            if (!grid.xgrid || !grid.ygrid || !Orv3dShareGridValues(made, m_arrays.values.Block())) {
                Orv3dFreeData(made, 1);
                return nullptr;
            }
        }
        for (int r = 0; r < rows; ++r)
            grid.xgrid[r] = r == 0 ? m_rowOrigin : grid.xgrid[r - 1] + SpacingAt(m_arrays.rowSpacings, (size_t)r - 1);
        for (int c = 0; c < columns; ++c)
            grid.ygrid[c] =
                c == 0 ? m_columnOrigin : grid.ygrid[c - 1] + SpacingAt(m_arrays.columnSpacings, (size_t)c - 1);
        if (!lay)
            CopyValues(m_arrays, rows, columns, grid.values);
        return made;
    }
    Orv3dData* made = Orv3dMakePointData((int)m_series.size(), 1, m_hole, 0);
    if (!made)
        return nullptr;
    for (size_t s = 0; s < m_series.size(); ++s) {
        CDataCoordCollection* series = m_series[s];
        Orv3dSeries& slot = made->point.series[s];
        if (!orv_data_alloc_series(&slot, (int)series->GetCount())) {
            Orv3dFreeData(made, 1);
            return nullptr;
        }
        for (long p = 0; p < series->GetCount(); ++p) {
            Orv3dPoint& point = slot.points[p];
            series->GetItemAt(p)->GetXYZ(&point.x, &point.y, &point.z);
        }
    }
    return made;
}

void CData::Attach(Orv3dData* made)
{
    WORD id = OwnerResource();
    Orv3dData* old = m_engine;
    if (id != ORV_NO_RESOURCE) {
        try {
            SetValueLong(id, (intptr_t)made);
        } catch (...) {
            Orv3dFreeData(made, 1);
            throw;
        }
    }
    m_engine = made;
    ++m_buildCount;
    if (old && old != made)
        Orv3dFreeData(old, 1);
    NotifyParent();
}

void CData::NotifyParent()
{
    if (m_batched || !m_parent || !m_graph)
        return;
    if (auto* owner = dynamic_cast<COrvDataOwner*>(m_parent)) {
        owner->SyncChartStyles(FALSE);
        owner->NotifyLevelsChanged();
    }
}

void CData::BuildEngineData(BOOL clear)
{
    if (clear) {
        ClearData();
        if (m_batched && m_parent && m_control && m_graph) {
            WORD id = OwnerResource();
            if (id != ORV_NO_RESOURCE)
                SetValueLong(id, 0);
            NotifyParent();
        }
    }
    if (!CanAttach())
        return;
    /* A set that cannot be made leaves the attached one in place. */
    Orv3dData* made = MakeEngineSet(true);
    if (!made)
        OrvThrowMemoryException();
    Attach(made);
}

void CData::GetEngineData(BOOL force)
{
    BOOL batched = m_batched;
    if (force)
        m_batched = FALSE;
    try {
        Rebuild();
    } catch (...) {
        m_batched = batched;
        throw;
    }
    m_batched = batched;
}

void CData::ApplyToChart() { GetEngineData(TRUE); }

/* ---- the attached set ---- */

Orv3dData* CData::GetCurrentEngineData()
{
    WORD id = OwnerResource();
    if (!m_parent || !m_control || !m_graph || id == ORV_NO_RESOURCE)
        return m_engine;
    intptr_t word = 0;
    GetValue(id, &word);
    return reinterpret_cast<Orv3dData*>(word);
}

BOOL CData::IsAttachedDataCurrent()
{
    return m_engine && m_parent && GetCurrentEngineData() == m_engine ? TRUE : FALSE;
}

BOOL CData::CanReplaceAttachedData()
{
    if (!m_parent)
        return FALSE;
    Orv3dData* current = GetCurrentEngineData();
    return !current || !m_engine || current == m_engine ? TRUE : FALSE;
}

void CData::ReadBackValues() { TakeGridValues(m_engine); }

/* ---- reading a set into an object ---- */

void CData::LoadFromEngineData(CData* target, Orv3dData* data)
{
    if (!data) {
        Orv3dData* old = target->m_engine;
        target->m_engine = nullptr;
        Orv3dFreeData(old, 1);
        return;
    }
    int type = data->type;
    if (type < 1 || type > 3)
        target->ThrowError(tqErrorInvalidValue);
    OrvDataArrays next;
    long rows = 0, columns = 0;
    double rowOrigin = 0.0, columnOrigin = 0.0;
    if (type == 1 || type == 2) {
        rows = type == 1 ? data->grid.nx : data->irgrid.nx;
        columns = type == 1 ? data->grid.ny : data->irgrid.ny;
        if (rows < 0 || columns < 0)
            target->ThrowError(tqErrorInvalidValue);
        if (!OrvDataFits(rows, columns, type, target->m_memoryLimit))
            OrvThrowMemoryException();
        double** values = type == 1 ? data->grid.values : data->irgrid.values;
        if (!ReadValues(values, rows, columns, data->grid.hole, next))
            OrvThrowMemoryException();
        next.rows = rows;
        next.columns = columns;
        next.hasSpacings = true;
        if (type == 1) {
            if (!next.rowSpacings.Allocate(1) || !next.columnSpacings.Allocate(1))
                OrvThrowMemoryException();
            next.rowSpacings[0] = data->grid.xstep;
            next.columnSpacings[0] = data->grid.ystep;
            rowOrigin = data->grid.xorig;
            columnOrigin = data->grid.yorig;
        } else {
            const double* x = data->irgrid.xgrid;
            const double* y = data->irgrid.ygrid;
            if ((rows > 1 && !next.rowSpacings.Allocate((size_t)rows - 1)) ||
                (columns > 1 && !next.columnSpacings.Allocate((size_t)columns - 1)))
                OrvThrowMemoryException();
            for (long i = 1; i < rows; ++i)
                next.rowSpacings[(size_t)i - 1] = x ? x[i] - x[i - 1] : 1.0;
            for (long i = 1; i < columns; ++i)
                next.columnSpacings[(size_t)i - 1] = y ? y[i] - y[i - 1] : 1.0;
            rowOrigin = rows > 0 && x ? x[0] : 0.0;
            columnOrigin = columns > 0 && y ? y[0] : 0.0;
        }
    }

    /* Nothing below fails before the fields change but the series. */
    target->m_layout = (short)type;
    target->m_hole = data->grid.hole;
    if (type == 3) {
        target->m_hole = data->point.hole;
        COrvDataBatch batch(target);
        target->DropSeries(0);
        int count = data->point.nseries > 0 ? data->point.nseries : 0;
        target->SetSeriesCount(count, FALSE);
        for (int s = 0; s < count && data->point.series; ++s) {
            const Orv3dSeries& slot = data->point.series[s];
            for (int p = 0; p < slot.npoints && slot.points; ++p)
                target->m_series[(size_t)s]->AddInternal(slot.points[p].x, slot.points[p].y, slot.points[p].z);
        }
    } else {
        /* A grid has no series: those of earlier point data go. */
        target->DropSeries(0);
        target->m_arrays = std::move(next);
        target->m_rowCount = rows;
        target->m_columnCount = columns;
        target->m_rowOrigin = rowOrigin;
        target->m_columnOrigin = columnOrigin;
        /* The set and the object now hold the same values: one copy. */
        target->ShareValuesWith(data);
    }
    Orv3dData* old = target->m_engine;
    target->m_engine = data;
    if (old && old != data)
        Orv3dFreeData(old, 1);
}
