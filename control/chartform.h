/* The outside of a saved chart: what marks a chart archive of this control,
 * and how a property bag frames one.
 *
 * A chart archive starts with the version word (4 bytes), the revision (2
 * bytes) and the chart identity as an archive string: a length byte and
 * one byte a character, or the bytes 0xFF 0xFE 0xFF, a length byte and two
 * bytes a character.  A downloaded file is read only when its first block
 * shows that identity (OrvLooksLikeChart).
 *
 * The property bag's "ControlProperties" value is a 32-bit byte count and
 * then that many bytes of chart archive; states older than 1.1.2 carry 20
 * more bytes between the count and the archive.
 */
#ifndef ORV_CONTROL_CHARTFORM_H
#define ORV_CONTROL_CHARTFORM_H

#include <windows.h>

#include <string>
#include <vector>

/* String resources of the chart's persistence. */
#define ORV_IDS_FILE_ACCESS_ERROR 188 /* "Error in file access." */
#define ORV_IDS_CHART_ID 190          /* "Wv_CHART.3D" */
#define ORV_IDS_NEWER_CHART 246       /* "Plexa control cannot load this newer version ..." */

/* The message of a state whose identity is not this control's. */
#define ORV_FOREIGN_CHART_TEXT L"Plexa control cannot load these properties."

/* The chart identity (string 190). */
std::wstring OrvChartIdentity();

/* The header test of the first block of a download (n bytes): more than
 * 11 bytes beyond the identity, and the identity at byte 7 after its length
 * at byte 6, or, in the wide form, 0xFF 0xFE 0xFF and the length at bytes 6
 * to 9 and the identity in the low bytes of the two-byte characters from
 * byte 10 (which must all be there). */
bool OrvLooksLikeChart(const BYTE* data, size_t n, const std::wstring& identity);

/* The bytes of "ControlProperties" for a chart archive of n bytes; raises
 * the memory exception when the block cannot be had. */
std::vector<BYTE> OrvFrameChartBlob(const BYTE* archive, size_t n);

/* Where the chart archive lies in a "ControlProperties" blob. */
struct OrvBlobSpan {
    size_t offset;
    size_t size;
};
/* Raises an archive exception (end of file) when the blob does not hold its
 * count, or the count is more than the bytes that follow it (less the 20
 * bytes of the old form). */
OrvBlobSpan OrvChartInBlob(const std::vector<BYTE>& blob, bool oldForm);

#endif
