/*
 * convert_lists.c -- text forms of the list-valued resource types: string
 * lists, value labels, per-cell colours, line styles and series styles.
 */
#include "convert.h"
#include "enumnames.h"
#include "graph.h"
#include "util.h"

#include <ctype.h>
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* ---- a growing null-terminated pointer array ---------------------------- */

typedef struct PtrList {
    void **items;
    int count;
    int capacity;
} PtrList;

/* Appends one item and keeps the array null-terminated after every call. When it returns 0 the
   item was not taken: the caller still owns it and must release it. */
static int list_push(PtrList *list, void *item)
{
    /* One slot is kept for the terminator, so the first block of 8 holds 7 items, and the eighth
       push grows it to 16. */
    if (list->count + 1 >= list->capacity) {
        int want = list->capacity ? list->capacity * 2 : 8;
        void **grown;
        /* Refuses a growth whose byte size would come near the int limit, since sizes are returned
           as int. */
        if (want > (int)(INT32_MAX / (int)sizeof(void *)) / 2)
            return 0;
        grown = (void **)realloc(list->items, (size_t)want * sizeof *grown);
        if (!grown)
            return 0;
        list->items = grown;
        list->capacity = want;
    }
    list->items[list->count++] = item;
    list->items[list->count] = NULL;
    return 1;
}

/* Hands the list over as a null-terminated array; its byte size. */
static int list_finish(PtrList *list, void *out)
{
    /* Without a push there is no array yet. Pushing a null makes one, so "()" gives an allocated
       list with no items, while a blank text gives a null pointer. */
    if (!list->items && !list_push(list, NULL))
        return 0;
    if (list->count == 0 && list->items[0] == NULL)
        list->count = 0;
    *(void ***)out = list->items;
    return (list->count + 1) * (int)sizeof(void *);
}

/* Used on the failure paths: releases each item with the given function, then the array. The array
   pointer is cleared, so a second call would find nothing to free. */
static void list_discard(PtrList *list, void (*release)(void *))
{
    int i;
    for (i = 0; i < list->count; i++)
        release(list->items[i]);
    free(list->items);
    list->items = NULL;
    list->count = list->capacity = 0;
}

static const char *skip_blanks(const char *text)
{
    while (*text && isspace((unsigned char)*text))
        text++;
    return text;
}

/* A whole token as an integer or a double. */
static int token_to_long(const char *token, long *value)
{
    char *end;
    /* An empty token, which a quoted "" can give, must be refused here: strtol would stop at its
       terminator and the test below would accept it as 0. */
    if (!token || !*token)
        return 0;
    errno = 0;
    *value = strtol(token, &end, 10);
    /* The whole token must be used up, so "12x" fails, and the value must fit the 32-bit fields
       that callers cast it to. */
    return *end == '\0' && errno != ERANGE && *value <= INT32_MAX && *value >= INT32_MIN;
}

/* Works like token_to_long, but without a range test: a number too large for a double is taken as
   strtod returns it. */
static int token_to_double(const char *token, double *value)
{
    char *end;
    if (!token || !*token)
        return 0;
    *value = strtod(token, &end);
    return *end == '\0';
}

/* A word or quoted token (new text), or none. */
static char *lex_item(OrvLexer *lexer)
{
    char *text = NULL;
    int kind = orv_lex_next(lexer, &text);
    /* Any other token has been consumed as well, so the lexer cannot go back and try it as
       something else. Callers give up on the text when they get null. */
    if (kind != ORV_TOK_WORD && kind != ORV_TOK_QUOTED) {
        free(text);
        return NULL;
    }
    return text;
}

/* Takes the next token whether or not it is of the wanted kind. With a null text the lexer
   allocates nothing, so there is nothing to free. */
static int lex_expect(OrvLexer *lexer, int kind)
{
    return orv_lex_next(lexer, NULL) == kind;
}

static void out_color(OrvTextOut *out, int32_t color)
{
    char buffer[16];
    /* An empty quoted string still counts as a token, so the colour keeps its place between the
       fields around it. */
    if (color == -1)
        orv_out_append(out, "\"\"");   /* the default colour */
    else
        orv_out_append(out, OrvColorToHexString((COLORREF)color, buffer));
}

