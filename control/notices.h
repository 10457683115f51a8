/* The chart window's private notices to the control: which ones the
 * control acts on, and the events they raise.
 *
 * A notice counts only when it comes from the control's own chart window
 * (wParam), is handled on that window's thread without having been sent
 * from another thread, and carries its record (lParam; the end-of-
 * interaction notice has none).  Anything else goes to default handling.
 *
 * Event arguments refer into the sender's record: a handler that changes a
 * rotation, scale or shift changes what the chart then applies.  The
 * acceptance flag goes out as a 16-bit VARIANT_BOOL, TRUE on entry, and
 * comes back as accept = (flag != 0). */
#ifndef ORV_CONTROL_NOTICES_H
#define ORV_CONTROL_NOTICES_H

#include <windows.h>
#include <oaidl.h>

#include <functional>

#include "window.h"

/* Event ids of the control's event interface. */
#define ORV_EVENT_MODIFY_END 1
#define ORV_EVENT_MODIFY_START 2
#define ORV_EVENT_VIEW3D_MODIFY 3
#define ORV_EVENT_VIEWPORT_MODIFY 4
#define ORV_EVENT_RESIZE 5
#define ORV_EVENT_REPAINT 6

/* Whether `message` is one of the private notices 0x13A0 to 0x13A7. */
bool OrvIsChartNotice(UINT message);

/* Whether a notice is the control's own (above).  `own` is the control's
 * window. */
bool OrvIsOwnChartNotice(HWND own, UINT message, WPARAM wParam, LPARAM lParam);

/* Fires one event: id and arguments in parameter order. */
typedef std::function<void(DISPID id, VARIANT* args, UINT count)> OrvEventFirer;

void OrvFireResize(const OrvEventFirer& fire, const Orv3dSizeNotice& notice);
/* Left, top, width and height of the repainted rectangle. */
void OrvFireRepaint(const OrvEventFirer& fire, const Orv3dDrawnNotice& notice);
void OrvFireModifyStart(const OrvEventFirer& fire, Orv3dStartNotice& notice);
void OrvFireModifyEnd(const OrvEventFirer& fire);
void OrvFireView3DModify(const OrvEventFirer& fire, Orv3dRotationNotice& notice);
void OrvFireViewportModify(const OrvEventFirer& fire, Orv3dViewportNotice& notice);

#endif
