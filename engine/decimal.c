/*
 * decimal.c -- doubles to and from their decimal text, exactly.
 *
 * The runtime's conversions are exact and slow (about a microsecond a number
 * each way under the system's C library).  Data files are mostly plain
 * decimals of a few digits: those are read here with one correctly rounded
 * operation, and the shortest form that reads back is found by halving the
 * range of precisions instead of trying each.
 */
#include "decimal.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Powers of ten a double holds exactly. */
static const double exact_tens[] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22
};

/* Both the integer of the digits and the power of ten are exact doubles, so
   their product or quotient is one correctly rounded operation: the double
   nearest the decimal, as strtod finds it.  Double arithmetic is done in
   doubles (SSE2) on every target we build. */
int orv_parse_plain_decimal(const char *p, double *value)
{
    unsigned long long digits = 0;
    int significant = 0, scale = 0, seen = 0, negative = 0, exponent = 0;
    double v;

    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    for (; *p >= '0' && *p <= '9'; p++, seen++) {
        if (digits == 0 && *p == '0')
            continue;
        if (++significant > 19)
            return 0;
        digits = digits * 10 + (unsigned)(*p - '0');
    }
    if (*p == '.') {
        for (p++; *p >= '0' && *p <= '9'; p++, seen++) {
            scale--;
            if (digits == 0 && *p == '0')
                continue;
            if (++significant > 19)
                return 0;
            digits = digits * 10 + (unsigned)(*p - '0');
        }
    }
    if (!seen)
        return 0;
    if (*p == 'e' || *p == 'E') {
        int exponent_negative = 0, exponent_digits = 0;
        p++;
        if (*p == '+' || *p == '-')
            exponent_negative = *p++ == '-';
        for (; *p >= '0' && *p <= '9'; p++) {
            if (++exponent_digits > 4)
                return 0;
            exponent = exponent * 10 + (*p - '0');
        }
        if (!exponent_digits)
            return 0;
        if (exponent_negative)
            exponent = -exponent;
    }
    if (*p)
        return 0;
    if (digits > (1ULL << 53))
        return 0;
    scale += exponent;
    if (scale < -22 || scale > 22)
        return 0;
    v = (double)digits;
    v = scale < 0 ? v / exact_tens[-scale] : v * exact_tens[scale];
    *value = negative ? -v : v;
    return 1;
}

static int reads_back(const char *text, double value)
{
    double back;

    if (!orv_parse_plain_decimal(text, &back))
        back = strtod(text, NULL);
    return back == value;
}

/* The printed form at a precision is the decimal nearest the double with
   that many digits, so one more digit never reads back further from it: the
   precisions that read back are all those from the shortest one up, and 17
   always does. */
char *orv_format_double(double value, char *buffer)
{
    char trial[32];
    int low = 7, high = 17, mid, kept = 0;

    if (value != value) {
        /* NaN never compares equal; its %g form reads back as a NaN. */
        snprintf(buffer, 32, "%.17g", value);
        return buffer;
    }
    snprintf(buffer, 32, "%.6g", value);
    if (reads_back(buffer, value))
        return buffer;
    while (low < high) {
        mid = (low + high) / 2;
        snprintf(trial, sizeof trial, "%.*g", mid, value);
        if (reads_back(trial, value)) {
            memcpy(buffer, trial, sizeof trial);
            high = mid;
            kept = mid;
        } else {
            low = mid + 1;
        }
    }
    if (kept != low)
        snprintf(buffer, 32, "%.*g", low, value);
    return buffer;
}
