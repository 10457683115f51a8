/*
 * jpeg_dib.c -- JPEG compression of a packed DIB through libjpeg.
 *
 * A DIB source module delivers the rows top row first as RGB; the output
 * goes to a byte stream or to the memory destination below.  libjpeg's
 * fatal errors jump back here (they never end the process); the writer then
 * destroys the compressor and fails.
 */
#include <windows.h>
#include <setjmp.h>
#include <stdio.h>
#include <string.h>

#include <jpeglib.h>
#include <jerror.h>

#include "jpeg_dib.h"
#include "messages.h"

/* ---- error manager ------------------------------------------------------------------ */

typedef struct DibErrorMgr {
    /* Must stay the first member: libjpeg hands back a pointer to it, which dib_error_exit casts
       to the whole struct. */
    struct jpeg_error_mgr pub;
    jmp_buf back;
} DibErrorMgr;

/* libjpeg requires that this never returns. The jump target lies in compress_dib's frame, so it is
   valid only while that function runs. */
static void dib_error_exit(j_common_ptr cinfo)
{
    char text[JMSG_LENGTH_MAX];
    DibErrorMgr *err = (DibErrorMgr *)cinfo->err;

    err->pub.format_message(cinfo, text);
    report_message(NULL, "JPEG export: %s", text);
    longjmp(err->back, 1);
}

/* Replaces libjpeg's default, which prints to stderr. Unlike dib_error_exit it returns, and the
   compression goes on. */
static void dib_output_message(j_common_ptr cinfo)
{
    char text[JMSG_LENGTH_MAX];

    cinfo->err->format_message(cinfo, text);
    report_message(NULL, "JPEG export: %s", text);
}

/* ---- DIB source module -------------------------------------------------------------- */

/* Reasons a DIB is refused (the error's detail number). */
#define DIB_BAD_DEPTH       2
#define DIB_BAD_PLANES      3
#define DIB_BAD_COMPRESSION 4
#define DIB_BAD_COLORS      5
#define DIB_BAD_SIZE        6

/* Lives in the compressor's image pool, as does its row buffer, so neither is freed separately. */
typedef struct DibSource {
    const unsigned char *dib;
    /* Consulted for 8-bit DIBs only; 0 or less stands for 256. */
    int colors;
    int table_size;
    int bits;
    unsigned char map[3][256];          /* red, green, blue of each index */
    const unsigned char *pixels;        /* first stored (bottom) row */
    long stride;
    JDIMENSION width, height;
    JDIMENSION next_row;                /* rows delivered so far, top first */
    JSAMPARRAY row;                     /* one row of width x 3 samples */
} DibSource;

/* Does not return, because error_exit jumps back to compress_dib. The checks in start_input_dib
   rely on this and have no return of their own. */
static void refuse_dib(j_compress_ptr cinfo, int detail)
{
    cinfo->err->msg_code = JERR_CONVERSION_NOTIMPL;
    cinfo->err->msg_parm.i[0] = detail;
    cinfo->err->error_exit((j_common_ptr)cinfo);
}

