/* COrvChartLoadScope: the frame of one exchange of the whole chart.
 *
 * While a chart is exchanged its load nesting is one higher, so that the
 * changes a load makes do not count as pending changes; a load also batches
 * the chart (when it was not batched already) so that nothing is drawn
 * half-loaded.
 *
 *     COrvChartLoadScope scope(control, nesting, px->IsLoading());
 *     ... exchange everything ...
 *     scope.Finish();
 *
 * Finish ends the exchange as a success: the nesting goes back down, and a
 * load un-batches the chart it batched (which refreshes and repaints) or
 * refreshes a chart that was batched before.  When the scope is left
 * without Finish (an archive, COM, memory or file exception on its way to
 * the caller), the destructor gives back the nesting and the batching as
 * they were on entry and lets the exception go on.
 */
#ifndef ORV_CONTROL_LOADSCOPE_H
#define ORV_CONTROL_LOADSCOPE_H

#include <windows.h>

#include <vector>

#include "orv3d_data.h"

class COrv3dCtrlBase;
class COrvFile;
class CPropExchange;

class COrvChartLoadScope {
public:
    COrvChartLoadScope(COrv3dCtrlBase& control, long& nesting, bool loading);
    ~COrvChartLoadScope();
    COrvChartLoadScope(const COrvChartLoadScope&) = delete;
    COrvChartLoadScope& operator=(const COrvChartLoadScope&) = delete;

    void Finish();
    /* Whether the chart was batched when the scope began. */
    bool WasBatched() const { return m_wasBatched; }

private:
    COrv3dCtrlBase& m_control;
    long& m_nesting;
    long m_savedNesting;
    bool m_loading;
    bool m_wasBatched;
    bool m_finished = false;
};

/* The value blocks a copy of the chart, kept aside while a load runs, holds
 * by reference instead of their values.  Each kept block has one more
 * holder for as long as the copy lives, so whoever writes values during the
 * load writes into a block of its own (the blocks are copied before they
 * are written); putting the copy back takes the block back as it was.  The
 * copy names a block by the number Keep gave it.
 *
 *     COrvKeptBlocks kept;   // lives as long as the copy
 *     long number = kept.Keep(block);
 *     ...
 *     Orv3dValueBlock* back = kept.Take(number);   // the caller's hold
 */
class COrvKeptBlocks {
public:
    COrvKeptBlocks() = default;
    ~COrvKeptBlocks() { Clear(); }
    COrvKeptBlocks(const COrvKeptBlocks&) = delete;
    COrvKeptBlocks& operator=(const COrvKeptBlocks&) = delete;

    /* Holds `block` (one more holder); its number, or -1 when there is no
     * block or no room to note it (the caller then keeps the values). */
    long Keep(Orv3dValueBlock* block);
    /* The block kept under `number`, its hold handed to the caller (who
     * releases it); null when there is none or it was taken already. */
    Orv3dValueBlock* Take(long number);
    /* Lets go of every block still kept. */
    void Clear();

private:
    std::vector<Orv3dValueBlock*> m_blocks;
};

/* Raises the archive's end-of-file exception when `px` reads an archive
 * that holds fewer than count x perItem more bytes: each item a count
 * announces needs at least its fixed fields in the state.  A property bag
 * (values found by name) and a source that cannot tell pass. */
void OrvRequireStateBytes(CPropExchange* px, ULONGLONG count, ULONGLONG perItem);

#endif
