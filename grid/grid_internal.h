/* grid_internal.h -- the grid's per-window record, its process-wide state and
 * the functions its modules share (and the tests reach). */
#ifndef GRID_INTERNAL_H
#define GRID_INTERNAL_H

#include <stddef.h>

#include "wvgrid.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Value to text and the labels write into buffers of at least this size. */
#define WVGRID_TEXT_MAX 512

typedef struct WvGridData {
    HWND hwnd, vbar, hbar, sizebox;
    int vbar_width, hbar_height;          /* 0 while hidden */
    int max_first_row, max_first_col;
    RECT client, cells, row_band, col_band, corner, hbar_rect, vbar_rect, sizebox_rect;
    int first_col, first_row;
    int cw, lh, descent, row_h;           /* character width, line height, descent */
    int work_row, cur_row, cur_col;
    int col_count, row_count;
    const int *row_lengths;
    int header_mode;                      /* 0 none, 1 one line, 2 two lines */
    int *widths;                          /* current widths in characters */
    int sel_kind;                         /* 4: a block, 0: none */
    int changed;
    int typing;
    int mode;
    void **rows;
    const WvGridColumn *columns;
    HWND editor;
    int anchor_col, anchor_row, prev_col, prev_row, end_col, end_row;
    RECT sel;                             /* columns and rows, right and bottom exclusive */
    HINSTANCE instance;
    WvGridRowAllocator alloc_row;
    WvGridRowChanged row_changed;
} WvGridData;

/* One user works one grid at a time: the mouse, key and focus state. */
enum { WVGRID_MOUSE_IDLE = 0, WVGRID_MOUSE_SELECTING = 1, WVGRID_MOUSE_RESIZING = 2,
       WVGRID_MOUSE_EDITOR = 4 };

typedef struct WvGridShared {
    HWND focused;                         /* the grid whose editor has the focus */
    int shift, ctrl;
    int mouse_state;
    POINT last_mouse;
    int on_border, border_col;
    HDC resize_dc;
    int resize_x;
    char string_buf[256];                 /* a loaded string */
    char message_buf[256];                /* a message being shown */
} WvGridShared;

extern WvGridShared wvgrid_state;

#define WVGRID_TIMER_ID 101
#define WVGRID_TIMER_MS 10

/* The record of a grid window (null for another window). */
WvGridData *wvgrid_data(HWND grid);

/* --- cells (grid_cells.c) --- */
const WvGridColumn *wvgrid_column(const WvGridData *g, int c);
int wvgrid_field_offset(const WvGridData *g, int c);
/* True when row r has a record and a cell in column c (indexes checked). */
int wvgrid_cell_exists(const WvGridData *g, int r, int c);
/* The cell's field, or null when the cell does not exist. */
void *wvgrid_cell_field(const WvGridData *g, int r, int c);
/* The cell's text ("" for a missing cell). */
void wvgrid_cell_text(const WvGridData *g, int r, int c, char *out, size_t size);
/* Makes sure row r has a record (the row allocator); shows 3002 and returns
 * 0 when it cannot. A new row is repainted. */
int wvgrid_ensure_row(WvGridData *g, int r);

/* --- values (grid_value.c) --- */
typedef struct WvGridValue {
    union {
        double d;
        float f;
        int i32;
        unsigned u32;
        short i16;
        unsigned short u16;
        unsigned char ch;
    } n;
    const char *text;                     /* the text type's value */
} WvGridValue;

/* Text to value by the column's type: WVGRID_OK, 3022 or 3023. */
int wvgrid_parse(const WvGridColumn *col, const char *text, WvGridValue *out);
/* What a callback is given for a parsed value. */
void *wvgrid_value_pointer(const WvGridColumn *col, WvGridValue *v);
/* Field to text (field null: ""); returns 0 for a type code above 9. */
int wvgrid_format(const WvGridColumn *col, const void *field, char *out, size_t size);
/* Bytes a field of a type holds (a glyph counts only when copying fields). */
size_t wvgrid_field_size(int type, int copying);
/* Writes a value (from wvgrid_value_pointer, or another field) into a field:
 * WVGRID_OK, or 3033 for a type code above 9. A glyph is written only when
 * copying a field. */
int wvgrid_write_field(const WvGridColumn *col, void *field, const void *value, int copying);

/* --- messages (grid_message.c) --- */
/* A string of the grid's module, in the shared string buffer. */
const char *wvgrid_string(const WvGridData *g, UINT id);
/* Shows a text in a box captioned "Error" owned by the grid's parent. */
void wvgrid_show_text(const WvGridData *g, const char *text);
void wvgrid_show_code(const WvGridData *g, int code);