/* start_input_dib: checks the DIB and fixes the image's size and density. */
static void start_input_dib(j_compress_ptr cinfo, DibSource *src)
{
    const BITMAPINFOHEADER *h = (const BITMAPINFOHEADER *)src->dib;
    const unsigned char *table;
    int i, count;

    src->bits = h->biBitCount;
    if (src->bits != 8 && src->bits != 16 && src->bits != 24 && src->bits != 32)
        refuse_dib(cinfo, DIB_BAD_DEPTH);
    if (h->biPlanes != 1)
        refuse_dib(cinfo, DIB_BAD_PLANES);
    if (h->biCompression != BI_RGB)
        refuse_dib(cinfo, DIB_BAD_COMPRESSION);
    /* A negative height marks a top-down DIB, which is refused because get_dib_row counts rows
       from the bottom. */
    if (h->biWidth <= 0 || h->biHeight <= 0 || src->table_size < 0)
        refuse_dib(cinfo, DIB_BAD_SIZE);
    /* Pixels per metre become dots per centimetre, which is density unit 2: 3780 gives 37. The
       JPEG fields hold 16 bits, hence the cap. If either value is missing, the density from
       jpeg_set_defaults stays. */
    if (h->biXPelsPerMeter > 0 && h->biYPelsPerMeter > 0) {
        long x = h->biXPelsPerMeter / 100, y = h->biYPelsPerMeter / 100;
        cinfo->density_unit = 2;
        cinfo->X_density = (UINT16)(x > 65535 ? 65535 : x);
        cinfo->Y_density = (UINT16)(y > 65535 ? 65535 : y);
    }
    if (src->bits == 8) {
        count = src->colors <= 0 ? 256 : src->colors;
        /* The table must hold 4 bytes per colour, so 16 colours need 64. Testing count first keeps
           the product small. */
        if (count > 256 || count * 4 > src->table_size)
            refuse_dib(cinfo, DIB_BAD_COLORS);
        table = src->dib + sizeof(BITMAPINFOHEADER);
        /* Indices beyond the colour count map to black instead of stale values. */
        memset(src->map, 0, sizeof src->map);
        for (i = 0; i < count; i++) {
            /* Table entries are stored blue, green, red, reserved. */
            src->map[0][i] = table[4 * i + 2];
            src->map[1][i] = table[4 * i + 1];
            src->map[2][i] = table[4 * i];
        }
    }
    src->width = (JDIMENSION)h->biWidth;
    src->height = (JDIMENSION)h->biHeight;
    /* Rounds the row up to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and are stored
       in 16. */
    src->stride = (long)((((long long)h->biWidth * (src->bits / 8)) + 3) / 4 * 4);
    /* table_size is skipped at every depth, so it must be right for 16, 24 and 32 bits too. */
    src->pixels = src->dib + sizeof(BITMAPINFOHEADER) + src->table_size;
    src->next_row = 0;
    cinfo->image_width = src->width;
    cinfo->image_height = src->height;
    /* Always three RGB samples, whatever the DIB's depth, since get_dib_row converts each format. */
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
    cinfo->data_precision = 8;
}

/* The next row, top row first, converted to red, green, blue. */
static void get_dib_row(DibSource *src)
{
    /* The first row delivered is the last one stored: with a height of 3 the stored rows are read
       as 2, 1, 0. */
    const unsigned char *in = src->pixels + (long)(src->height - 1 - src->next_row) * src->stride;
    JSAMPROW out = src->row[0];
    JDIMENSION x;

    switch (src->bits) {
    case 8:
        for (x = 0; x < src->width; x++) {
            unsigned v = in[x];
            *out++ = src->map[0][v];
            *out++ = src->map[1][v];
            *out++ = src->map[2][v];
        }
        break;
    case 16:
        for (x = 0; x < src->width; x++) {
            /* An uncompressed 16-bit pixel is little-endian with 5 bits per colour, red highest,
               and its top bit is ignored. Multiplying by 255 / 31 spans the full range: 31 gives
               255 and 16 gives 131. */
            unsigned p = (unsigned)in[2 * x] | ((unsigned)in[2 * x + 1] << 8);
            *out++ = (JSAMPLE)(((p >> 10) & 31) * 255 / 31);
            *out++ = (JSAMPLE)(((p >> 5) & 31) * 255 / 31);
            *out++ = (JSAMPLE)((p & 31) * 255 / 31);
        }
        break;
    case 24:
        for (x = 0; x < src->width; x++, in += 3) {
            *out++ = in[2];
            *out++ = in[1];
            *out++ = in[0];
        }
        break;
    /* Only 32 bits can arrive here, as start_input_dib refuses other depths. The fourth byte is
       skipped. */
    default:
        for (x = 0; x < src->width; x++, in += 4) {
            *out++ = in[2];
            *out++ = in[1];
            *out++ = in[0];
        }
        break;
    }
    src->next_row++;
}