/* Reads "(" item ... ")" where every item is "(" ... ")": read_item reads
 * one item after its "(" up to and with its ")" and gives a new record, or
 * null when it does not read (nothing kept).  Blank text is a null list. */
static int read_record_list(const char *text, void *out, void *(*read_item)(OrvLexer *),
                            void (*release)(void *))
{
    PtrList list = { NULL, 0, 0 };
    OrvLexer lexer;

    if (!text || !out)
        return 0;
    if (!*skip_blanks(text)) {
        *(void **)out = NULL;
        return 1;
    }
    lexer.p = text;
    if (!lex_expect(&lexer, ORV_TOK_OPEN))
        return 0;
    for (;;) {
        void *item;
        int kind = orv_lex_next(&lexer, NULL);
        /* Each item consumes its own ")", so one seen here closes the whole list. In ((1 "a") (2
           "b")) it is the last character. */
        if (kind == ORV_TOK_CLOSE)
            break;
        if (kind != ORV_TOK_OPEN || !(item = read_item(&lexer)))
            goto fail;
        if (!list_push(&list, item)) {
            /* The failed push did not take the item, so list_discard would not reach it. */
            release(item);
            goto fail;
        }
    }
    /* Only blanks may follow the closing parenthesis; anything else rejects the list that was
       already built. */
    if (orv_lex_peek(&lexer) != ORV_TOK_END)
        goto fail;
    return list_finish(&list, out);
fail:
    list_discard(&list, release);
    return 0;
}

/* ---- string lists ------------------------------------------------------- */

int orv_text_to_string_list(const char *text, void *out, int allocate)
{
    PtrList list = { NULL, 0, 0 };
    const char *p;
    (void)allocate;

    if (!text || !out)
        return 0;
    p = skip_blanks(text);
    /* The test is on text, not on p: only a text of length zero is the null list. A text of blanks
       goes on to the comma form and gives one item made of those blanks. */
    if (!*text) {
        *(void **)out = NULL;
        return 1;
    }
    /* In this form items are words or quoted strings separated by blanks, and a comma is an
       ordinary word character: (a,b "c d") has the two items a,b and c d. */
    if (*p == '(') {
        OrvLexer lexer;
        lexer.p = p + 1;
        for (;;) {
            int kind = orv_lex_peek(&lexer);
            char *item;
            if (kind == ORV_TOK_CLOSE) {
                orv_lex_next(&lexer, NULL);
                break;
            }
            item = lex_item(&lexer);
            /* A null item covers the end of the text before ")", an inner "(" and an unterminated
               quote. free accepts null, so one path serves both a bad item and a failed push. */
            if (!item || !list_push(&list, item)) {
                free(item);
                list_discard(&list, free);
                return 0;
            }
        }
        if (orv_lex_peek(&lexer) != ORV_TOK_END) {
            list_discard(&list, free);
            return 0;
        }
    } else {
        /* Items separated by commas; "\," is a comma inside an item. */
        p = text;
        for (;;) {
            size_t n = 0;
            const char *q;
            char *item;
            /* First pass: counts the item's length with "\," as one character. The text a\,b,c
               gives the lengths 3 and 1, for the items a,b and c. */
            for (q = p; *q && *q != ','; q++) {
                if (*q == '\\' && q[1] == ',')
                    q++;
                n++;
            }
            item = (char *)malloc(n + 1);
            /* The item enters the list before its text is filled in. That is fine because
               list_discard only frees the pointer, and no failure can occur between here and the
               end of the copy. */
            if (!item || !list_push(&list, item)) {
                free(item);
                list_discard(&list, free);
                return 0;
            }
            n = 0;
            /* The second pass must follow the same rule as the first, or the copy would not fit
               the n + 1 bytes allocated. */
            for (q = p; *q && *q != ','; q++) {
                if (*q == '\\' && q[1] == ',')
                    q++;
                item[n++] = *q;
            }
            item[n] = '\0';
            /* The loop stops at the end of the text, not after a comma, so "a," gives two items,
               the second of them empty. */
            if (!*q)
                break;
            p = q + 1;
        }
    }
    return list_finish(&list, out);
}

/* Writes the comma form where it can be read back and the quoted form otherwise. A null list and a
   list without items both give "". */
