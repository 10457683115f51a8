/* Text boxes of titles and labels: measuring and drawing. */
#include "textbox.h"

#include <stdlib.h>
#include <string.h>

#include "graph.h"
#include "drawops.h"
#include "border.h"

/* Measures text boxes for the layout and paints them once placed. text_box_size works out the
   extent from the lines, an optional image and the border, but does not store it;
   draw_box_background expects item->box to be filled in and uses the same border allowances to
   place the text. Measuring may load an image through this hook, and failures go into a static
   table of sixteen slots shared by all graphs. Painting does not load anything itself and hands
   the image record to the driver. */
int (*text_box_load_image)(struct Orv3dGraph *g, struct Orv3dImage *image) = NULL;

/* ---- failed image loads --------------------------------------------------
 * A file that cannot be loaded is remembered with its record and name, so
 * that measuring the box again and again does not read it each time.  Once
 * the record's name is set again (a new name string), it is tried anew. */

#define FAILED_SLOTS 16

/* The two pointers are kept for comparison and are not owned; name is an allocated copy owned by
   the slot. The text is compared as well as the pointer, because a new name may be allocated at
   the address of an old one. */
typedef struct {
    const Orv3dImage *record;
    const char *name_ptr;
    char *name;
} FailedLoad;

static FailedLoad failed[FAILED_SLOTS];
/* The slot the next failure overwrites, 0 to 15. */
static int failed_next;

/* Unused slots hold a null name, which free accepts, so this may be called at any time, also twice
   in a row. */
void text_box_forget_failed_images(void)
{
    int i;
    for (i = 0; i < FAILED_SLOTS; i++) {
        free(failed[i].name);
        failed[i].record = NULL;
        failed[i].name_ptr = NULL;
        failed[i].name = NULL;
    }
    failed_next = 0;
}

/* The record must have a file name, which box_image checks first. The test for a null name keeps
   strcmp away from unused slots. */
static int load_failed_before(const Orv3dImage *im)
{
    int i;
    for (i = 0; i < FAILED_SLOTS; i++)
        if (failed[i].record == im && failed[i].name_ptr == im->file_name &&
            failed[i].name && strcmp(failed[i].name, im->file_name) == 0)
            return 1;
    return 0;
}

/* The copy is made before the slot is touched, so running out of memory leaves the table as it was
   and the file is simply tried again. A seventeenth failure replaces the oldest entry. */
static void remember_failed_load(const Orv3dImage *im)
{
    FailedLoad *f = &failed[failed_next];
    char *copy = (char *)malloc(strlen(im->file_name) + 1);
    if (!copy)
        return;
    strcpy(copy, im->file_name);
    free(f->name);
    f->record = im;
    f->name_ptr = im->file_name;
    f->name = copy;
    failed_next = (failed_next + 1) % FAILED_SLOTS;
}

/* The loaded image of a record, loading it now when it has a file name. */
static const Orv3dLoadedImage *box_image(Orv3dGraph *g, Orv3dImage *im)
{
    /* Checked first, so an image that is already loaded needs neither a file name nor a loader. */
    if (im->loaded)
        return im->loaded;
    if (!im->file_name || !im->file_name[0] || !text_box_load_image || load_failed_before(im))
        return NULL;
    /* Success needs both the loader's return value and a filled loaded field; anything else counts
       as a failure. */
    if (!text_box_load_image(g, im) || !im->loaded) {
        remember_failed_load(im);
        return NULL;
    }
    return im->loaded;
}

/* True for a named file even if it has failed to load, so this says that an image is wanted, not
   that one is available. */
static int image_is_set(const Orv3dImage *im)
{
    return im->loaded || (im->file_name && im->file_name[0]);
}

/* ---- border geometry ------------------------------------------------------ */

static int framed(int style) { return style == 1 || style == 2 || (style >= 4 && style <= 9); }
/* Style 3 takes border width from the right and bottom only, whereas the framed styles take it
   from all four sides. */
static int shadowed(int style) { return style == 3; }

/* Null and empty lines add nothing to the width but still count in the height, so three lines at
   15 give 45 even if one is blank. */
void measure_text_lines(Orv3dGraph *g, char **lines, int count, int line_height,
                        int *width, int *height)
{
    int i, widest = 0;
    for (i = 0; lines && i < count; i++) {
        if (lines[i] && lines[i][0]) {
            int w = draw_procs.string_width(g, lines[i]);
            if (w > widest)
                widest = w;
        }
    }
    *width = widest;
    *height = count > 0 ? count * line_height : 0;
}

