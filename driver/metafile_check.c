/*
 * metafile_check.c -- record walks over enhanced and Windows metafile
 * bits.  All arithmetic on sizes, counts and offsets is 64-bit, so no
 * field of the bits can wrap a sum.
 */
#include "metafile_check.h"

#include <stddef.h>

#define EMR_HEADER_TYPE 1
#define EMR_EOF_TYPE 14
#define EMF_SIGNATURE 0x464D4520UL /* " EMF" */
#define EMF_HEADER_MIN 88
#define EMF_EOF_MIN 20 /* type, size, palette count and offset, last size */

#define WMF_HEADER_BYTES 18
#define WMF_HEADER_WORDS 9
#define WMF_RECORD_MIN_WORDS 3

static unsigned rd16(const unsigned char *p, long long at)
{
    return (unsigned)p[at] | (unsigned)p[at + 1] << 8;
}

static unsigned long rd32(const unsigned char *p, long long at)
{
    return (unsigned long)rd16(p, at) | (unsigned long)rd16(p, at + 2) << 16;
}

static long long rds32(const unsigned char *p, long long at)
{
    unsigned long v = rd32(p, at);
    return v & 0x80000000UL ? (long long)v - 0x100000000LL : (long long)v;
}

/* A block of count bytes at offset lies inside [from, to). */
static int inside(long long offset, long long count, long long from, long long to)
{
    return offset >= from && count >= 0 && offset <= to && count <= to - offset;
}

/* ---- enhanced metafiles ---------------------------------------------------------- */

/* Records that name a slot of the handle table in their first field, and
 * whether a stock object (the top bit set) may stand there instead. */
static const struct {
    unsigned long type;
    int stock;
} emf_handle_records[] = {
    {37, 1},   /* select object */
    {38, 0},   /* create pen */
    {39, 0},   /* create brush */
    {40, 0},   /* delete object */
    {48, 1},   /* select palette */
    {49, 0},   /* create palette */
    {50, 0},   /* set palette entries */
    {51, 0},   /* resize palette */
    {82, 0},   /* create font */
    {93, 0},   /* create mono brush */
    {94, 0},   /* create pattern brush */
    {95, 0},   /* create extended pen */
    {99, 0},   /* create colour space */
    {100, 1},  /* set colour space */
    {101, 0},  /* delete colour space */
    {122, 0},  /* create colour space (wide) */
};

/* 1 when a record's handle number (if it has one) fits the table. */
static int emf_handle_fits(const unsigned char *p, long long at, unsigned long type, long long size,
                           unsigned handles)
{
    size_t i;

    for (i = 0; i < sizeof emf_handle_records / sizeof emf_handle_records[0]; i++) {
        unsigned long index;
        if (emf_handle_records[i].type != type)
            continue;
        if (size < 12)
            return 0;
        index = rd32(p, at + 8);
        if (index & 0x80000000UL)
            return emf_handle_records[i].stock;
        return index < handles;
    }
    return 1;
}

