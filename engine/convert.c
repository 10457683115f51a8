/*
 * convert.c -- text forms of the word, double, string and enumerated
 * resource types, and the lookup of a resource's converters.
 */
#include "convert.h"
#include "enumnames.h"
#include "restable.h"
#include "util.h"

#include <ctype.h>
#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Stores a value of size bytes: in place, or in new memory when asked.
 * Its size, or 0 when nothing could be stored. */
static int put_value(void *out, const void *value, size_t size, int allocate)
{
    /* This test covers the converters that never look at out themselves, such as the colour and
       integer ones: they return 0 for a null output place. */
    if (!out)
        return 0;
    /* The flag changes what out points to. With it set, out must have room for a pointer, even for
       a 4-byte word; without it, out must have room for the value itself. */
    if (allocate) {
        void *copy = malloc(size);
        if (!copy)
            return 0;
        memcpy(copy, value, size);
        *(void **)out = copy;
    } else {
        memcpy(out, value, size);
    }
    return (int)size;
}

/* Stores one word. */
static int put_word(void *out, int32_t value, int allocate)
{
    return put_value(out, &value, sizeof value, allocate);
}

/* Runs a whole text through the growing output, so that the caller gets memory of its own and may
   pass a local buffer or a table's name. Returns the length, or -1 when memory is short. */
static int word_text(char **out, const char *text)
{
    OrvTextOut o;
    orv_out_init(&o);
    orv_out_append(&o, text);
    return orv_out_finish(&o, out);
}

static const char *skip_blanks(const char *text)
{
    /* The cast matters: isspace is undefined for a negative char, which bytes above 127 can be
       where char is signed. */
    while (*text && isspace((unsigned char)*text))
        text++;
    return text;
}

/* ---- boolean and use-default -------------------------------------------- */

int orv_text_to_boolean(const char *text, void *out, int allocate)
{
    int c;
    if (!text)
        return 0;
    /* Only the first character after the blanks decides. "false", "No" and "0" give 0; everything
       else gives 1, and so does an empty text, whose character is the terminator. */
    c = toupper((unsigned char)*skip_blanks(text));
    return put_word(out, (c == 'F' || c == 'N' || c == '0') ? 0 : 1, allocate);
}

/* ---- colour --------------------------------------------------------------- */

int orv_text_to_color(const char *text, void *out, int allocate)
{
    COLORREF color;
    if (!text || !OrvParseColor(text, &color))
        return 0;
    return put_word(out, (int32_t)color, allocate);
}

/* A missing value is written as the colour -1, the same word the style and cell lists use for the
   default colour. */
int orv_color_to_text(char **out, const void *value)
{
    char buffer[16];
    int32_t color = value ? *(const int32_t *)value : -1;
    return word_text(out, OrvColorToHexString((COLORREF)color, buffer));
}

/* ---- integers --------------------------------------------------------------- */

int orv_text_to_integer(const char *text, void *out, int allocate)
{
    char *end;
    long value;

    if (!text)
        return 0;
    /* strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
       otherwise reject a good number. */
    errno = 0;
    value = strtol(text, &end, 10);
    /* end equals text when no digits were read. The INT32 limits matter where long has 64 bits:
       3000000000 fits such a long without ERANGE but not the stored word. Characters after the
       number are not looked at. */
    if (end == text || errno == ERANGE || value > INT32_MAX || value < INT32_MIN)
        return 0;
    return put_word(out, (int32_t)value, allocate);
}

int orv_integer_to_text(char **out, const void *value)
{
    OrvTextOut o;
    orv_out_init(&o);
    orv_out_int(&o, value ? (long)*(const int32_t *)value : 0);
    return orv_out_finish(&o, out);
}

/* ---- double --------------------------------------------------------------- */

int orv_text_to_double(const char *text, void *out, int allocate)
{
    char *end;
    double value;

    if (!text || !out)
        return 0;
    /* Overflow is not refused here: strtod then gives an infinity or the largest value, and that
       is stored. */
    value = strtod(text, &end);
    if (end == text)
        return 0;
    return put_value(out, &value, sizeof value, allocate);
}

