/* The tab and tree window classes of the property pages ("WvTabControl",
 * "WvTreeControl"), thin windows over the system's common controls.  The
 * module registers them at start-up and unregisters them when it unloads.
 * A dialog template lists its tab control after the controls its tabs show,
 * so that it lies under them (the bottom of the z-order); the tab control
 * clips itself to what lies above it. */
#ifndef ORV_PAGES_KITCONTROLS_H
#define ORV_PAGES_KITCONTROLS_H

#include <windows.h>

extern const wchar_t ORV_TAB_CONTROL_CLASS[];   /* "WvTabControl" */
extern const wchar_t ORV_TREE_CONTROL_CLASS[];  /* "WvTreeControl" */

/* Notification codes the two controls send to their parent. */
const WORD ORV_TABN_SELCHANGE_COMMAND = 5;  /* WM_COMMAND code of a tab change */
const int ORV_TABN_SELCHANGE = -551;        /* WM_NOTIFY code of a tab change */
const int ORV_TABN_SELCHANGING = -552;      /* WM_NOTIFY before it (TRUE refuses) */
const int ORV_TREEN_SELCHANGED = -402;      /* WM_NOTIFY: the current item changed */
const int ORV_TREEN_ITEMEXPANDING = -405;   /* WM_NOTIFY: TRUE refuses the change */

/* Both classes, for windows made with the module's instance.  True when
 * both are registered (also when they already were). */
bool OrvRegisterPageControls(HINSTANCE instance);
void OrvUnregisterPageControls(HINSTANCE instance);

/* For the two classes' own files: registers a class of kit windows (one
 * pointer of window data) unless it already is, and tells a window's class. */
bool OrvRegisterKitClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc);
bool OrvIsWindowOfClass(HWND window, const wchar_t* name);
bool OrvRegisterTabControlClass(HINSTANCE instance);
bool OrvRegisterTreeControlClass(HINSTANCE instance);

#endif
