/*
 * interact.h -- mouse and key interaction: the input dispatcher that looks
 * messages up in the action maps, and the actions (rotate, scale,
 * translate, zoom, reset, properties) with their proposals to the parent
 * window and the preview while the user drags.
 */
#ifndef ORV3D_INTERACT_H
#define ORV3D_INTERACT_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Interaction states. */
#define ORV3D_IDLE        0
#define ORV3D_STARTED     1
#define ORV3D_RUBBER_BAND 2
#define ORV3D_DRAGGING    3

/* Rotation modes (action_state). */
#define ORV3D_ROTATE_X    0
#define ORV3D_ROTATE_Y    1
#define ORV3D_ROTATE_Z    2
#define ORV3D_ROTATE_FREE 3
#define ORV3D_ROTATE_EYE  4

/* The modifier bits of the keyboard now: 4 Shift, 8 Control, 32 Alt. */
int orv3d_current_modifiers(void);
/* The modifier query behind it; tests may replace it. */
extern int (*orv3d_key_down_hook)(int virtual_key);

/* The input dispatcher for WM_KEYDOWN, WM_KEYUP and the mouse messages. */
void orv3d_dispatch_input(struct Orv3dGraph *chart, UINT message, WPARAM wparam, LPARAM lparam);
/* The lookup of an incoming message: buttons normalised as the action maps
 * are, the key code taken as the virtual key it is. */
int orv3d_find_input_action(struct Orv3dGraph *chart, int message, int modifier, int key);

/* Performs an action at a window point (nothing before the first draw). */
void Orv3dDoAction(struct Orv3dGraph *chart, int action, int x, int y);

/* The steps, for the dispatcher and tests. */
void orv3d_interaction_start(struct Orv3dGraph *chart, int x, int y);
void orv3d_interaction_end(struct Orv3dGraph *chart);
int  orv3d_interaction_move(struct Orv3dGraph *chart, int x, int y, int *dx, int *dy);
void orv3d_save_view(struct Orv3dGraph *chart);
void orv3d_restore_view(struct Orv3dGraph *chart);
/* Each returns 0 when the chart went away during a notice. */
int  orv3d_rotate(struct Orv3dGraph *chart, int x, int y, int dx, int dy);
int  orv3d_scale(struct Orv3dGraph *chart, int x, int y, int dx, int dy);
int  orv3d_translate(struct Orv3dGraph *chart, int x, int y, int dx, int dy);
int  orv3d_propose_viewport(struct Orv3dGraph *chart, double scale, double xt, double yt, int *accepted);
void orv3d_zoom_update(struct Orv3dGraph *chart, int x, int y);
int  orv3d_zoom_end(struct Orv3dGraph *chart);
void orv3d_zoom_cancel(struct Orv3dGraph *chart);
void orv3d_preview(struct Orv3dGraph *chart);
LRESULT orv3d_properties(struct Orv3dGraph *chart, int x, int y);

/* The rotation angles (x + 90, y, z in degrees) of a rotation matrix. */
void orv3d_rotation_angles(const double *m, double *x, double *y, double *z);

/* The plot cube's wire frame (drawn by the plot area painter when it is
 * built): draw_plot_cube (chart, no erase, reset) and the form that draws
 * only with data.  Null hooks draw nothing. */
extern void (*orv3d_plot_cube_hook)(struct Orv3dGraph *chart, int no_erase, int reset);
extern void (*orv3d_plot_cube_if_data_hook)(struct Orv3dGraph *chart, int no_erase);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_INTERACT_H */
