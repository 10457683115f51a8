/* wvgrid.h -- the data grid window: a spreadsheet-like child window over
 * rows that the caller owns, described by a definition record and column
 * descriptors. Plain Win32; every function takes the grid's window handle. */
#ifndef WVGRID_H
#define WVGRID_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Window classes. */
#define WVGRID_CLASS  "WvGrid"
#define WVPOPUP_CLASS "WvPopup"

/* Notifications sent to the parent (lParam: the grid window). */
#define WVGRID_NOTIFY_CHANGED (WM_USER + 1)  /* wParam: the changed flag */
#define WVGRID_NOTIFY_FILL    (WM_USER + 2)  /* wParam: 1 when a Fill is possible */

/* Value type codes of a column. */
enum {
    WVGRID_DOUBLE = 0,
    WVGRID_FLOAT = 1,
    WVGRID_INT32 = 2,
    WVGRID_INT16 = 3,
    WVGRID_UINT32 = 4,
    WVGRID_UINT16 = 5,
    WVGRID_CHAR = 6,
    WVGRID_TEXT = 7,
    WVGRID_GLYPH = 8,
    WVGRID_CHOICE = 9
};

/* Column flags. */
enum {
    WVGRID_READ_ONLY = 1,
    WVGRID_NOT_SELECTABLE = 4,
    WVGRID_BLANK_ALLOWED = 8,
    WVGRID_NO_FILL = 16,
    WVGRID_FILL_VALIDATES = 32,
    WVGRID_FILL_AFTER_STORE = 64
};

/* Status codes; those with a text are string resources of the module. */
enum {
    WVGRID_IDS_ERROR_CAPTION = 3001,
    WVGRID_ERR_NO_MEMORY = 3002,
    WVGRID_OK = 3021,
    WVGRID_ERR_BAD_FLOAT = 3022,
    WVGRID_ERR_BAD_NUMBER = 3023,
    WVGRID_ERR_READ_ONLY_FIELD = 3024,
    WVGRID_FAIL_CONVERT = 3031,
    WVGRID_FAIL_REFUSED = 3032,
    WVGRID_FAIL_NOT_STORED = 3033,
    WVGRID_FAIL_INDEX = 3034,
    WVGRID_FAIL_READ_ONLY = 3035,
    WVGRID_ERR_FILL_ORIGIN = 3046
};

typedef struct WvGridChoiceItem {
    int value;
    const char *text;
} WvGridChoiceItem;

typedef struct WvGridChoiceList {
    int count;
    const WvGridChoiceItem *items;
    int chosen;  /* written by the popup: -1 when nothing was chosen */
} WvGridChoiceList;

/* Column callbacks: a refusal returns its message text, acceptance null. */
typedef const char *(*WvGridValidate)(HWND grid, void *value);
typedef const char *(*WvGridCustomEditor)(HWND grid, void *value);
typedef void (*WvGridAfterStore)(HWND grid, void *value, int offset);

typedef struct WvGridColumn {
    int width;                     /* display width in characters */
    int offset;                    /* mode 1: field offset; else element size */
    unsigned short text_capacity;  /* text type: field size with the terminator */
    const char *row_prefix;        /* first descriptor only */
    const char *row_prefix2;       /* first descriptor only */
    const char *title;
    const char *subtitle;
    int type;
    const char *format;            /* printf format of numeric values */
    WvGridChoiceList *choices;
    WvGridValidate validate;
    WvGridCustomEditor custom_editor;
    WvGridAfterStore after_store;
    unsigned flags;
} WvGridColumn;

typedef void *(*WvGridRowAllocator)(void);
typedef void (*WvGridRowChanged)(HWND grid);

typedef struct WvGridDef {
    int mode;                      /* 1: a descriptor per column; 2 to 5: one shared */
    void **rows;                   /* a null entry is a row without a record */
    int row_count;
    const int *row_lengths;        /* optional cells per row */
    const WvGridColumn *columns;
    int column_count;
    WvGridRowAllocator alloc_row;
    int reserved1;
    int reserved2;
    WvGridRowChanged row_changed;
} WvGridDef;

/* Registers "WvGrid" and "WvPopup" for a module instance (again: ignored). */
void WvGridRegisterClasses(HINSTANCE instance);
/* Unregisters the classes of every instance registered; runs by itself
 * when the module that holds the grid unloads. */
void WvGridUnregisterClasses(void);

HWND WvGridCreate(HINSTANCE instance, HWND parent, int x, int y, int cx, int cy,
                  const WvGridDef *definition);

/* Returns WVGRID_OK, or a failure code (the cell stays where it was). */
int WvGridSetCurrentCell(HWND grid, int row, int column);
void WvGridGetCurrentCell(HWND grid, int *row, int *column);
int WvGridGetChanged(HWND grid);
void WvGridSetChanged(HWND grid, int flag);
int WvGridIsEditing(HWND grid);
/* Returns null, or the text of the failure (not shown by the grid). */
const char *WvGridFill(HWND grid);

/* Paints the grid's bands, headers, cells, selection and focus frame for the
 * update rectangle (null: everything) into a device context. */
void WvGridPaintTo(HWND grid, HDC dc, const RECT *update);

/* Every message box of the grid goes through one hook; with none, the
 * system's message box. Returns the previous hook. */
typedef int (*WvGridMessageHook)(HWND owner, const char *text, const char *caption, UINT type);
WvGridMessageHook WvGridSetMessageHook(WvGridMessageHook hook);

/* The choice popup's menu goes through one hook (it gets the item texts and
 * answers the index chosen, or -1); with none, the real popup menu. */
typedef int (*WvGridMenuHook)(HWND owner, const char *const *texts, int count, int x, int y);
WvGridMenuHook WvGridSetMenuHook(WvGridMenuHook hook);

LRESULT CALLBACK WvGridWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK WvPopupWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

#ifdef __cplusplus
}
#endif

#endif
