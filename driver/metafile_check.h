/*
 * metafile_check.h -- walking the records of enhanced and Windows
 * metafile bits before the system sees them.  The system's own metafile
 * code trusts record sizes, palette offsets and handle numbers; bits that
 * pass these checks keep every such field inside the bits and every handle
 * number inside the handle table.
 */
#ifndef ORV3D_METAFILE_CHECK_H
#define ORV3D_METAFILE_CHECK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* What a sound enhanced metafile says of itself. */
typedef struct Orv3dEmfFacts {
    long long bytes;        /* its length (the header's byte count) */
    int32_t width, height;  /* bounds right - left + 1, bottom - top + 1 */
    unsigned palette_count; /* the header's palette entry count */
} Orv3dEmfFacts;

/* Checks the enhanced metafile at the start of p (size bytes): none when
 * sound (facts filled when given), else the reason. */
const char *orv3d_check_enhanced_metafile(const unsigned char *p, long long size, Orv3dEmfFacts *facts);

/* Checks the Windows metafile (header and records, no placeable header) at
 * the start of p (size bytes): none when sound (its length in bytes into
 * bytes when given), else the reason. */
const char *orv3d_check_windows_metafile(const unsigned char *p, long long size, long long *bytes);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_METAFILE_CHECK_H */
