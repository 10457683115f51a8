/* grid_value.c -- cell values between the caller's binary fields and text. */
#include "grid_internal.h"

#include <errno.h>
#include <float.h>
#include <limits.h>
#include <locale.h>
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Missing markers, stored for an empty text when blanks are allowed. */
static const double kMissingDouble = 2.2250738585072014e-308;
/* Kept as bits and moved with memcpy, so storing and recognising the marker involves no float
   conversion or comparison. */
static const unsigned kMissingFloatBits = 0x00800000u;

/* A fixed set rather than isspace, so the answer does not depend on the locale and negative char
   values do no harm. */
static int is_blank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

static const char *skip_blanks(const char *s)
{
    while (is_blank(*s))
        s++;
    return s;
}

static int only_blanks(const char *s) { return *skip_blanks(s) == 0; }

static int is_digit(char ch) { return ch >= '0' && ch <= '9'; }

/* Length of a decimal number "[sign] digits [. digits] [e [sign] digits]" at
 * s (0 when there is none): no hex forms, no inf or nan. */
static size_t float_length(const char *s)
{
    /* Digits are counted on both sides of the point, so ".5" and "5." are numbers while "." and
       "+" give 0. */
    size_t i = 0, digits = 0;
    if (s[i] == '+' || s[i] == '-')
        i++;
    while (is_digit(s[i]))
        i++, digits++;
    if (s[i] == '.') {
        i++;
        while (is_digit(s[i]))
            i++, digits++;
    }
    if (digits == 0)
        return 0;
    if (s[i] == 'e' || s[i] == 'E') {
        size_t j = i + 1;
        if (s[j] == '+' || s[j] == '-')
            j++;
        /* The exponent counts only when it has a digit. For "12e" the length is 2, and read_double
           then refuses the text because of the "e" left over. */
        if (is_digit(s[j])) {
            while (is_digit(s[j]))
                j++;
            i = j;
        }
    }
    return i;
}

/* Reads a double whatever the host's locale: the point is always ".". */
static int read_double(const char *s, double *out)
{
    size_t n = float_length(s);
    char buf[WVGRID_TEXT_MAX];
    /* n must stay below the buffer size to leave room for the terminator. After the number only
       blanks may follow. */
    if (n == 0 || n >= sizeof buf || !only_blanks(s + n))
        return 0;
    memcpy(buf, s, n);
    buf[n] = 0;
    /* strtod expects the host locale's decimal point, so the "." is replaced in the copy, but only
       by a point that is one character long. */
    const char *point = localeconv()->decimal_point;
    char *dot = strchr(buf, '.');
    if (dot && point && point[0] && point[0] != '.' && point[1] == 0)
        *dot = point[0];
    errno = 0;
    char *end;
    double v = strtod(buf, &end);
    /* ERANGE is also set on underflow. A tiny result such as that of "1e-400" is accepted, while
       "1e400" overflows to infinity and is refused. */
    if (*end != 0 || !isfinite(v) || (errno == ERANGE && fabs(v) > 1.0))
        return 0;
    *out = v;
    return 1;
}

/* Reads a base-10 integer into [lo, hi]; false for anything else. */
static int read_integer(const char *s, long long lo, long long hi, long long *out)
{
    size_t i = 0;
    int negative = 0;
    if (s[i] == '+' || s[i] == '-')
        negative = s[i++] == '-';
    if (!is_digit(s[i]))
        return 0;
    unsigned long long v = 0;
    for (; is_digit(s[i]); i++) {
        v = v * 10 + (unsigned)(s[i] - '0');
        /* Stopping here keeps v from overflowing: before each step v is at most 4294967296, so ten
           times that plus a digit fits in 64 bits. "9999999999" stops at its tenth digit;
           4294967296 itself passes and is left to the range check below. */
        if (v > 0x100000000ull)
            return 0;
    }
    if (!only_blanks(s + i))
        return 0;
    long long value = negative ? -(long long)v : (long long)v;
    if (value < lo || value > hi)
        return 0;
    *out = value;
    return 1;
}

/* The integer types: their range and their missing marker. */
typedef struct IntegerType {
    int type;
    long long lo, hi, missing;
} IntegerType;

/* The marker is the lowest value of a signed type and the highest of an unsigned one.
   wvgrid_format tests for the same values, so a change here must be made there too. */
