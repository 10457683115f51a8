/*
 * disttable.h -- tables of contour levels given by the host.
 */
#ifndef ORV3D_DISTTABLE_H
#define ORV3D_DISTTABLE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A distribution table: count values.  Valid when count > 0 with values,
 * or count 0 without values. */
typedef struct OrvDistTable {
    int32_t count;
    double *values;
} OrvDistTable;

/* 1 when the table is valid as described above (null is not). */
int dist_table_is_valid(const OrvDistTable *table);

/* A deep copy; null in, null out (also when memory is short).  With sort
 * non-zero the copy is sorted and freed of duplicates. */
OrvDistTable *copy_dist_table(const OrvDistTable *table, int sort);

/* Sorts ascending and drops every value equal to its successor; tables
 * with fewer than two values are left alone. */
void sort_dist_table(OrvDistTable *table);

/* Frees the values and the table; null is allowed. */
void free_dist_table(OrvDistTable *table);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_DISTTABLE_H */
