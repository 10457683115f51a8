// Free-space rectangle lists: subtraction, sorting, the largest rectangle
// and the bounding union.
#include <gtest/gtest.h>

#include <vector>

#include "rectlist.h"

namespace {

OrvRect R(int x, int y, int w, int h) { return OrvRect{x, y, w, h}; }

bool same(const OrvRect &a, const OrvRect &b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

std::vector<OrvRect> items(const OrvRectList &l)
{
    std::vector<OrvRect> v;
    for (OrvRectNode *n = l.head; n; n = n->next)
        v.push_back(n->rect);
    return v;
}

// A list built from rectangles, freed at the end of the test.
struct List {
    OrvRectList l{nullptr, nullptr};
    explicit List(std::initializer_list<OrvRect> rs = {})
    {
        for (const OrvRect &r : rs)
            rect_list_append_copy(&r, &l);
    }
    ~List() { rect_list_free(&l); }
};

struct SplitCase {
    const char *name;
    OrvRect placed, free_rect;
    std::vector<OrvRect> pieces;
};

TEST(RectSplit, LeavesTheUncoveredPieces)
{
    const SplitCase cases[] = {
        {"covered", R(0, 0, 100, 100), R(10, 10, 20, 20), {}},
        {"exactly covered", R(10, 10, 20, 20), R(10, 10, 20, 20), {}},
        {"apart", R(200, 200, 10, 10), R(0, 0, 100, 50), {R(0, 0, 100, 50)}},
        {"touching edge only", R(100, 0, 10, 50), R(0, 0, 100, 50), {R(0, 0, 100, 50)}},
        {"middle third", R(30, 30, 30, 30), R(0, 0, 90, 90),
         {R(0, 0, 90, 30), R(0, 60, 90, 30), R(0, 30, 30, 30), R(60, 30, 30, 30)}},
        {"top band placed", R(0, 0, 100, 20), R(0, 0, 100, 100), {R(0, 20, 100, 80)}},
        {"right part placed", R(70, -10, 100, 200), R(0, 0, 100, 100), {R(0, 0, 70, 100)}},
        {"corner", R(50, 50, 100, 100), R(0, 0, 100, 100), {R(0, 0, 100, 50), R(0, 50, 50, 50)}},
    };
    for (const SplitCase &c : cases) {
        List out;
        rect_split(&c.placed, &c.free_rect, &out.l);
        std::vector<OrvRect> got = items(out.l);
        ASSERT_EQ(got.size(), c.pieces.size()) << c.name;
        for (size_t i = 0; i < got.size(); i++)
            EXPECT_TRUE(same(got[i], c.pieces[i])) << c.name << " piece " << i << ": " << got[i].x << ","
                                                   << got[i].y << " " << got[i].width << "x" << got[i].height;
    }
}

TEST(RectSplit, FarOffRectanglesDoNotWrapAround)
{
    // Right edges beyond the 32-bit range must not wrap into an overlap.
    OrvRect placed = R(2147483000, 0, 2000, 10), f = R(0, 0, 100, 10);
    List out;
    rect_split(&placed, &f, &out.l);
    std::vector<OrvRect> got = items(out.l);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(same(got[0], f));
}

TEST(RectListSubtract, ConsumesTheInputAndSplitsEveryPiece)
{
    List in{R(0, 0, 100, 100), R(200, 0, 50, 50)};
    List out;
    OrvRect placed = R(0, 0, 100, 40);
    rect_list_subtract(&placed, &in.l, &out.l);
    EXPECT_EQ(in.l.head, nullptr);
    EXPECT_EQ(in.l.tail, nullptr);
    std::vector<OrvRect> got = items(out.l);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(same(got[0], R(0, 40, 100, 60)));
    EXPECT_TRUE(same(got[1], R(200, 0, 50, 50)));
    EXPECT_EQ(out.l.tail->next, nullptr);
}

TEST(RectListSort, OrdersByXOrByY)
{
    List in{R(30, 1, 1, 1), R(10, 3, 1, 1), R(20, 2, 1, 1)};
    List byx;
    rect_list_sort(&in.l, &byx.l, 0);
    std::vector<OrvRect> v = items(byx.l);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].x, 10);
    EXPECT_EQ(v[1].x, 20);
    EXPECT_EQ(v[2].x, 30);
    EXPECT_EQ(byx.l.tail->rect.x, 30);
    List byy;
    rect_list_sort(&byx.l, &byy.l, 1);
    v = items(byy.l);
    EXPECT_EQ(v[0].y, 1);
    EXPECT_EQ(v[2].y, 3);
    // Extreme values compare correctly (no overflowing difference).
    List ext{R(2000000000, 0, 1, 1), R(-2000000000, 0, 1, 1)};
    List sorted;
    rect_list_sort(&ext.l, &sorted.l, 0);
    EXPECT_EQ(sorted.l.head->rect.x, -2000000000);
}

