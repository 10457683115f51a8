/*
 * datafile.c -- reading and writing data sets as text files.
 *
 * A file is a keyword naming the layout, the dimensions, the hole value,
 * the grid description and the values, as white-space separated tokens:
 *
 *   GRID   nx ny hole xstep ystep xorig yorig  values...
 *   IRGRID nx ny hole  x positions  y positions  values...
 *   POINT  nseries hole  { npoints  x y z ... } per series
 *
 * Grid values run column by column: the ny values of x column 0 first.
 * "!" or "#" starts a comment to the end of the line where it stands at
 * the start of a line, or after a token and a single blank, as the blank
 * counter below decides.  Numbers are written in the shortest form that
 * reads back as the same double, so a saved data set reads back bit for
 * bit.
 */
#include "beside.h"
#include "convert.h"
#include "datafile.h"
#include "decimal.h"
#include "disk_file.h"
#include "messages.h"
#include "util.h"

#include <windows.h>
#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#define TOKEN_SIZE    100   /* a token holds at most 99 characters */
#define KEYWORD_SIZE  256   /* the keyword at most 255 */

/* ------------------------------------------------------------------ */
/* Failure texts                                                       */

static void deliver(char *message, const char *format, ...) ORV3D_PRINTF_LIKE(2, 3);

static void deliver(char *message, const char *format, ...)
{
    char text[ORV3D_FILE_MESSAGE_SIZE];
    va_list args;

    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (message)
        memcpy(message, text, strlen(text) + 1);
    else
        Orv3dDebugPrintf(NULL, "%s\n", text);
}

/* ------------------------------------------------------------------ */
/* Tokens                                                              */

#define READ_BUFFER_SIZE 16384

typedef struct Reader {
    FILE *fp;
    int blanks;      /* blanks skipped since the last newline skipped */
    double bytes;    /* size of the file: a bound on what it can hold */
    size_t pos, len; /* the next character in buf, and its fill */
    unsigned char buf[READ_BUFFER_SIZE];
} Reader;

/* The next character of the file, or EOF.  The text comes through the
   stream a buffer at a time (the stream's text mode still turns line ends
   and the end-of-file mark); a character at a time through the runtime's
   locked getc costs more than the rest of the reading. */
static int next_char(Reader *r)
{
    if (r->pos == r->len) {
        r->len = fread(r->buf, 1, sizeof r->buf, r->fp);
        r->pos = 0;
        if (r->len == 0)
            return EOF;
    }
    return r->buf[r->pos++];
}

enum { TOKEN_NONE, TOKEN_OK, TOKEN_AT_END, TOKEN_TOO_LONG };

/* Blanks count toward the comment rule; a carriage return left alone in
   the text (not before a newline) counts as a blank too. */
