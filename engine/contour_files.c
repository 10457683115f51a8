/*
 * contour_files.c -- line reading, number formatting, messages and safe
 * replacement of files for the contour-levels and contour-styles files.
 */
#include "contour_files.h"
#include "messages.h"

#include <windows.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

void file_message(char *buffer, size_t size, const char *format, ...)
{
    char text[ORV3D_MESSAGE_SIZE];
    va_list args;

    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (buffer) {
        if (size > 0) {
            strncpy(buffer, text, size - 1);
            buffer[size - 1] = '\0';
        }
    } else {
        Orv3dDebugPrintf(NULL, "%s\n", text);
    }
}

int read_file_line(FILE *f, char *line)
{
    size_t len;
    int c;

    if (!fgets(line, ORV3D_FILE_LINE_MAX + 2, f))
        return 0;
    len = strlen(line);
    if (len > 0 && line[len - 1] == '\n') {
        line[--len] = '\0';
        return len > ORV3D_FILE_LINE_MAX ? -1 : 1;
    }
    if (len <= ORV3D_FILE_LINE_MAX)
        return 1;                       /* the last line, without newline */
    /* Too long: skip to the end of the line. */
    while ((c = fgetc(f)) != EOF && c != '\n')
        ;
    return -1;
}
