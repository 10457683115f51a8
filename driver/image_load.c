/*
 * image_load.c -- reading image files into loaded-image records: Windows
 * bitmaps (core and info headers, uncompressed or 8-bit run-length
 * encoded), plain and placeable Windows metafiles and enhanced metafiles.
 *
 * An image file is outside input: every size, count and offset in it is
 * checked against the file's length in 64-bit arithmetic before anything
 * is allocated or read.
 */
#include "image.h"
#include "metafile_check.h"
#include "graph.h"
#include "palette.h"
#include "util.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Files and decoded pictures above this size are refused. */
#define IMAGE_MAX_BYTES (256LL * 1024 * 1024)

/* Turns image files into loaded-image records and manages the records held by a chart and its text
   items. orv3d_read_image_file reads the file into memory, picks a reader by the leading bytes,
   and the reader returns a record owning copies of what it needs. load_image puts such a record
   into its slot, while set_image_property fills a slot from a caller's record after checking it.
   Records start zeroed, so free_loaded_image can take one that is half built. A null result means
   failure, with a null loaded pointer left in the slot. */
typedef struct FileBytes {
    const unsigned char *p;
    long long size;
} FileBytes;

/* A null message or a size of 0 is accepted, as load_image passes them; longer texts are cut to
   fit. */
static void say(char *message, int size, const char *text)
{
    if (message && size > 0)
        snprintf(message, (size_t)size, "%s", text);
}

/* Reads low byte first and makes no bounds check: the caller must know that at + 1 lies inside the
   file. Bytes 34 12 give 0x1234. */
static unsigned u16(const FileBytes *f, long long at)
{
    return (unsigned)f->p[at] | (unsigned)f->p[at + 1] << 8;
}

static unsigned long u32(const FileBytes *f, long long at)
{
    return (unsigned long)u16(f, at) | (unsigned long)u16(f, at + 2) << 16;
}

/* ---- memory blocks ---------------------------------------------------------- */

static void *new_block(long long size, HGLOBAL *handle)
{
    HGLOBAL h;
    void *p;

    *handle = NULL;
    /* Sizes of 0 are refused as well, so a caller must skip empty parts instead of asking for
       them. */
    if (size <= 0 || size > IMAGE_MAX_BYTES)
        return NULL;
    /* The zero fill matters: bitmap rows that a run-length file leaves out stay 0. The block is
       returned locked, and its handle goes into the record beside the pointer. */
    h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (SIZE_T)size);
    if (!h)
        return NULL;
    p = GlobalLock(h);
    if (!p) {
        GlobalFree(h);
        return NULL;
    }
    *handle = h;
    return p;
}

static Orv3dLoadedImage *new_loaded(int kind)
{
    Orv3dLoadedImage *im = (Orv3dLoadedImage *)calloc(1, sizeof *im);
    if (im)
        im->kind = kind;
    return im;
}

/* ---- bitmaps ---------------------------------------------------------------- */

static int colors_for_depth(int bits)
{
    /* The number of colour table entries: 0 means the pixels hold their colours directly, -1 that
       the depth is not supported, as with 32 bits. */
    switch (bits) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    case 16: case 24: return 0;
    default: return -1;
    }
}

/* Decodes one 8-bit run-length row; 1 row done, 2 bitmap ended, 0 fault. */
static int rle8_row(const FileBytes *f, long long *pos, unsigned char *row, long long room)
{
    /* Position within the row. The row ends at a marker and not when it is full, so a run that
       passes room is a fault. */
    long long at = 0;

    for (;;) {
        unsigned count, value;
        if (*pos + 2 > f->size)
            return 0;
        count = f->p[*pos];
        value = f->p[*pos + 1];
        *pos += 2;
        /* A run: the bytes 05 2A write 2A five times. */
        if (count) {
            if (at + count > room)
                return 0;
            memset(row + at, (int)value, count);
            at += count;
            continue;
        }
        switch (value) {
        case 0:
            return 1;
        case 1:
            return 2;
        case 2:
            if (*pos + 2 > f->size)
                return 0;
            *pos += 2;  /* a position delta: skipped without moving */
            break;
        default:
            /* A literal stretch of 3 to 255 bytes, padded to an even length in the file: 3 bytes
               advance the position by 4. Padding missing at the end of the file puts the position
               past the end, which the check at the top of the loop then catches. */
            if (at + value > room || *pos + value > f->size)
                return 0;
            memcpy(row + at, f->p + *pos, value);
            at += value;
            *pos += value + (value & 1);
            break;
        }
    }
}

