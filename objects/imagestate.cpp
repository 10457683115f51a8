#include "objects/imagestate.h"

#include <cstring>
#include <new>

#include "classlib/propexchange.h"
#include "driver/image.h"

namespace {

bool WithinLimit(long long size) { return size >= 0 && size <= kOrvEmbeddedBlockLimit; }

/* The three blocks of a record, zero-filled and copied within both the
 * record's own blocks and the sizes saved; false when a size is out of
 * bounds or memory runs out. */
bool MakeBlocks(const Orv3dLoadedImage& image, std::vector<BYTE>& dib, std::vector<BYTE>& palette,
                std::vector<BYTE>& data)
{
    const long long dibSize = image.header_size;
    const long long paletteSize = (long long)image.palette_count * 4;
    const long long dataSize = image.data_size;
    if (!WithinLimit(dibSize) || !WithinLimit(paletteSize) || !WithinLimit(dataSize))
        return false;
    try {
        dib.assign((size_t)dibSize, 0);
        palette.assign((size_t)paletteSize, 0);
        data.assign((size_t)dataSize, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (image.header && dibSize > 0) {
        long long wanted = 40 + 4 * (long long)(image.color_count > 0 ? image.color_count : 0);
        memcpy(dib.data(), image.header, (size_t)(wanted < dibSize ? wanted : dibSize));
    }
    if (image.palette && paletteSize > 0)
        memcpy(palette.data(), image.palette, (size_t)paletteSize);
    if (image.data && dataSize > 0)
        memcpy(data.data(), image.data, (size_t)dataSize);
    return true;
}

void ExchangeWord(CPropExchange* px, const wchar_t* name, int32_t& word)
{
    short value = (short)word;
    PX_Short(px, name, value, 0);
    word = (int32_t)(unsigned short)value;
}

void ExchangeLong(CPropExchange* px, const wchar_t* name, int32_t& word)
{
    long value = word;
    PX_Long(px, name, value, 0);
    word = (int32_t)value;
}

void ExchangeFields(CPropExchange* px, Orv3dLoadedImage& r)
{
    ExchangeWord(px, L"nType", r.kind);
    ExchangeWord(px, L"nColours", r.color_count);
    ExchangeWord(px, L"nImageWidthInPixels", r.width);
    ExchangeWord(px, L"nImageWidthInBytes", r.row_bytes);
    ExchangeWord(px, L"nImageDepth", r.height);
    ExchangeLong(px, L"lImageWidth", r.stride);
    ExchangeLong(px, L"lDibInfo", r.header_size);
    ExchangeLong(px, L"lPalEntries", r.palette_count);
    ExchangeLong(px, L"lImageSize", r.data_size);
}

/* A block is used only when it is exactly as long as its size field. */
bool Matches(const std::vector<BYTE>& block, long long size) { return WithinLimit(size) && (long long)block.size() == size; }

/* The bitmap's sizes from its header, checked against its blocks. */
bool BitmapIsSound(OrvEmbeddedImage& e, long colours)
{
    Orv3dLoadedImage& r = e.record;
    if (r.header_size < 40 || colours > 256 || 40 + 4 * (long long)colours > r.header_size)
        return false;
    BITMAPINFOHEADER h;
    memcpy(&h, e.dibInfo.data(), sizeof h);
    if (h.biSize != 40 || h.biWidth <= 0 || h.biHeight == 0)
        return false;
    long long height = h.biHeight < 0 ? -(long long)h.biHeight : h.biHeight;
    long long rowBytes = ((long long)h.biBitCount * h.biWidth + 15) / 16 * 2;
    long long stride = (rowBytes + 3) / 4 * 4;
    if (rowBytes <= 0 || stride * height > kOrvEmbeddedBlockLimit || stride * height > r.data_size)
        return false;
    r.kind = ORV3D_IMAGE_DIB;
    r.color_count = (int32_t)colours;
    r.width = h.biWidth;
    r.row_bytes = (int32_t)rowBytes;
    r.height = (int32_t)height;
    r.stride = (int32_t)stride;
    r.header_size = (int32_t)(40 + 4 * colours);
    r.header = reinterpret_cast<BITMAPINFOHEADER*>(e.dibInfo.data());
    return true;
}

}  // namespace

void OrvSaveEmbeddedImage(CPropExchange* px, const Orv3dLoadedImage* image)
{
    std::vector<BYTE> dib, palette, data;
    BOOL present = image && MakeBlocks(*image, dib, palette, data) ? TRUE : FALSE;
    PX_Bool(px, L"IsImageData", present, FALSE);
    if (!present)
        return;
    Orv3dLoadedImage fields = *image;
    ExchangeFields(px, fields);
    if (!dib.empty())
        PX_Blob(px, L"DibInfo", dib);
    if (!palette.empty())
        PX_Blob(px, L"PaletteEntries", palette);
    if (!data.empty())
        PX_Blob(px, L"ImageData", data);
}

bool OrvLoadEmbeddedImage(CPropExchange* px, OrvEmbeddedImage& out)
{
    out = OrvEmbeddedImage();
    BOOL present = FALSE;
    PX_Bool(px, L"IsImageData", present, FALSE);
    if (!present)
        return false;
    Orv3dLoadedImage& r = out.record;
    ExchangeFields(px, r);
    /* Every stored block is read, so the values after them stay in step. */
    if (r.header_size > 0)
        PX_Blob(px, L"DibInfo", out.dibInfo);
    if (r.palette_count > 0)
        PX_Blob(px, L"PaletteEntries", out.palette);
    if (r.data_size > 0)
        PX_Blob(px, L"ImageData", out.data);

    if (r.palette_count < 0 || r.palette_count > 256 || !Matches(out.palette, 4LL * r.palette_count))
        return false;
    if (r.data_size <= 0 || !Matches(out.data, r.data_size))
        return false;
    if (r.header_size < 0 || !Matches(out.dibInfo, r.header_size))
        return false;
    r.palette = r.palette_count > 0 ? reinterpret_cast<PALETTEENTRY*>(out.palette.data()) : nullptr;
    r.data = out.data.data();
    switch (r.kind) {
    case ORV3D_IMAGE_DIB:
        return BitmapIsSound(out, r.color_count);
    case ORV3D_IMAGE_PLACEABLE_WMF:
    case ORV3D_IMAGE_EMF:
    case ORV3D_IMAGE_WMF:
        /* The metafile's bytes are checked when they are installed; the
         * information block plays no part. */
        r.header = nullptr;
        r.header_size = 0;
        return true;
    default:
        return false;
    }
}
