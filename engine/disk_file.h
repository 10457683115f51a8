/*
 * disk_file.h -- opening a file for reading only when it is a regular
 * file on disk.  A name such as "AUX", "COM1" or "CON" opens a device whose
 * first read can wait forever; a pipe or a folder is no data file either.
 */
#ifndef ORV3D_DISK_FILE_H
#define ORV3D_DISK_FILE_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Opens path with the reading mode of fopen; none when path is none, the
 * file cannot be opened or is not a regular disk file. */
FILE *open_disk_file(const char *path, const char *mode);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_DISK_FILE_H */
