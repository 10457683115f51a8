/* Axis scales and tick labels: the step between labelled ticks chosen from
 * the room the labels need, the number format and texts of the labels, and
 * the three drawing operations every axis uses (a tick with its label, the
 * frame of a label beside its axis, an axis title that never reads
 * mirrored).  Also the device-context bracket of the axis passes.
 *
 * Widths and heights handed to the drawing operations are plane units:
 * text_width x 0.002 and AXIS_STROKE_SIZE x 0.002. */
#ifndef ORV3D_AXIS_H
#define ORV3D_AXIS_H

#include <windows.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;
struct OrvAxisScale;   /* graph.h */

/* Annotation methods. */
#define ORV3D_ANNO_VALUES       1
#define ORV3D_ANNO_DATA_LABELS  2
#define ORV3D_ANNO_VALUE_LABELS 3

/* Label flags. */
#define ORV3D_LABEL_NEGATIVE    0x02   /* label on the negative y side of the frame */
#define ORV3D_LABEL_ORIENT_MASK 0x0C   /* orientation 0..3, in bits 2-3 */
#define ORV3D_LABEL_ORIENT(f)   (((f) >> 2) & 3)
#define ORV3D_LABEL_ACROSS      0x10   /* runs across its axis */
#define ORV3D_LABEL_MIRRORED    0x40   /* drawn mirrored about its middle */
#define ORV3D_LABEL_TITLE_TURN  0x80   /* title turned 180 degrees about z */

/* nice_number modes. */
#define ORV3D_NICE_CEILING 0
#define ORV3D_NICE_NEAREST 1

/* The decimal exponent code of a value: -floor(log10|v| + 1e-13), and
 * ORV3D_ZERO_CODE for 0 (or a value whose logarithm is not finite). */
#define ORV3D_ZERO_CODE 1073741823
int    decimal_code(double v);

/* 0 for 0; else 1, 2, 5 or 10 times the decade of |x|. */
double nice_number(double x, int mode);

/* Step, annotated range and decimals for an axis of length L whose labels
 * need room w each, spaced by the factor f, over [m, M]. */
void axis_ticks(double w, double L, double f, double m, double M, int exact,
                double *step, double *low, double *high, int *decimals);

/* Widest label of a numeric axis over [m, M] before its scale exists, in
 * stroke-size units, measured in the current text font. */
int  widest_label_estimate(struct Orv3dGraph *g, double m, double M);

/* Scales one axis record: axis_ticks, then the exponent and the format.
 * The first major value is left as it was. */
void scale_axis(struct OrvAxisScale *s, double w, double L, double f, double m, double M, int exact);
/* The exponent of a record from its low and high: the smaller code. */
int  scale_exponent(double low, double high);

/* Size of a tick label text buffer (any double in any format fits). */
#define ORV3D_LABEL_TEXT_SIZE 64
/* Size of the format field of the scale record. */
#define ORV3D_LABEL_FORMAT_SIZE 10

/* Writes "%.Nf" (a >= -4 and b < 5) or "%.NE" into the buffer; N is kept
 * within 0..17. */
void tick_label_format(int a, int b, char *format, size_t size);
/* The text of a tick value: tiny values of an exponent axis and negative
 * zeros print as 0, exponents have two digits below 100. */
void tick_label_text(char *buffer, size_t size, double value, int a, int b, const char *format);

/* The label's frame relative to its tick; *extent is how far the label
 * reaches from the axis.  The matrix may be null. */
void label_offset_matrix(double *m, double h, double w, int flags, double *extent);
/* A tick mark and, unless minor, its label, in the axis frame m. */
void draw_tick_label(struct Orv3dGraph *g, const double *m, const char *text, int flags,
                     double h, double w, int minor);
/* The title in its frame, turned when it would read mirrored. */
void draw_axis_title(struct Orv3dGraph *g, const double *m, const char *text, int flags,
                     double h, double w);

/* 0 for no context or a metafile context, else 1. */
int  dc_is_not_metafile(HDC dc);

/* Projects the plane point (x, y, z) through m with the perspective divide.
 * Returns 0 (out untouched) when the point lies on or behind the eye plane
 * or the result is not finite. */
int  axis_project(const double *m, double x, double y, double z, double out[2]);

/* The device-context bracket of the axis passes: on a context that is not
 * a metafile the stock ANSI_VAR_FONT is selected and the mapping is saved
 * and set to MM_TEXT; axis_dc_end restores mapping mode, window extent,
 * viewport extent, window origin, viewport origin and the font.  With
 * zero_origins both origins are (0, 0) while the bracket lasts. */
typedef struct AxisDcState {
    HDC dc;                 /* null when nothing was changed */
    HGDIOBJ old_font;
    int map_mode;
    POINT viewport_org, window_org;
    SIZE viewport_ext, window_ext;
} AxisDcState;

void axis_dc_begin(struct Orv3dGraph *g, AxisDcState *s, int zero_origins);
void axis_dc_end(AxisDcState *s);
/* base = T(viewport origin) . S(viewport extent / window extent) .
 * T(-window origin) . matrix, or the matrix itself when nothing was saved.
 * A window extent of 0 counts as 1. */
void axis_dc_fold(const AxisDcState *s, const double *matrix, double *base);

/* ---- labelled values -------------------------------------------------- */

/* One labelled value of an axis. */
typedef struct AxisLabel {
    double value;
    const char *text;       /* null for a minor tick */
    int minor;
} AxisLabel;

/* Calls fn for each labelled value of axis 0 (X), 1 (Y) or 2 (Z) by its
 * annotation method, in order (values: alternating major and minor ticks,
 * the first major stored; data labels: the columns or rows of the data
 * window; value labels: the pairs within [low, high]).  bar_mean puts data
 * labels at the mean of a coordinate and the next one (the last then
 * skipped).  Returns the number of values given to fn. */
typedef void (*AxisLabelFn)(struct Orv3dGraph *g, int axis, const AxisLabel *label, void *context);
int  axis_for_each_label(struct Orv3dGraph *g, int axis, int bar_mean, AxisLabelFn fn, void *context);

/* The annotation method of an axis (values for an unknown setting). */
int  axis_anno_method(const struct Orv3dGraph *g, int axis);

/* Position of a value along the unit side: 2 (v - low) / (high - low) - 1;
 * 0 for an empty range. */
double axis_unit_position(const struct OrvAxisScale *s, double v);

/* Upper bound of ticks or grid lines walked for one axis. */
#define ORV3D_AXIS_MAX_TICKS 10000

#ifdef __cplusplus
}
#endif
#endif
