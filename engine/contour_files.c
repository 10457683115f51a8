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

FILE *open_beside(const char *path, char *temp, size_t size)
{
    int n;
    FILE *f;

    if (!path)
        return NULL;
    n = snprintf(temp, size, "%s.new%lu", path, (unsigned long)GetCurrentProcessId());
    if (n < 0 || (size_t)n >= size)
        return NULL;
    f = fopen(temp, "w");
    return f;
}

int commit_beside(FILE *f, const char *temp, const char *path)
{
    int ok = !ferror(f);
    if (fclose(f) != 0)
        ok = 0;
    if (ok && !MoveFileExA(temp, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED))
        ok = 0;
    if (!ok)
        remove(temp);
    return ok;
}

void abandon_beside(FILE *f, const char *temp)
{
    if (f)
        fclose(f);
    remove(temp);
}