const char *orv3d_check_enhanced_metafile(const unsigned char *p, long long size, Orv3dEmfFacts *facts)
{
    long long bytes, header_size, width, height, at, records;
    unsigned handles;
    unsigned long last_type = 0;

    if (!p || size < EMF_HEADER_MIN)
        return "Enhanced metafile too short";
    if (rd32(p, 0) != EMR_HEADER_TYPE || rd32(p, 40) != EMF_SIGNATURE)
        return "Not an enhanced metafile";
    bytes = (long long)rd32(p, 48);
    if (bytes < EMF_HEADER_MIN || bytes > size)
        return "Enhanced metafile size beyond the file";
    header_size = (long long)rd32(p, 4);
    if (header_size < EMF_HEADER_MIN || header_size % 4 || header_size > bytes)
        return "Bad enhanced metafile header";
    handles = rd16(p, 56);
    if (handles < 1)
        return "Enhanced metafile without a handle table";
    if (rd32(p, 60) && !inside((long long)rd32(p, 64), 2LL * (long long)rd32(p, 60), EMF_HEADER_MIN, bytes))
        return "Enhanced metafile description beyond the file";
    if (header_size >= 100 && rd32(p, 88)
        && !inside((long long)rd32(p, 92), (long long)rd32(p, 88), EMF_HEADER_MIN, bytes))
        return "Enhanced metafile pixel format beyond the file";
    width = rds32(p, 16) - rds32(p, 8) + 1;
    height = rds32(p, 20) - rds32(p, 12) + 1;
    if (width < 0 || width > 0x7FFFFFFF || height < 0 || height > 0x7FFFFFFF)
        return "Enhanced metafile bounds out of range";

    /* Every record: at least type and size, whole words, inside the bits;
     * the header first, the end-of-file record last. */
    records = 0;
    for (at = 0; at < bytes;) {
        unsigned long type;
        long long record;
        if (bytes - at < 8)
            return "Enhanced metafile record cut short";
        type = rd32(p, at);
        record = (long long)rd32(p, at + 4);
        if (record < 8 || record % 4 || record > bytes - at)
            return "Bad enhanced metafile record size";
        if ((at == 0) != (type == EMR_HEADER_TYPE))
            return "Misplaced enhanced metafile header";
        if (type == EMR_EOF_TYPE) {
            long long entries, offset;
            if (at + record != bytes)
                return "Records after the enhanced metafile's end";
            if (record < EMF_EOF_MIN)
                return "Bad enhanced metafile end record";
            entries = (long long)rd32(p, at + 8);
            offset = (long long)rd32(p, at + 12);
            /* the entries lie between the fixed fields and the last size */
            if (entries && !inside(offset, 4 * entries, 16, record - 4))
                return "Enhanced metafile palette beyond its record";
        }
        if (!emf_handle_fits(p, at, type, record, handles))
            return "Enhanced metafile handle beyond its table";
        last_type = type;
        records++;
        at += record;
    }
    if (last_type != EMR_EOF_TYPE)
        return "Enhanced metafile without an end record";
    if (records != (long long)rd32(p, 52))
        return "Enhanced metafile record count wrong";
    if (facts) {
        facts->bytes = bytes;
        facts->width = (int32_t)width;
        facts->height = (int32_t)height;
        facts->palette_count = (unsigned)rd32(p, 68);
    }
    return NULL;
}

/* ---- Windows metafiles ----------------------------------------------------------- */

/* Records whose parameters name slots of the object table: the first
 * such parameter and how many follow it. */
static const struct {
    unsigned function;
    int first, count;
} wmf_object_records[] = {
    {0x012A, 0, 1}, /* invert region */
    {0x012B, 0, 1}, /* paint region */
    {0x012C, 0, 1}, /* select clip region */
    {0x012D, 0, 1}, /* select object */
    {0x01F0, 0, 1}, /* delete object */
    {0x0228, 0, 2}, /* fill region: brush, region */
    {0x0234, 0, 1}, /* select palette */
    {0x0429, 2, 2}, /* frame region: brush, region after the sizes */
};

static int wmf_objects_fit(const unsigned char *p, long long at, unsigned function, long long words,
                           unsigned objects)
{
    size_t i;
    int k;

    for (i = 0; i < sizeof wmf_object_records / sizeof wmf_object_records[0]; i++) {
        if (wmf_object_records[i].function != function)
            continue;
        if (words < WMF_RECORD_MIN_WORDS + wmf_object_records[i].first + wmf_object_records[i].count)
            return 0;
        for (k = 0; k < wmf_object_records[i].count; k++)
            if (rd16(p, at + 6 + 2LL * (wmf_object_records[i].first + k)) >= objects)
                return 0;
        return 1;
    }
    return 1;
}

const char *orv3d_check_windows_metafile(const unsigned char *p, long long size, long long *bytes)
{
    long long total, largest, at;
    unsigned objects, function = 1;

    if (!p || size < WMF_HEADER_BYTES)
        return "Metafile too short";
    if ((rd16(p, 0) != 1 && rd16(p, 0) != 2) || rd16(p, 2) != WMF_HEADER_WORDS)
        return "Not a metafile";
    total = 2LL * (long long)rd32(p, 6);
    if (total < WMF_HEADER_BYTES + 2 * WMF_RECORD_MIN_WORDS || total > size)
        return "Metafile size beyond the file";
    objects = rd16(p, 10);
    largest = (long long)rd32(p, 12);

    for (at = WMF_HEADER_BYTES; at < total;) {
        long long words;
        if (total - at < 2 * WMF_RECORD_MIN_WORDS)
            return "Metafile record cut short";
        words = (long long)rd32(p, at);
        if (words < WMF_RECORD_MIN_WORDS || words > (total - at) / 2)
            return "Bad metafile record size";
        if (words > largest)
            return "Metafile record above the header's largest";
        function = rd16(p, at + 4);
        if (function == 0 && at + 2 * words != total)
            return "Records after the metafile's end";
        if (!wmf_objects_fit(p, at, function, words, objects))
            return "Metafile object beyond its table";
        at += 2 * words;
    }
    if (function != 0)
        return "Metafile without an end record";
    if (bytes)
        *bytes = total;
    return NULL;
}