static const IntegerType kIntegerTypes[] = {
    {WVGRID_INT32, INT_MIN, INT_MAX, INT_MIN},
    {WVGRID_INT16, SHRT_MIN, SHRT_MAX, SHRT_MIN},
    {WVGRID_UINT32, 0, UINT_MAX, UINT_MAX},
    {WVGRID_UINT16, 0, USHRT_MAX, USHRT_MAX},
};

/* A type not in the table gets the first row, so the result is never null. */
static const IntegerType *integer_type(int type)
{
    for (size_t i = 0; i < sizeof kIntegerTypes / sizeof kIntegerTypes[0]; i++)
        if (kIntegerTypes[i].type == type)
            return &kIntegerTypes[i];
    return &kIntegerTypes[0];
}

static void put_integer(int type, long long v, WvGridValue *out)
{
    switch (type) {
    case WVGRID_INT32: out->n.i32 = (int)v; break;
    case WVGRID_INT16: out->n.i16 = (short)v; break;
    case WVGRID_UINT32: out->n.u32 = (unsigned)v; break;
    default: out->n.u16 = (unsigned short)v; break;
    }
}

/* Leading blanks are dropped for every type, text included. out->text points into the caller's
   string, which must outlive the use of out. Because out is zeroed first, an empty text in a
   numeric column without WVGRID_BLANK_ALLOWED is accepted as 0. */
int wvgrid_parse(const WvGridColumn *col, const char *text, WvGridValue *out)
{
    const char *s = skip_blanks(text ? text : "");
    memset(out, 0, sizeof *out);
    out->text = s;
    int blank = (col->flags & WVGRID_BLANK_ALLOWED) && *s == 0;
    long long v = 0;
    switch (col->type) {
    case WVGRID_DOUBLE:
    case WVGRID_FLOAT: {
        double d = 0.0;
        if (blank) {
            if (col->type == WVGRID_DOUBLE)
                out->n.d = kMissingDouble;
            else
                memcpy(&out->n.f, &kMissingFloatBits, sizeof out->n.f);
            return WVGRID_OK;
        }
        /* The test of *s lets an empty text through with d still 0. */
        if (*s && !read_double(s, &d))
            return WVGRID_ERR_BAD_FLOAT;
        if (col->type == WVGRID_FLOAT) {
            /* Checked before the cast, since converting a double beyond float's range is
               undefined. "1e39" is a valid double but is refused for a float column. */
            if (fabs(d) > FLT_MAX)
                return WVGRID_ERR_BAD_FLOAT;
            out->n.f = (float)d;
        } else {
            out->n.d = d;
        }
        return WVGRID_OK;
    }
    case WVGRID_INT32:
    case WVGRID_INT16:
    case WVGRID_UINT32:
    case WVGRID_UINT16: {
        const IntegerType *t = integer_type(col->type);
        if (blank)
            v = t->missing;
        else if (*s && !read_integer(s, t->lo, t->hi, &v))
            return WVGRID_ERR_BAD_NUMBER;
        put_integer(col->type, v, out);
        return WVGRID_OK;
    }
    case WVGRID_CHAR:
        /* Only the first character after the blanks is kept; an empty text gives 127 when blanks
           are allowed and 0 otherwise. */
        out->n.ch = blank ? 127 : (unsigned char)*s;
        return WVGRID_OK;
    default:  /* text: the whole text; glyphs and choices: no value */
        return WVGRID_OK;
    }
}

/* Gives the form that wvgrid_write_field takes as its value: the string itself for text, the
   address of the number for other types. */
void *wvgrid_value_pointer(const WvGridColumn *col, WvGridValue *v)
{
    return col->type == WVGRID_TEXT ? (void *)v->text : (void *)&v->n;
}

/* A glyph has a size only when copying, because wvgrid_parse produces no value for it; writing a
   parsed glyph therefore moves 0 bytes. Text gives 0 here, as its size is the column's
   text_capacity. */
size_t wvgrid_field_size(int type, int copying)
{
    switch (type) {
    case WVGRID_DOUBLE: return 8;
    case WVGRID_FLOAT: case WVGRID_INT32: case WVGRID_UINT32: return 4;
    case WVGRID_INT16: case WVGRID_UINT16: case WVGRID_CHOICE: return 2;
    case WVGRID_CHAR: return 1;
    case WVGRID_GLYPH: return copying ? 1 : 0;
    default: return 0;
    }
}