static int is_blank(int c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

/* Skips white space and comments and reads the next token into buf (size
   bytes).  The character that ends the token is consumed with it.  A token
   longer than the buffer is read to its end and cut. */
static int next_token(Reader *r, char *buf, size_t size)
{
    size_t len = 0;
    int c, cut = 0;

    buf[0] = '\0';
    for (;;) {
        c = next_char(r);
        if (c == EOF)
            return TOKEN_NONE;
        if (is_blank(c)) {
            r->blanks++;
        } else if (c == '\n') {
            r->blanks = 0;
        } else if ((c == '!' || c == '#') && r->blanks == 0) {
            do
                c = next_char(r);
            while (c != '\n' && c != EOF);
            if (c == EOF)
                return TOKEN_NONE;
        } else {
            break;
        }
    }
    for (;;) {
        if (len + 1 < size)
            buf[len++] = (char)c;
        else
            cut = 1;
        c = next_char(r);
        if (c == EOF || is_blank(c) || c == '\n')
            break;
    }
    buf[len] = '\0';
    if (cut)
        return TOKEN_TOO_LONG;
    return c == EOF ? TOKEN_AT_END : TOKEN_OK;
}

/* The whole token as a number.  Hexadecimal forms are not numbers here. */
static int parse_number(const char *token, double *value)
{
    const char *p = token;
    char *end;

    if (*p == '+' || *p == '-')
        p++;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        return 0;
    if (!*token)
        return 0;
    if (orv_parse_plain_decimal(token, value))
        return 1;
    *value = strtod(token, &end);
    return *end == '\0';
}

/* A number token ended by white space. */
static int read_number(Reader *r, double *value)
{
    char token[TOKEN_SIZE];

    if (next_token(r, token, sizeof token) != TOKEN_OK)
        return 0;
    return parse_number(token, value);
}

enum { COUNT_OK, COUNT_MISSING, COUNT_REFUSED };

/* A count: a finite number truncated toward zero; a negative count or one
   past the integer range is refused. */
static int read_count(Reader *r, int *count)
{
    double value;

    if (!read_number(r, &value) || !isfinite(value))
        return COUNT_MISSING;
    if (value < 0.0 || value >= 2147483648.0)
        return COUNT_REFUSED;
    *count = (int)value;
    return COUNT_OK;
}

/* 1 when the file can hold that many number tokens (each takes at least a
   character and its separator). */
static int file_holds(const Reader *r, double tokens)
{
    return tokens * 2.0 <= r->bytes;
}

/* ------------------------------------------------------------------ */
/* Reading                                                             */

/* Reads the nx columns of ny values; 0 with the text delivered when one
   is missing. */
static int read_values(Reader *r, double **values, int nx, int ny, char *message)
{
    int ix, iy;

    for (ix = 0; ix < nx; ix++) {
        for (iy = 0; iy < ny; iy++) {
            if (!read_number(r, &values[ix][iy])) {
                /* nx x ny values fit in memory, so the count fits an int */
                deliver(message, "Missing %d grid values", (nx - ix) * ny - iy);
                return 0;
            }
        }
    }
    return 1;
}

static Orv3dData *read_grid(Reader *r, char *message)
{
    double hole, xstep, ystep, xorig, yorig;
    Orv3dData *data;
    int nx, ny, status;

    status = read_count(r, &nx);
    if (status == COUNT_OK)
        status = read_count(r, &ny);
    if (status == COUNT_MISSING) {
        deliver(message, "Missing grid dimensions");
        return NULL;
    }
    if (status == COUNT_REFUSED) {
        deliver(message, "Can't allocate space for grid");
        return NULL;
    }
    if (!read_number(r, &hole) || !read_number(r, &xstep) || !read_number(r, &ystep)
        || !read_number(r, &xorig) || !read_number(r, &yorig)) {
        deliver(message, "Missing grid parameters");
        return NULL;
    }
    data = NULL;
    if (file_holds(r, (double)nx * ny))
        data = Orv3dMakeGridData(nx, ny, hole, xstep, ystep, xorig, yorig, 1);
    if (!data) {
        deliver(message, "Can't allocate space for grid");
        return NULL;
    }
    if (!read_values(r, data->grid.values, nx, ny, message)) {
        Orv3dFreeData(data, 1);
        return NULL;
    }
    return data;
}

static Orv3dData *read_irgrid(Reader *r, char *message)
{
    Orv3dIrGridData *g;
    Orv3dData *data;
    double hole;
    int nx, ny, i, status;

    status = read_count(r, &nx);
    if (status == COUNT_OK)
        status = read_count(r, &ny);
    if (status == COUNT_MISSING) {
        deliver(message, "Missing grid dimensions");
        return NULL;
    }
    if (status == COUNT_REFUSED) {
        deliver(message, "Can't allocate space for grid");
        return NULL;
    }
    if (!read_number(r, &hole)) {
        deliver(message, "Missing noval parameter");
        return NULL;
    }
    data = NULL;
    if (file_holds(r, (double)nx * ny + nx + ny))
        data = Orv3dMakeIrGridData(nx, ny, hole, 1);
    if (!data) {
        deliver(message, "Can't allocate space for grid");
        return NULL;
    }
    g = &data->irgrid;
    for (i = 0; i < nx; i++) {
        if (!read_number(r, &g->xgrid[i])) {
            deliver(message, "Missing %d xgrid values", nx - i);
            goto fail;
        }
    }
    for (i = 0; i < ny; i++) {
        if (!read_number(r, &g->ygrid[i])) {
            deliver(message, "Missing %d ygrid values", ny - i);
            goto fail;
        }
    }
    if (!read_values(r, g->values, nx, ny, message))
        goto fail;
    return data;
fail:
    Orv3dFreeData(data, 1);
    return NULL;
}

static Orv3dData *read_points(Reader *r, char *message)
{
    Orv3dPointData *p;
    Orv3dData *data;
    double hole;
    int nseries, k, n, i, status;

    status = read_count(r, &nseries);
    if (status == COUNT_MISSING) {
        deliver(message, "Missing number of series");
        return NULL;
    }
    if (status == COUNT_REFUSED) {
        deliver(message, "Can't allocate space for point data");
        return NULL;
    }
    if (!read_number(r, &hole)) {
        deliver(message, "Missing noval parameter");
        return NULL;
    }
    data = NULL;
    if (file_holds(r, nseries))
        data = Orv3dMakePointData(nseries, 0, hole, 0);
    if (!data) {
        deliver(message, "Can't allocate space for point data");
        return NULL;
    }
    p = &data->point;
    for (k = 0; k < nseries; k++) {
        Orv3dSeries *s = &p->series[k];
        status = read_count(r, &n);
        if (status == COUNT_MISSING) {
            deliver(message, "Missing number of points in series %d", k);
            goto fail;
        }
        if (status == COUNT_REFUSED || !file_holds(r, 3.0 * n)) {
            deliver(message, "Can't allocate space for point data");
            goto fail;
        }
        if (n == 0) {
            /* No points: the series keeps an empty one-point array. */
            s->points = calloc(1, sizeof(Orv3dPoint));
            if (!s->points) {
                deliver(message, "Can't allocate space for point data");
                goto fail;
            }
            continue;
        }
        if (!Orv3dAllocSeries(s, n)) {
            deliver(message, "Can't allocate space for point data");
            goto fail;
        }
        for (i = 0; i < n; i++) {
            Orv3dPoint *pt = &s->points[i];
            if (!read_number(r, &pt->x) || !read_number(r, &pt->y) || !read_number(r, &pt->z)) {
                deliver(message, "Missing point values");
                goto fail;
            }
        }
    }
    return data;
fail:
    Orv3dFreeData(data, 1);
    return NULL;
}

Orv3dData *Orv3dReadData(const char *filename, char *message)
{
    char keyword[KEYWORD_SIZE];
    const char *path;
    Orv3dData *data;
    struct _stati64 st;
    Reader reader, *r = &reader;

    if (!filename) {
        deliver(message, "Filename is NULL");
        return NULL;
    }
    path = *filename ? expand_path(filename) : NULL;
    r->fp = open_disk_file(path, "rt");
    if (!r->fp) {
        deliver(message, "Unable to open %s", filename);
        return NULL;
    }
    r->blanks = 0;
    r->pos = r->len = 0;
    r->bytes = 1e300;
    if (_fstati64(_fileno(r->fp), &st) == 0)
        r->bytes = (double)st.st_size;

    data = NULL;
    switch (next_token(r, keyword, sizeof keyword)) {
    case TOKEN_NONE:
        deliver(message, "File %s is empty??", filename);
        break;
    case TOKEN_TOO_LONG:
        deliver(message, "Unrecognized graph type %s", keyword);
        break;
    default:
        if (strcmp(keyword, "GRID") == 0)
            data = read_grid(r, message);
        else if (strcmp(keyword, "IRGRID") == 0)
            data = read_irgrid(r, message);
        else if (strcmp(keyword, "POINT") == 0)
            data = read_points(r, message);
        else
            deliver(message, "Unrecognized graph type %s", keyword);
        break;
    }
    fclose(r->fp);
    return data;
}

/* ------------------------------------------------------------------ */
/* Writing                                                             */

typedef struct Writer {
    FILE *fp;
    int failed;
} Writer;

static void put(Writer *w, const char *format, ...) ORV3D_PRINTF_LIKE(2, 3);

static void put(Writer *w, const char *format, ...)
{
    va_list args;

    if (w->failed)
        return;
    va_start(args, format);
    if (vfprintf(w->fp, format, args) < 0)
        w->failed = 1;
    va_end(args);
}

/* One number and the blank after it, in the shortest form that reads
   back as the same double. */
static void put_number(Writer *w, double value)
{
    char buffer[32];

    put(w, "%s ", orv_format_double(value, buffer));
}

/* The last number of a line: no blank after it. */
static void put_last(Writer *w, double value)
{
    char buffer[32];

    put(w, "%s\n", orv_format_double(value, buffer));
}

/* The columns of a grid: ny values each, a newline after every tenth value
   and at the end of the column. */
static void put_values(Writer *w, double **values, int nx, int ny)
{
    int ix, iy;

    for (ix = 0; ix < nx; ix++) {
        for (iy = 0; iy < ny; iy++) {
            put_number(w, values[ix][iy]);
            if ((iy + 1) % 10 == 0)
                put(w, "\n");
        }
        put(w, "\n");
    }
}

/* Positions, a newline before the 1st, 11th, 21st ... of them. */
static void put_positions(Writer *w, const double *g, int n)
{
    int i;

    for (i = 0; i < n; i++) {
        if (i % 10 == 0)
            put(w, "\n");
        put_number(w, g[i]);
    }
}

static void put_data(Writer *w, const Orv3dData *data)
{
    int k, i;

    switch (data->type) {
    case ORV3D_DATA_GRID: {
        const Orv3dGridData *g = &data->grid;
        put(w, "GRID %d %d\n", g->nx, g->ny);
        put_last(w, g->hole);
        put_number(w, g->xstep);
        put_last(w, g->ystep);
        put_number(w, g->xorig);
        put_last(w, g->yorig);
        put_values(w, g->values, g->nx, g->ny);
        break;
    }
    case ORV3D_DATA_IRGRID: {
        const Orv3dIrGridData *g = &data->irgrid;
        put(w, "IRGRID %d %d\n", g->nx, g->ny);
        put_last(w, g->hole);
        put_positions(w, g->xgrid, g->nx);
        put_positions(w, g->ygrid, g->ny);
        put(w, "\n");
        put_values(w, g->values, g->nx, g->ny);
        break;
    }
    case ORV3D_POINT: {
        const Orv3dPointData *p = &data->point;
        put(w, "POINT %d\n", p->nseries < 0 ? 0 : p->nseries);
        put_last(w, p->hole);
        for (k = 0; k < p->nseries; k++) {
            const Orv3dSeries *s = &p->series[k];
            int n = s->npoints < 0 ? 0 : s->npoints;
            put(w, "%d\n", n);
            for (i = 0; i < n; i++) {
                put_number(w, s->points[i].x);
                put_number(w, s->points[i].y);
                put_number(w, s->points[i].z);
                put(w, "\n");
            }
        }
        break;
    }
    }
}

int Orv3dWriteData(const Orv3dData *data, const char *filename, char *message)
{
    char reason[ORV3D_DATA_MESSAGE_SIZE];
    char target[ORV3D_PATH_SIZE];
    char tmp[ORV3D_PATH_SIZE + 8];
    const char *path;
    Writer w;

    if (!data) {
        deliver(message, "Data set is NULL");
        return 0;
    }
    if (!check_data_set(data, reason)) {
        deliver(message, "%s", reason);
        return 0;
    }
    if (!filename) {
        deliver(message, "Filename is NULL");
        return 0;
    }
    path = *filename ? expand_path(filename) : NULL;
    if (!path) {
        deliver(message, "Unable to write to %s", filename);
        return 0;
    }
    snprintf(target, sizeof target, "%s", path);

    w.fp = open_beside(target, tmp, sizeof tmp);
    if (!w.fp) {
        deliver(message, "Unable to write to %s", filename);
        return 0;
    }
    w.failed = 0;
    put_data(&w, data);
    if (w.failed) {
        abandon_beside(w.fp, tmp);
        deliver(message, "Unable to write to %s", filename);
        return 0;
    }
    if (!commit_beside(w.fp, tmp, target)) {
        deliver(message, "Unable to write to %s", filename);
        return 0;
    }
    return 1;
}
