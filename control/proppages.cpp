/*
 * Defines the class ids of the control's property pages and the table that ties each to its ProgID
 * and editor element, and converts the frame's position. The complete id list and the one filtered
 * by visible elements are both drawn from that table, so they share its order. The two position
 * conversions run through one helper with opposite signs, which turns whatever it cannot convert
 * into the unset position.
 */
#include "control/proppages.h"

#include <climits>

extern "C" {
/* {C32D7505-330D-47FD-AFFD-B37D04520BC4} */
const CLSID CLSID_Orv3dPropPage = { 0xc32d7505, 0x330d, 0x47fd, { 0xaf, 0xfd, 0xb3, 0x7d, 0x04, 0x52, 0x0b, 0xc4 } };
/* {3B738656-8119-4793-9537-280A9FB3FFF1} */
const CLSID CLSID_OrvAxisPropPage = { 0x3b738656, 0x8119, 0x4793, { 0x95, 0x37, 0x28, 0x0a, 0x9f, 0xb3, 0xff, 0xf1 } };
/* {4AD2EED2-5C9D-4A00-BEA3-026C5DAB345D} */
const CLSID CLSID_OrvChartGroupPropPage = { 0x4ad2eed2, 0x5c9d, 0x4a00, { 0xbe, 0xa3, 0x02, 0x6c, 0x5d, 0xab, 0x34, 0x5d } };
/* {EE5328EA-B800-4507-AE1A-64563776B759} */
const CLSID CLSID_OrvContourStylePropPage = { 0xee5328ea, 0xb800, 0x4507, { 0xae, 0x1a, 0x64, 0x56, 0x37, 0x76, 0xb7, 0x59 } };
/* {B7278658-0001-4751-A2A1-F3630D4B89EF} */
const CLSID CLSID_OrvTitlePropPage = { 0xb7278658, 0x0001, 0x4751, { 0xa2, 0xa1, 0xf3, 0x63, 0x0d, 0x4b, 0x89, 0xef } };
/* {38825B1B-F82B-4146-B833-D855C74A545E} */
const CLSID CLSID_OrvLegendPropPage = { 0x38825b1b, 0xf82b, 0x4146, { 0xb8, 0x33, 0xd8, 0x55, 0xc7, 0x4a, 0x54, 0x5e } };
/* {15F0CC22-643C-43FC-8442-E23062CB6AAD} */
const CLSID CLSID_OrvChartAreaPropPage = { 0x15f0cc22, 0x643c, 0x43fc, { 0x84, 0x42, 0xe2, 0x30, 0x62, 0xcb, 0x6a, 0xad } };
/* {8D5F26D1-3FCC-432D-8B43-E44BDAC43890} */
const CLSID CLSID_OrvPlotCubePropPage = { 0x8d5f26d1, 0x3fcc, 0x432d, { 0x8b, 0x43, 0xe4, 0x4b, 0xda, 0xc4, 0x38, 0x90 } };
/* {814DD7F2-2749-49BB-8186-EA90C8DFEA04} */
const CLSID CLSID_OrvChartLabelPropPage = { 0x814dd7f2, 0x2749, 0x49bb, { 0x81, 0x86, 0xea, 0x90, 0xc8, 0xdf, 0xea, 0x04 } };
/* {AC47179D-8EAF-4BE0-9A7A-2DC4C21CC454} */
const CLSID CLSID_OrvView3DPropPage = { 0xac47179d, 0x8eaf, 0x4be0, { 0x9a, 0x7a, 0x2d, 0xc4, 0xc2, 0x1c, 0xc4, 0x54 } };
/* {686DCEFA-AF35-4F6D-9421-7179CF8E7950} */
const CLSID CLSID_OrvContourLevelsPropPage = { 0x686dcefa, 0xaf35, 0x4f6d, { 0x94, 0x21, 0x71, 0x79, 0xcf, 0x8e, 0x79, 0x50 } };
/* {179C6868-CC8F-4136-B075-639186902E1A} */
const CLSID CLSID_OrvChartStylePropPage = { 0x179c6868, 0xcc8f, 0x4136, { 0xb0, 0x75, 0x63, 0x91, 0x86, 0x90, 0x2e, 0x1a } };
}

