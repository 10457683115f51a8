/*
 * decimal.h -- doubles to and from their decimal text, exactly.
 */
#ifndef ORV3D_DECIMAL_H
#define ORV3D_DECIMAL_H

#ifdef __cplusplus
extern "C" {
#endif

/* The whole of text as a plain decimal ([sign] digits [. digits]
 * [e [sign] digits]) when its digits make an integer a double holds exactly
 * and its power of ten is one a double holds too: 1 with *value set to the
 * double strtod gives.  0 for every other text, *value untouched (strtod
 * decides those). */
int orv_parse_plain_decimal(const char *text, double *value);

/* Writes the shortest "%g" form with at least 6 significant digits that
 * strtod reads back as the same double; buffer of at least 32 characters. */
char *orv_format_double(double value, char *buffer);

#ifdef __cplusplus
}
#endif

#endif
