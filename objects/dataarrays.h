/* The arrays a data object keeps of its own: the grid values and the row
 * and column spacings, and the memory limit that bounds them.
 *
 * Values are held row by row: value (r, c), both 0-based, is
 * values[r * columns + c].  A regular grid keeps one spacing per direction
 * (the step); an irregular grid keeps count - 1 (the distance from a node
 * to the next), none for a count of 0 or 1.
 *
 * A resize never changes the arrays it starts from: it builds a complete
 * new set and the caller swaps it in, so a failed allocation leaves the
 * old arrays and their counts whole.
 */
#ifndef ORV_OBJECTS_DATAARRAYS_H
#define ORV_OBJECTS_DATAARRAYS_H

#include <stddef.h>
#include <stdint.h>

#include "orv3d_data.h"

/* The allocator of the arrays (zero-filled blocks; null when exhausted);
 * tests replace it to make an allocation fail. */
extern void* (*orv_data_alloc)(size_t bytes);

/* A block of doubles, held through a shared value block: the engine data
 * set built from the values may lie in the same block (one more holder).
 * Whoever changes the values of a block another holder shares takes a
 * copy of its own first (Unshare). */
class COrvDoubles {
public:
    COrvDoubles() = default;
    ~COrvDoubles() { Free(); }
    COrvDoubles(const COrvDoubles&) = delete;
    COrvDoubles& operator=(const COrvDoubles&) = delete;
    COrvDoubles(COrvDoubles&& other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
    COrvDoubles& operator=(COrvDoubles&& other) noexcept;

    /* Replaces the block by `count` zeros; false (block empty) when the
     * allocator gives none. */
    bool Allocate(size_t count);
    void Free();
    /* Takes over `held` (one hold of it, given by the caller) in place of
     * the block held now. */
    void Adopt(Orv3dValueBlock* held);
    /* Makes the block this object's alone, copying it when it is shared;
     * false (block unchanged) when the copy cannot be made. */
    bool Unshare();
    bool Shared() const { return m_block && m_block->holders > 1; }
    /* The shared block, for a data set to lie in. */
    Orv3dValueBlock* Block() const { return m_block; }

    size_t size() const { return m_block ? m_block->count : 0; }
    bool empty() const { return size() == 0; }
    double* data() { return m_block ? m_block->values : nullptr; }
    const double* data() const { return m_block ? m_block->values : nullptr; }
    double& operator[](size_t i) { return m_block->values[i]; }
    double operator[](size_t i) const { return m_block->values[i]; }
    double back() const { return m_block->values[size() - 1]; }

private:
    Orv3dValueBlock* m_block = nullptr;
};

struct OrvDataArrays {
    long rows = 0;     /* the counts the arrays are sized for */
    long columns = 0;
    bool hasSpacings = false;  /* the spacing arrays were made (a sized grid, or a step set) */
    COrvDoubles values;        /* rows x columns when both are above 0, else empty */
    COrvDoubles rowSpacings;
    COrvDoubles columnSpacings;

    bool HasValues() const { return !values.empty(); }
    /* Whether the values are exactly a grid of rows x columns (both above 0). */
    bool HoldsGrid(long rowCount, long columnCount) const
    {
        return rowCount > 0 && columnCount > 0 && HasValues() && rows == rowCount && columns == columnCount;
    }
    double Value(long row, long column) const { return values[(size_t)row * (size_t)columns + (size_t)column]; }
    double& Value(long row, long column) { return values[(size_t)row * (size_t)columns + (size_t)column]; }
    void Clear();
};

/* Builds in `out` the arrays of a grid of rows x columns (layout 1 regular,
 * 2 irregular) from `old`: values keep their (row, column) place, new cells
 * hold `hole`; a regular grid keeps its one step (0.0 when it had none); an
 * irregular grid keeps its first spacings and repeats its last one (1.0
 * when it had none) for new rows or columns.  Without `fillValues` the
 * values are left as the allocator gives them (for a caller that writes
 * every one next).  False when an allocation failed; `out` is then empty
 * and `old` untouched. */
bool OrvResizeDataArrays(const OrvDataArrays& old, long rows, long columns, int layout, double hole,
                         OrvDataArrays& out, bool fillValues = true);

/* Spacing arrays for another layout from the first spacing of each
 * direction: one element for a regular grid, count - 1 copies for an
 * irregular one.  False when an allocation failed (`out` unchanged). */
bool OrvRelayoutSpacings(const OrvDataArrays& old, int layout, COrvDoubles& rowsOut, COrvDoubles& columnsOut);

/* Whether none of `count` doubles is an infinity or a NaN. */
bool OrvAllFinite(const double* values, size_t count);

/* The memory a data object may give its grid values: the smallest of the
 * machine's total physical memory, a quarter of the process's address
 * space and half of its free address space (the host keeps room of its
 * own), at least ORV_DATA_MEMORY_FLOOR bytes. */
#define ORV_DATA_MEMORY_FLOOR 16000000LL
int64_t OrvSystemDataMemoryLimit();

/* Whether a grid of rows x columns doubles fits `limit` bytes (in 64 bits,
 * and addressable by this process). */
bool OrvGridFits(long rows, long columns, int64_t limit);

/* Whether the arrays of a grid of rows x columns in `layout` fit `limit`
 * bytes: the values, and an irregular grid's spacings. */
bool OrvDataFits(long rows, long columns, int layout, int64_t limit);

#endif
