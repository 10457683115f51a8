/* grid_popup.c -- the cell editor run by F4 and the right button: a column's
 * own editor callback, or the drop-down menu of a choice column. */
#include "grid_internal.h"

#include <stdlib.h>
#include <string.h>

/* Runs the editor of the current cell: wvgrid_run_cell_editor takes the column's callback when
   there is one, else its choice list. The callback gets a pointer to the value parsed from the
   editor's text, while a picked choice is written straight into the cell's field; on success both
   paths reload the editor. During the run mouse_state is WVGRID_MOUSE_EDITOR, which makes
   wvgrid_lbutton_down ignore presses. */
static WvGridMenuHook menu_hook;

WvGridMenuHook WvGridSetMenuHook(WvGridMenuHook hook)
{
    WvGridMenuHook old = menu_hook;
    menu_hook = hook;
    return old;
}

/* The popup window only owns the menu; it keeps the list it shows. */
LRESULT CALLBACK WvPopupWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    WvGridChoiceList *list = (WvGridChoiceList *)GetWindowLongPtrA(hwnd, 0);
    /* This combination means that the menu has closed; a WM_COMMAND that comes after it can still
       set the choice. */
    if (list && msg == WM_MENUSELECT && HIWORD(wp) == 0xFFFF && !lp)
        list->chosen = -1;
    if (list && msg == WM_COMMAND && HIWORD(wp) == 0) {
        /* Item ids start at 1, as choose() numbers them: id 3 is items[2]. */
        int index = (int)LOWORD(wp) - 1;
        if (index >= 0 && index < list->count)
            list->chosen = list->items[index].value;
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

/* Opens the menu: the item index chosen, or -1. */
static int track(HWND owner, HMENU menu, const char *const *texts, int count, int x, int y)
{
    if (menu_hook)
        return menu_hook(owner, texts, count, x, y);
    /* TPM_RETURNCMD makes the call return the item's id, or 0 when nothing was picked, which is
       why no item may have id 0. */
    int cmd = (int)TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | TPM_LEFTALIGN,
                                  x, y, 0, owner, NULL);
    return cmd >= 1 && cmd <= count ? cmd - 1 : -1;
}

/* Where the menu opens: below the editor, else above it, else centred on
 * the cell area (screen coordinates). */
static POINT menu_place(WvGridData *g, int items)
{
    RECT er;
    GetWindowRect(g->editor, &er);
    int line = 2 * GetSystemMetrics(SM_CYBORDER);
    TEXTMETRICA tm;
    HDC dc = GetDC(g->hwnd);
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(g->hwnd, dc);
    /* An estimate from the system font: 5 items with a text height of 16 and a line of 2 give 5 *
       18 + 2 = 92 pixels. */
    int height = items * (line + tm.tmHeight) + line;
    POINT p = {er.left, er.bottom + 3};
    if (p.y + height > GetSystemMetrics(SM_CYSCREEN)) {
        p.y = er.top - 3 - height;
        if (p.y < 0) {
            POINT mid = {0, (g->cells.top + g->cells.bottom) / 2};
            ClientToScreen(g->hwnd, &mid);
            p.y = mid.y - height / 2;
        }
    }
    return p;
}

