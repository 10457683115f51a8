/* Pending changes: how property pages and automation objects get changes
 * made while the chart is batched shown, and how the chart is batched
 * again once it has been drawn.
 *
 *   set pending (flag): ignored inside the control's own property exchange;
 *     otherwise stored, and a TRUE flag marks the first open page modified.
 *   apply: when a change is pending the chart is un-batched (when batched),
 *     the control invalidated, and a rebatch requested; the pending flag is
 *     cleared in every case.
 *   repaint check (at every repaint notice): when a rebatch was requested
 *     and a page is open, the chart is batched again and every property
 *     sink told that everything changed; the request is cleared in every
 *     case. */
#ifndef ORV_CONTROL_PENDING_H
#define ORV_CONTROL_PENDING_H

#include <windows.h>

/* What the protocol asks of the control. */
class IOrvPendingHost {
public:
    virtual bool InPropertyExchange() = 0;
    virtual bool HasOpenPage() = 0;
    virtual void MarkFirstPageModified() = 0;
    virtual bool IsChartBatched() = 0;
    virtual void SetChartBatched(bool batched) = 0;
    /* The whole control, unless the chart is batched. */
    virtual void InvalidateWholeControl() = 0;
    virtual void NotifyAllChanged() = 0;

protected:
    ~IOrvPendingHost() = default;
};

void OrvSetPendingChange(IOrvPendingHost& host, BOOL& pending, BOOL flag);
void OrvApplyPendingChanges(IOrvPendingHost& host, BOOL& pending, BOOL& rebatch);
void OrvRebatchAfterRepaint(IOrvPendingHost& host, BOOL& rebatch);

#endif
