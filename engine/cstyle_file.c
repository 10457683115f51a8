/*
 * cstyle_file.c -- the contour-styles text file: a comment header, then
 * one line per style "fill line width pattern", then an empty line.
 */
#include "cstyle.h"
#include "contour_files.h"
#include "disk_file.h"
#include "enumnames.h"
#include "util.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Turns style lists into text and back. The reader takes one line at a time, converts its four
   fields and appends a record to a growing list, giving up the whole list at the first bad line.
   The writer checks every pattern first, then writes to a temporary file that commit_beside puts
   in place, so a style it cannot name costs nothing on disk. Failures are reported through
   file_message, except a null list given to the writer, which just returns 0. */
#define LINE_PATTERN_TYPE 73

/* Text that OrvParseColor does not accept becomes 0, black. A bad colour therefore does not stop a
   read, while a bad pattern does. */
static COLORREF parse_color(const char *text)
{
    COLORREF c;
    return OrvParseColor(text, &c) ? c : 0;
}

/* The written name of a pattern, or null when it has none. */
static const char *pattern_name(int pattern)
{
    /* The value is compared again so that an entry for some other value is not taken as this
       pattern's name. */
    const OrvEnumEntry *e = OrvEnumLookupByValue(pattern, LINE_PATTERN_TYPE);
    return e && e->value == pattern ? e->name : NULL;
}

/* Appends a style to a growing null-terminated list. */
static int append_style(OrvCStyle ***list, int *count, int *capacity, const OrvCStyle *s)
{
    /* One slot is kept back for the terminator: with capacity 16, the sixteenth style (count 15)
       already makes the list grow to 32. */
    if (*count + 1 >= *capacity) {
        int grown = *capacity ? *capacity * 2 : 16;
        OrvCStyle **bigger;
        if (grown <= *capacity || (size_t)grown > ((size_t)-1) / sizeof(OrvCStyle *))
            return 0;
        bigger = (OrvCStyle **)realloc(*list, (size_t)grown * sizeof(OrvCStyle *));
        if (!bigger)
            return 0;
        *list = bigger;
        *capacity = grown;
    }
    (*list)[*count] = (OrvCStyle *)malloc(sizeof(OrvCStyle));
    /* The slot now holds null, so the list is still terminated at the old count and the caller can
       free it. A failed realloc likewise leaves the old list whole. */
    if (!(*list)[*count])
        return 0;
    *(*list)[*count] = *s;
    (*count)++;
    (*list)[*count] = NULL;
    return 1;
}

OrvCStyle **read_cstyles(const char *file, char *message, size_t message_size)
{
    const char *path = expand_path(file);
    const char *shown = file ? file : "(null)";
    static char line[ORV3D_FILE_LINE_MAX + 2];
    /* The width 2047 in the sscanf format below must not exceed ORV3D_FILE_LINE_MAX, as each
       buffer holds that many characters and a null. Being static, the buffers are shared by all
       reads, which must not overlap. */
    static char fill[ORV3D_FILE_LINE_MAX + 1], edge[ORV3D_FILE_LINE_MAX + 1], pat[ORV3D_FILE_LINE_MAX + 1];
    OrvCStyle **list = NULL;
    int count = 0, capacity = 0, number = 0, r;
    FILE *f;

    f = open_disk_file(path, "r");
    if (!f) {
        file_message(message, message_size, ORV3D_MSG_STYLES_READ, shown);
        return NULL;
    }
    while ((r = read_file_line(f, line)) != 0) {
        OrvCStyle s;
        int width = 0, fields, value;

        /* Comment and blank lines count too, so the number in a message is the line's place in the
           file. */
        number++;
        if (r < 0) {
            file_message(message, message_size, ORV3D_MSG_STYLES_LONG, number, shown);
            goto fail;
        }
        if (line[0] == '!')
            continue;
        fields = sscanf(line, "%2047s %2047s %d %2047s", fill, edge, &width, pat);
        /* A line of white space only gives EOF; the empty line that ends a written file is passed
           over here. */
        if (fields == EOF)
            continue;
        if (fields < 4) {
            file_message(message, message_size, ORV3D_MSG_STYLES_FIELDS, number, shown);
            goto fail;
        }
        if (OrvEnumLookupByName(pat, LINE_PATTERN_TYPE, &value) < 0) {
            file_message(message, message_size, ORV3D_MSG_STYLES_PATTERN, number, shown, pat);
            goto fail;
        }
        s.fill_color = (int32_t)parse_color(fill);
        s.line_color = (int32_t)parse_color(edge);
        s.line_width = width;
        s.line_pattern = value;
        if (!append_style(&list, &count, &capacity, &s)) {
            file_message(message, message_size, "%s", ORV3D_MSG_STYLES_MEMORY);
            goto fail;
        }
    }
    fclose(f);
    /* Still null when the file held no style line. */
    return list;

fail:
    fclose(f);
    free_cstyle_list(list);
    return NULL;
}

/* A colour's written form: its name, or "#rrggbb". */
static const char *color_text(int32_t color, char *buffer)
{
    const char *name = OrvColorName((COLORREF)color);
    if (name && name[0])
        return name;
    /* Only the low 24 bits are written, so a nameless -1 comes out as the text for 0xFFFFFF. */
    return OrvColorToHexString((COLORREF)color & 0x00FFFFFF, buffer);
}

int write_cstyles(OrvCStyle *const *list, const char *file, char *message, size_t message_size)
{
    const char *path;
    char temp[ORV3D_PATH_SIZE + 32];
    /* Two buffers, because both colours of a style are formatted for the same fprintf call and
       each may need its own. */
    char a[16], b[16];
    FILE *f;
    int i;

    if (!list)
        return 0;
    /* Everything is checked before the file is touched. */
    for (i = 0; list[i]; i++)
        if (!pattern_name(list[i]->line_pattern)) {
            /* Styles are counted from 1 in the message. */
            file_message(message, message_size, ORV3D_MSG_STYLES_FORMAT, i + 1, file ? file : "(null)");
            return 0;
        }
    path = expand_path(file);
    f = path ? open_beside(path, temp, sizeof temp) : NULL;
    if (!f) {
        file_message(message, message_size, ORV3D_MSG_WRITE_STYLES, file ? file : "(null)");
        return 0;
    }
    fprintf(f, "!Contour Styles for %s\n", file);
    for (i = 0; list[i]; i++)
        fprintf(f, "%s %s %d %s\n", color_text(list[i]->fill_color, a), color_text(list[i]->line_color, b),
                (int)list[i]->line_width, pattern_name(list[i]->line_pattern));
    fprintf(f, "\n");
    if (!commit_beside(f, temp, path)) {
        file_message(message, message_size, ORV3D_MSG_WRITE_STYLES, file);
        return 0;
    }
    return 1;
}

OrvCStyle **Orv3dReadCStyles(const char *file, char *message, size_t message_size)
{
    return read_cstyles(file, message, message_size);
}

int Orv3dWriteCStyles(OrvCStyle *const *list, const char *file, char *message, size_t message_size)
{
    return write_cstyles(list, file, message, message_size);
}