int wvgrid_write_field(const WvGridColumn *col, void *field, const void *value, int copying)
{
    if (col->type < 0 || col->type > WVGRID_CHOICE)
        return WVGRID_FAIL_NOT_STORED;
    if (field == value)
        return WVGRID_OK;
    if (col->type == WVGRID_TEXT) {
        size_t capacity = col->text_capacity;
        /* A text column without capacity has no room even for the terminator, so nothing is
           written and the call still succeeds. */
        if (capacity == 0)
            return WVGRID_OK;
        const char *src = (const char *)value;
        /* One byte is reserved for the terminator: with a capacity of 8 at most 7 characters are
           stored and the rest is cut. memmove allows source and field to overlap. */
        size_t n = strnlen(src, capacity - 1);
        memmove(field, src, n);
        ((char *)field)[n] = 0;
        return WVGRID_OK;
    }
    memmove(field, value, wvgrid_field_size(col->type, copying));
    return WVGRID_OK;
}

/* A null or empty column format selects the fallback. Text that does not fit is cut and
   terminated. The column's format must suit the argument passed for its type, which for a float
   column is a double. */
static int print(char *out, size_t size, const char *format, const char *fallback, ...)
{
    va_list ap;
    va_start(ap, fallback);
    vsnprintf(out, size, format && *format ? format : fallback, ap);
    va_end(ap);
    return 1;
}

/* Returns 0 only for an unknown type. A null field, a missing marker or an unmatched choice gives
   empty text and 1. Whenever size is not 0, out ends up terminated. */
int wvgrid_format(const WvGridColumn *col, const void *field, char *out, size_t size)
{
    if (size == 0)
        return 1;
    out[0] = 0;
    if (!field)
        return 1;
    int blanks = (col->flags & WVGRID_BLANK_ALLOWED) != 0;
    switch (col->type) {
    case WVGRID_DOUBLE: {
        double d;
        /* The fields are read through memcpy because the caller's record need not align them. */
        memcpy(&d, field, sizeof d);
        if (blanks && d == kMissingDouble)
            return 1;
        return print(out, size, col->format, "%.14lg", d);
    }
    case WVGRID_FLOAT: {
        unsigned bits;
        float f;
        memcpy(&bits, field, sizeof bits);
        memcpy(&f, field, sizeof f);
        if (blanks && bits == kMissingFloatBits)
            return 1;
        return print(out, size, col->format, "%.7lg", (double)f);
    }
    case WVGRID_INT32: {
        int v;
        memcpy(&v, field, sizeof v);
        if (blanks && v == INT_MIN)
            return 1;
        return print(out, size, col->format, "%d", v);
    }
    case WVGRID_UINT32: {
        unsigned v;
        memcpy(&v, field, sizeof v);
        if (blanks && v == 0xFFFFFFFFu)
            return 1;
        return print(out, size, col->format, "%u", v);
    }
    case WVGRID_INT16: {
        short v;
        memcpy(&v, field, sizeof v);
        if (blanks && v == SHRT_MIN)
            return 1;
        return print(out, size, col->format, "%d", (int)v);
    }
    case WVGRID_UINT16: {
        unsigned short v;
        memcpy(&v, field, sizeof v);
        if (blanks && v == 0xFFFF)
            return 1;
        return print(out, size, col->format, "%u", (unsigned)v);
    }
    case WVGRID_CHAR:
    case WVGRID_GLYPH: {
        unsigned char ch = *(const unsigned char *)field;
        /* 127 means missing only in a character column; a glyph with that code is still output. */
        if (col->type == WVGRID_CHAR && blanks && ch == 127)
            return 1;
        if (size > 1) {
            out[0] = (char)ch;
            out[1] = 0;
        }
        return 1;
    }
    case WVGRID_TEXT: {
        /* The field is read no further than its capacity, so it need not be terminated. The length
           is then cut to leave room in out. */
        size_t n = strnlen((const char *)field, col->text_capacity ? col->text_capacity : 0);
        if (n >= size)
            n = size - 1;
        memcpy(out, field, n);
        out[n] = 0;
        return 1;
    }
    case WVGRID_CHOICE: {
        short v;
        memcpy(&v, field, sizeof v);
        const WvGridChoiceList *list = col->choices;
        if (!list || !list->items)
            return 1;
        /* The first item with the stored value wins; with no match out stays empty. */
        for (int i = 0; i < list->count; i++) {
            if (list->items[i].value == v) {
                snprintf(out, size, "%s", list->items[i].text ? list->items[i].text : "");
                return 1;
            }
        }
        return 1;
    }
    default:
        return 0;
    }
}
