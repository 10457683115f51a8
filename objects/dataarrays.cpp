#include "objects/dataarrays.h"

#include <windows.h>

#include <stdlib.h>
#include <string.h>

#include <utility>

namespace {

void* ZeroAlloc(size_t bytes) { return calloc(1, bytes); }

/* A spacing array of `count` elements: the first `keep` from `old`, the
 * rest `fill`. */
bool MakeSpacings(COrvDoubles& out, size_t count, const COrvDoubles& old, double fill)
{
    if (count == 0) {
        out.Free();
        return true;
    }
    if (!out.Allocate(count))
        return false;
    size_t keep = old.size() < count ? old.size() : count;
    for (size_t i = 0; i < count; ++i)
        out[i] = i < keep ? old[i] : fill;
    return true;
}

/* The spacings a direction of `count` nodes gets in `layout`. */
bool ResizeSpacings(COrvDoubles& out, const COrvDoubles& old, long count, int layout)
{
    if (layout == 1) {
        /* The one step, kept; 0.0 when none was set. */
        COrvDoubles none;
        return MakeSpacings(out, 1, old.empty() ? none : old, 0.0);
    }
    size_t n = count > 1 ? (size_t)(count - 1) : 0;
    return MakeSpacings(out, n, old, old.empty() ? 1.0 : old.back());
}

bool FirstCopies(COrvDoubles& out, const COrvDoubles& old, long count, int layout)
{
    double first = old.empty() ? 0.0 : old[0];
    size_t n = layout == 1 ? 1 : (count > 1 ? (size_t)(count - 1) : 0);
    if (n == 0) {
        out.Free();
        return true;
    }
    if (!out.Allocate(n))
        return false;
    for (size_t i = 0; i < n; ++i)
        out[i] = first;
    return true;
}

}  // namespace

void* (*orv_data_alloc)(size_t bytes) = &ZeroAlloc;

/* ---- block ---- */

COrvDoubles& COrvDoubles::operator=(COrvDoubles&& other) noexcept
{
    if (this != &other) {
        Free();
        m_block = other.m_block;
        other.m_block = nullptr;
    }
    return *this;
}

namespace {

Orv3dValueBlock* NewBlock(size_t count)
{
    if (count > (SIZE_MAX - ORV3D_VALUE_BLOCK_HEADER) / sizeof(double))
        return nullptr;
    return orv3d_value_block_init(orv_data_alloc(ORV3D_VALUE_BLOCK_HEADER + count * sizeof(double)), count);
}

}  // namespace

bool COrvDoubles::Allocate(size_t count)
{
    Free();
    if (count == 0)
        return true;
    Orv3dValueBlock* block = NewBlock(count);
    if (!block)
        return false;
    m_block = block;
    return true;
}

void COrvDoubles::Adopt(Orv3dValueBlock* held)
{
    if (held == m_block) {
        /* The caller's hold of the block held already goes. */
        orv3d_value_block_release(held);
        return;
    }
    Free();
    m_block = held;
}

bool COrvDoubles::Unshare()
{
    if (!Shared())
        return true;
    Orv3dValueBlock* copy = NewBlock(m_block->count);
    if (!copy)
        return false;
    memcpy(copy->values, m_block->values, m_block->count * sizeof(double));
    orv3d_value_block_release(m_block);
    m_block = copy;
    return true;
}

void COrvDoubles::Free()
{
    orv3d_value_block_release(m_block);
    m_block = nullptr;
}

void OrvDataArrays::Clear()
{
    rows = 0;
    columns = 0;
    hasSpacings = false;
    values.Free();
    rowSpacings.Free();
    columnSpacings.Free();
}

/* ---- resizing ---- */

bool OrvResizeDataArrays(const OrvDataArrays& old, long rows, long columns, int layout, double hole,
                         OrvDataArrays& out, bool fillValues)
{
    out.Clear();
    OrvDataArrays next;
    if (rows > 0 && columns > 0) {
        if (!OrvGridFits(rows, columns, INT64_MAX) || !next.values.Allocate((size_t)rows * (size_t)columns))
            return false;
        next.rows = rows;
        next.columns = columns;
        bool keep = old.HasValues();
        for (long r = 0; r < rows && fillValues; ++r) {
            for (long c = 0; c < columns; ++c)
                next.Value(r, c) = keep && r < old.rows && c < old.columns ? old.Value(r, c) : hole;
        }
    }
    if (!ResizeSpacings(next.rowSpacings, old.rowSpacings, rows, layout) ||
        !ResizeSpacings(next.columnSpacings, old.columnSpacings, columns, layout))
        return false;
    next.rows = rows;
    next.columns = columns;
    next.hasSpacings = true;
    out = std::move(next);
    return true;
}

bool OrvRelayoutSpacings(const OrvDataArrays& old, int layout, COrvDoubles& rowsOut, COrvDoubles& columnsOut)
{
    COrvDoubles r, c;
    if (!FirstCopies(r, old.rowSpacings, old.rows, layout) || !FirstCopies(c, old.columnSpacings, old.columns, layout))
        return false;
    rowsOut = std::move(r);
    columnsOut = std::move(c);
    return true;
}

/* ---- checks ---- */

bool OrvAllFinite(const double* values, size_t count)
{
    /* A double is not finite when its exponent bits are all set; the test
     * runs over the high words alone, a block at a time without a branch. */
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(values);
    const uint32_t exponent = 0x7FF00000u;
    size_t i = 0;
    while (i < count) {
        const size_t end = count - i > 4096 ? i + 4096 : count;
        uint32_t seen = 0;
        for (; i < end; ++i) {
            uint32_t high;
            memcpy(&high, bytes + i * sizeof(double) + 4, sizeof high);
            seen |= (uint32_t)((high & exponent) == exponent);
        }
        if (seen)
            return false;
    }
    return true;
}

/* ---- memory limit ---- */

int64_t OrvSystemDataMemoryLimit()
{
    MEMORYSTATUSEX status;
    memset(&status, 0, sizeof status);
    status.dwLength = sizeof status;
    int64_t limit = 0;
    if (GlobalMemoryStatusEx(&status)) {
        /* The data leaves its host room: at most a quarter of the process's
         * address space and half of what is free of it, and no more than
         * the machine's memory. */
        uint64_t total = status.ullTotalPhys;
        uint64_t room = status.ullTotalVirtual / 4;
        if (room > status.ullAvailVirtual / 2)
            room = status.ullAvailVirtual / 2;
        uint64_t smaller = total < room ? total : room;
        limit = smaller > (uint64_t)INT64_MAX ? INT64_MAX : (int64_t)smaller;
    }
    return limit < ORV_DATA_MEMORY_FLOOR ? ORV_DATA_MEMORY_FLOOR : limit;
}

bool OrvGridFits(long rows, long columns, int64_t limit)
{
    if (rows < 0 || columns < 0 || limit < 0)
        return false;
    uint64_t cells = (uint64_t)rows * (uint64_t)columns;
    if (cells > (uint64_t)SIZE_MAX / sizeof(double))
        return false;
    return cells <= (uint64_t)limit / sizeof(double);
}

bool OrvDataFits(long rows, long columns, int layout, int64_t limit)
{
    if (!OrvGridFits(rows, columns, limit))
        return false;
    /* The engine set of a grid with no rows (or columns) still gives the
     * other direction a row of its own. */
    const uint64_t r = rows > 0 ? (uint64_t)rows : 1, c = columns > 0 ? (uint64_t)columns : 1;
    uint64_t cells = r * c;
    if (layout == 2)
        cells += r + c;
    return cells <= (uint64_t)limit / sizeof(double);
}