int orv_string_list_to_text(char **out, const void *value)
{
    char *const *list = value ? *(char *const *const *)value : NULL;
    OrvTextOut o;
    int i, n = 0, commas = 1;

    orv_out_init(&o);
    if (list) {
        while (list[n])
            n++;
        /* The comma form cannot carry an item that ends in a backslash, a
         * first item that starts with "(", or one empty item: those lists
         * are written in the quoted form. */
        if (n == 1 && !*list[0])
            commas = 0;
        /* Blanks are skipped as the reader does, because it picks the parenthesised form by the
           first non-blank character. */
        if (n > 0 && *skip_blanks(list[0]) == '(')
            commas = 0;
        for (i = 0; i < n; i++) {
            size_t len = strlen(list[i]);
            /* The comma written after such an item would be read as "\,", joining it to the next
               item. */
            if (len > 0 && list[i][len - 1] == '\\')
                commas = 0;
        }
        if (n > 0 && !commas) {
            orv_out_char(&o, '(');
            for (i = 0; i < n; i++) {
                if (i)
                    orv_out_char(&o, ' ');
                orv_out_quoted(&o, list[i]);
            }
            orv_out_char(&o, ')');
        } else {
            for (i = 0; i < n; i++) {
                const char *c;
                if (i)
                    orv_out_char(&o, ',');
                for (c = list[i]; *c; c++) {
                    /* Only the comma is escaped. A backslash elsewhere is kept as it is, since the
                       reader treats it as special only directly before a comma. */
                    if (*c == ',')
                        orv_out_char(&o, '\\');
                    orv_out_char(&o, *c);
                }
            }
        }
    }
    return orv_out_finish(&o, out);
}

/* ---- value labels ------------------------------------------------------- */

static void free_value_label(void *item)
{
    Orv3dValueLabel *label = (Orv3dValueLabel *)item;
    if (label) {
        free(label->text);
        free(label);
    }
}

void orv_free_value_label_list(void *list)
{
    free_value_labels((Orv3dValueLabel **)list);
}

/* Reads the rest of (value text) after its "(". Returns a record that owns its text, or null with
   everything it made already freed. */
static void *read_value_label(OrvLexer *lexer)
{
    Orv3dValueLabel *label;
    double value;
    char *token = lex_item(lexer);
    int ok = token_to_double(token, &value);

    /* The number has been converted by now, so the token can go before the result is tested; this
       covers both outcomes, including a null token. */
    free(token);
    if (!ok)
        return NULL;
    label = (Orv3dValueLabel *)malloc(sizeof *label);
    if (!label)
        return NULL;
    label->value = value;
    label->text = lex_item(lexer);
    /* label->text is set on either path, null or allocated, so free_value_label can clean up after
       both failures. */
    if (!label->text || !lex_expect(lexer, ORV_TOK_CLOSE)) {
        free_value_label(label);
        return NULL;
    }
    return label;
}

int orv_text_to_value_labels(const char *text, void *out, int allocate)
{
    (void)allocate;
    return read_record_list(text, out, read_value_label, free_value_label);
}

/* Writes ((1 "a") (2 "b") ): each record ends in a blank, the last one too, which the reader
   skips. The text is quoted every time, so blanks, parentheses and empty labels survive. */
int orv_value_labels_to_text(char **out, const void *value)
{
    Orv3dValueLabel *const *list = value ? *(Orv3dValueLabel *const *const *)value : NULL;
    OrvTextOut o;
    int i;

    orv_out_init(&o);
    orv_out_char(&o, '(');
    for (i = 0; list && list[i]; i++) {
        orv_out_char(&o, '(');
        orv_out_double(&o, list[i]->value);
        orv_out_char(&o, ' ');
        orv_out_quoted(&o, list[i]->text ? list[i]->text : "");
        orv_out_append(&o, ") ");
    }
    orv_out_char(&o, ')');
    return orv_out_finish(&o, out);
}

/* ---- per-cell colours ----------------------------------------------------- */

void orv_free_cell_color_list(void *list)
{
    free_pointer_list((void **)list);
}

/* Reads the rest of (x y colour) after its "(". The record is allocated last, once all the fields
   and the ")" have been read, so the failures before it have nothing to release but tokens. */
