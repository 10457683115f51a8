/*
 * actions.c -- the chart's action list and its default entries.
 */
#include "actions.h"
#include "graph.h"

#include <windows.h>
#include <stdlib.h>

/* Entries and incoming events both pass through here, so they match whether or not the caller
   already counted the button: a left press with modifier 8 or 9 becomes 9, and a left release with
   8 or 9 becomes 8. The message itself is not changed, so a double click does not match an entry
   for a plain press. */
void orv3d_normalize_action(int *message, int *modifier, int *key)
{
    switch (*message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        *modifier |= ORV3D_MOD_LEFT;
        *key = 0;
        break;
    case WM_LBUTTONUP:
        *modifier &= ~ORV3D_MOD_LEFT;
        *key = 0;
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        *modifier |= ORV3D_MOD_RIGHT;
        *key = 0;
        break;
    case WM_RBUTTONUP:
        *modifier &= ~ORV3D_MOD_RIGHT;
        *key = 0;
        break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        *modifier |= ORV3D_MOD_MIDDLE;
        *key = 0;
        break;
    case WM_MBUTTONUP:
        *modifier &= ~ORV3D_MOD_MIDDLE;
        *key = 0;
        break;
    default:
        /* Key messages keep their key code: it is a virtual key, and 0x61
         * to 0x7A are the numeric pad and function keys (F3 is 0x72), not
         * letters. */
        break;
    }
}

/* Keeps a triple at most once in the list by changing a match in place, which lets lookups stop at
   the first hit. */
void Orv3dSetAction(struct Orv3dGraph *chart, int message, int modifier, int key, int action)
{
    Orv3dActionMap **link, *entry;

    if (!chart)
        return;
    orv3d_normalize_action(&message, &modifier, &key);
    /* Walking by the address of each link makes removing the head the same step as removing any
       later entry. */
    for (link = &chart->action_list; *link; link = &(*link)->next) {
        entry = *link;
        if (entry->message == message && entry->modifier == modifier && entry->key == key) {
            if (action) {
                entry->action = action;
            } else {
                *link = entry->next;
                free(entry);
            }
            return;
        }
    }
    /* Removing a triple that is not listed leaves the list alone. */
    if (!action)
        return;
    entry = (Orv3dActionMap *)malloc(sizeof *entry);
    if (!entry)
        return;
    entry->message = message;
    entry->modifier = modifier;
    entry->key = key;
    entry->action = action;
    /* New entries go in front, so a freshly filled list runs in the reverse order of the default
       table. */
    entry->next = chart->action_list;
    chart->action_list = entry;
}

/* Columns are message, modifier, key and action. Modifiers are sums of the ORV3D_MOD bits, so 20
   is middle plus shift and 9 is left plus control. Button rows are normalised when entered: a
   middle press written with 4 is stored with 20. */
static const int default_actions[ORV3D_DEFAULT_ACTION_COUNT][4] = {
    { WM_MBUTTONDOWN, 16, 0, ORV3D_ACTION_MODIFY_START },
    { WM_MBUTTONDOWN, 4, 0, ORV3D_ACTION_MODIFY_START },
    { WM_MBUTTONDOWN, 8, 0, ORV3D_ACTION_MODIFY_START },
    { WM_LBUTTONDOWN, 8, 0, ORV3D_ACTION_ZOOM_START },
    { WM_KEYDOWN, 0, 82, ORV3D_ACTION_RESET },
    { WM_MOUSEMOVE, 16, 0, ORV3D_ACTION_ROTATE },
    { WM_MOUSEMOVE, 24, 0, ORV3D_ACTION_SCALE },
    { WM_MOUSEMOVE, 20, 0, ORV3D_ACTION_TRANSLATE },
    { WM_MOUSEMOVE, 9, 0, ORV3D_ACTION_ZOOM_UPDATE },
    { WM_KEYDOWN, 1, 27, ORV3D_ACTION_ZOOM_CANCEL },
    { WM_MBUTTONUP, 0, 0, ORV3D_ACTION_MODIFY_END },
    { WM_MBUTTONUP, 4, 0, ORV3D_ACTION_MODIFY_END },
    { WM_MBUTTONUP, 8, 0, ORV3D_ACTION_MODIFY_END },
    { WM_LBUTTONUP, 8, 0, ORV3D_ACTION_ZOOM_END },
    { WM_KEYDOWN, 16, 27, ORV3D_ACTION_MODIFY_CANCEL },
    { WM_KEYDOWN, 24, 27, ORV3D_ACTION_MODIFY_CANCEL },
    { WM_KEYDOWN, 20, 27, ORV3D_ACTION_MODIFY_CANCEL },
    { WM_KEYDOWN, 16, 88, ORV3D_ACTION_ROTATE_XAXIS },
    { WM_KEYDOWN, 16, 89, ORV3D_ACTION_ROTATE_YAXIS },
    { WM_KEYDOWN, 16, 90, ORV3D_ACTION_ROTATE_ZAXIS },
    { WM_KEYDOWN, 16, 69, ORV3D_ACTION_ROTATE_EYE },
    { WM_KEYDOWN, 16, 78, ORV3D_ACTION_ROTATE_FREE },
    { WM_RBUTTONDOWN, 0, 0, ORV3D_ACTION_PROPERTIES },
    { WM_KEYUP, 1, 17, ORV3D_ACTION_ZOOM_CANCEL },
    { WM_KEYUP, 20, 17, ORV3D_ACTION_MODIFY_END },
    { WM_KEYUP, 24, 16, ORV3D_ACTION_MODIFY_END },
    { WM_KEYUP, 4, 17, ORV3D_ACTION_MODIFY_END },
    { WM_KEYUP, 8, 16, ORV3D_ACTION_MODIFY_END },
};

/* A caller's entry that shares a triple with a default row has its action overwritten. */
void Orv3dSetDefaultActionMaps(struct Orv3dGraph *chart)
{
    int i;
    for (i = 0; i < ORV3D_DEFAULT_ACTION_COUNT; i++)
        Orv3dSetAction(chart, default_actions[i][0], default_actions[i][1],
                       default_actions[i][2], default_actions[i][3]);
}

/* Brings back defaults that were removed or changed, but does not clear the list first. */
void Orv3dResetActionMaps(struct Orv3dGraph *chart)
{
    Orv3dSetDefaultActionMaps(chart);
}

void orv3d_free_action_maps(struct Orv3dGraph *chart)
{
    if (!chart)
        return;
    while (chart->action_list) {
        Orv3dActionMap *entry = chart->action_list;
        /* The head moves on before the entry is freed, because its next pointer is gone
           afterwards. The list ends up null, so a second call does nothing. */
        chart->action_list = entry->next;
        free(entry);
    }
}

void Orv3dRemoveAllActionMaps(struct Orv3dGraph *chart)
{
    orv3d_free_action_maps(chart);
}

/* Hands out the live list, not a copy; pointers into it go stale once their entry is removed. */
Orv3dActionMap *Orv3dGetActionMaps(struct Orv3dGraph *chart)
{
    return chart ? chart->action_list : NULL;
}

int orv3d_find_action(struct Orv3dGraph *chart, int message, int modifier, int key)
{
    const Orv3dActionMap *entry;

    if (!chart)
        return 0;
    orv3d_normalize_action(&message, &modifier, &key);
    /* Modifiers must match exactly, not as a subset: with the defaults, a mouse move with 24 finds
       SCALE and not the ROTATE entry at 16. */
    for (entry = chart->action_list; entry; entry = entry->next)
        if (entry->message == message && entry->modifier == modifier && entry->key == key)
            return entry->action;
    return 0;
}
