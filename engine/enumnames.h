/* Enumeration value names and colour names.
 *
 * Every enumerated resource type has a table of its values and names: one row
 * per value with the long name, then one row per value with the short name,
 * then an end row whose name is empty and whose value is the type's default.
 * Lookups by value find the first row, so a value's text form is its long
 * name; lookups by name accept long and short names.
 *
 * The engine also keeps one table of 228 colour names; the first row is
 * "(Automatic)" for the default colour -1.
 */
#ifndef ORV3D_ENUMNAMES_H
#define ORV3D_ENUMNAMES_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* One row of a value-name table. string_id is 0 when the name is not
 * localisable; otherwise the id (6000 to 6073) of its localised text. */
typedef struct OrvEnumEntry {
    int value;
    const char *name;
    int string_id;
} OrvEnumEntry;

/* One row of the colour-name table. */
typedef struct OrvColorEntry {
    COLORREF color;
    const char *name;
} OrvColorEntry;

#define ORV_COLOR_NAME_COUNT 228

/* The first and last string ids of the localisable short names. */
#define ORV_ENUM_STRING_FIRST 6000
#define ORV_ENUM_STRING_LAST  6073

/* The table of an enumerated type (6, 13, 64 to 84), or NULL. */
const OrvEnumEntry *OrvEnumTable(int type);

/* The table of the resource id's type (bits 8 to 15), or NULL. */
const OrvEnumEntry *OrvEnumTableForResource(int resource_id);

/* The first row with that value; when no row has it, the table's first row
 * (compare its value with yours); NULL when the type has no table. */
const OrvEnumEntry *OrvEnumLookupByValue(int value, int type);

/* Compares text with every row's name, case-insensitively and as whole
 * texts. On a match stores the row's value in *result and returns the row's
 * position; otherwise stores the type's default and returns -1. Returns -1
 * at once (storing nothing) when the type has no table. result may be NULL. */
int OrvEnumLookupByName(const char *text, int type, int *result);

/* The 228 rows of the colour-name table, in table order. */
const OrvColorEntry *OrvColorTable(void);

/* The name of the first row with that colour, or "" when none has it. */
const char *OrvColorName(COLORREF color);

/* Writes "#rrggbb" (red, green, blue) into buffer (at least 8 characters),
 * or "" for -1. Returns buffer. */
char *OrvColorToHexString(COLORREF color, char *buffer);

/* Parses a colour name (case and blanks ignored), "#rgb", "#rrggbb",
 * "#rrrrggggbbbb", a hexadecimal number starting with 0 ("0x..." or "0..."),
 * or the empty text (-1). Returns 1 on success, 0 when the text is no colour.
 * The caller's text is never changed. */
int OrvParseColor(const char *text, COLORREF *result);

/* Parses only the empty text (-1) and "#rgb" / "#rrggbb" forms (leading
 * blanks skipped). Returns 1 on success, 0 otherwise. */
int OrvParseHexColor(const char *text, COLORREF *result);

/* Counts one more use of the name tables and, the first time, replaces the
 * short names with localised ones from the chart's resource module (string
 * ids 6000 to 6073) when it has them. */
void enum_name_table(struct Orv3dGraph *chart);

/* Drops one use of the name tables (the loaded names stay until the process
 * ends). */
void release_enum_names(void);

/* Test seams: the current use count, and putting back the built-in names
 * (also forgetting that localised names were loaded). */
int orv3d_enum_names_uses(void);
void orv3d_enum_names_restore(void);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_ENUMNAMES_H */
