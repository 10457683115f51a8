// The chart-editor element mask: 448 bits, every one set at first; numbers
// outside 0 to 447 (negative ones included) change nothing.
#include <gtest/gtest.h>

#include "control/editormask.h"

namespace {

struct ShowCase {
    long element;
    BOOL show;
    BOOL result;       // the bit's previous value, FALSE outside the mask
    BOOL visibleAfter;
};

TEST(EditorMask, ShowReturnsThePreviousBitAndRangeChecksFirst)
{
    const ShowCase cases[] = {
        { 447, FALSE, TRUE, FALSE },   // last element
        { 447, FALSE, FALSE, FALSE },  // already hidden
        { 447, TRUE, FALSE, TRUE },
        { 448, FALSE, FALSE, FALSE },  // first word past the mask
        { -1, FALSE, FALSE, FALSE },
        { -15, FALSE, FALSE, FALSE },
        { -16, FALSE, FALSE, FALSE },  // would address word -1
        { -32768, FALSE, FALSE, FALSE },
        { 32767, FALSE, FALSE, FALSE },
        { 0, FALSE, TRUE, FALSE },
        { 0, TRUE, FALSE, TRUE },
        { 15, FALSE, TRUE, FALSE },    // last bit of word 0
        { 16, FALSE, TRUE, FALSE },    // first bit of word 1
    };
    COrvEditorMask mask;
    for (const ShowCase& c : cases) {
        EXPECT_EQ(mask.Show(c.element, c.show), c.result) << "element " << c.element;
        EXPECT_EQ(mask.IsVisible(c.element), c.visibleAfter) << "element " << c.element;
    }
}

TEST(EditorMask, OutOfRangeNumbersLeaveEveryWordAlone)
{
    COrvEditorMask mask;
    for (long e : { 448L, 449L, 463L, 464L, -1L, -15L, -16L, -17L, -448L })
        mask.Show(e, FALSE);
    for (int w = 0; w < ORV_EDITOR_MASK_WORDS; ++w)
        EXPECT_EQ(mask.Word(w), 0xFFFF) << "word " << w;
}

TEST(EditorMask, BitsAreAddressedByWordAndPosition)
{
    COrvEditorMask mask;
    mask.Show(37, FALSE);  // word 2, bit 5
    EXPECT_EQ(mask.Word(2), 0xFFFF & ~(1 << 5));
    for (int w = 0; w < ORV_EDITOR_MASK_WORDS; ++w) {
        if (w != 2) {
            EXPECT_EQ(mask.Word(w), 0xFFFF);
        }
    }
    mask.ShowAll();
    EXPECT_TRUE(mask.IsVisible(37));
}

}  // namespace
