/* Small string, number and path operations shared by the engine. */
#ifndef ORV3D_UTIL_H
#define ORV3D_UTIL_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Size of expand_path's result buffer, terminator included. */
#define ORV3D_PATH_SIZE 1024

/* A newly allocated copy (free with free), or NULL for NULL. */
char *str_dup(const char *text);

/* 1 when both are the same pointer, when one is NULL and the other NULL or
 * empty, or when the texts are equal; else 0. */
int str_equal(const char *a, const char *b);

/* 1 when the two whole texts are equal with A to Z taken as a to z; else 0.
 * Neither may be NULL. */
int str_equal_nocase(const char *a, const char *b);

/* Copies at most 999 characters, and never more than size - 1, turning A to
 * Z into lower case, and terminates the copy. Returns buffer; NULL (and
 * nothing written) when buffer is NULL or size is 0. A NULL text gives "". */
char *str_lower_copy(const char *text, char *buffer, size_t size);

/* floor(x + 1e-13) and ceil(x - 1e-13). */
double floor_tol(double x);
double ceil_tol(double x);

/* 0x3FFFFFFF for 0; otherwise -floor_tol(log10 |x|): 1234 gives -3, 0.05
 * gives 2. */
int log10_exponent(double x);

/* The path with "$NAME" components replaced by the environment variable NAME
 * when it is set, in one static buffer that the next call overwrites. NULL
 * when path is NULL or the result would not fit in ORV3D_PATH_SIZE - 1
 * characters (the caller's file operation reports the failure). */
const char *expand_path(const char *path);

/* Frees every element of a null-terminated array of heap blocks, then the
 * array; none is ignored. */
void free_pointer_list(void **list);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_UTIL_H */
