/*
 * Filters the chart window's private messages and turns their records into event calls. The two
 * tests only decide whether a message counts; the firing functions pack a notice's fields into a
 * VARIANT array on the stack and pass it to the supplied firer. Where a handler may answer, the
 * arguments are references: changed doubles land in the record during the call, while the flag is
 * copied back after it.
 */
#include "control/notices.h"

#include <oleauto.h>

namespace {

VARIANT Arg(VARTYPE vt)
{
    VARIANT a;
    VariantInit(&a);
    V_VT(&a) = vt;
    return a;
}

VARIANT Long(long v)
{
    VARIANT a = Arg(VT_I4);
    V_I4(&a) = v;
    return a;
}

VARIANT DoubleRef(double* p)
{
    VARIANT a = Arg(VT_R8 | VT_BYREF);
    V_R8REF(&a) = p;
    return a;
}

VARIANT BoolRef(VARIANT_BOOL* p)
{
    VARIANT a = Arg(VT_BOOL | VT_BYREF);
    V_BOOLREF(&a) = p;
    return a;
}

/* Three doubles of a record and its acceptance flag. */
void FireThreeAndFlag(const OrvEventFirer& fire, DISPID id, double* a, double* b, double* c, int32_t* accept)
{
    // The record's flag has 32 bits but VT_BOOL refers to 16, so the handler gets a local copy
    // that must outlive the call.
    VARIANT_BOOL ok = *accept ? VARIANT_TRUE : VARIANT_FALSE;
    VARIANT args[4] = { DoubleRef(a), DoubleRef(b), DoubleRef(c), BoolRef(&ok) };
    fire(id, args, 4);
    *accept = ok != 0 ? 1 : 0;
}

}  // namespace

bool OrvIsChartNotice(UINT message) { return message >= ORV3D_MSG_NEW_SIZE && message <= ORV3D_MSG_PROPERTIES; }

bool OrvIsOwnChartNotice(HWND own, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!own || !OrvIsChartNotice(message))
        return false;
    if ((HWND)wParam != own)
        return false;
    // A window that no longer exists yields thread id 0, which matches no running thread.
    if (GetWindowThreadProcessId(own, nullptr) != GetCurrentThreadId())
        return false;
    /* A notice sent from another thread points into that thread's record. */
    if (InSendMessageEx(nullptr) & ISMEX_SEND)
        return false;
    if (message != ORV3D_MSG_MODIFY_END && lParam == 0)
        return false;
    return true;
}

void OrvFireResize(const OrvEventFirer& fire, const Orv3dSizeNotice& notice)
{
    VARIANT args[2] = { Long(notice.width), Long(notice.height) };
    fire(ORV_EVENT_RESIZE, args, 2);
}

void OrvFireRepaint(const OrvEventFirer& fire, const Orv3dDrawnNotice& notice)
{
    const RECT& r = notice.rect;
    // Width and height are subtracted in 64 bits, because extreme edges could overflow a long;
    // left 10 and right 110 give 100.
    VARIANT args[5] = { Long((long)(LONG_PTR)notice.dc), Long(r.left), Long(r.top),
                        Long((long)((long long)r.right - r.left)), Long((long)((long long)r.bottom - r.top)) };
    fire(ORV_EVENT_REPAINT, args, 5);
}

void OrvFireModifyStart(const OrvEventFirer& fire, Orv3dStartNotice& notice)
{
    VARIANT_BOOL ok = notice.accept ? VARIANT_TRUE : VARIANT_FALSE;
    VARIANT args[1] = { BoolRef(&ok) };
    fire(ORV_EVENT_MODIFY_START, args, 1);
    notice.accept = ok != 0 ? 1 : 0;
}

void OrvFireModifyEnd(const OrvEventFirer& fire) { fire(ORV_EVENT_MODIFY_END, nullptr, 0); }

void OrvFireView3DModify(const OrvEventFirer& fire, Orv3dRotationNotice& notice)
{
    FireThreeAndFlag(fire, ORV_EVENT_VIEW3D_MODIFY, &notice.x, &notice.y, &notice.z, &notice.accept);
}

void OrvFireViewportModify(const OrvEventFirer& fire, Orv3dViewportNotice& notice)
{
    FireThreeAndFlag(fire, ORV_EVENT_VIEWPORT_MODIFY, &notice.scale, &notice.x_translate, &notice.y_translate,
                     &notice.accept);
}