void text_box_size(Orv3dGraph *g, Orv3dTextItem *item, int *line_height, int *width, int *height)
{
    int lh, w = 0, h = 0;
    *line_height = *width = *height = 0;
    if (!g || !item)
        return;
    draw_procs.set_font(g, &item->font);
    lh = item->font.height;
    measure_text_lines(g, item->strings, item->line_count, lh, &w, &h);
    /* The image only raises the text size, and does so before the border is added, so the border
       goes around the larger of the two. */
    if (item->image.minimum_size && image_is_set(&item->image)) {
        const Orv3dLoadedImage *li = box_image(g, &item->image);
        if (li) {
            if (w < li->width) w = li->width;
            if (h < li->height) h = li->height;
        }
    }
    /* The outputs are still 0 here, which is how an empty box is reported. */
    if (w < 1 || h < 1)
        return;
    /* A frame needs two border widths on each side, one for the border and one as a gap; a shadow
       needs one at the left and top and two at the right and bottom. Text of 100 by 20 with border
       width 2 becomes 108 by 28 framed or 106 by 26 shadowed. */
    if (framed(item->border)) {
        w += 4 * item->border_width;
        h += 4 * item->border_width;
    } else if (shadowed(item->border)) {
        w += 3 * item->border_width;
        h += 3 * item->border_width;
    }
    *line_height = lh;
    *width = w;
    *height = h;
}

void draw_box_background(Orv3dGraph *g, Orv3dTextItem *item)
{
    Orv3dBox b, in;
    int bw, style, i, y, has_lines = 0, has_image;
    if (!g || !item)
        return;
    b = item->box;
    if (b.width < 1 || b.height < 1)
        return;
    bw = item->border_width;
    style = item->border;
    has_image = image_is_set(&item->image);

    /* 1. background colour and image inside the border */
    if (item->background.color != -1 || has_image) {
        in = b;
        if (framed(style)) {
            in.x += bw; in.y += bw;
            in.width -= 2 * bw; in.height -= 2 * bw;
        } else if (shadowed(style)) {
            in.width -= bw; in.height -= bw;
        }
        if (item->background.color != -1) {
            draw_procs.set_solid_fill(g, item->background.color);
            draw_procs.fill_rectangle(g, in.x, in.y, in.width, in.height);
        }
        if (has_image && draw_procs.draw_image)
            draw_procs.draw_image(g, &item->image, in.x, in.y, in.width, in.height,
                                  in.x, in.y, in.width, in.height);
    }

    /* 2. text colour and font */
    set_fill_style(g, -4, item->foreground);
    /* The font is selected before the lines are drawn, and its ascent sets the first baseline: box
       y 10, ascent 12 and a frame of width 2 give 10 + 12 + 4 = 26. */
    draw_procs.set_font(g, &item->font);

    /* 3. the lines */
    y = b.y + item->font.ascent + (framed(style) ? 2 * bw : shadowed(style) ? bw : 0);
    for (i = 0; item->strings && i < item->line_count; i++) {
        const char *line = item->strings[i];
        int x;
        /* A null line does not move y on and does not count as text for the border test; an empty
           string does both. */
        if (!line)
            continue;
        has_lines = 1;
        /* x is the anchor that goes with adjust: the left edge for 1, the right edge for 2,
           otherwise the centre. A shadowed box is centred without its shadow, so width 106 and
           border width 2 put the anchor at 52. */
        if (item->adjust == 1)
            x = b.x + (framed(style) ? 2 * bw : shadowed(style) ? bw : 0);
        else if (item->adjust == 2)
            x = b.x + b.width - (style != 0 ? 2 * bw : 0);
        else
            x = shadowed(style) ? b.x + (b.width - bw) / 2 : b.x + b.width / 2;
        draw_procs.draw_string_aligned(g, x, y, line, item->adjust);
        y += item->font.height;
    }

    /* 4. the border */
    if (!has_lines && (!has_image || !item->image.minimum_size))
        return;
    if (style != 0) {
        /* A colour of -1 means the item has none of its own, and the chart's colour is used for
           the border. */
        Orv3dColorTriple *colors = item->background.color != -1 ? &item->background : &g->BACKGROUND_COLOR;
        long fg = item->foreground != -1 ? item->foreground : g->FOREGROUND_COLOR;
        draw_border(g, b.x, b.y, b.width, b.height, style, bw, colors, fg, 0);
    }
}
