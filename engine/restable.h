/*
 * restable.h -- the resource table: one row per resource with its id, its
 * kind (chart or text item), its name and the location of its field, and
 * the type table with the text converters of each type.
 */
#ifndef ORV3D_RESTABLE_H
#define ORV3D_RESTABLE_H

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Text to value: the number of bytes of the value, 0 when the text is not
 * of the type's form.  Value to text: a new text in *out and its length. */
typedef int (*OrvTextToValue)(const char *text, void *out, int allocate);
typedef int (*OrvValueToText)(char **out, const void *value);

#define ORV3D_CHART_RESOURCE  1
#define ORV3D_TEXT_RESOURCE  (-1)

typedef struct OrvResourceRow {
    int id;          /* negative in the end row */
    int flag;        /* 1 chart resource, -1 text-item resource */
    const char *name;
    int offset;      /* field location in the chart record or the text item */
} OrvResourceRow;

typedef struct OrvResourceType {
    int type;        /* negative in the end row */
    int first_row;   /* position of the type's first row (built at start-up) */
    int row_count;   /* number of rows of the type (built at start-up) */
    OrvTextToValue from_text;
    OrvValueToText to_text;
} OrvResourceType;

extern const OrvResourceRow orv3d_resource_table[];
extern OrvResourceType orv3d_type_table[];

/* Builds the positions of each type's rows; returns 1.  Safe to call
 * again; the lookups below build the index on first use. */
int orv3d_build_resource_index(void);

/* The type row of a type (0..21, 64..84), or none. */
const OrvResourceType *resource_type_row(int type);

/* The row of an id, or none when its type has no rows or its index lies
 * beyond them. */
const OrvResourceRow *resource_row(int id);

/* The field location of an id, -1 when it is not located. */
int resource_field_offset(int id);

/* 1 for the 30 text-item resources, else 0. */
int is_text_resource(int id);

/* Name of an id (null when not located) and id of a name (0 when none;
 * names compare without regard to case). */
const char *orv3d_resource_name(int id);
int orv3d_resource_id(const char *name);

/* The value when within minimum..maximum; otherwise (traced when the
 * chart's DEBUG is on) the replacement when replace is set and the value
 * is above the maximum, the maximum when above, the minimum when below. */
int check_range(struct Orv3dGraph *chart, int value, int minimum, int maximum,
                int replace, int replacement, const char *name);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_RESTABLE_H */
