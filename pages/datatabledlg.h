/* CDataTableDlg: the data table editor.  A resizable dialog around a grid
 * window over a working copy of a data object's numbers: the values of a
 * regular or irregular grid or of one point series (kind 1), or the row
 * (kind 2) or column (kind 3) spacings.  Apply hands the data object a copy
 * of the working numbers and keeps editing; OK hands over the working copy
 * itself; Cancel discards it.  A hand-over that fails leaves the data
 * object as it was, says so, and keeps the edits in the grid. */
#ifndef ORV_PAGES_DATATABLEDLG_H
#define ORV_PAGES_DATATABLEDLG_H

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "grid/wvgrid.h"
#include "pages/guarded.h"
#include "pages/pagedialog.h"
#include "pages/tabledata.h"

struct IOrvPageControl;

/* Template, controls, titles and help topics of the editor. */
const UINT ORV_IDD_DATA_TABLE = 154;
const int ORV_IDC_TABLE_OK = 485;
const int ORV_IDC_TABLE_CANCEL = 486;
const int ORV_IDC_TABLE_APPLY = 487;
const int ORV_IDC_TABLE_FILL = 488;
const int ORV_IDC_TABLE_HELP = 489;
const DWORD ORV_HELP_TABLE_DATA = 344;

/* What the editor edits. */
enum OrvTableKind { ORV_TABLE_VALUES = 1, ORV_TABLE_ROW_DELTA = 2, ORV_TABLE_COLUMN_DELTA = 3 };

/* Smallest window the editor may be made, in pixels. */
const int ORV_TABLE_MIN_WIDTH = 350;
const int ORV_TABLE_MIN_HEIGHT = 200;

class CDataTableDlg : public COrvDialog {
public:
    /* Registers the grid window classes for the module. */
    CDataTableDlg();
    ~CDataTableDlg() override;

    /* Set by the caller before the dialog runs (the data borrowed). */
    void SetData(COrvTableData* data) { m_data = data; }
    void SetKind(int kind) { m_kind = kind; }
    /* 0-based series of point data. */
    void SetSeries(int series) { m_series = series; }
    /* The control whose help file the help button opens (may be null). */
    void SetControl(IOrvPageControl* control) { m_control = control; }

    HWND Grid() const { return m_grid; }
    /* Whether an Apply stored the numbers into the data object: the data
     * changed even when the dialog then ends with Cancel. */
    bool Applied() const { return m_applied; }
    /* Lays the grid and the buttons out for a client size. */
    void Layout(int cx, int cy);

protected:
    bool OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
    void OnDestroy() override;

private:
    bool BuildGrid();
    bool BuildValues();
    bool BuildSpacings();
    bool CreateGrid(int mode, int rows, int columns);
    /* Commits the typed value of the current cell; false when the grid
     * refused it (its message was shown). */
    bool CommitCell();
    void CopyPointsBack();
    /* Hands the numbers to the data object: a copy (Apply) or the working
     * copy itself (OK); false (and a message) when that failed. */
    bool Store(bool handOver);
    bool Apply();
    /* Ends with or without storing; false (the dialog stays) when storing
     * failed. */
    bool Close(bool store);
    void FreeWork();
    void EnableButton(int id, bool enable);
    bool GridHoldsEdits();
    void ShowHelp();
    void Fail(const std::wstring& text);

    COrvTableData* m_data = nullptr;
    IOrvPageControl* m_control = nullptr;
    int m_kind = ORV_TABLE_VALUES;
    int m_series = 0;
    bool m_applied = false;
    HWND m_grid = nullptr;
    Orv3dData* m_work = nullptr;
    std::vector<void*> m_rows;
    std::vector<std::array<double, 3>> m_points;
    std::vector<double> m_spacings;
    std::string m_prefix, m_title, m_empty;
    WvGridColumn m_column = {};
};

#endif