namespace {

// A row too many does not compile, but a row too few leaves a null clsid that AllPages would
// dereference, so ORV_PAGE_COUNT and the rows have to change together. Element numbers are not row
// numbers: the tenth row has 12.
const OrvPageEntry kPages[ORV_PAGE_COUNT] = {
    { &CLSID_Orv3dPropPage, L"JqPlexa8.PlexaPropPage", 1 },
    { &CLSID_OrvAxisPropPage, L"JqPlexa8.AxisPropPage", 2 },
    { &CLSID_OrvChartGroupPropPage, L"JqPlexa8.ChartGroupPropPage", 3 },
    { &CLSID_OrvContourStylePropPage, L"JqPlexa8.ContourStylePropPage", 4 },
    { &CLSID_OrvTitlePropPage, L"JqPlexa8.TitlePropPage", 5 },
    { &CLSID_OrvLegendPropPage, L"JqPlexa8.LegendPropPage", 6 },
    { &CLSID_OrvChartAreaPropPage, L"JqPlexa8.ChartAreaPropPage", 7 },
    { &CLSID_OrvPlotCubePropPage, L"JqPlexa8.PlotCubePropPage", 8 },
    { &CLSID_OrvChartLabelPropPage, L"JqPlexa8.ChartLabelPropPage", 9 },
    { &CLSID_OrvView3DPropPage, L"JqPlexa8.View3DPropPage", 12 },
    { &CLSID_OrvContourLevelsPropPage, L"JqPlexa8.ContourLevelsPropPage", 13 },
    { &CLSID_OrvChartStylePropPage, L"JqPlexa8.ChartStylePropPage", 14 },
};

// Copies the ids side by side, because the table holds only pointers to them and callers get one
// plain array.
struct AllPages {
    CLSID ids[ORV_PAGE_COUNT];
    AllPages()
    {
        for (int i = 0; i < ORV_PAGE_COUNT; ++i)
            ids[i] = *kPages[i].clsid;
    }
};

/* v as a coordinate, or unset past the 32-bit range. */
LONG Coordinate(long long v)
{
    // INT_MIN is refused too because it is the unset mark itself. 2147483600 + 100 gives
    // 2147483700, above 2147483647, so the result is unset and not a wrapped negative coordinate.
    return v <= (long long)INT_MIN || v > (long long)INT_MAX ? ORV_FRAME_UNSET : (LONG)v;
}

}  // namespace

const OrvPageEntry* OrvControlPages() { return kPages; }

const CLSID* OrvAllPageIDs(ULONG* count)
{
    // Filled on the first call. The array has static storage, so callers must not free it.
    static const AllPages all;
    if (count)
        *count = ORV_PAGE_COUNT;
    return all.ids;
}

std::vector<CLSID> OrvVisiblePageIDs(const std::function<bool(short)>& visible)
{
    std::vector<CLSID> ids;
    // An empty `visible` counts as nothing shown; calling it would throw std::bad_function_call.
    for (const OrvPageEntry& page : kPages)
        if (visible && visible(page.element))
            ids.push_back(*page.clsid);
    return ids;
}

bool OrvFramePositionSet(POINT pos) { return pos.x != ORV_FRAME_UNSET && pos.y != ORV_FRAME_UNSET; }

static void Shift(POINT* pos, const RECT* parent, int sign)
{
    if (!pos)
        return;
    // The unset mark must be caught before the sum: -2147483648 + 200 would pass for the ordinary
    // coordinate -2147483448.
    if (!parent || !OrvFramePositionSet(*pos)) {
        pos->x = pos->y = ORV_FRAME_UNSET;
        return;
    }
    // With the parent at (200, 100), sign 1 turns (30, 40) into (230, 140), and sign -1 leads back
    // to (30, 40).
    POINT moved = { Coordinate((long long)pos->x + sign * (long long)parent->left),
                    Coordinate((long long)pos->y + sign * (long long)parent->top) };
    // One coordinate out of range unsets both, so no half-valid position is stored.
    if (!OrvFramePositionSet(moved))
        moved.x = moved.y = ORV_FRAME_UNSET;
    *pos = moved;
}

void OrvFramePositionToScreen(POINT* pos, const RECT* parent) { Shift(pos, parent, 1); }

void OrvFramePositionFromScreen(POINT* pos, const RECT* parent) { Shift(pos, parent, -1); }

POINT OrvFrameOrigin(const RECT& parent, const RECT& owner)
{
    // A parent at (300, 200) and an owner at (100, 50) give (200, 150); a parent left of or above
    // its owner gives negative values.
    POINT p = { (LONG)((long long)parent.left - owner.left), (LONG)((long long)parent.top - owner.top) };
    return p;
}
