/*
 * orv3d_data.h -- data sets: regular grids, irregular grids and point
 * series, and the working copy a chart keeps of each data set it shows.
 */
#ifndef ORV3D_DATA_H
#define ORV3D_DATA_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ORV3D_DATA_GRID   1
#define ORV3D_DATA_IRGRID 2
#define ORV3D_POINT       3

/* A free point of a series: x, y, z in that order. */
typedef struct Orv3dPoint {
    double x, y, z;
} Orv3dPoint;

typedef struct Orv3dSeries {
    int npoints;
    Orv3dPoint *points;
} Orv3dSeries;

/* A block of grid values, row by row (node (ix, iy) at ix * ny + iy), that
   the rows of one or more grid data sets may lie in.  Every set whose rows
   lie in it, and whoever else keeps it, is one of its holders; the last
   holder to let go frees it.  The header and the values are one heap
   block: the values start ORV3D_VALUE_BLOCK_HEADER bytes in. */
typedef struct Orv3dValueBlock {
    long holders;
    size_t count;        /* doubles */
    double *values;
} Orv3dValueBlock;

#define ORV3D_VALUE_BLOCK_HEADER 16

/* The three layouts share their first field, type. */
typedef struct Orv3dGridData {
    int type;            /* ORV3D_DATA_GRID */
    int nx, ny;
    double hole;
    double xstep, ystep;
    double xorig, yorig;
    double **values;     /* nx rows of ny values: values[ix][iy] */
    Orv3dValueBlock *block;  /* the block the rows lie in, or none (rows of their own) */
} Orv3dGridData;

typedef struct Orv3dIrGridData {
    int type;            /* ORV3D_DATA_IRGRID */
    int nx, ny;
    double hole;
    double *xgrid;       /* nx x positions */
    double *ygrid;       /* ny y positions */
    double **values;
    Orv3dValueBlock *block;  /* as for a regular grid */
} Orv3dIrGridData;

typedef struct Orv3dPointData {
    int type;            /* ORV3D_POINT */
    int nseries;
    double hole;
    Orv3dSeries *series;
} Orv3dPointData;

typedef union Orv3dData {
    int type;
    Orv3dGridData grid;
    Orv3dIrGridData irgrid;
    Orv3dPointData point;
} Orv3dData;

/* The working copy a chart keeps of each of its data sets. */
typedef struct Orv3dWorkData {
    int valid;
    int empty;
    int type;
    int nx, ny;
    int nseries;
    double hole;
    double *xgrid, *ygrid;  /* owned for a regular grid, shared otherwise */
    double **values;        /* shared */
    Orv3dSeries *series;    /* shared, point data only */
} Orv3dWorkData;

struct Orv3dGraph;

/* Constructors.  Every array gets at least one zero-filled element, also
   for a count of 0.  A negative count, or counts whose arrays could not be
   addressed, give none; so does exhausted memory, leaving nothing behind. */
Orv3dData *Orv3dMakeGridData(int nx, int ny, double hole, double xstep, double ystep,
                             double xorig, double yorig, int allocate);
Orv3dData *Orv3dMakeIrGridData(int nx, int ny, double hole, int allocate);
Orv3dData *Orv3dMakePointData(int nseries, int npoints, double hole, int allocate);
/* Replaces the series' points by n zeroed points (none for n = 0): 1, or 0
   on a negative n (series unchanged) or exhausted memory (series empty). */
int  Orv3dAllocSeries(Orv3dSeries *series, int npoints);
/* Forgets the data set in every chart that shows it, then frees it; with
   free_arrays also the arrays it holds (rows lying in a shared block: the
   row array, and the set's hold on the block).  A null data set is
   ignored. */
void Orv3dFreeData(Orv3dData *data, int free_arrays);

/* Shared value blocks.  A block is made with one holder.  Hold adds one;
   release drops one and frees the block with its last holder (a null
   block is ignored). */
Orv3dValueBlock *orv3d_value_block_init(void *memory, size_t count);
void orv3d_value_block_hold(Orv3dValueBlock *block);
void orv3d_value_block_release(Orv3dValueBlock *block);
/* Lays the rows of a grid or irregular grid set with at least one node into
   `block` (which must hold exactly nx x ny values, the set's own values
   being no longer needed): the set's own rows, or its hold on another
   block, are released and the set becomes a holder of `block`.  1, or 0
   with the set unchanged when the set or the block does not fit.  No
   allocation: it cannot fail on memory. */
int  Orv3dShareGridValues(Orv3dData *data, Orv3dValueBlock *block);
/* The block a set's rows lie in, or none. */
Orv3dValueBlock *Orv3dGridValueBlock(const Orv3dData *data);

/* Reason texts fit in ORV3D_DATA_MESSAGE_SIZE characters.  The message
   buffer may be null. */
#define ORV3D_DATA_MESSAGE_SIZE 256
int  check_data_set(const Orv3dData *data, char *message);
int  check_data_match(const Orv3dData *surface, const Orv3dData *zone, char *message);
void build_work_data(const Orv3dData *data, Orv3dWorkData *work);
void free_work_data(Orv3dWorkData *work);

/* The z value node (i, j) needs for its drawn point to lie at window point
   (wx, wy) along its vertical; the hole for a bad node, 1e308 when the
   chart has no usable surface data, 0.0 without a chart. */
double Orv3dComputeZValue(struct Orv3dGraph *chart, int i, int j, int wx, int wy);
/* The surface height at (x, y): 1e308 outside the grid, for a bar or
   scatter chart and without usable surface data; the hole in a cell with
   a hole corner or for point data; 0.0 without a chart. */
double Orv3dZInterpolate(struct Orv3dGraph *chart, double x, double y);

/* Chart registry: charts enter themselves when created and leave when
   destroyed, so that freeing a data set a chart still shows clears the
   chart's reference and working copy.  Registering gives 0 when the list
   cannot grow; the chart must not be used then.  The list grows through
   orv3d_registry_realloc, which tests may replace. */
int  orv3d_register_chart(struct Orv3dGraph *chart);
extern void *(*orv3d_registry_realloc)(void *block, size_t size);
void orv3d_unregister_chart(struct Orv3dGraph *chart);
void orv3d_forget_data_set(const Orv3dData *data);

#ifdef __cplusplus
}
#endif
#endif