/* Reads the header, checks that the parts lie inside the file, then builds a record with a 40-byte
   header, a four-byte colour table and plain bottom-up rows, whatever form the file had. Drawing
   and orv3d_loaded_image_is_sound rely on that one form. */
static Orv3dLoadedImage *read_bitmap(const FileBytes *f, char *message, int msize)
{
    Orv3dLoadedImage *im;
    BITMAPINFOHEADER *h;
    RGBQUAD *quads;
    long long offset, header_size, width, height, bits, row_bytes, stride, data_size;
    long long colors, used, entry, table_end, r;
    unsigned long compression = 0;
    int top_down = 0;

    /* 14 bytes of file header plus the 4 that give the size of the header after it. */
    if (f->size < 18) {
        say(message, msize, "Bitmap file too short");
        return NULL;
    }
    offset = (long long)u32(f, 10);
    header_size = (long long)u32(f, 14);
    if (header_size == 12) {
        if (f->size < 14 + 12)
            goto short_file;
        width = u16(f, 18);
        height = u16(f, 20);
        bits = u16(f, 24);
        /* The old header has 16-bit sizes and three-byte colour entries. It has no used count, so
           0 here stands for a full table. */
        entry = 3;
        used = 0;
    } else if (header_size >= 40) {
        if (f->size < 14 + header_size)
            goto short_file;
        /* The cast to long brings back the sign; a negative height marks rows stored top first. */
        width = (long)u32(f, 18);
        height = (long)u32(f, 22);
        bits = u16(f, 28);
        compression = u32(f, 30);
        used = (long long)u32(f, 46);
        entry = 4;
    } else {
        say(message, msize, "Unsupported bitmap header");
        return NULL;
    }
    colors = colors_for_depth((int)bits);
    if (colors < 0) {
        say(message, msize, "Unsupported bits per pixel");
        return NULL;
    }
    if (height < 0) {
        if (compression != BI_RGB) {
            say(message, msize, "Compressed top-down bitmap");
            return NULL;
        }
        top_down = 1;
        height = -height;
    }
    if (width <= 0 || height <= 0) {
        say(message, msize, "Bad bitmap size");
        return NULL;
    }
    /* Rows are rounded up to 2 bytes and then to 4. Three pixels of 24 bits are 72 bits: row_bytes
       is 10 and stride 12. */
    row_bytes = (bits * width + 15) / 16 * 2;
    stride = (row_bytes + 3) / 4 * 4;
    data_size = height * stride;
    if (data_size > IMAGE_MAX_BYTES || data_size > 0x7FFFFFFF) {
        say(message, msize, "Bitmap too large");
        return NULL;
    }
    /* The colour table: its used count, never more than the depth allows. */
    if (used <= 0 || used > colors)
        used = colors;
    /* With a 40-byte header and 16 used colours of 4 bytes, the table ends at 14 + 40 + 64 = 118. */
    table_end = 14 + header_size + used * entry;
    if (table_end > f->size)
        goto short_file;
    if (offset < 14 + header_size || offset > f->size)
        goto short_file;
    /* Plain rows have a known length and are checked here at once; run-length data is checked in
       rle8_row as it is decoded. */
    if (compression == BI_RGB && offset + data_size > f->size)
        goto short_file;

    im = new_loaded(ORV3D_IMAGE_DIB);
    if (!im)
        return NULL;
    im->color_count = (int32_t)colors;
    im->width = (int32_t)width;
    im->row_bytes = (int32_t)row_bytes;
    im->height = (int32_t)height;
    im->stride = (int32_t)stride;
    /* Room for the full table even when the file uses fewer entries; the others stay black. An
       8-bit picture needs 40 + 4 * 256 = 1064 bytes. */
    im->header_size = (int32_t)(40 + 4 * colors);
    im->header = (BITMAPINFOHEADER *)new_block(im->header_size, &im->header_memory);
    im->data_size = (int32_t)data_size;
    im->data = new_block(data_size, &im->data_memory);
    if (!im->header || !im->data) {
        free_loaded_image(im);
        say(message, msize, "Out of memory");
        return NULL;
    }
    h = im->header;
    if (header_size >= 40)
        memcpy(h, f->p + 14, 40);
    /* The file's header may be longer than 40 bytes, but just 40 were copied. The size must say
       so, because the colour table is looked for right behind it. */
    h->biSize = 40;
    h->biWidth = (LONG)width;
    h->biHeight = (LONG)height;
    h->biPlanes = 1;
    h->biBitCount = (WORD)bits;
    h->biSizeImage = (DWORD)data_size;
    /* In this field 0 means a full table, so a count is written just for a shorter one. */
    h->biClrUsed = used < colors ? (DWORD)used : 0;
    h->biClrImportant = 0;
    quads = (RGBQUAD *)((unsigned char *)h + 40);
    for (r = 0; r < used; r++) {
        long long at = 14 + header_size + r * entry;
        /* Entries are stored blue, green, red in both header forms; a fourth byte, if present, is
           ignored. */
        quads[r].rgbBlue = f->p[at];
        quads[r].rgbGreen = f->p[at + 1];
        quads[r].rgbRed = f->p[at + 2];
        quads[r].rgbReserved = 0;
    }

    {
        long long pos = offset;
        unsigned char *data = (unsigned char *)im->data;
        for (r = 0; r < height; r++) {
            /* The record holds rows bottom first, so the first row of a top-down file goes to row
               height - 1. */
            unsigned char *row = data + (top_down ? height - 1 - r : r) * stride;
            if (compression == BI_RGB) {
                memcpy(row, f->p + pos, (size_t)stride);
                pos += stride;
            } else if (compression == BI_RLE8) {
                int done = rle8_row(f, &pos, row, stride);
                if (!done) {
                    free_loaded_image(im);
                    say(message, msize, "Bad run-length data");
                    return NULL;
                }
                /* An early end leaves the remaining rows at zero and is not an error. */
                if (done == 2)
                    break;
            }
            /* other compressions leave the row blank */
        }
    }
    /* The rows are now plain. The copied header may still name the file's compression, which would
       make drawing misread them. */
    h->biCompression = BI_RGB;
    return im;

/* Reached just from checks made before the record exists, so there is nothing to free. A jump
   added after new_loaded would leak it. */
short_file:
    say(message, msize, "Bitmap file too short");
    return NULL;
}

