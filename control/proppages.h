/* The control's property pages, the pages open now and where the property
 * frame was left.
 *
 * Pages: twelve, in the order the frame shows them, each with its ProgID
 * and the chart-editor element that must be visible for it to appear in
 * the frame the user opens at run time.
 *
 * Open pages: a zero-terminated list of at most ORV_OPEN_PAGES_MAX
 * entries, kept by the pages as their windows come and go.
 *
 * Frame position: between frames it is kept relative to the parent of the
 * control's window; while a frame is open it is in screen coordinates.
 * (0x80000000, 0x80000000) means "not set". */
#ifndef ORV_CONTROL_PROPPAGES_H
#define ORV_CONTROL_PROPPAGES_H

#include <windows.h>

#include <cstddef>
#include <functional>
#include <vector>

#define ORV_PAGE_COUNT 12
#ifndef ORV_OPEN_PAGES_MAX
#define ORV_OPEN_PAGES_MAX 20
#endif
#define ORV_FRAME_UNSET ((LONG)0x80000000)

extern "C" {
extern const CLSID CLSID_Orv3dPropPage;
extern const CLSID CLSID_OrvAxisPropPage;
extern const CLSID CLSID_OrvChartGroupPropPage;
extern const CLSID CLSID_OrvContourStylePropPage;
extern const CLSID CLSID_OrvTitlePropPage;
extern const CLSID CLSID_OrvLegendPropPage;
extern const CLSID CLSID_OrvChartAreaPropPage;
extern const CLSID CLSID_OrvPlotCubePropPage;
extern const CLSID CLSID_OrvChartLabelPropPage;
extern const CLSID CLSID_OrvView3DPropPage;
extern const CLSID CLSID_OrvContourLevelsPropPage;
extern const CLSID CLSID_OrvChartStylePropPage;
}

struct OrvPageEntry {
    const CLSID* clsid;
    const wchar_t* progId;
    short element;          /* the chart-editor element that shows the page */
};

/* The twelve pages in frame order. */
const OrvPageEntry* OrvControlPages();

/* The class ids of all twelve pages in order; built once per process. */
const CLSID* OrvAllPageIDs(ULONG* count);

/* The class ids of the pages whose element `visible` says is shown, in
 * order; empty when none is. */
std::vector<CLSID> OrvVisiblePageIDs(const std::function<bool(short element)>& visible);

/* ---- the open-page list ---- */

/* Adds `page` to a zero-terminated list of N - 1 places at most.  true when
 * the page is listed afterwards (it was already, or there was room). */
template <class Page, size_t N>
bool OrvAddOpenPage(Page* (&list)[N], Page* page)
{
    static_assert(N >= 2, "an open-page list needs a place and its terminator");
    if (!page)
        return false;
    size_t n = 0;
    while (n < N - 1 && list[n]) {
        if (list[n] == page)
            return true;
        ++n;
    }
    if (n >= N - 1)
        return false;
    list[n] = page;
    list[n + 1] = nullptr;
    return true;
}

/* Removes `page`; the entries after it move up.  Nothing when not listed. */
template <class Page, size_t N>
void OrvRemoveOpenPage(Page* (&list)[N], Page* page)
{
    if (!page)
        return;
    for (size_t i = 0; i < N - 1 && list[i]; ++i) {
        if (list[i] != page)
            continue;
        for (size_t j = i; j < N - 1; ++j)
            list[j] = list[j + 1];
        list[N - 1] = nullptr;
        return;
    }
}

/* How many pages are listed. */
template <class Page, size_t N>
int OrvOpenPageCount(Page* const (&list)[N])
{
    int n = 0;
    while ((size_t)n < N - 1 && list[n])
        ++n;
    return n;
}

/* ---- the frame position ---- */

/* Neither coordinate is 0x80000000. */
bool OrvFramePositionSet(POINT pos);

/* Before a frame opens: relative to the parent (`parent` its window
 * rectangle, null without a parent) into screen coordinates; without a
 * parent, or when the position is not set, it becomes unset. */
void OrvFramePositionToScreen(POINT* pos, const RECT* parent);

/* After the frame closed: back to relative to the parent, or unset. */
void OrvFramePositionFromScreen(POINT* pos, const RECT* parent);

/* Where the frame is created relative to its owner: the parent's top-left
 * corner less the owner's. */
POINT OrvFrameOrigin(const RECT& parent, const RECT& owner);

#endif
