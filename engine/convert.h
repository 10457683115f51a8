/*
 * convert.h -- the text form of every resource type.
 *
 * Text to value (OrvTextToValue): given the text, an output place and an
 * allocate flag, returns the number of bytes of the value (4 for a word, 8
 * for a double or a distribution table, 12 for a line style, the size of
 * the pointer array for a list, 64 for a data set), or 0 when the text is
 * not of the type's form.  Word and double types store into the output
 * place itself unless allocate is set; then, like every pointer-valued
 * type, the value goes into new memory (free with free, or with the type's
 * own release function for lists, tables and data sets) whose address is
 * stored at the output place.  An empty text gives no value for the
 * pointer-valued types: result 1, the output set to none.
 *
 * Value to text (OrvValueToText): `value` is the location of the value as a
 * resource field holds it (a word, a double, or a pointer); a new text
 * (free with free) goes to *out and its length is returned (-1, with *out
 * none, when memory is short).  A missing value gives "" or, for the
 * parenthesised forms, "()".
 *
 * Shared lexing: white space separates tokens; "(" and ")" group; a quoted
 * string stands between double quotes, a doubled quote standing for one
 * inside it; names compare without regard to case.
 */
#ifndef ORV3D_CONVERT_H
#define ORV3D_CONVERT_H

#include <stddef.h>

#include "decimal.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- lexing ------------------------------------------------------------- */

enum {
    ORV_TOK_END = 0,     /* end of text */
    ORV_TOK_OPEN,        /* ( */
    ORV_TOK_CLOSE,       /* ) */
    ORV_TOK_WORD,        /* a run of characters other than blanks, parentheses, quotes */
    ORV_TOK_QUOTED,      /* a quoted string, quotes removed, doubled quotes made single */
    ORV_TOK_BAD          /* an unterminated quote, or memory short */
};

typedef struct OrvLexer {
    const char *p;
} OrvLexer;

/* The next token; for words and quoted strings *text receives a new text
 * (free with free), otherwise none.  text may be null to skip a token. */
int orv_lex_next(OrvLexer *lexer, char **text);
/* The kind of the next token without taking it. */
int orv_lex_peek(const OrvLexer *lexer);

/* A growing text for the value-to-text side. */
typedef struct OrvTextOut {
    char *data;
    size_t length;
    size_t capacity;
    int failed;
} OrvTextOut;

void orv_out_init(OrvTextOut *out);
void orv_out_append(OrvTextOut *out, const char *text);
void orv_out_char(OrvTextOut *out, char c);
/* The text between double quotes, each inner quote doubled. */
void orv_out_quoted(OrvTextOut *out, const char *text);
/* The shortest "%g" form (at least 6 digits) that reads back exactly. */
void orv_out_double(OrvTextOut *out, double value);
void orv_out_int(OrvTextOut *out, long value);
/* Hands the text to *result and returns its length; -1 (and none) when
 * memory ran short. */
int orv_out_finish(OrvTextOut *out, char **result);

/* ---- converters of the type table --------------------------------------- */

int orv_text_to_boolean(const char *text, void *out, int allocate);       /* 1, 17 */
int orv_text_to_color(const char *text, void *out, int allocate);         /* 2 */
int orv_color_to_text(char **out, const void *value);
int orv_text_to_cstyles(const char *text, void *out, int allocate);       /* 3 */
int orv_text_to_integer(const char *text, void *out, int allocate);       /* 4, 11, 12 */
int orv_integer_to_text(char **out, const void *value);                   /* 11 */
int orv_text_to_dist_table(const char *text, void *out, int allocate);    /* 5 */
int orv_text_to_data(const char *text, void *out, int allocate);          /* 6 */
int orv_text_to_double(const char *text, void *out, int allocate);        /* 7 */
int orv_double_to_text(char **out, const void *value);
int orv_text_to_plane_set(const char *text, void *out, int allocate);     /* 10 */
int orv_plane_set_to_text(char **out, const void *value);
int orv_text_to_projection(const char *text, void *out, int allocate);    /* 13 */
int orv_projection_to_text(char **out, const void *value);
int orv_text_to_string(const char *text, void *out, int allocate);        /* 14 */
int orv_string_to_text(char **out, const void *value);
int orv_text_to_string_list(const char *text, void *out, int allocate);   /* 15 */
int orv_string_list_to_text(char **out, const void *value);
int orv_text_to_value_labels(const char *text, void *out, int allocate);  /* 16 */
int orv_value_labels_to_text(char **out, const void *value);
int orv_text_to_cell_colors(const char *text, void *out, int allocate);   /* 18 */
int orv_cell_colors_to_text(char **out, const void *value);
int orv_text_to_line_style(const char *text, void *out, int allocate);    /* 19 */
int orv_line_style_to_text(char **out, const void *value);
int orv_text_to_series_styles(const char *text, void *out, int allocate); /* 20 */
int orv_series_styles_to_text(char **out, const void *value);

/* Enumerated types 64 to 84: one converter pair per type. */
int orv_text_to_enum(const char *text, int type, void *out, int allocate);
int orv_enum_to_text(char **out, int type, const void *value);
#define ORV_ENUM_CONVERTERS(t) \
    int orv_text_to_enum_##t(const char *text, void *out, int allocate); \
    int orv_enum_##t##_to_text(char **out, const void *value);
ORV_ENUM_CONVERTERS(64) ORV_ENUM_CONVERTERS(65) ORV_ENUM_CONVERTERS(66)
ORV_ENUM_CONVERTERS(67) ORV_ENUM_CONVERTERS(68) ORV_ENUM_CONVERTERS(69)
ORV_ENUM_CONVERTERS(70) ORV_ENUM_CONVERTERS(71) ORV_ENUM_CONVERTERS(72)
ORV_ENUM_CONVERTERS(74) ORV_ENUM_CONVERTERS(75) ORV_ENUM_CONVERTERS(76)
ORV_ENUM_CONVERTERS(77) ORV_ENUM_CONVERTERS(78) ORV_ENUM_CONVERTERS(79)
ORV_ENUM_CONVERTERS(80) ORV_ENUM_CONVERTERS(81) ORV_ENUM_CONVERTERS(83)
ORV_ENUM_CONVERTERS(84)
#undef ORV_ENUM_CONVERTERS

/* Releases what a list converter made (null is allowed). */
void orv_free_value_label_list(void *list);
void orv_free_cell_color_list(void *list);
void orv_free_series_style_list(void *list);

/* Convenience over the type table: the value of resource `id` read from
 * text, and the text of the value at `value` (see above); 0 / -1 when the
 * id's type has no converter. */
int orv3d_resource_from_text(int id, const char *text, void *out, int allocate);
int orv3d_resource_to_text(int id, char **out, const void *value);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_CONVERT_H */