/* ---- metafiles --------------------------------------------------------------- */

static Orv3dLoadedImage *copy_bits(int kind, const unsigned char *bits, long long size)
{
    Orv3dLoadedImage *im = new_loaded(kind);
    if (!im)
        return NULL;
    im->data = new_block(size, &im->data_memory);
    if (!im->data) {
        free_loaded_image(im);
        return NULL;
    }
    memcpy(im->data, bits, (size_t)size);
    im->data_size = (int32_t)size;
    return im;
}

static Orv3dLoadedImage *read_plain_metafile(const FileBytes *f, char *message, int msize)
{
    long long size;
    const char *fault;
    HMETAFILE mf;

    fault = orv3d_check_windows_metafile(f->p, f->size, &size);
    if (fault) {
        say(message, msize, fault);
        return NULL;
    }
    /* Made only to see whether the system accepts the bits, and deleted at once; drawing makes its
       own handle from the stored copy. */
    mf = SetMetaFileBitsEx((UINT)size, f->p);
    if (!mf) {
        say(message, msize, "Not a metafile");
        return NULL;
    }
    DeleteMetaFile(mf);
    return copy_bits(ORV3D_IMAGE_WMF, f->p, size);
}

static Orv3dLoadedImage *read_placeable_metafile(const FileBytes *f, char *message, int msize)
{
    Orv3dLoadedImage *im;
    long long size, w, h, inch;
    const char *fault;
    HDC screen;

    /* A 22-byte placeable header and at least the 18 bytes of a metafile header. */
    if (f->size < 22 + 18) {
        say(message, msize, "Metafile too short");
        return NULL;
    }
    inch = u16(f, 14);
    if (inch == 0) {
        say(message, msize, "Metafile without units per inch");
        return NULL;
    }
    fault = orv3d_check_windows_metafile(f->p + 22, f->size - 22, &size);
    if (fault) {
        say(message, msize, fault);
        return NULL;
    }
    /* The corners are signed 16-bit numbers in units of 1 / inch. A box from 0 to 2880 with inch
       1440 gives 2000 thousandths, which is 192 pixels at 96 dots per inch. */
    w = ((long long)(short)u16(f, 10) - (short)u16(f, 6)) * 1000 / inch;
    h = ((long long)(short)u16(f, 12) - (short)u16(f, 8)) * 1000 / inch;
    /* Corners may come in swapped order, so the sign is dropped. */
    if (w < 0)
        w = -w;
    if (h < 0)
        h = -h;
    /* The placeable header is left out of the copy: draw_image passes the data to calls that
       expect a plain metafile. */
    im = copy_bits(ORV3D_IMAGE_PLACEABLE_WMF, f->p + 22, size);
    if (!im)
        return NULL;
    /* thousandths of an inch to display pixels */
    screen = GetDC(NULL);
    /* Without a screen context the size stays 0, and drawing falls back to stretching. */
    if (screen) {
        im->width = (int32_t)(w * GetDeviceCaps(screen, LOGPIXELSX) / 1000);
        im->height = (int32_t)(h * GetDeviceCaps(screen, LOGPIXELSY) / 1000);
        ReleaseDC(NULL, screen);
    }
    return im;
}

