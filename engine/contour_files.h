/*
 * contour_files.h -- helpers shared by the contour-levels and the
 * contour-styles files: the message convention, bounded line reading and
 * writing beside the target then renaming.
 */
#ifndef ORV3D_CONTOUR_FILES_H
#define ORV3D_CONTOUR_FILES_H

#include "beside.h"
#include <stdio.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Longest line a reader accepts (characters before the newline). */
#define ORV3D_FILE_LINE_MAX 2047

/* Formats a message; copies it into buffer (size bytes, always
 * terminated, cut when longer) when one is given, else traces it as
 * "%s\n" whatever the DEBUG setting. */
void file_message(char *buffer, size_t size, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(gnu_printf, 3, 4)))
#endif
    ;

/* Reads one line into line (at least ORV3D_FILE_LINE_MAX + 2 bytes) without
 * its newline.  Returns 1 for a line, 0 at the end of the file, -1 for a
 * line longer than ORV3D_FILE_LINE_MAX (the rest of it is skipped). */
int read_file_line(FILE *f, char *line);


#ifdef __cplusplus
}
#endif

#endif /* ORV3D_CONTOUR_FILES_H */
