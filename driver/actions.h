/*
 * actions.h -- action maps: which mouse or key message, with which
 * modifier bits and key, performs which interaction action.
 */
#ifndef ORV3D_ACTIONS_H
#define ORV3D_ACTIONS_H

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Modifier bits. */
#define ORV3D_MOD_LEFT    1
#define ORV3D_MOD_RIGHT   2
#define ORV3D_MOD_SHIFT   4
#define ORV3D_MOD_CONTROL 8
#define ORV3D_MOD_MIDDLE  16
#define ORV3D_MOD_ALT     32

/* Actions. */
#define ORV3D_ACTION_NONE           0
#define ORV3D_ACTION_MODIFY_START   1
#define ORV3D_ACTION_MODIFY_END     2
#define ORV3D_ACTION_MODIFY_CANCEL  3
#define ORV3D_ACTION_ROTATE         4
#define ORV3D_ACTION_SCALE          5
#define ORV3D_ACTION_TRANSLATE      6
#define ORV3D_ACTION_ZOOM_START     7
#define ORV3D_ACTION_ZOOM_UPDATE    8
#define ORV3D_ACTION_ZOOM_END       9
#define ORV3D_ACTION_ZOOM_CANCEL    10
#define ORV3D_ACTION_RESET          11
#define ORV3D_ACTION_PROPERTIES     12
#define ORV3D_ACTION_ROTATE_XAXIS   100
#define ORV3D_ACTION_ROTATE_YAXIS   101
#define ORV3D_ACTION_ROTATE_ZAXIS   102
#define ORV3D_ACTION_ROTATE_EYE     103
#define ORV3D_ACTION_ROTATE_FREE    104

/* One entry of a chart's action list (newest first). */
typedef struct Orv3dActionMap {
    int message;
    int modifier;
    int key;
    int action;
    struct Orv3dActionMap *next;
} Orv3dActionMap;

#define ORV3D_DEFAULT_ACTION_COUNT 28

/* Normalises (message, modifier, key) as entering and looking up do: a
 * button message sets (down, double click) or clears (up) its button's
 * modifier bit and drops the key code; every other message, key messages
 * included, keeps modifier and key code as given. */
void orv3d_normalize_action(int *message, int *modifier, int *key);

/* Enters, replaces (action non-zero) or removes (action 0) an entry. */
void Orv3dSetAction(struct Orv3dGraph *chart, int message, int modifier, int key, int action);

/* Enters the 28 default entries; entries with other triples stay. */
void Orv3dSetDefaultActionMaps(struct Orv3dGraph *chart);
void Orv3dResetActionMaps(struct Orv3dGraph *chart);

/* Frees every entry and empties the list. */
void orv3d_free_action_maps(struct Orv3dGraph *chart);
void Orv3dRemoveAllActionMaps(struct Orv3dGraph *chart);

/* The head of the list. */
Orv3dActionMap *Orv3dGetActionMaps(struct Orv3dGraph *chart);

/* The action of the entry with the normalised triple, or 0. */
int orv3d_find_action(struct Orv3dGraph *chart, int message, int modifier, int key);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_ACTIONS_H */