static void *read_cell_color(OrvLexer *lexer)
{
    Orv3dCellColor *cell;
    char *token;
    long x, y;
    COLORREF color;
    int ok;

    token = lex_item(lexer);
    ok = token_to_long(token, &x);
    free(token);
    /* After a failure ok stays 0 and token becomes null, so the remaining steps read nothing and
       their free calls do nothing. */
    token = ok ? lex_item(lexer) : NULL;
    ok = ok && token_to_long(token, &y);
    free(token);
    token = ok ? lex_item(lexer) : NULL;
    /* An unreadable colour rejects the cell, and with it the whole list. lex_style is more lenient
       and stores -1. */
    ok = ok && token && OrvParseColor(token, &color);
    free(token);
    if (!ok || !lex_expect(lexer, ORV_TOK_CLOSE))
        return NULL;
    cell = (Orv3dCellColor *)malloc(sizeof *cell);
    if (!cell)
        return NULL;
    cell->x = (int32_t)x;
    cell->y = (int32_t)y;
    cell->color = (int32_t)color;
    return cell;
}

int orv_text_to_cell_colors(const char *text, void *out, int allocate)
{
    (void)allocate;
    /* A cell record holds three plain words, so free alone releases one. */
    return read_record_list(text, out, read_cell_color, free);
}

/* Writes one (x y colour) group per cell, each followed by a blank; a null list gives "()". */
int orv_cell_colors_to_text(char **out, const void *value)
{
    Orv3dCellColor *const *list = value ? *(Orv3dCellColor *const *const *)value : NULL;
    OrvTextOut o;
    int i;

    orv_out_init(&o);
    orv_out_char(&o, '(');
    for (i = 0; list && list[i]; i++) {
        orv_out_char(&o, '(');
        orv_out_int(&o, list[i]->x);
        orv_out_char(&o, ' ');
        orv_out_int(&o, list[i]->y);
        orv_out_char(&o, ' ');
        out_color(&o, list[i]->color);
        orv_out_append(&o, ") ");
    }
    orv_out_char(&o, ')');
    return orv_out_finish(&o, out);
}

/* ---- line styles and marker styles -------------------------------------- */

/* "(" name colour width ")": a name of `type` (73 patterns, 82 markers), a
 * colour (an unreadable one gives -1) and a width of digits only. */
static int lex_style(OrvLexer *lexer, int type, int32_t words[3])
{
    char *token;
    const char *c;
    int value, ok;
    COLORREF color;
    long width;

    if (!lex_expect(lexer, ORV_TOK_OPEN))
        return 0;
    token = lex_item(lexer);
    ok = token && OrvEnumLookupByName(token, type, &value) >= 0;
    free(token);
    if (!ok)
        return 0;
    words[0] = value;
    token = lex_item(lexer);
    if (!token)
        return 0;
    /* An unreadable colour does not fail the style. This also lets the "" that out_color writes
       for -1 take its place as a token. */
    words[1] = OrvParseColor(token, &color) ? (int32_t)color : -1;
    free(token);
    token = lex_item(lexer);
    ok = token != NULL;
    /* The digit test comes before the conversion because strtol would accept a sign: "-1" and "+2"
       are refused here. An empty token passes this loop and is refused by token_to_long. */
    for (c = token; ok && *c; c++)
        if (!isdigit((unsigned char)*c))
            ok = 0;
    ok = ok && token_to_long(token, &width);
    free(token);
    if (!ok)
        return 0;
    words[2] = (int32_t)width;
    /* words is filled step by step, so its contents count only when this returns 1. */
    return lex_expect(lexer, ORV_TOK_CLOSE);
}

/* Writes the form lex_style reads, with words in the same order: name value, colour, width. The
   row must match the value exactly, so that a value without a row does not get a neighbour's name. */
static void out_style(OrvTextOut *out, int type, const int32_t words[3])
{
    const OrvEnumEntry *row = OrvEnumLookupByValue(words[0], type);

    orv_out_char(out, '(');
    if (row && row->value == words[0])
        orv_out_append(out, row->name);
    else
        orv_out_append(out, "\"\"");   /* a value without a name */
    orv_out_char(out, ' ');
    out_color(out, words[1]);
    orv_out_char(out, ' ');
    orv_out_int(out, words[2]);
    orv_out_char(out, ')');
}

