/*
 * Computes the window and viewport that scale the control's client area onto a container's bounds,
 * then sets them in a context. Both mapping functions work in 64 bits, test extents and origins
 * before narrowing them to LONG, and return NoDrawing when a test fails. OrvApplyDrawMapping
 * refuses such a mapping without touching the context.
 */
#include "control/drawmap.h"

#include <climits>
#include <cmath>

namespace {

OrvDrawMapping NoDrawing()
{
    OrvDrawMapping m = {};
    m.draw = false;
    return m;
}

bool Positive(long long v) { return v > 0 && v <= INT_MAX; }

bool FitsInt(long long v) { return v >= INT_MIN && v <= INT_MAX; }

/* trunc(v) as an int; false past the 32-bit range (or not a number). */
bool TruncToInt(double v, long long* out)
{
    if (!std::isfinite(v))
        return false;
    double t = std::trunc(v);
    if (t < (double)INT_MIN || t > (double)INT_MAX)
        return false;
    *out = (long long)t;
    return true;
}

}  // namespace

OrvDrawMapping OrvScreenMapping(const RECT& client, const RECT& bounds, POINT clipOffset)
{
    // Widened first, a span from -2000000000 to 2000000000 gives 4000000000 and is refused instead
    // of wrapping to a negative width.
    long long cw = (long long)client.right - client.left, ch = (long long)client.bottom - client.top;
    long long bw = (long long)bounds.right - bounds.left, bh = (long long)bounds.bottom - bounds.top;
    if (!Positive(cw) || !Positive(ch) || !Positive(bw) || !Positive(bh))
        return NoDrawing();

    long long cl = client.left, ct = client.top, cr = client.right, cb = client.bottom;
    long long bl = bounds.left, bt = bounds.top, br = bounds.right, bb = bounds.bottom;
    // One negative coordinate applies both, a positive one included. With client 0 to 200, bounds
    // 10 to 210 and x offset -5, the window runs from -5 to 200 and the viewport from 0 to 205:
    // both are 205 wide, so the scale stays 1 and the picture moves 5 left.
    if (clipOffset.x < 0 || clipOffset.y < 0) {
        long long ox = clipOffset.x, oy = clipOffset.y;
        cl += ox;
        ct += oy;
        bl += ox;
        bt += oy;
        /* and the bounds once more, as a whole */
        bl += ox;
        br += ox;
        bt += oy;
        bb += oy;
    }

    OrvDrawMapping m = {};
    long long wx = cr - cl, wy = cb - ct, vx = br - bl, vy = bb - bt;
    // Tested again because the offset may have emptied a rectangle or pushed an origin past 32
    // bits.
    if (!Positive(wx) || !Positive(wy) || !Positive(vx) || !Positive(vy) || !FitsInt(cl) || !FitsInt(ct) ||
        !FitsInt(bl) || !FitsInt(bt))
        return NoDrawing();
    m.draw = true;
    m.viewport = true;
    m.windowOrg = { (LONG)cl, (LONG)ct };
    m.windowExt = { (LONG)wx, (LONG)wy };
    m.viewportOrg = { (LONG)bl, (LONG)bt };
    m.viewportExt = { (LONG)vx, (LONG)vy };
    return m;
}

OrvDrawMapping OrvMetafileMapping(const RECT& device, const RECT& recorded, int clientWidth, int clientHeight)
{
    long long dw = (long long)device.right - device.left, dh = (long long)device.bottom - device.top;
    if (clientWidth <= 0 || clientHeight <= 0 || !Positive(dw) || !Positive(dh))
        return NoDrawing();

    long long rw = (long long)recorded.right - recorded.left, rh = (long long)recorded.bottom - recorded.top;
    long long W, H;
    // Both sizes must qualify: a recorded 300 by 1 falls back to the device size on both axes.
    if (rw > 1 && rh > 1) {
        W = rw + 1;
        H = rh + 1;
    } else {
        W = dw + 1;
        H = dh + 1;
    }

    double sx = (double)dw / clientWidth, sy = (double)dh / clientHeight;
    long long ox, oy, ex, ey;
    // Device 10 to 210 with client width 400 gives sx 0.5; with W 201 the origin is -20, the far
    // edge 382 and the extent 402.
    if (!TruncToInt(-(double)device.left / sx, &ox) || !TruncToInt(-(double)device.top / sy, &oy) ||
        !TruncToInt((double)(W - device.left) / sx, &ex) || !TruncToInt((double)(H - device.top) / sy, &ey))
        return NoDrawing();
    ex -= ox;
    ey -= oy;
    if (!Positive(ex) || !Positive(ey))
        return NoDrawing();

    OrvDrawMapping m = {};
    m.draw = true;
    m.viewport = false;
    m.windowOrg = { (LONG)ox, (LONG)oy };
    m.windowExt = { (LONG)ex, (LONG)ey };
    return m;
}

bool OrvApplyDrawMapping(HDC dc, const OrvDrawMapping& m)
{
    if (!m.draw || !dc)
        return false;
    // Comes first, since the extent calls are ignored in fixed-scale modes; steps already made
    // stay in dc when a later one fails.
    if (!SetMapMode(dc, MM_ANISOTROPIC))
        return false;
    if (!SetWindowOrgEx(dc, m.windowOrg.x, m.windowOrg.y, nullptr) ||
        !SetWindowExtEx(dc, m.windowExt.cx, m.windowExt.cy, nullptr))
        return false;
    if (m.viewport && (!SetViewportOrgEx(dc, m.viewportOrg.x, m.viewportOrg.y, nullptr) ||
                       !SetViewportExtEx(dc, m.viewportExt.cx, m.viewportExt.cy, nullptr)))
        return false;
    return true;
}

bool OrvIsMetafileContext(HDC dc)
{
    return dc && GetDeviceCaps(dc, TECHNOLOGY) == DT_METAFILE;
}
