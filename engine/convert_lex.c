/*
 * convert_lex.c -- the lexing shared by the text forms of the resource
 * types, and the growing output text with quoting and exact doubles.
 */
#include "convert.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Moves the lexer itself, so the blanks stay consumed even when the token after them turns out
   bad. */
static void skip_blanks(OrvLexer *lexer)
{
    while (*lexer->p && isspace((unsigned char)*lexer->p))
        lexer->p++;
}

/* A parenthesis or quote ends a word without a blank: ab"cd" reads as the word ab and then the
   quoted string cd. The terminator is excluded too, which stops the word loop at the end of the
   text. */
static int is_word_char(char c)
{
    return c && !isspace((unsigned char)c) && c != '(' && c != ')' && c != '"';
}

/* Looks only at the first character after the blanks. It can therefore report a quoted string
   where orv_lex_next then returns ORV_TOK_BAD because the closing quote is missing. */
int orv_lex_peek(const OrvLexer *lexer)
{
    const char *p = lexer->p;

    while (*p && isspace((unsigned char)*p))
        p++;
    switch (*p) {
    case '\0': return ORV_TOK_END;
    case '(': return ORV_TOK_OPEN;
    case ')': return ORV_TOK_CLOSE;
    case '"': return ORV_TOK_QUOTED;
    default: return ORV_TOK_WORD;
    }
}

int orv_lex_next(OrvLexer *lexer, char **text)
{
    const char *start;
    char *copy;
    size_t n = 0;

    if (text)
        *text = NULL;
    skip_blanks(lexer);
    switch (*lexer->p) {
    case '\0':
        return ORV_TOK_END;
    case '(':
        lexer->p++;
        return ORV_TOK_OPEN;
    case ')':
        lexer->p++;
        return ORV_TOK_CLOSE;
    case '"': {
        const char *p = lexer->p + 1;
        size_t length = 0;
        /* First pass: find the end and the unquoted length. */
        for (;;) {
            /* The lexer has not moved past the opening quote at this point, so an unterminated
               string leaves it there. */
            if (!*p)
                return ORV_TOK_BAD;
            if (*p == '"') {
                /* A doubled quote is one character of content and does not end the string: "a""b"
                   between its outer quotes counts 3. When the loop ends, p stands on the closing
                   quote. */
                if (p[1] == '"') {
                    length++;
                    p += 2;
                    continue;
                }
                break;
            }
            length++;
            p++;
        }
        if (text) {
            const char *q = lexer->p + 1;
            copy = (char *)malloc(length + 1);
            if (!copy)
                return ORV_TOK_BAD;
            while (q < p) {
                copy[n++] = *q;
                /* Copies the first quote of a pair and steps over the second, matching the count
                   of the first pass, so n ends equal to length. */
                q += (*q == '"') ? 2 : 1;
            }
            copy[n] = '\0';
            *text = copy;
        }
        lexer->p = p + 1;
        return ORV_TOK_QUOTED;
    }
    default:
        /* The cases above took every character that cannot start a word, so at least one is
           consumed here and callers looping over tokens make progress. */
        start = lexer->p;
        while (is_word_char(*lexer->p))
            lexer->p++;
        if (text) {
            n = (size_t)(lexer->p - start);
            copy = (char *)malloc(n + 1);
            if (!copy)
                return ORV_TOK_BAD;
            memcpy(copy, start, n);
            copy[n] = '\0';
            *text = copy;
        }
        return ORV_TOK_WORD;
    }
}

/* ---- output text -------------------------------------------------------- */

void orv_out_init(OrvTextOut *out)
{
    out->data = NULL;
    out->length = 0;
    out->capacity = 0;
    out->failed = 0;
}

/* Makes room for more characters plus the terminator. Capacity starts at 64 and doubles: length 60
   with 10 more needs 71 and gives 128. Once failed is set, every later write does nothing, so
   writers need not check each call; orv_out_finish reports the failure. */
static int reserve(OrvTextOut *out, size_t more)
{
    size_t want;
    char *grown;

    if (out->failed)
        return 0;
    if (out->length + more + 1 <= out->capacity)
        return 1;
    want = out->capacity ? out->capacity : 64;
    while (want < out->length + more + 1) {
        if (want > ((size_t)-1) / 2) {
            out->failed = 1;
            return 0;
        }
        want *= 2;
    }
    grown = (char *)realloc(out->data, want);
    /* realloc leaves the old block alone when it fails, so data stays valid and orv_out_finish
       frees it. */
    if (!grown) {
        out->failed = 1;
        return 0;
    }
    out->data = grown;
    out->capacity = want;
    return 1;
}

void orv_out_append(OrvTextOut *out, const char *text)
{
    size_t n;

    if (!text)
        return;
    n = strlen(text);
    if (!reserve(out, n))
        return;
    memcpy(out->data + out->length, text, n);
    out->length += n;
    out->data[out->length] = '\0';
}

void orv_out_char(OrvTextOut *out, char c)
{
    if (!reserve(out, 1))
        return;
    out->data[out->length++] = c;
    out->data[out->length] = '\0';
}

/* The reverse of the quoted case in orv_lex_next: a"b becomes "a""b". A null text gives an empty
   pair of quotes. */
void orv_out_quoted(OrvTextOut *out, const char *text)
{
    orv_out_char(out, '"');
    for (; text && *text; text++) {
        if (*text == '"')
            orv_out_char(out, '"');
        orv_out_char(out, *text);
    }
    orv_out_char(out, '"');
}

void orv_out_double(OrvTextOut *out, double value)
{
    char buffer[32];
    orv_out_append(out, orv_format_double(value, buffer));
}

void orv_out_int(OrvTextOut *out, long value)
{
    /* The longest 64-bit value, with its sign, takes 20 characters plus the terminator. */
    char buffer[24];
    snprintf(buffer, sizeof buffer, "%ld", value);
    orv_out_append(out, buffer);
}

int orv_out_finish(OrvTextOut *out, char **result)
{
    /* Nothing was ever written, for instance after appending a null text. The caller still gets an
       allocated empty string, which it can free like any other. */
    if (!out->failed && !out->data) {
        out->data = (char *)malloc(1);
        if (out->data)
            out->data[0] = '\0';
        else
            out->failed = 1;
    }
    if (out->failed) {
        free(out->data);
        out->data = NULL;
        *result = NULL;
        return -1;
    }
    *result = out->data;
    /* Ownership has passed to the caller, so the pointer is dropped here. The structure needs
       orv_out_init before another use. */
    out->data = NULL;
    return (int)out->length;
}