/* Shows the choices; true with *value when one was chosen. */
static int choose(WvGridData *g, WvGridChoiceList *list, int *value)
{
    int count = list->count > 0 && list->items ? list->count : 0;
    /* The spare entry keeps the size above zero for an empty list, so that a null result can only
       mean a failed allocation. */
    const char **texts = (const char **)calloc((size_t)count + 1, sizeof *texts);
    HMENU menu = CreatePopupMenu();
    HWND popup = CreateWindowExA(0, WVPOPUP_CLASS, "", WS_CHILD | WS_CLIPCHILDREN | WS_BORDER,
                                 0, 0, 300, 400, g->hwnd, NULL, g->instance, NULL);
    int index = -1;
    if (texts && menu && popup) {
        /* WvPopupWndProc finds the list in this slot, so it is filled before the menu opens. */
        SetWindowLongPtrA(popup, 0, (LONG_PTR)list);
        for (int i = 0; i < count; i++) {
            texts[i] = list->items[i].text ? list->items[i].text : "";
            AppendMenuA(menu, MF_STRING, (UINT_PTR)(i + 1), texts[i]);
        }
        POINT p = menu_place(g, count);
        index = track(popup, menu, texts, count, p.x, p.y);
    }
    /* The menu was never attached to the popup window, so destroying the window would not free it. */
    if (menu)
        DestroyMenu(menu);
    if (popup)
        DestroyWindow(popup);
    free(texts);
    int chosen = index >= 0 && index < count;
    /* Set here from the returned index, so the list is also right when a hook picked the item and
       no menu message arrived. */
    list->chosen = chosen ? list->items[index].value : -1;
    if (chosen)
        *value = list->items[index].value;
    if (g->editor)
        SetFocus(g->editor);
    return chosen;
}

static void run_custom(WvGridData *g, const WvGridColumn *col)
{
    int n = GetWindowTextLengthA(g->editor);
    char *text = (char *)malloc((size_t)(n > 0 ? n : 0) + 1);
    if (!text)
        return;
    text[0] = 0;
    /* The count includes the terminating null, hence n + 1 for a text of n characters. */
    GetWindowTextA(g->editor, text, n + 1);
    WvGridValue value;
    int code = wvgrid_parse(col, text, &value);
    if (code != WVGRID_OK) {
        wvgrid_show_code(g, code);
    } else if (wvgrid_ensure_row(g, g->cur_row)) {
        g->work_row = g->cur_row;
        /* A null return means success; otherwise it is the text to show, and the editor is marked
           as modified. */
        const char *why = col->custom_editor(g->hwnd, wvgrid_value_pointer(col, &value));
        if (why) {
            wvgrid_show_text(g, why);
            SendMessageA(g->editor, EM_SETMODIFY, TRUE, 0);
        } else {
            wvgrid_load_editor(g);
            wvgrid_frame(g);
        }
    }
    free(text);
}

static void run_choices(WvGridData *g, const WvGridColumn *col)
{
    int value;
    if (!choose(g, col->choices, &value))
        return;
    if (col->type != WVGRID_CHOICE || value < -32768 || value > 32767)
        return;  /* only a choice field takes it, and only in 16 bits */
    void *field = wvgrid_cell_field(g, g->cur_row, g->cur_col);
    if (!field) {
        /* A row with a length of its own may end before this column, and is then left as it is. In
           other cases the row is ensured and the field looked up once more. */
        if (g->row_lengths && g->cur_col >= g->row_lengths[g->cur_row])
            return;
        if (!wvgrid_ensure_row(g, g->cur_row) || !(field = wvgrid_cell_field(g, g->cur_row, g->cur_col)))
            return;
    }
    /* The range test above makes this cast lossless. */
    short v16 = (short)value;
    wvgrid_write_field(col, field, &v16, 0);
    if (col->after_store)
        col->after_store(g->hwnd, field, wvgrid_field_offset(g, g->cur_col));
    wvgrid_load_editor(g);
    wvgrid_invalidate_cell(g, g->cur_row, g->cur_col);
    WvGridSetChanged(g->hwnd, 1);
}

void wvgrid_run_cell_editor(WvGridData *g)
{
    if (!g->editor || g->cur_row < 0 || g->cur_row >= g->row_count)
        return;
    const WvGridColumn *col = wvgrid_column(g, g->cur_col);
    wvgrid_state.mouse_state = WVGRID_MOUSE_EDITOR;
    if (col->custom_editor)
        run_custom(g, col);
    else if (col->choices)
        run_choices(g, col);
    wvgrid_state.mouse_state = WVGRID_MOUSE_IDLE;
}