TEST(RectListLargest, SideBySidePiecesMakeTheirUnion)
{
    List l{R(100, 0, 100, 50), R(0, 0, 100, 50)};
    OrvRect best = R(0, 0, 0, 0);
    rect_list_largest(&l.l, &best);
    EXPECT_TRUE(same(best, R(0, 0, 200, 50))) << best.x << "," << best.y << " " << best.width << "x" << best.height;
    // The list is reordered by row, then by x.
    EXPECT_EQ(l.l.head->rect.x, 0);
}

TEST(RectListLargest, LShapeGivesTheLargerBand)
{
    // A wide band on top and a narrow column below its left end.
    List l{R(0, 20, 20, 60), R(0, 0, 100, 20)};
    OrvRect best = R(0, 0, 0, 0);
    rect_list_largest(&l.l, &best);
    EXPECT_TRUE(same(best, R(0, 0, 100, 20))) << best.x << "," << best.y << " " << best.width << "x" << best.height;

    // A tall column beside a short piece: the column joined with the piece's
    // rows is smaller than the column alone.
    List m{R(0, 0, 30, 200), R(30, 0, 40, 30)};
    rect_list_largest(&m.l, &best);
    EXPECT_TRUE(same(best, R(0, 0, 30, 200))) << best.x << "," << best.y << " " << best.width << "x" << best.height;
}

TEST(RectListLargest, StackedRowsJoinWhereTheyOverlap)
{
    // What subtracting a legend from the right of a chart area leaves, then
    // a header from the top: the pieces below the header join.
    List l{R(0, 30, 300, 170), R(300, 30, 100, 170)};
    OrvRect best = R(0, 0, 0, 0);
    rect_list_largest(&l.l, &best);
    EXPECT_TRUE(same(best, R(0, 30, 400, 170)));
}

TEST(RectListLargest, EmptyListLeavesTheResult)
{
    List l;
    OrvRect best = R(1, 2, 3, 4);
    rect_list_largest(&l.l, &best);
    EXPECT_TRUE(same(best, R(1, 2, 3, 4)));
}

TEST(RectListLargest, NegativeExtentsAreNormalisedAsFullValues)
{
    // A width of -70000 read as 16 bits would be positive; it is a
    // negative 32-bit width and the piece spans 70000 pixels to the left.
    List l{R(70000, 0, -70000, 10)};
    OrvRect best = R(0, 0, 0, 0);
    rect_list_largest(&l.l, &best);
    EXPECT_TRUE(same(best, R(0, 0, 70000, 10))) << best.x << " " << best.width;
}

TEST(RectListLargest, ManyPiecesAreBounded)
{
    // A checkerboard of 400 touching cells: an unbounded search would visit
    // an astronomic number of chains.  The search finishes and returns a
    // rectangle made of whole cells.
    List l;
    for (int j = 0; j < 20; j++)
        for (int i = 0; i < 20; i++) {
            OrvRect r = R(i * 10, j * 10, 10, 10);
            rect_list_append_copy(&r, &l.l);
        }
    OrvRect best = R(0, 0, 0, 0);
    rect_list_largest(&l.l, &best);
    EXPECT_GE(best.width, 10);
    EXPECT_GE(best.height, 10);
    EXPECT_EQ(best.x % 10, 0);
    EXPECT_EQ(best.width % 10, 0);
    int n = 0;
    for (OrvRectNode *p = l.l.head; p; p = p->next)
        n++;
    EXPECT_EQ(n, 400);   // every piece stays in the list
}

TEST(RectUnion, EmptyOperandsGiveTheOther)
{
    OrvRect out, empty = R(5, 5, 0, 10), flat = R(7, 7, 10, 0), a = R(10, 20, 30, 40), b = R(0, 50, 5, 5);
    rect_union(&out, &empty, &a);
    EXPECT_TRUE(same(out, a));
    rect_union(&out, &a, &flat);
    EXPECT_TRUE(same(out, a));
    rect_union(&out, &a, &b);
    EXPECT_TRUE(same(out, R(0, 20, 40, 40)));
}

}  // namespace