int orv_text_to_line_style(const char *text, void *out, int allocate)
{
    OrvLexer lexer;
    int32_t words[3];
    Orv3dLineStyle *style;
    (void)allocate;

    if (!text || !out)
        return 0;
    if (!*skip_blanks(text)) {
        *(void **)out = NULL;
        return 1;
    }
    lexer.p = text;
    /* The peek makes sure that the style is the whole text; nothing has been allocated yet, so a
       failure can simply return. */
    if (!lex_style(&lexer, 73, words) || orv_lex_peek(&lexer) != ORV_TOK_END)
        return 0;
    style = (Orv3dLineStyle *)malloc(sizeof *style);
    if (!style)
        return 0;
    style->pattern = words[0];
    style->color = words[1];
    style->width = words[2];
    *(Orv3dLineStyle **)out = style;
    /* Three 32-bit words, so the size is 12. */
    return (int)sizeof *style;
}

/* value is the location of a pointer to the style, not of the style. A missing location and a null
   pointer both give "()". */
int orv_line_style_to_text(char **out, const void *value)
{
    const Orv3dLineStyle *style = value ? *(const Orv3dLineStyle *const *)value : NULL;
    OrvTextOut o;
    int32_t words[3];

    orv_out_init(&o);
    if (!style) {
        orv_out_append(&o, "()");
    } else {
        words[0] = style->pattern;
        words[1] = style->color;
        words[2] = style->width;
        out_style(&o, 73, words);
    }
    return orv_out_finish(&o, out);
}

/* ---- series styles ------------------------------------------------------ */

void orv_free_series_style_list(void *list)
{
    orv_free_cell_color_list(list);   /* records without owned parts */
}

/* The caller has taken the outer "(". What remains is a line style group, a marker style group and
   the closing ")", as in ((name colour width) (name colour size)). The || chain fixes that order
   and stops at the first part that fails, before any record is allocated. */
static void *read_series_style(OrvLexer *lexer)
{
    Orv3dSeriesStyle *style;
    int32_t line[3], marker[3];

    if (!lex_style(lexer, 73, line) || !lex_style(lexer, 82, marker) || !lex_expect(lexer, ORV_TOK_CLOSE))
        return NULL;
    style = (Orv3dSeriesStyle *)malloc(sizeof *style);
    if (!style)
        return NULL;
    style->line.pattern = line[0];
    style->line.color = line[1];
    style->line.width = line[2];
    /* The marker's three words go to the symbol fields; its third word, the width for a line, is
       the symbol's size. */
    style->symbol = marker[0];
    style->symbol_color = marker[1];
    style->symbol_size = marker[2];
    return style;
}

int orv_text_to_series_styles(const char *text, void *out, int allocate)
{
    (void)allocate;
    /* The two styles are stored inside the record and not pointed to, so free releases a whole
       record. */
    return read_record_list(text, out, read_series_style, free);
}

/* Writes each series as a line style and a marker style inside one more pair of parentheses, the
   form read_series_style takes. A null list gives "()". */
int orv_series_styles_to_text(char **out, const void *value)
{
    Orv3dSeriesStyle *const *list = value ? *(Orv3dSeriesStyle *const *const *)value : NULL;
    OrvTextOut o;
    int i;

    orv_out_init(&o);
    orv_out_char(&o, '(');
    for (i = 0; list && list[i]; i++) {
        int32_t words[3];
        /* The blank goes between records here, so no blank stands before the final ")". */
        if (i)
            orv_out_char(&o, ' ');
        orv_out_char(&o, '(');
        words[0] = list[i]->line.pattern;
        words[1] = list[i]->line.color;
        words[2] = list[i]->line.width;
        out_style(&o, 73, words);
        orv_out_char(&o, ' ');
        words[0] = list[i]->symbol;
        words[1] = list[i]->symbol_color;
        words[2] = list[i]->symbol_size;
        /* Type 82 selects the marker names. It must agree with the type used for the second group
           in read_series_style, or the name would be looked up in the wrong table. */
        out_style(&o, 82, words);
        orv_out_char(&o, ')');
    }
    orv_out_char(&o, ')');
    return orv_out_finish(&o, out);
}
