/*
 * Recognises a chart archive by its header and wraps or unwraps the counted block that a property
 * bag stores. OrvFrameChartBlob writes the count that OrvChartInBlob later checks and turns into
 * an offset and size within the same blob.
 */
#include "control/chartform.h"

#include "classlib/archive.h"
#include "classlib/module.h"

std::wstring OrvChartIdentity()
{
    // An empty identity would make OrvLooksLikeChart refuse every file, hence the fallback.
    std::wstring id = OrvLoadString(ORV_IDS_CHART_ID);
    return id.empty() ? std::wstring(L"Wv_CHART.3D") : id;
}

bool OrvLooksLikeChart(const BYTE* data, size_t n, const std::wstring& identity)
{
    const size_t len = identity.size();
    // The length must fit one byte, and 0xFF at byte 6 is kept for the wide form. An 11-character
    // identity needs at least 23 bytes here and 32 in the wide form.
    if (!data || len == 0 || len >= 0xFF || n <= len + 11)
        return false;
    if (data[6] == len) {
        for (size_t i = 0; i < len; ++i) {
            if (data[7 + i] != (BYTE)identity[i])
                return false;
        }
        return true;
    }
    if (data[6] != 0xFF || data[7] != 0xFE || data[8] != 0xFF || data[9] != len || n < 10 + 2 * len)
        return false;
    for (size_t i = 0; i < len; ++i) {
        if (data[10 + 2 * i] != (BYTE)identity[i])
            return false;
    }
    return true;
}

std::vector<BYTE> OrvFrameChartBlob(const BYTE* archive, size_t n)
{
    // With the 4 count bytes added, the largest block is 0x7FFFFFFF bytes.
    if (n > 0x7FFFFFFBu)
        OrvThrowMemoryException();
    std::vector<BYTE> blob;
    try {
        blob.resize(n + 4);
    } catch (const std::bad_alloc&) {
        OrvThrowMemoryException();
    }
    DWORD count = (DWORD)n;
    memcpy(blob.data(), &count, 4);
    if (n)
        memcpy(blob.data() + 4, archive, n);
    return blob;
}

OrvBlobSpan OrvChartInBlob(const std::vector<BYTE>& blob, bool oldForm)
{
    if (blob.size() < 4)
        OrvThrowArchiveException(COrvArchiveException::endOfFile, STG_E_READFAULT);
    DWORD count;
    memcpy(&count, blob.data(), 4);
    const size_t offset = oldForm ? 24 : 4;
    // The first test keeps the unsigned subtraction from wrapping: a 10-byte blob in the old form
    // has offset 24 and is refused before 10 - 24 is computed.
    if (blob.size() < offset || count > blob.size() - offset)
        OrvThrowArchiveException(COrvArchiveException::endOfFile, STG_E_READFAULT);
    return OrvBlobSpan{ offset, count };
}
