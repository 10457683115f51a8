/* The plot cube: its static corner, face and edge tables, the choice of
 * frame and annotation edges and of front and back faces for the current
 * view, and the drawing of the cube (walls, front edges, the flat plot
 * square) and of the wire-frame preview shown while the user drags. */
#ifndef ORV3D_CUBE_H
#define ORV3D_CUBE_H

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Unit cube tables. */
extern const double orv_cube_corners[8][3];
extern const int orv_cube_faces[6][4];
extern const int orv_cube_edges[12][2];

/* Faces. */
#define ORV3D_FACE_XLOW   0
#define ORV3D_FACE_XHIGH  1
#define ORV3D_FACE_YLOW   2
#define ORV3D_FACE_YHIGH  3
#define ORV3D_FACE_FLOOR  4
#define ORV3D_FACE_CEIL   5
/* Face flags. */
#define ORV3D_FACE_FRONT  1
#define ORV3D_FACE_BACK   2

/* Recomputes cube_corners, edge_drawn, edge_annotated and face_flags for
 * the current view.  While the eye lies inside all three slabs of the cube
 * the flags keep their previous values; before any view has set them they
 * are "every edge drawn, none annotated, every face back". */
void select_cube_edges(struct Orv3dGraph *g);
/* The eye position in unit cube coordinates -> the outside bits: 1 x >= 1,
 * 2 x <= -1, 4 y >= 1, 8 y <= -1, 16 z >= 1, 32 z <= -1. */
int  eye_outside_flags(struct Orv3dGraph *g);
/* 1 when the face's four projected corners (viewport . perspective .
 * rotation . half extents) turn positively in face-table order, else 0. */
int  plane_orientation(struct Orv3dGraph *g, int face);
/* 1 when the face holds both corners of the edge. */
int  face_has_edge(int face, int edge);

/* M = viewport . perspective . rotation . scale (hx, hy, hz). */
void cube_device_matrix(struct Orv3dGraph *g, double m[16]);
/* transform_point of (x, y, z, 1); x and y + 0.5 truncated toward zero. */
void project_cube_point(const double *m, double x, double y, double z, int *out_x, int *out_y);

/* Fills the back faces with DATA_AREA_BACKGROUND_COLOR (when set) and
 * draws the frame edges. */
void draw_cube_walls(struct Orv3dGraph *g);
/* The edges not in the frame, of the axes that are shown. */
void draw_cube_front_edges(struct Orv3dGraph *g);
/* Phase 1 fills the flat plot square, phase 0 outlines it. */
void draw_plot_rect_2d(struct Orv3dGraph *g, int phase);

/* The preview cube: reset forgets the lines drawn last (and draws
 * nothing); otherwise the last lines are wiped (unless no_erase) and the
 * cube of the current view is drawn. */
void draw_plot_cube(struct Orv3dGraph *g, int no_erase, int reset);
void draw_plot_cube_if_data(struct Orv3dGraph *g, int no_erase);

#ifdef __cplusplus
}
#endif
#endif
