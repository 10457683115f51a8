/*
 * Checks a property value against a constant table indexed by kind: the value is legal when it
 * lies in one of that kind's ranges, both ends included.
 */
#include "control/enumcheck.h"

namespace {

/* A kind's legal values as up to three closed ranges. */
struct Range {
    long low, high;
};
// Only the first count ranges are valid; the rest are zero-filled and would accept 0 if tested.
struct KindRanges {
    Range r[3];
    int count;
};

// The index is the OrvEnumKind number, so rows must keep that order; a new kind needs a row at the
// end, a larger array size and a higher bound in ValidateEnumValue.
const KindRanges kKinds[27] = {
    { {}, 0 },                                       /* 0: no kind */
    { { { 0, 12 }, { 100, 104 } }, 2 },              /* ActionConstants */
    { { { 1, 3 } }, 1 },                             /* AdjustConstants */
    { { { 1, 2 }, { 16, 18 }, { 32, 34 } }, 3 },     /* AnchorConstants */
    { { { 1, 3 } }, 1 },                             /* AnnotationMethodConstants */
    { { { 0, 2 } }, 1 },                             /* AttachMethodConstants */
    { { { 1, 3 } }, 1 },                             /* AxisIDConstants */
    { { { 0, 1 } }, 1 },                             /* BarFormatConstants */
    { { { 0, 9 } }, 1 },                             /* BorderTypeConstants */
    { { { 0, 2 } }, 1 },                             /* ChartTypeConstants */
    { { { 1, 3 } }, 1 },                             /* DataLayoutConstants */
    { { { 1, 4 } }, 1 },                             /* FormatConstants */
    { { { 1, 2 } }, 1 },                             /* InterpolationConstants */
    { { { 1, 2 } }, 1 },                             /* LegendTypeConstants */
    { { { 1, 7 } }, 1 },                             /* LinePatternConstants */
    { { { 1, 2 } }, 1 },                             /* OrientationConstants */
    { { { 1, 2 }, { 4, 4 } }, 2 },                   /* PlaneConstants */
    { { { 0, 0 }, { 100, 100 } }, 2 },               /* PreviewMethodConstants */
    { { { -100, -96 } }, 1 },                        /* RegionConstants */
    { { { 1, 5 } }, 1 },                             /* ScaleConstants */
    { { { 0, 16 } }, 1 },                            /* StrokeFontConstants */
    { { { 0, 1 } }, 1 },                             /* ZoneMethodConstants */
    { { { 1, 7 } }, 1 },                             /* ImageLayoutConstants */
    { { { 1, 2 } }, 1 },                             /* DistributionRangeConstants */
    { { { 1, 16 } }, 1 },                            /* ShapeConstants */
    { { { 0, 2 } }, 1 },                             /* FontRotationConstants */
    { { { 0, 3 } }, 1 },                             /* AnnotationPositionConstants */
};

}  // namespace

int ValidateEnumValue(int kind, long value)
{
    // Keeps the index inside the table; entry 0 would accept nothing in any case, having no
    // ranges.
    if (kind < 1 || kind > 26)
        return 0;
    const KindRanges& k = kKinds[kind];
    // ORV_ENUM_ANCHOR with 17 misses 1 to 2, then matches 16 to 18 and gives 1; with 20 it falls
    // between the second and third ranges and gives 0.
    for (int i = 0; i < k.count; ++i)
        if (value >= k.r[i].low && value <= k.r[i].high)
            return 1;
    return 0;
}
