/*
 * textdefaults.c -- text item defaults and release.
 */
#include <stdlib.h>

#include "textdefaults.h"
#include "graph.h"

/* Sets up a text item's starting values and later releases the memory and handles it owns. The
   defaults overwrite pointers without freeing them and leave chart, span_states and the font
   handle alone, so they belong on a zeroed record that owns nothing yet. The release clears what
   it frees, so the record may be released again. */
void set_text_item_defaults(Orv3dTextItem *item)
{
    if (!item)
        return;
    item->font.stroke_font = 13;
    /* At 0.002 plane units per size step, 80 makes text 0.16 units high. */
    item->font.stroke_size = 80;
    item->background.color = -1;
    item->background.light = -1;
    item->background.dark = -1;
    item->foreground = -1;
    item->identity = ORV3D_TEXT_ID_LABEL;
    init_image_record(&item->image);
    item->box.x = item->box.y = item->box.width = item->box.height = 0;
    item->x = item->y = 0;
    item->x_use_default = 1;
    item->y_use_default = 1;
    item->strings = NULL;
    item->line_count = 0;
    item->adjust = 3;
    item->border = 0;
    item->border_width = 2;
    item->TEXT_ATTACH_INDEX_POINT = 0;
    item->TEXT_ATTACH_INDEX_SERIES = 0;
    item->TEXT_ATTACH_INDEX_X = 0;
    item->TEXT_ATTACH_INDEX_Y = 0;
    item->TEXT_ATTACH_METHOD = 0;
    item->TEXT_ATTACH_PIXEL_X = 0;
    item->TEXT_ATTACH_PIXEL_Y = 0;
    item->TEXT_ATTACH_POINT_X = 0.0;
    item->TEXT_ATTACH_POINT_Y = 0.0;
    item->TEXT_ATTACH_POINT_Z = 0.0;
    item->TEXT_LINE_SHOW = 1;
    item->TEXT_SHOW = 1;
    item->TEXT_OFFSET_X = 0;
    item->TEXT_OFFSET_Y = 0;
    item->TEXT_PLANE = 2;
    item->TEXT_PRINT_FONT = NULL;
    item->text_height = 0.0;
    item->widest_line = 0.0;
    item->depth = 0.0;
    item->leader_drawn = 0;
    item->box_drawn = 0;
    item->below = 0;
    item->placed = 1;
    item->crossing_cells = NULL;
}

void free_text_item(Orv3dTextItem *item)
{
    if (!item)
        return;
    free(item->TEXT_PRINT_FONT);
    item->TEXT_PRINT_FONT = NULL;
    free_string_list(item->strings);
    item->strings = NULL;
    /* Reset together with strings, so the count never promises lines that are gone. */
    item->line_count = 0;
    free(item->crossing_cells);
    item->crossing_cells = NULL;
    free(item->span_states);
    item->span_states = NULL;
    item->span_first = 0;
    item->span_count = 0;
    free_image(item->chart, &item->image, 1);
    /* the item's own font handle, made when its font was set */
    if (item->font.handle) {
        /* A GDI font must not be deleted while it is still selected into a device context. */
        DeleteObject(item->font.handle);
        item->font.handle = NULL;
    }
}