int orv_double_to_text(char **out, const void *value)
{
    OrvTextOut o;
    double d = 0.0;

    /* The bytes are copied out, so the value's location need not be aligned for a double. A
       missing value is written as 0. */
    if (value)
        memcpy(&d, value, sizeof d);
    orv_out_init(&o);
    orv_out_double(&o, d);
    return orv_out_finish(&o, out);
}

/* ---- flag sets: names joined by "+" ------------------------------------- */

/* The value of the name in the first n characters at p (blanks at its end
 * left out) in the table of an enumerated type: 1, or 0 when there is no
 * such name. */
static int lookup_name(const char *p, size_t n, int type, int *value)
{
    char name[80];
    while (n > 0 && isspace((unsigned char)p[n - 1]))
        n--;
    /* The buffer takes names of up to 79 characters plus the terminator. A longer one is refused
       rather than cut, since a cut name could match a different row. */
    if (n == 0 || n >= sizeof name)
        return 0;
    memcpy(name, p, n);
    name[n] = '\0';
    return OrvEnumLookupByName(name, type, value) >= 0;
}

/* Splits at each "+", looks every name up in the table of the type and ORs the values together.
   With names for 1 and 4, "a + b" gives 5. Blanks around a name are dropped, order and repeats
   make no difference, and one unknown name fails the whole text with nothing stored. An empty or
   blank text is the empty set: a word of 0. */
static int text_to_flag_set(const char *text, int type, void *out, int allocate)
{
    int32_t flags = 0;
    const char *p = text;

    if (!text)
        return 0;
    p = skip_blanks(p);
    while (*p) {
        const char *end = strchr(p, '+');
        /* For "a + b" the first piece is "a " with n = 2; lookup_name trims its end. In "a++b" the
           second piece has length 0 and is refused there. */
        size_t n = end ? (size_t)(end - p) : strlen(p);
        int value;
        if (!lookup_name(p, n, type, &value))
            return 0;
        flags |= value;
        if (!end)
            break;
        p = skip_blanks(end + 1);
        if (!*p)
            return 0;   /* a trailing "+" names nothing */
    }
    return put_word(out, flags, allocate);
}

/* Writes names in the order of bits, not in the order they were read. Flags 5 with bits 1, 2, 4
   gives the names of 1 and 4 joined by "+". A flag outside bits, or one without a row, leaves no
   trace in the text, and no flags at all gives "". */
static int flag_set_to_text(char **out, int type, const int *bits, int bit_count, const void *value)
{
    OrvTextOut o;
    int32_t flags = value ? *(const int32_t *)value : 0;
    int i, first = 1;

    orv_out_init(&o);
    for (i = 0; i < bit_count; i++) {
        const OrvEnumEntry *row;
        if (!(flags & bits[i]))
            continue;
        row = OrvEnumLookupByValue(bits[i], type);
        /* The row counts only when its value is exactly this bit, so that another value's name is
           never written for it. */
        if (!row || row->value != bits[i])
            continue;
        /* first is cleared only after a name is written, so a skipped bit never leaves a stray
           "+". */
        if (!first)
            orv_out_char(&o, '+');
        orv_out_append(&o, row->name);
        first = 0;
    }
    return orv_out_finish(&o, out);
}

int orv_text_to_plane_set(const char *text, void *out, int allocate)
{
    return text_to_flag_set(text, 74, out, allocate);
}

int orv_plane_set_to_text(char **out, const void *value)
{
    static const int bits[] = { 1, 2, 4 };
    return flag_set_to_text(out, 74, bits, 3, value);
}

int orv_text_to_projection(const char *text, void *out, int allocate)
{
    return text_to_flag_set(text, 13, out, allocate);
}

int orv_projection_to_text(char **out, const void *value)
{
    static const int bits[] = { 1, 2 };
    return flag_set_to_text(out, 13, bits, 2, value);
}

/* ---- string ------------------------------------------------------------- */

