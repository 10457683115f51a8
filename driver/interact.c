/*
 * interact.c -- the input dispatcher and the actions: messages looked up
 * in the action maps, interactions started, ended and cancelled, and the
 * view saved at the start restored.
 */
#include "interact.h"
#include "actions.h"
#include "window.h"
#include "graph.h"
#include "view.h"

/* Turns key and mouse messages into chart actions and carries them out. orv3d_dispatch_input
   reduces a message to a code, a modifier mask and a point, finds the action in the chart's list
   and hands it to Orv3dDoAction. interaction_state ties the steps together: a start saves the view
   and sets STARTED, moves set DRAGGING, and an end returns to IDLE. Notices and redraws can take
   the chart away, so the window handle is copied beforehand and the attachment checked before the
   chart is used again. */
static int key_is_down(int virtual_key)
{
    return (GetKeyState(virtual_key) & 0x8000) != 0;
}

int (*orv3d_key_down_hook)(int virtual_key) = key_is_down;

/* A null hook makes each key read as up. */
static int down(int virtual_key)
{
    return orv3d_key_down_hook ? orv3d_key_down_hook(virtual_key) : 0;
}

int orv3d_current_modifiers(void)
{
    int bits = 0;
    if (down(VK_SHIFT))
        bits |= ORV3D_MOD_SHIFT;
    if (down(VK_CONTROL))
        bits |= ORV3D_MOD_CONTROL;
    if (down(VK_MENU))
        bits |= ORV3D_MOD_ALT;
    return bits;
}

int orv3d_find_input_action(Orv3dGraph *chart, int message, int modifier, int key)
{
    const Orv3dActionMap *entry;

    if (!chart)
        return 0;
    /* The arguments are local copies, so normalizing them leaves the caller's values alone. The
       comparison below is exact on all three, and the first matching entry wins; 0 means no action
       is bound. */
    orv3d_normalize_action(&message, &modifier, &key);
    for (entry = chart->action_list; entry; entry = entry->next)
        if (entry->message == message && entry->modifier == modifier && entry->key == key)
            return entry->action;
    return 0;
}

void orv3d_dispatch_input(Orv3dGraph *chart, UINT message, WPARAM wparam, LPARAM lparam)
{
    int msg = (int)message, modifier = (int)wparam, action, x, y;
    const int both = MK_LBUTTON | MK_RBUTTON;

    if (!chart)
        return;
    /* For key messages wparam is the key code, not a button mask, so the modifier is rebuilt from
       the current key state. */
    if (message == WM_KEYDOWN || message == WM_KEYUP) {
        int left = down(VK_LBUTTON), right = down(VK_RBUTTON);
        modifier = 0;
        if (left)
            modifier |= ORV3D_MOD_LEFT;
        if (down(VK_MBUTTON))
            modifier |= ORV3D_MOD_MIDDLE;
        if (right)
            modifier |= ORV3D_MOD_RIGHT;
        /* Assigned, not or-ed: left plus right must look like the middle button alone. The
           keyboard bits are added afterwards, so they survive. */
        if (left && right)
            modifier = ORV3D_MOD_MIDDLE;
        modifier |= orv3d_current_modifiers();
        action = orv3d_find_input_action(chart, msg, modifier, (int)wparam);
        /* A key press carries no pointer position, so the action gets the centre of the graph: x
           10 and width 300 give 160. */
        x = chart->graph_rect.x + chart->graph_rect.width / 2;
        y = chart->graph_rect.y + chart->graph_rect.height / 2;
    } else if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) {
        /* Both buttons together act as the middle button. */
        int rest = (int)(wparam & ~(WPARAM)both);
        switch (message) {
        case WM_MOUSEMOVE:
            /* With left, right and Shift held, wparam is 1 + 2 + 4 = 7; rest keeps the 4, and the
               middle bit takes the place of the two buttons. */
            if ((wparam & both) == both)
                modifier = rest + ORV3D_MOD_MIDDLE;
            break;
        case WM_LBUTTONDOWN:
            /* The second button of a pair arrives while the first is held, so this press is looked
               up as a middle press. The first press has already gone out under its own message. */
            if (wparam & MK_RBUTTON) { msg = WM_MBUTTONDOWN; modifier = rest + ORV3D_MOD_MIDDLE; }
            break;
        case WM_RBUTTONDOWN:
            if (wparam & MK_LBUTTON) { msg = WM_MBUTTONDOWN; modifier = rest + ORV3D_MOD_MIDDLE; }
            break;
        case WM_LBUTTONUP:
            /* The first release of a pair counts as the middle release. The second arrives with
               the other button no longer held and stays an ordinary release. */
            if (wparam & MK_RBUTTON) { msg = WM_MBUTTONUP; modifier = rest; }
            break;
        case WM_RBUTTONUP:
            if (wparam & MK_LBUTTON) { msg = WM_MBUTTONUP; modifier = rest; }
            break;
        case WM_LBUTTONDBLCLK:
            if (wparam & MK_RBUTTON) { msg = WM_MBUTTONDBLCLK; modifier = rest + ORV3D_MOD_MIDDLE; }
            break;
        case WM_RBUTTONDBLCLK:
            if (wparam & MK_LBUTTON) { msg = WM_MBUTTONDBLCLK; modifier = rest + ORV3D_MOD_MIDDLE; }
            break;
        case WM_MBUTTONUP:
            if (wparam & both)
                modifier = rest;
            break;
        default:
            break;
        }
        /* The wparam of a mouse message reports Shift and Control but not Alt, which must be
           queried separately. */
        if (down(VK_MENU))
            modifier |= ORV3D_MOD_ALT;
        action = orv3d_find_input_action(chart, msg, modifier, 0);
        /* The cast to short keeps the sign: with the mouse captured, a point left of the window
           arrives as 0xFFFB and must become -5, not 65531. */
        x = (short)LOWORD(lparam);
        y = (short)HIWORD(lparam);
    } else {
        return;
    }
    if (action)
        Orv3dDoAction(chart, action, x, y);
}