static Orv3dLoadedImage *read_enhanced_metafile(const FileBytes *f, char *message, int msize)
{
    Orv3dLoadedImage *im;
    Orv3dEmfFacts facts;
    const char *fault;
    HENHMETAFILE emf;
    UINT entries;

    /* The system trusts the records' sizes, palette and handle numbers:
     * they are walked here first. */
    fault = orv3d_check_enhanced_metafile(f->p, f->size, &facts);
    if (fault) {
        say(message, msize, fault);
        return NULL;
    }
    emf = SetEnhMetaFileBits((UINT)facts.bytes, f->p);
    if (!emf) {
        say(message, msize, "Not an enhanced metafile");
        return NULL;
    }
    /* The length comes from the checker, not from the file size, so bytes after the metafile's end
       are not kept. */
    im = copy_bits(ORV3D_IMAGE_EMF, f->p, facts.bytes);
    if (im) {
        im->width = facts.width;
        im->height = facts.height;
        entries = facts.palette_count ? GetEnhMetaFilePaletteEntries(emf, 0, NULL) : 0;
        /* A palette of more than 256 entries is left out and the picture is still loaded; failing
           to get memory for one drops the picture. */
        if (entries > 0 && entries <= 256 && entries != GDI_ERROR) {
            im->palette = (PALETTEENTRY *)new_block((long long)entries * sizeof(PALETTEENTRY),
                                                    &im->palette_memory);
            if (!im->palette) {
                free_loaded_image(im);
                im = NULL;
            } else {
                GetEnhMetaFilePaletteEntries(emf, entries, im->palette);
                im->palette_count = (int32_t)entries;
            }
        }
    }
    DeleteEnhMetaFile(emf);
    return im;
}

/* ---- files -------------------------------------------------------------------- */