/* jinit_read_dib: the source for one compression, from the image pool. */
static DibSource *jinit_read_dib(j_compress_ptr cinfo, const void *dib, int colors,
                                 int table_size)
{
    /* Needs a created compressor. No null test follows, because libjpeg reports lack of memory
       through error_exit. */
    DibSource *src = (DibSource *)cinfo->mem->alloc_small((j_common_ptr)cinfo, JPOOL_IMAGE,
                                                          sizeof(DibSource));
    memset(src, 0, sizeof *src);
    src->dib = (const unsigned char *)dib;
    src->colors = colors;
    src->table_size = table_size;
    return src;
}

/* ---- memory destination --------------------------------------------------------------- */

#define SCRATCH_SIZE 4096

/* The scratch area has two uses: it swallows the output when only the size is wanted, and it
   catches bytes beyond a full caller's buffer. pub must stay first, as the callbacks cast
   cinfo->dest back to this type. */
typedef struct MemoryDest {
    struct jpeg_destination_mgr pub;
    unsigned char *buffer;              /* none: only count */
    size_t capacity;
    unsigned char scratch[SCRATCH_SIZE];
    /* Final only once memory_term_destination has run. */
    size_t count;
    int overflow;                       /* the caller's buffer is full */
} MemoryDest;

static void memory_init_destination(j_compress_ptr cinfo)
{
    MemoryDest *dest = (MemoryDest *)cinfo->dest;

    dest->count = 0;
    dest->overflow = 0;
    if (dest->buffer) {
        dest->pub.next_output_byte = dest->buffer;
        dest->pub.free_in_buffer = dest->capacity;
    } else {
        dest->pub.next_output_byte = dest->scratch;
        dest->pub.free_in_buffer = SCRATCH_SIZE;
    }
}

static boolean memory_empty_output_buffer(j_compress_ptr cinfo)
{
    MemoryDest *dest = (MemoryDest *)cinfo->dest;

    if (dest->buffer) {
        /* libjpeg asks as soon as the buffer is full, which may be exactly
         * at the end of the image: further bytes land in the scratch
         * buffer, and any byte there means the JPEG did not fit. */
        if (dest->overflow)
            ERREXIT(cinfo, JERR_BUFFER_SIZE);
        dest->overflow = 1;
        dest->pub.next_output_byte = dest->scratch;
        dest->pub.free_in_buffer = SCRATCH_SIZE;
        return TRUE;
    }
    /* libjpeg calls this when the whole buffer is used, and free_in_buffer need not be accurate
       then, so the full size is added. */
    dest->count += SCRATCH_SIZE;
    dest->pub.next_output_byte = dest->scratch;
    dest->pub.free_in_buffer = SCRATCH_SIZE;
    return TRUE;
}

static void memory_term_destination(j_compress_ptr cinfo)
{
    MemoryDest *dest = (MemoryDest *)cinfo->dest;

    if (dest->buffer) {
        if (dest->overflow) {
            /* An untouched scratch buffer means an exact fit: with a capacity of 5000, a 5000-byte
               JPEG succeeds and one of 5001 bytes fails here. */
            if (dest->pub.free_in_buffer != SCRATCH_SIZE)
                ERREXIT(cinfo, JERR_BUFFER_SIZE);     /* the image needs more room */
            dest->count = dest->capacity;
        } else {
            dest->count = dest->capacity - dest->pub.free_in_buffer;
        }
    } else
        dest->count += SCRATCH_SIZE - dest->pub.free_in_buffer;
}

static void jpeg_memory_dest(j_compress_ptr cinfo, MemoryDest *dest, unsigned char *buffer,
                             size_t capacity)
{
    dest->buffer = buffer;
    dest->capacity = capacity;
    dest->count = 0;
    dest->pub.init_destination = memory_init_destination;
    dest->pub.empty_output_buffer = memory_empty_output_buffer;
    dest->pub.term_destination = memory_term_destination;
    cinfo->dest = &dest->pub;
}

