/*
 * levels_file.c -- the contour-levels text file: a comment header, one
 * value per line, an empty last line.
 */
#include "levels.h"
#include "contour_files.h"
#include "convert.h"
#include "disk_file.h"
#include "util.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* 1 for a line that adds a value (stored in *value), 0 for a line to skip,
 * -1 for an invalid line. */
static int classify_line(const char *line, double *value)
{
    const char *p;

    if (line[0] == '\0' || line[0] == '!')
        return 0;
    if (sscanf(line, "%lf", value) == 1)
        return isfinite(*value) ? 1 : -1;
    for (p = line; *p == ' ' || *p == '\t'; p++)
        ;
    if (*p == '!' || *p == '\0')
        return 0;
    return -1;
}

static int append_value(OrvDistTable *t, int *capacity, double v)
{
    if (t->count == *capacity) {
        int grown = *capacity ? *capacity * 2 : 16;
        double *values;
        if (grown <= *capacity || (size_t)grown > ((size_t)-1) / sizeof(double))
            return 0;
        values = (double *)realloc(t->values, (size_t)grown * sizeof(double));
        if (!values)
            return 0;
        t->values = values;
        *capacity = grown;
    }
    t->values[t->count++] = v;
    return 1;
}

OrvDistTable *read_dist_table(const char *file, char *message, size_t message_size)
{
    const char *path = expand_path(file);
    char line[ORV3D_FILE_LINE_MAX + 2];
    OrvDistTable *table;
    FILE *f;
    int capacity = 0, r;

    f = open_disk_file(path, "r");
    if (!f) {
        file_message(message, message_size, ORV3D_MSG_LEVELS_READ, file ? file : "(null)");
        return NULL;
    }
    table = (OrvDistTable *)calloc(1, sizeof *table);
    if (!table) {
        fclose(f);
        file_message(message, message_size, "%s", ORV3D_MSG_LEVELS_MEMORY);
        return NULL;
    }
    while ((r = read_file_line(f, line)) != 0) {
        double v;
        int kind = r < 0 ? -1 : classify_line(line, &v);
        if (kind < 0) {
            fclose(f);
            free_dist_table(table);
            file_message(message, message_size, "%s", ORV3D_MSG_LEVELS_BADLINE);
            return NULL;
        }
        if (kind == 1 && !append_value(table, &capacity, v)) {
            fclose(f);
            free_dist_table(table);
            file_message(message, message_size, "%s", ORV3D_MSG_LEVELS_MEMORY);
            return NULL;
        }
    }
    fclose(f);
    if (table->count == 0) {
        free(table->values);
        table->values = NULL;
    }
    sort_dist_table(table);
    return table;
}

int write_dist_table(const OrvDistTable *table, const char *file, char *message, size_t message_size)
{
    const char *path;
    char temp[ORV3D_PATH_SIZE + 32];
    char number[64];
    FILE *f;
    int i;

    if (!table)
        return 0;
    if (!dist_table_is_valid(table)) {
        file_message(message, message_size, "%s", ORV3D_MSG_LEVELS_BADVALUE);
        return 0;
    }
    for (i = 0; i < table->count; i++)
        if (!isfinite(table->values[i])) {
            file_message(message, message_size, "%s", ORV3D_MSG_LEVELS_BADVALUE);
            return 0;
        }
    path = expand_path(file);
    f = path ? open_beside(path, temp, sizeof temp) : NULL;
    if (!f) {
        file_message(message, message_size, ORV3D_MSG_WRITE, file ? file : "(null)");
        return 0;
    }
    fprintf(f, "!Contour Levels for %s\n", file);
    for (i = 0; i < table->count; i++)
        fprintf(f, "%s\n", orv_format_double(table->values[i], number));
    fprintf(f, "\n");
    if (!commit_beside(f, temp, path)) {
        file_message(message, message_size, ORV3D_MSG_WRITE, file);
        return 0;
    }
    return 1;
}

OrvDistTable *Orv3dReadDistTable(const char *file, char *message, size_t message_size)
{
    return read_dist_table(file, message, message_size);
}

int Orv3dWriteDistTable(const OrvDistTable *table, const char *file, char *message, size_t message_size)
{
    return write_dist_table(table, file, message, message_size);
}
