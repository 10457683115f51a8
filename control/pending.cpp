#include "control/pending.h"

void OrvSetPendingChange(IOrvPendingHost& host, BOOL& pending, BOOL flag)
{
    if (host.InPropertyExchange())
        return;
    pending = flag ? TRUE : FALSE;
    if (pending && host.HasOpenPage())
        host.MarkFirstPageModified();
}

void OrvApplyPendingChanges(IOrvPendingHost& host, BOOL& pending, BOOL& rebatch)
{
    if (!pending)
        return;
    /* Cleared first: un-batching repaints, and a page may set a new
     * pending change from inside that repaint. */
    pending = FALSE;
    if (host.IsChartBatched())
        host.SetChartBatched(false);
    host.InvalidateWholeControl();
    rebatch = TRUE;
}

void OrvRebatchAfterRepaint(IOrvPendingHost& host, BOOL& rebatch)
{
    if (!rebatch)
        return;
    /* Cleared first: batching and the sinks may repaint again. */
    rebatch = FALSE;
    if (host.HasOpenPage()) {
        host.SetChartBatched(true);
        host.NotifyAllChanged();
    }
}