/* --- geometry (grid_geometry.c) --- */
int wvgrid_col_pitch(const WvGridData *g, int k);
int wvgrid_row_pitch(const WvGridData *g);
int wvgrid_row_at(const WvGridData *g, int y);
int wvgrid_col_at(const WvGridData *g, int x);
int wvgrid_col_left(const WvGridData *g, int k);
int wvgrid_row_top(const WvGridData *g, int r);
int wvgrid_row_visible(const WvGridData *g, int r);
int wvgrid_col_visible(const WvGridData *g, int k);
int wvgrid_row_fully_visible(const WvGridData *g, int r);
int wvgrid_col_fully_visible(const WvGridData *g, int k);
int wvgrid_visible_rows(const WvGridData *g);
int wvgrid_visible_cols(const WvGridData *g);
int wvgrid_fully_visible_rows(const WvGridData *g);
int wvgrid_fully_visible_cols(const WvGridData *g);
int wvgrid_data_right(const WvGridData *g);
int wvgrid_data_bottom(const WvGridData *g);
/* The painted rectangle of a cell (its pitch less the grid line). */
void wvgrid_cell_rect(const WvGridData *g, int r, int c, RECT *out);
/* The cell block a pixel rectangle meets; false when it is empty. */
int wvgrid_block_of_rect(const WvGridData *g, const RECT *px, int *r0, int *r1, int *c0, int *c1);
/* Digits of a count as the layout takes them: floor(log10(n)), 0 below 1. */
int wvgrid_log10(int n);

/* --- layout (grid_layout.c) --- */
void wvgrid_layout(WvGridData *g, int width, int height);
void wvgrid_scroll_ranges(WvGridData *g);

/* --- labels (grid_labels.c) --- */
void wvgrid_row_label(const WvGridData *g, int r, char *out, size_t size);
void wvgrid_col_label(const WvGridData *g, int k, char *out, size_t size);

/* --- painting (grid_paint.c) --- */
void wvgrid_invert_selection(WvGridData *g, HDC dc, const RECT *block);
void wvgrid_draw_focus_frame(WvGridData *g, HDC dc);
/* Draws the frame into the window itself. */
void wvgrid_frame(WvGridData *g);
void wvgrid_invalidate_cell(WvGridData *g, int r, int c);

/* --- editor and current cell (grid_editor.c) --- */
HWND wvgrid_create_editor(WvGridData *g);
int wvgrid_editor_focused(const WvGridData *g);
int wvgrid_editor_modified(const WvGridData *g);
void wvgrid_place_editor(WvGridData *g);
void wvgrid_load_editor(WvGridData *g);
int wvgrid_commit(WvGridData *g);
int wvgrid_goto(WvGridData *g, int row, int col);

/* --- selection (grid_select.c) --- */
void wvgrid_reset_selection(WvGridData *g);
int wvgrid_fill_possible(const WvGridData *g);
void wvgrid_notify_fill(WvGridData *g);
/* Inverts the selection block in the window (shows or hides the highlight). */
void wvgrid_toggle_highlight(WvGridData *g);
/* After the selection's end moved: the new block, its highlight, 0x402. */
void wvgrid_update_highlight(WvGridData *g);
/* Test seam: sets the selection block (anchor and end cells). */
void wvgrid_set_selection(WvGridData *g, int anchor_row, int anchor_col, int end_row, int end_col);

/* --- scrolling (grid_scroll.c) --- */
void wvgrid_scroll_rows(WvGridData *g, int new_first);
void wvgrid_scroll_cols(WvGridData *g, int new_first);
void wvgrid_bring_into_view(WvGridData *g);

/* --- keyboard (grid_keys.c) --- */
void wvgrid_enter_typing(WvGridData *g);
void wvgrid_key_down(WvGridData *g, int key);
void wvgrid_key_up(int key);

/* --- mouse (grid_mouse.c, grid_resize.c) --- */
void wvgrid_set_cursor(WvGridData *g, int resize);
void wvgrid_end_mouse(WvGridData *g);
void wvgrid_lbutton_down(WvGridData *g, int x, int y);
void wvgrid_lbutton_up(WvGridData *g, int x, int shift);
void wvgrid_rbutton_down(WvGridData *g, int x, int y);
void wvgrid_mouse_move(WvGridData *g, int x, int y);
void wvgrid_timer(WvGridData *g);
LRESULT wvgrid_mouse_activate(WvGridData *g);
void wvgrid_resize_start(WvGridData *g, int x);
void wvgrid_resize_move(WvGridData *g, int x);
void wvgrid_resize_cancel(WvGridData *g);
void wvgrid_resize_finish(WvGridData *g, int x, int shift);

/* --- cell editor and choice popup (grid_popup.c) --- */
void wvgrid_run_cell_editor(WvGridData *g);

#ifdef __cplusplus
}
#endif

#endif
