// The pending-change protocol: set, apply, and the rebatch at the next
// repaint notice, against a recording host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/pending.h"

namespace {

// This host stands in for the control and logs the calls the protocol makes, while the fields it
// answers from are set by each test. The tests own the pending and rebatch flags and pass them by
// reference. A change is set, applied, and then finished by the rebatch that follows a repaint,
// and the log is compared after each step.
class Host : public IOrvPendingHost {
public:
    bool exchange = false, pageOpen = false, batched = true;
    std::vector<std::string> log;

    bool InPropertyExchange() override { return exchange; }
    bool HasOpenPage() override { return pageOpen; }
    void MarkFirstPageModified() override { log.push_back("page modified"); }
    bool IsChartBatched() override { return batched; }
    void SetChartBatched(bool b) override
    {
        // The state changes before the entry is logged, so an invalidate that follows sees the new
        // state and is logged under it.
        batched = b;
        log.push_back(b ? "batch" : "unbatch");
    }
    void InvalidateWholeControl() override { log.push_back(batched ? "invalidate (batched)" : "invalidate"); }
    void NotifyAllChanged() override { log.push_back("all changed"); }
};

using Log = std::vector<std::string>;

TEST(PendingChanges, PagesOpenBatchedChartApplyThenRepaint)
{
    Host h;
    h.pageOpen = true;
    BOOL pending = FALSE, rebatch = FALSE;

    OrvSetPendingChange(h, pending, TRUE);
    EXPECT_TRUE(pending);
    EXPECT_EQ(Log({"page modified"}), h.log);

    h.log.clear();
    OrvApplyPendingChanges(h, pending, rebatch);
    EXPECT_FALSE(pending);
    EXPECT_TRUE(rebatch);
    // The order matters: had the invalidate come before the unbatch, it would be logged as
    // "invalidate (batched)".
    EXPECT_EQ(Log({"unbatch", "invalidate"}), h.log);

    h.log.clear();
    OrvRebatchAfterRepaint(h, rebatch);
    EXPECT_FALSE(rebatch);
    EXPECT_TRUE(h.batched);
    EXPECT_EQ(Log({"batch", "all changed"}), h.log);

    h.log.clear();
    OrvRebatchAfterRepaint(h, rebatch);   // the next repaint: nothing more
    EXPECT_TRUE(h.log.empty());
}

TEST(PendingChanges, LastPageClosedOnlyClearsTheRebatch)
{
    Host h;
    BOOL pending = FALSE, rebatch = FALSE;
    OrvSetPendingChange(h, pending, TRUE);   // no page open: none marked
    EXPECT_TRUE(h.log.empty());
    OrvApplyPendingChanges(h, pending, rebatch);
    // Applying has unbatched the chart and set rebatch; its log entries are dropped so that only
    // the rebatch step is judged.
    h.log.clear();
    OrvRebatchAfterRepaint(h, rebatch);
    EXPECT_FALSE(rebatch);
    EXPECT_FALSE(h.batched) << "no page left to show the chart batched for";
    EXPECT_TRUE(h.log.empty());
}

TEST(PendingChanges, NothingPendingAppliesNothing)
{
    Host h;
    BOOL pending = FALSE, rebatch = FALSE;
    OrvApplyPendingChanges(h, pending, rebatch);
    EXPECT_FALSE(rebatch);
    EXPECT_TRUE(h.log.empty());

    h.pageOpen = true;
    OrvSetPendingChange(h, pending, FALSE);   // a FALSE flag marks nothing
    EXPECT_TRUE(h.log.empty());
}

TEST(PendingChanges, UnbatchedChartIsOnlyInvalidated)
{
    Host h;
    // With batching already off there is nothing to switch, so "unbatch" must not appear, yet
    // rebatch is set all the same.
    h.batched = false;
    BOOL pending = TRUE, rebatch = FALSE;
    OrvApplyPendingChanges(h, pending, rebatch);
    EXPECT_EQ(Log({"invalidate"}), h.log);
    EXPECT_TRUE(rebatch);
    EXPECT_FALSE(pending);
}

TEST(PendingChanges, IgnoredDuringThePropertyExchange)
{
    Host h;
    h.pageOpen = true;
    h.exchange = true;
    BOOL pending = FALSE;
    OrvSetPendingChange(h, pending, TRUE);
    EXPECT_FALSE(pending);
    EXPECT_TRUE(h.log.empty());
    // The second half starts from TRUE, to show that a FALSE is ignored during the exchange just
    // as a TRUE is.
    pending = TRUE;
    OrvSetPendingChange(h, pending, FALSE);
    EXPECT_TRUE(pending) << "the flag is left as it was";
}

}  // namespace
