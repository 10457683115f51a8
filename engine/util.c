/* Small string, number and path operations. */
#include <ctype.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "util.h"

char *str_dup(const char *text)
{
    size_t n;
    char *copy;

    if (text == NULL)
        return NULL;
    n = strlen(text) + 1;
    copy = (char *)malloc(n);
    if (copy != NULL)
        memcpy(copy, text, n);
    return copy;
}

int str_equal(const char *a, const char *b)
{
    if (a == b)
        return 1;
    /* Two NULLs have already returned as equal pointers, so the other text can be read here. */
    if (a == NULL)
        return b[0] == '\0';
    if (b == NULL)
        return a[0] == '\0';
    return strcmp(a, b) == 0;
}

int str_equal_nocase(const char *a, const char *b)
{
    for (; *a != '\0' && *b != '\0'; a++, b++)
        if (tolower((unsigned char)*a) != tolower((unsigned char)*b))
            return 0;
    /* The loop stops at the first terminator, so the texts match only when both end here: "ab"
       against "abc" compares the terminator with 'c' and gives 0. */
    return *a == *b;
}

char *str_lower_copy(const char *text, char *buffer, size_t size)
{
    size_t limit, i;

    if (buffer == NULL || size == 0)
        return NULL;
    limit = size - 1;
    if (limit > 999)
        limit = 999;
    i = 0;
    if (text != NULL) {
        for (; i < limit && text[i] != '\0'; i++) {
            char c = text[i];
            buffer[i] = (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
        }
    }
    buffer[i] = '\0';
    return buffer;
}

double floor_tol(double x)
{
    /* The tolerance is absolute: 2.9999999999999996 still counts as 3, but from about 1024 upwards
       1e-13 is less than half the step between doubles and is lost in the sum. */
    return floor(x + 1e-13);
}

double ceil_tol(double x)
{
    return ceil(x - 1e-13);
}

int log10_exponent(double x)
{
    if (x == 0.0)
        return 0x3FFFFFFF;
    return -(int)floor_tol(log10(fabs(x)));
}

/* Appends n characters to out at *len; 0 when they would not fit. */
static int append(char *out, size_t *len, const char *text, size_t n)
{
    /* One byte stays reserved for the terminator, so *len reaches 1023 at most. */
    if (*len + n > ORV3D_PATH_SIZE - 1)
        return 0;
    memcpy(out + *len, text, n);
    *len += n;
    out[*len] = '\0';
    return 1;
}

const char *expand_path(const char *path)
{
    static char result[ORV3D_PATH_SIZE];
    /* Built apart from result, so path may be the pointer an earlier call returned, and a failed
       call leaves that earlier text intact. */
    char work[ORV3D_PATH_SIZE];
    size_t len = 0;
    const char *p;

    if (path == NULL)
        return NULL;
    work[0] = '\0';
    if (path[0] == '/' && !append(work, &len, "/", 1))
        return NULL;

    p = path;
    while (*p != '\0') {
        const char *end;
        const char *text;
        size_t n;
        char name[ORV3D_PATH_SIZE];

        while (*p == '/')
            p++;
        if (*p == '\0')
            break;
        end = strchr(p, '/');
        if (end == NULL)
            end = p + strlen(p);
        n = (size_t)(end - p);
        text = p;
        /* Only a whole component starting with '$' is looked up; n is at least 1 here, and the
           size test leaves room for the terminator. An unset variable keeps its "$NAME" text, and
           one set to nothing adds nothing: "a/$E/b" becomes "a/b". */
        if (p[0] == '$' && n - 1 < sizeof name) {
            const char *value;
            memcpy(name, p + 1, n - 1);
            name[n - 1] = '\0';
            value = getenv(name);
            if (value != NULL) {
                text = value;
                n = strlen(value);
            }
        }
        /* One slash between components, never after a slash already there. */
        if (len > 0 && work[len - 1] != '/' && !append(work, &len, "/", 1))
            return NULL;
        if (!append(work, &len, text, n))
            return NULL;
        p = end;
    }
    memcpy(result, work, len + 1);
    return result;
}

void free_pointer_list(void **list)
{
    int i;
    if (!list)
        return;
    for (i = 0; list[i]; i++)
        free(list[i]);
    free(list);
}
