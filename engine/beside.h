/*
 * beside.h -- writing a file safely: the new contents go into a temporary
 * file beside the target, which replaces the target only once every write
 * and the close have succeeded.  On any failure the old file is untouched
 * and the temporary file is removed.
 */
#ifndef ORV3D_BESIDE_H
#define ORV3D_BESIDE_H

#include <stdio.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Creates a new temporary file beside path for writing in text mode; its
 * name goes into temp (size bytes).  None when path is none, names a
 * read-only file or a folder, no temporary name fits or is free, or the
 * place is not writable. */
FILE *open_beside(const char *path, char *temp, size_t size);
/* Flushes and closes the temporary file and moves it over path: 1 on
 * success; on failure 0, the temporary file removed and path untouched. */
int commit_beside(FILE *f, const char *temp, const char *path);
/* Closes and removes the temporary file. */
void abandon_beside(FILE *f, const char *temp);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_BESIDE_H */