int orv_text_to_string(const char *text, void *out, int allocate)
{
    char *copy;
    const char *p;
    (void)allocate;

    if (!text || !out)
        return 0;
    /* Only a text of length zero means no string. A text of blanks is a value and is copied with
       its blanks. */
    if (!*text) {
        *(char **)out = NULL;
        return 1;
    }
    p = skip_blanks(text);
    /* Leading blanks are passed over only to find a quote. Without one, the whole text is copied
       as it stands, blanks included. */
    if (*p == '"') {
        OrvLexer lexer;
        lexer.p = p;
        if (orv_lex_next(&lexer, &copy) != ORV_TOK_QUOTED)
            return 0;
    } else {
        copy = str_dup(text);
        if (!copy)
            return 0;
    }
    *(char **)out = copy;
    /* The size counts the terminator, so a quoted empty string gives 1, the same result as no
       string. The pointer stored at out tells the two apart. */
    return (int)strlen(copy) + 1;
}

int orv_string_to_text(char **out, const void *value)
{
    const char *text = value ? *(const char *const *)value : NULL;
    OrvTextOut o;

    orv_out_init(&o);
    /* A text that itself starts with a quote is written quoted, so that it
     * reads back as it was. */
    if (text && *skip_blanks(text) == '"')
        orv_out_quoted(&o, text);
    else
        orv_out_append(&o, text);
    return orv_out_finish(&o, out);
}

/* ---- enumerated ------------------------------------------------------------ */

int orv_text_to_enum(const char *text, int type, void *out, int allocate)
{
    int value;
    const char *p;

    /* A type without a table is refused before any name is looked up. */
    if (!text || !OrvEnumTable(type))
        return 0;
    p = skip_blanks(text);
    if (!lookup_name(p, strlen(p), type, &value))
        return 0;
    /* The value goes out as a 4-byte word, as for the integer types. */
    return put_word(out, value, allocate);
}

int orv_enum_to_text(char **out, int type, const void *value)
{
    const OrvEnumEntry *row;
    int32_t v = value ? *(const int32_t *)value : 0;

    row = value ? OrvEnumLookupByValue(v, type) : NULL;
    /* A value without a row of its own has no name. */
    return word_text(out, (row && row->value == v) ? row->name : "");
}

/* The type table holds plain functions without a type argument, so each enumerated type gets two
   thin wrappers that fix its number. The numbers used below must match the declarations in
   convert.h. */
#define ORV_ENUM_PAIR(t) \
    int orv_text_to_enum_##t(const char *text, void *out, int allocate) \
    { return orv_text_to_enum(text, t, out, allocate); } \
    int orv_enum_##t##_to_text(char **out, const void *value) \
    { return orv_enum_to_text(out, t, value); }
/* Types 73 and 82 have no pair: convert_lists.c reads and writes their names as parts of line and
   series styles. */
ORV_ENUM_PAIR(64) ORV_ENUM_PAIR(65) ORV_ENUM_PAIR(66) ORV_ENUM_PAIR(67)
ORV_ENUM_PAIR(68) ORV_ENUM_PAIR(69) ORV_ENUM_PAIR(70) ORV_ENUM_PAIR(71)
ORV_ENUM_PAIR(72) ORV_ENUM_PAIR(74) ORV_ENUM_PAIR(75) ORV_ENUM_PAIR(76)
ORV_ENUM_PAIR(77) ORV_ENUM_PAIR(78) ORV_ENUM_PAIR(79) ORV_ENUM_PAIR(80)
ORV_ENUM_PAIR(81) ORV_ENUM_PAIR(83) ORV_ENUM_PAIR(84)

/* ---- by resource id ----------------------------------------------------- */

int orv3d_resource_from_text(int id, const char *text, void *out, int allocate)
{
    /* Bits 8 to 15 of a resource id hold its type. For id 0x20E05 the shift gives 0x20E and the
       mask 0x0E, which is type 14, the string. */
    const OrvResourceType *row = resource_type_row((id >> 8) & 0xFF);
    if (!row || !row->from_text)
        return 0;
    return row->from_text(text, out, allocate);
}

int orv3d_resource_to_text(int id, char **out, const void *value)
{
    /* The type is taken from the id as in orv3d_resource_from_text. *out is cleared before the
       checks, so a caller that gets -1 finds no text there. */
    const OrvResourceType *row = resource_type_row((id >> 8) & 0xFF);
    if (out)
        *out = NULL;
    if (!row || !row->to_text || !out)
        return -1;
    return row->to_text(out, value);
}