/* ---- the view saved at the start ------------------------------------------ */

void orv3d_save_view(Orv3dGraph *chart)
{
    chart->saved_view_normalized = chart->VIEW_NORMALIZED;
    chart->saved_view_scale = chart->VIEW_SCALE;
    chart->saved_view_xtranslate = chart->VIEW_XTRANSLATE;
    chart->saved_view_ytranslate = chart->VIEW_YTRANSLATE;
    chart->saved_xrotation = chart->XROTATION;
    chart->saved_yrotation = chart->YROTATION;
    chart->saved_zrotation = chart->ZROTATION;
}

void orv3d_restore_view(Orv3dGraph *chart)
{
    chart->VIEW_NORMALIZED = chart->saved_view_normalized;
    chart->VIEW_SCALE = chart->saved_view_scale;
    chart->VIEW_XTRANSLATE = chart->saved_view_xtranslate;
    chart->VIEW_YTRANSLATE = chart->saved_view_ytranslate;
    chart->XROTATION = chart->saved_xrotation;
    chart->YROTATION = chart->saved_yrotation;
    chart->ZROTATION = chart->saved_zrotation;
    /* Runs last because the view is set up from the fields just restored. */
    setup_view(chart);
}

/* ---- start and end ----------------------------------------------------------- */

void orv3d_interaction_start(Orv3dGraph *chart, int x, int y)
{
    const Orv3dBox *r = &chart->graph_rect;
    Orv3dStartNotice notice;

    if (chart->window)
        SetFocus(chart->window);
    /* Focus is taken even for a point outside the graph, but no interaction starts there. The
       right and bottom edges are exclusive: x 10 and width 300 admit 10 to 309. */
    if (x < r->x || y < r->y || x >= r->x + r->width || y >= r->y + r->height)
        return;
    /* Preset to 1, so a parent that leaves the notice untouched accepts. */
    notice.accept = 1;
    if (!orv3d_notify_parent(chart, ORV3D_MSG_MODIFY_START, &notice, NULL))
        return;
    if (!notice.accept)
        return;
    /* Saved only once the start is accepted, so a refused start leaves the earlier saved view as
       it was. */
    orv3d_save_view(chart);
    chart->drag_start_x = chart->drag_last_x = x;
    chart->drag_start_y = chart->drag_last_y = y;
    chart->interaction_state = ORV3D_STARTED;
    /* Each start goes back to free rotation; an axis chosen during an earlier drag does not carry
       over. */
    chart->action_state = ORV3D_ROTATE_FREE;
}

void orv3d_interaction_end(Orv3dGraph *chart)
{
    HWND window = chart->window;

    if (chart->interaction_state != ORV3D_IDLE) {
        /* Negative angles are raised by one turn before the final drawing, so -30 becomes 330. */
        if (chart->XROTATION < 0.0)
            chart->XROTATION += 360.0;
        if (chart->YROTATION < 0.0)
            chart->YROTATION += 360.0;
        if (chart->ZROTATION < 0.0)
            chart->ZROTATION += 360.0;
        /* Set to idle before the redraw and the end notice, so code reached from either sees the
           interaction as finished. */
        chart->interaction_state = ORV3D_IDLE;
        chart->force_draw = 1;
        Orv3dRedraw(chart, ORV3D_CHANGE_PLOT);
        if (!orv3d_chart_still_attached(window, chart))
            return;
        chart->force_draw = 0;
        if (!orv3d_notify_parent(chart, ORV3D_MSG_MODIFY_END, NULL, NULL))
            return;
    }
    chart->drag_start_x = chart->drag_start_y = -1;
    chart->drag_last_x = chart->drag_last_y = -1;
    if (orv3d_plot_cube_hook)
        orv3d_plot_cube_hook(chart, 0, 1);
}

/* Returns 1 only when there is a movement to apply. The deltas are last minus current: from 100 to
   108 gives dx -8. They are not written when one of the first two checks fails. */
