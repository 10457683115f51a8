/*
 * output.h -- the chart drawn into a context a host gives, into Windows
 * and enhanced metafiles (in memory or files), into picture files, onto the
 * clipboard and onto a printer.  Everything goes through Orv3dDrawToDC,
 * which maps the chart's own rectangle onto a target box of the device.
 */
#ifndef ORV3D_OUTPUT_H
#define ORV3D_OUTPUT_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Picture formats. */
#define ORV3D_FORMAT_BITMAP        1
#define ORV3D_FORMAT_METAFILE      2   /* placeable Windows metafile in files */
#define ORV3D_FORMAT_ENHMETAFILE   3
#define ORV3D_FORMAT_STDMETAFILE   4   /* plain Windows metafile */

/* Scalings. */
#define ORV3D_SCALE_NONE      1
#define ORV3D_SCALE_TO_WIDTH  2
#define ORV3D_SCALE_TO_HEIGHT 3
#define ORV3D_SCALE_TO_FIT    4
#define ORV3D_SCALE_TO_MAX    5

/* Device kinds. */
#define ORV3D_DEVICE_HOST           1
#define ORV3D_DEVICE_PRINTER        2
#define ORV3D_DEVICE_CLIPBOARD_META 3
#define ORV3D_DEVICE_FILE_META      4

/* Size of the placeable metafile header. */
#define ORV3D_PLACEABLE_HEADER_SIZE 22

/* The chart's own rectangle: its window's client rectangle, or
 * (0, 0, WIDTH, HEIGHT) without a window. */
void orv3d_chart_rect(struct Orv3dGraph *chart, RECT *rect);

/* The target box of a chart cw x ch scaled into w x h (width, height). */
void orv3d_target_box(int cw, int ch, int scaling, int w, int h, int *box_w, int *box_h);

/* Draws the whole chart into a context: 1, or 0 when the chart's rectangle
 * or the resolved target box is empty or the drawing failed. */
int Orv3dDrawToDC(struct Orv3dGraph *chart, int kind, HDC dc, int format, int scaling,
                  int x, int y, int width, int height);
/* The same for a host's context, between SaveDC and RestoreDC. */
int Orv3dDrawToDCSaved(struct Orv3dGraph *chart, HDC dc, int format, int scaling,
                       int x, int y, int width, int height);

/* Records the chart as an enhanced metafile (format 3: HENHMETAFILE) or a
 * Windows metafile (2 and 4: HMETAFILE), into the named file or memory. */
HANDLE orv3d_make_metafile(struct Orv3dGraph *chart, int kind, const char *name, int format);

/* The 22-byte placeable header of a chart cw x ch at the given pixels per
 * inch: 1, or 0 when no units per inch keep the bounds within 16 bits. */
int orv3d_placeable_header(int cw, int ch, int ppi_x, int ppi_y,
                           unsigned char out[ORV3D_PLACEABLE_HEADER_SIZE]);
/* Writes a Windows metafile as a placeable metafile file: 1 or 0. */
int orv3d_write_placeable_metafile(struct Orv3dGraph *chart, HMETAFILE metafile,
                                   const char *name);

/* Writes the chart as a picture file of a format: 1 or 0. */
int Orv3dSaveImage(struct Orv3dGraph *chart, const char *name, int format);

/* Puts the chart on the clipboard in a format 1..4 (and its palette): 1 or
 * 0; another format leaves the clipboard untouched. */
int Orv3dCopyToClipboard(struct Orv3dGraph *chart, int format);

/* Printing.  Orv3dPrint asks for a printer (the print dialog), starts the
 * document "Stock graphs" and its first page and returns the printer
 * context, or none.  orv3d_end_print ends the page and the document (or
 * abandons it when the user aborted) and deletes the context: 1, or 0 when
 * the job failed or was aborted.  Orv3dPrintGraph does all three and
 * refuses to start while a job runs. */
HDC  Orv3dPrint(struct Orv3dGraph *chart);
int  orv3d_end_print(HDC dc);
int  Orv3dPrintGraph(struct Orv3dGraph *chart, int format, int scaling, int x, int y,
                     int width, int height);
BOOL CALLBACK orv3d_print_abort_proc(HDC dc, int code);
INT_PTR CALLBACK orv3d_print_abort_dialog_proc(HWND dialog, UINT message, WPARAM wparam,
                                               LPARAM lparam);

/* The print job's operations; tests replace them to print into an ordinary
 * context and to make a step fail.  choose_printer shows the print dialog
 * and returns the printer context, or none when the user cancels. */
typedef struct Orv3dPrinterOps {
    HDC (*choose_printer)(struct Orv3dGraph *chart);
    int (*start_doc)(HDC dc, const DOCINFOA *info);
    int (*start_page)(HDC dc);
    int (*end_page)(HDC dc);
    int (*end_doc)(HDC dc);
    int (*abort_doc)(HDC dc);
    int (*set_abort_proc)(HDC dc, ABORTPROC proc);
    HWND (*create_abort_box)(HWND owner);   /* the modeless box with Cancel */
} Orv3dPrinterOps;
extern Orv3dPrinterOps orv3d_printer_ops;
/* The abort box: the module's dialog "Abort" when it has one, else a small
 * box with a Cancel button (id 2) built in memory; shown when visible. */
HWND orv3d_create_abort_box(HWND owner, int visible);
/* The Windows operations (what orv3d_printer_ops starts as). */
const Orv3dPrinterOps *orv3d_windows_printer_ops(void);
/* The process-wide print state: the user aborted the job; a job runs. */
int orv3d_print_aborted(void);
int orv3d_printing(void);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_OUTPUT_H */