Orv3dLoadedImage *orv3d_read_image_file(const char *name, char *message, int size)
{
    HANDLE file;
    LARGE_INTEGER length;
    unsigned char *bytes;
    DWORD got = 0;
    FileBytes f;
    Orv3dLoadedImage *im = NULL;

    if (!name || !name[0]) {
        say(message, size, "No image file");
        return NULL;
    }
    file = CreateFileA(expand_path(name), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) {
        say(message, size, "Cannot open image file");
        return NULL;
    }
    /* The upper limit also makes the length fit the DWORD that ReadFile takes. */
    if (!GetFileSizeEx(file, &length) || length.QuadPart <= 0 || length.QuadPart > IMAGE_MAX_BYTES) {
        CloseHandle(file);
        say(message, size, "Bad image file size");
        return NULL;
    }
    bytes = (unsigned char *)malloc((size_t)length.QuadPart);
    if (!bytes || !ReadFile(file, bytes, (DWORD)length.QuadPart, &got, NULL) || got == 0) {
        free(bytes);
        CloseHandle(file);
        say(message, size, "Cannot read image file");
        return NULL;
    }
    CloseHandle(file);
    f.p = bytes;
    /* The count actually read bounds later access, so a short read cannot expose unfilled memory
       to the readers. */
    f.size = got;

    /* The kind, from the bytes actually read. */
    if (f.size >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
        im = read_bitmap(&f, message, size);
    else if (f.size >= 6 && memcmp(bytes, "\x01\x00\x09\x00\x00\x03", 6) == 0)
        im = read_plain_metafile(&f, message, size);
    else if (f.size >= 4 && u32(&f, 0) == 0x9AC6CDD7UL)
        im = read_placeable_metafile(&f, message, size);
    else if (f.size >= 44 && memcmp(bytes + 41, "EMF", 3) == 0)
        im = read_enhanced_metafile(&f, message, size);
    else
        say(message, size, "Unknown image file format");
    /* Readers copy what they keep, so no record points into this buffer. */
    free(bytes);
    return im;
}

int load_image(Orv3dGraph *chart, Orv3dImage *image)
{
    Orv3dLoadedImage *im;

    if (!image)
        return 0;
    /* The old image goes before the new file is read, so a failed load leaves the slot empty, not
       with the previous picture. Pointers obtained earlier from get_loaded_image are invalid from
       here on. */
    free_loaded_image(image->loaded);
    image->loaded = NULL;
    im = orv3d_read_image_file(image->file_name, NULL, 0);
    if (!im)
        return 0;
    image->loaded = im;
    /* Records read from Windows metafiles carry neither a colour table nor a palette, so they do
       not need this. */
    if (chart && (im->kind == ORV3D_IMAGE_DIB || im->kind == ORV3D_IMAGE_EMF))
        Orv3dRebuildPalette(chart);
    return 1;
}

int orv3d_text_box_load_image(Orv3dGraph *chart, Orv3dImage *image)
{
    return load_image(chart, image);
}

/* ---- image records ------------------------------------------------------------- */

Orv3dImage *get_image_slot(Orv3dGraph *chart, Orv3dTextItem *item, int id)
{
    if (!chart)
        return NULL;
    /* The slots are embedded in the chart or the text item: the caller must not free the pointer.
       Only 0x1505 uses item, and it gives none without one. */
    switch (id) {
    case 0x1500: return &chart->image;
    case 0x1501: return &chart->graph_image;
    case 0x1502: return &chart->header.image;
    case 0x1503: return &chart->footer.image;
    case 0x1504: return &chart->legend_image;
    case 0x1505: return item ? &item->image : NULL;
    default: return NULL;
    }
}

void Orv3dSetImageFile(Orv3dGraph *chart, Orv3dTextItem *item, int id, const char *name)
{
    Orv3dImage *slot = get_image_slot(chart, item, id);
    char *copy;

    /* Setting the same name again keeps the loaded image, even if the file has changed; load_image
       rereads it. */
    if (!slot || str_equal(slot->file_name, name))
        return;
    copy = NULL;
    if (name && name[0]) {
        /* Copied before the old name is released, so running out of memory leaves the slot as it
           was. An empty name is stored as null. */
        copy = str_dup(name);
        if (!copy)
            return;
    }
    free(slot->file_name);
    slot->file_name = copy;
    free_image(chart, slot, 0);
}

Orv3dLoadedImage *get_loaded_image(Orv3dGraph *chart, Orv3dTextItem *item, int id)
{
    Orv3dImage *slot = get_image_slot(chart, item, id);

    if (!slot)
        return NULL;
    if (!slot->loaded && slot->file_name && slot->file_name[0])
        load_image(chart, slot);
    /* Null after a failed load, which the next call tries again. The record still belongs to the
       slot. */
    return slot->loaded;
}

int orv3d_loaded_image_is_sound(const Orv3dLoadedImage *im)
{
    if (!im)
        return 0;
    if (im->palette_count < 0 || im->palette_count > 256 || (im->palette_count > 0 && !im->palette))
        return 0;
    if (im->data_size < 0 || (im->data_size > 0 && !im->data) || im->data_size > IMAGE_MAX_BYTES)
        return 0;
    switch (im->kind) {
    case ORV3D_IMAGE_DIB: {
        const BITMAPINFOHEADER *h = im->header;
        long long row_bytes, stride;
        int colors;
        if (!h || im->width <= 0 || im->height <= 0)
            return 0;
        colors = colors_for_depth(h->biBitCount);
        /* The stored counts must agree with the header's depth: 4 bits mean 16 colours and a
           header block of 40 + 64 = 104 bytes. */
        if (colors < 0 || colors != im->color_count || im->header_size != 40 + 4 * colors)
            return 0;
        /* As im->height is above 0 here, equal heights also rule out top-down bitmaps, whose
           height is negative. */
        if (h->biSize != 40 || h->biWidth != im->width || h->biHeight != im->height
            || h->biCompression != BI_RGB || h->biClrUsed > (DWORD)colors)
            return 0;
        /* The same rounding as in read_bitmap; the two must change together, or freshly loaded
           bitmaps would fail this test. */
        row_bytes = ((long long)h->biBitCount * im->width + 15) / 16 * 2;
        stride = (row_bytes + 3) / 4 * 4;
        if (row_bytes != im->row_bytes || stride != im->stride)
            return 0;
        return im->data && (long long)im->data_size >= stride * im->height;
    }
    case ORV3D_IMAGE_PLACEABLE_WMF:
    case ORV3D_IMAGE_WMF:
        /* Zero sizes pass, since metafiles without a known size are drawn stretched. The checkers
           return null when they find no fault. */
        return im->data && im->width >= 0 && im->height >= 0
               && !orv3d_check_windows_metafile((const unsigned char *)im->data, im->data_size, NULL);
    case ORV3D_IMAGE_EMF:
        return im->data && im->width >= 0 && im->height >= 0
               && !orv3d_check_enhanced_metafile((const unsigned char *)im->data, im->data_size, NULL);
    default:
        return 0;
    }
}

int set_image_property(Orv3dGraph *chart, Orv3dTextItem *item, int id, const Orv3dLoadedImage *source)
{
    Orv3dImage *slot = get_image_slot(chart, item, id);
    Orv3dLoadedImage *im;

    if (!slot)
        return 0;
    free_image(chart, slot, 0);
    /* The check precedes the copying because the copies below trust the record's sizes. */
    if (!orv3d_loaded_image_is_sound(source))
        return 0;
    im = new_loaded(source->kind);
    if (!im)
        return 0;
    im->color_count = source->color_count;
    im->width = source->width;
    im->row_bytes = source->row_bytes;
    im->height = source->height;
    im->stride = source->stride;
    if (source->header) {
        /* Size and block are set per part, and absent parts stay null in the zeroed record. */
        im->header_size = source->header_size;
        im->header = (BITMAPINFOHEADER *)new_block(source->header_size, &im->header_memory);
        if (!im->header)
            goto fail;
        memcpy(im->header, source->header, (size_t)source->header_size);
    }
    if (source->palette && source->palette_count > 0) {
        im->palette_count = source->palette_count;
        im->palette = (PALETTEENTRY *)new_block((long long)source->palette_count * sizeof(PALETTEENTRY),
                                                &im->palette_memory);
        if (!im->palette)
            goto fail;
        memcpy(im->palette, source->palette, (size_t)source->palette_count * sizeof(PALETTEENTRY));
    }
    if (source->data && source->data_size > 0) {
        im->data_size = source->data_size;
        im->data = new_block(source->data_size, &im->data_memory);
        if (!im->data)
            goto fail;
        memcpy(im->data, source->data, (size_t)source->data_size);
    }
    /* Installed once complete, so the slot does not hold a partial copy. */
    slot->loaded = im;
    return 1;

fail:
    /* Takes the copy at whatever stage it reached; the slot stays empty. */
    free_loaded_image(im);
    return 0;
}