int orv3d_interaction_move(Orv3dGraph *chart, int x, int y, int *dx, int *dy)
{
    if (!chart->surface_work.valid)
        return 0;
    if (chart->interaction_state == ORV3D_IDLE || chart->interaction_state == ORV3D_RUBBER_BAND)
        return 0;
    chart->interaction_state = ORV3D_DRAGGING;
    *dx = chart->drag_last_x - x;
    *dy = chart->drag_last_y - y;
    if (*dx == 0 && *dy == 0)
        return 0;
    chart->drag_last_x = x;
    chart->drag_last_y = y;
    return 1;
}

LRESULT orv3d_properties(Orv3dGraph *chart, int x, int y)
{
    Orv3dPointNotice notice;
    /* Stays 0 unless the notice call fills in an answer. */
    LRESULT answer = 0;

    notice.x = x;
    notice.y = y;
    orv3d_notify_parent(chart, ORV3D_MSG_PROPERTIES, &notice, &answer);
    return answer;
}

/* ---- actions ------------------------------------------------------------------ */

static void drag(Orv3dGraph *chart, int action, int x, int y)
{
    int dx, dy, alive;

    /* dx and dy hold usable values only after a nonzero return. */
    if (!orv3d_interaction_move(chart, x, y, &dx, &dy))
        return;
    if (action == ORV3D_ACTION_ROTATE)
        alive = orv3d_rotate(chart, x, y, dx, dy);
    else if (action == ORV3D_ACTION_SCALE)
        alive = orv3d_scale(chart, x, y, dx, dy);
    else
        alive = orv3d_translate(chart, x, y, dx, dy);
    if (alive)
        orv3d_preview(chart);
}

static int still_here(Orv3dGraph *chart, HWND window)
{
    return orv3d_chart_still_attached(window, chart);
}

void Orv3dDoAction(Orv3dGraph *chart, int action, int x, int y)
{
    HWND window;
    int accepted;

    if (!chart || !chart->drawn || action < 1 || action > 104)
        return;
    window = chart->window;
    switch (action) {
    case ORV3D_ACTION_MODIFY_START:
        orv3d_interaction_start(chart, x, y);
        if (still_here(chart, window))
            orv3d_preview(chart);
        break;
    case ORV3D_ACTION_MODIFY_END:
        orv3d_interaction_end(chart);
        break;
    case ORV3D_ACTION_MODIFY_CANCEL:
        /* only an interaction under way has a saved view */
        if (chart->interaction_state != ORV3D_IDLE)
            orv3d_restore_view(chart);
        /* Ending after the restore lets the final redraw show the restored view. */
        orv3d_interaction_end(chart);
        break;
    case ORV3D_ACTION_ROTATE:
    case ORV3D_ACTION_SCALE:
    case ORV3D_ACTION_TRANSLATE:
        drag(chart, action, x, y);
        break;
    case ORV3D_ACTION_ZOOM_START:
        orv3d_interaction_start(chart, x, y);
        break;
    case ORV3D_ACTION_ZOOM_UPDATE:
        orv3d_zoom_update(chart, x, y);
        break;
    case ORV3D_ACTION_ZOOM_END:
        /* The interaction ends only if the zoom step returns nonzero. */
        if (orv3d_zoom_end(chart))
            orv3d_interaction_end(chart);
        break;
    case ORV3D_ACTION_ZOOM_CANCEL:
        orv3d_zoom_cancel(chart);
        orv3d_interaction_end(chart);
        break;
    case ORV3D_ACTION_RESET:
        /* The graph's own corner is passed because it meets the inclusive lower bounds of the
           start's point check. */
        orv3d_interaction_start(chart, chart->graph_rect.x, chart->graph_rect.y);
        if (!still_here(chart, window))
            return;
        /* a refused start refuses the reset */
        if (chart->interaction_state == ORV3D_IDLE)
            break;
        if (!orv3d_propose_viewport(chart, 1.0, 0.0, 0.0, &accepted))
            return;
        /* A refused proposal skips the view setup, but the interaction that was started is still
           ended below. */
        if (accepted)
            setup_view(chart);
        orv3d_interaction_end(chart);
        break;
    case ORV3D_ACTION_PROPERTIES:
        orv3d_properties(chart, x, y);
        break;
    case ORV3D_ACTION_ROTATE_XAXIS:
    case ORV3D_ACTION_ROTATE_YAXIS:
    case ORV3D_ACTION_ROTATE_ZAXIS:
    case ORV3D_ACTION_ROTATE_EYE:
    case ORV3D_ACTION_ROTATE_FREE: {
        /* Indexed by the distance from the X axis action. A table is needed because the eye action
           comes before the free one, while their mode values are 4 and 3. */
        static const int modes[5] = { ORV3D_ROTATE_X, ORV3D_ROTATE_Y, ORV3D_ROTATE_Z,
                                      ORV3D_ROTATE_EYE, ORV3D_ROTATE_FREE };
        int mode = modes[action - ORV3D_ACTION_ROTATE_XAXIS];
        if (chart->action_state == mode)
            break;
        chart->action_state = mode;
        orv3d_preview(chart);
        break;
    }
    default:
        break;
    }
}
