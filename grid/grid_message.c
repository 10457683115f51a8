/* grid_message.c -- the grid's strings and its message boxes. */
#include "grid_internal.h"

#include <stdio.h>
#include <string.h>

/* Loads the grid's strings and shows texts in a message box, or hands them to an installed hook
   instead. Loaded strings share one buffer in wvgrid_state, so a pointer from wvgrid_string keeps
   its text only until the next load. */
WvGridShared wvgrid_state;

static WvGridMessageHook message_hook;

WvGridMessageHook WvGridSetMessageHook(WvGridMessageHook hook)
{
    WvGridMessageHook old = message_hook;
    message_hook = hook;
    return old;
}

const char *wvgrid_string(const WvGridData *g, UINT id)
{
    char *buf = wvgrid_state.string_buf;
    /* A string that cannot be loaded gives an empty text, not a null pointer. */
    if (LoadStringA(g ? g->instance : NULL, id, buf, (int)sizeof wvgrid_state.string_buf) <= 0)
        buf[0] = 0;
    return buf;
}

void wvgrid_show_text(const WvGridData *g, const char *text)
{
    char caption[256];
    /* The text may be the loaded-string buffer itself: copy it first. */
    snprintf(wvgrid_state.message_buf, sizeof wvgrid_state.message_buf, "%s", text ? text : "");
    /* This load overwrites string_buf, so text must not be read after it. */
    snprintf(caption, sizeof caption, "%s", wvgrid_string(g, WVGRID_IDS_ERROR_CAPTION));
    HWND owner = g ? GetParent(g->hwnd) : NULL;
    if (message_hook)
        message_hook(owner, wvgrid_state.message_buf, caption, MB_OK);
    else
        MessageBoxA(owner, wvgrid_state.message_buf, caption, MB_OK);
}

void wvgrid_show_code(const WvGridData *g, int code)
{
    wvgrid_show_text(g, wvgrid_string(g, (UINT)code));
}