/* ---- compression ---------------------------------------------------------------------------- */

/* One compression into a stream or memory; 1 on success, 0 on failure. */
static int compress_dib(const void *dib, FILE *stream, MemoryDest *memory, int quality,
                        int grayscale, int optimize, int progressive, int colors,
                        int table_size)
{
    struct jpeg_compress_struct cinfo;
    DibErrorMgr err;
    DibSource *volatile src = NULL;

    if (!dib || (!stream && !memory))
        return 0;
    /* Zeroed so that jpeg_destroy_compress finds no memory manager to release if creation itself
       fails. */
    memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = dib_error_exit;
    err.pub.output_message = dib_output_message;
    /* Must be armed before the first libjpeg call that can fail. Any fatal error below resumes
       here with a nonzero value. */
    if (setjmp(err.back)) {
        jpeg_destroy_compress(&cinfo);
        return 0;
    }
    jpeg_create_compress(&cinfo);
    cinfo.in_color_space = JCS_RGB;
    cinfo.input_components = 3;
    jpeg_set_defaults(&cinfo);

    /* Comes after jpeg_set_defaults, which would otherwise overwrite the density taken from the
       DIB. */
    src = jinit_read_dib(&cinfo, dib, colors, table_size);
    start_input_dib(&cinfo, src);
    /* The row can be allocated only now, since start_input_dib sets the width. */
    src->row = cinfo.mem->alloc_sarray((j_common_ptr)&cinfo, JPOOL_IMAGE, src->width * 3, 1);

    jpeg_default_colorspace(&cinfo);
    if (grayscale)
        jpeg_set_colorspace(&cinfo, JCS_GRAYSCALE);
    cinfo.optimize_coding = optimize ? TRUE : FALSE;
    jpeg_set_quality(&cinfo, quality, FALSE);
    /* The scan script depends on the number of colour components, so this must follow the choice
       of colour space. */
    if (progressive)
        jpeg_simple_progression(&cinfo);

    if (stream)
        jpeg_stdio_dest(&cinfo, stream);
    else
        jpeg_memory_dest(&cinfo, memory, memory->buffer, memory->capacity);

    jpeg_start_compress(&cinfo, TRUE);
    /* One row is fetched for each one written, which keeps next_row in step with next_scanline. */
    while (cinfo.next_scanline < cinfo.image_height) {
        get_dib_row(src);
        jpeg_write_scanlines(&cinfo, src->row, 1);
    }
    /* Runs memory_term_destination, so a buffer that is too small can still fail at this point. */
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return 1;
}

int dib_write_jpeg_file(const void *dib, FILE *stream, int quality, int grayscale,
                        int optimize, int progressive, int colors, int table_size)
{
    if (!stream)
        return 0;
    return compress_dib(dib, stream, NULL, quality, grayscale, optimize, progressive, colors,
                        table_size);
}

long dib_write_jpeg_memory(const void *dib, int quality, int grayscale, int optimize,
                           int progressive, unsigned char *buffer, long size, int colors,
                           int table_size)
{
    MemoryDest *dest;
    long result = 0;

    /* size matters only with a buffer; without one it is ignored. */
    if (buffer && size <= 0)
        return 0;
    /* cinfo.dest points into this block during the compression and the count is read afterwards,
       so it is freed last. */
    dest = (MemoryDest *)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof *dest);
    if (!dest)
        return 0;
    dest->buffer = buffer;
    dest->capacity = buffer ? (size_t)size : 0;
    /* The count is read only after success, as a failed run leaves it incomplete. The limit keeps
       it within a 32-bit long. */
    if (compress_dib(dib, NULL, dest, quality, grayscale, optimize, progressive, colors,
                     table_size)
        && dest->count <= 0x7FFFFFFF)
        result = (long)dest->count;
    HeapFree(GetProcessHeap(), 0, dest);
    return result;
}
