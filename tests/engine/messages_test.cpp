// The trace reporter: formats only without a chart or with DEBUG on, bounded,
// and keeps the last message for inspection.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "graph.h"
#include "messages.h"

namespace {

// Checks when the trace reporter formats a message, how it cuts a long one, and what clearing
// resets. The last message and the count are shared by the whole process and not kept per chart,
// so SetUp clears them before each fixture test. The chart is only zero-filled memory, enough for
// the reporter to look at DEBUG.
class Messages : public ::testing::Test {
protected:
    void SetUp() override {
        chart_ = static_cast<Orv3dGraph *>(calloc(1, sizeof(Orv3dGraph)));
        ASSERT_NE(chart_, nullptr);
        orv3d_clear_last_message();
    }
    void TearDown() override { free(chart_); }
    Orv3dGraph *chart_ = nullptr;
};

TEST_F(Messages, NoChartAlwaysFormats) {
    report_message(nullptr, ORV3D_MSG_RANGE, "XSCALE", 1, 100);
    EXPECT_STREQ(orv3d_last_message(), "XSCALE must be between 1 and 100");
    Orv3dDebugPrintf(nullptr, "I am in orv3d_win_textextents.  Yipes!!!");
    EXPECT_STREQ(orv3d_last_message(), "I am in orv3d_win_textextents.  Yipes!!!");
    // Both entry points feed the same counter, so one call to each makes two.
    EXPECT_EQ(orv3d_message_count(), 2u);
}

TEST_F(Messages, ChartFormatsOnlyWithDebugOn) {
    // Leaves a known text and a count of 1, so a silenced call shows up as no change in either.
    report_message(nullptr, "before");
    chart_->DEBUG = 0;
    report_message(chart_, ORV3D_MSG_SET_UNKNOWN);
    // The L suffix matters: the text uses %ld, and a variadic call does not convert an int to
    // long.
    Orv3dDebugPrintf(chart_, ORV3D_MSG_CREATING, 42L);
    EXPECT_STREQ(orv3d_last_message(), "before");
    EXPECT_EQ(orv3d_message_count(), 1u);

    chart_->DEBUG = 1;
    Orv3dDebugPrintf(chart_, ORV3D_MSG_DESTROYING, 42L, 7L);
    EXPECT_STREQ(orv3d_last_message(), "Destroying Quorlane Plexa graph 42 attached to window 7.\n");
    report_message(chart_, ORV3D_MSG_BAD_DISTN_TABLE);
    EXPECT_STREQ(orv3d_last_message(), "Corrupted distn table: Not changed");
    // One message before DEBUG was set plus two after it; the two silenced calls are not counted.
    EXPECT_EQ(orv3d_message_count(), 3u);
}

// Messages carry file names of any length: a long one is cut at the buffer,
// never written past it, and a '%' in a name passed through "%s" is text.
TEST_F(Messages, LongMessageCutNotOverrun) {
    std::string name(3000, 'n');
    report_message(nullptr, "Cannot open %s for reading", name.c_str());
    const char *m = orv3d_last_message();
    // The kept text fills the buffer except for the terminating zero.
    ASSERT_EQ(strlen(m), (size_t)ORV3D_MESSAGE_SIZE - 1);
    EXPECT_EQ(std::string(m, 12), "Cannot open ");
    // The last kept character is still from the name, so the cut falls before " for reading".
    EXPECT_EQ(m[ORV3D_MESSAGE_SIZE - 2], 'n');

    // The name is an argument, not the format, so its %d and %s must come out unchanged and fetch
    // no further arguments.
    report_message(nullptr, "Cannot open %s", "a%db%s.dat");
    EXPECT_STREQ(orv3d_last_message(), "Cannot open a%db%s.dat");
}

TEST_F(Messages, ClearForgetsLastAndCount) {
    report_message(nullptr, "x");
    orv3d_clear_last_message();
    EXPECT_STREQ(orv3d_last_message(), "");
    EXPECT_EQ(orv3d_message_count(), 0u);
    // A null format must return before counting, so the count stays at the zero left by the clear.
    report_message(nullptr, nullptr);   // no format: nothing happens
    EXPECT_EQ(orv3d_message_count(), 0u);
}

TEST(MessageTexts, Exact) {
    // Compares the texts literally, including conversions and trailing newlines. Changing %ld to
    // %d, for example, would no longer match the long arguments passed above.
    struct {
        const char *macro, *text;
    } texts[] = {
        {ORV3D_MSG_RANGE, "%s must be between %d and %d"},
        {ORV3D_MSG_SET_UNKNOWN, "Error in set_resource: Unknown resource"},
        {ORV3D_MSG_TEXT_SET_UNKNOWN, "Error in text_set_resource: Unknown resource"},
        {ORV3D_MSG_GET_EXPECT_TEXT, "get_resource: Expecting a text resource"},
        {ORV3D_MSG_GET_NOT_TEXT, "get_resource: Not expecting a text resource"},
        {ORV3D_MSG_GET_UNKNOWN_TYPE, "get_resource: Unknown resource type"},
        {ORV3D_MSG_SETVALUES_TYPE, "Orv3dSetValues: Unknown resource type"},
        {ORV3D_MSG_TEXTSETVALUES_TYPE, "Orv3dTextSetValues: Unknown resource type"},
        {ORV3D_MSG_GETVALUES_TYPE, "Orv3dGetValues: Unknown resource type"},
        {ORV3D_MSG_TEXTGETVALUES_TYPE, "Orv3dTextGetValues: Unknown resource type"},
        {ORV3D_MSG_BAD_DISTN_TABLE, "Corrupted distn table: Not changed"},
        {ORV3D_MSG_CREATING, "Creating Quorlane Plexa graph %ld.\n"},
        {ORV3D_MSG_DESTROYING, "Destroying Quorlane Plexa graph %ld attached to window %ld.\n"},
    };
    for (auto &t : texts)
        EXPECT_STREQ(t.macro, t.text);
}

}  // namespace
