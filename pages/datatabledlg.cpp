/* The data table editor. */
#include "pages/datatabledlg.h"

#include <cmath>
#include <new>

#include "classlib/module.h"
#include "dataops.h"
#include "pages/pagecontrol.h"
#include "pages/pageids.h"
#include "pages/pageutil.h"

namespace {

/* Only finite numbers reach the data (the grid refuses other texts too). */
const char* RefuseNonFinite(HWND, void* value)
{
    // The caller gets a bare pointer, so the text must outlive this call. Being static, it stays
    // valid until the next refusal overwrites it.
    static std::string text;
    if (std::isfinite(*static_cast<const double*>(value)))
        return nullptr;
    text = OrvNarrow(LoadResString(ORV_IDS_PAGE_OUT_OF_RANGE));
    return text.c_str();
}

// Gives the directory without its trailing separator, so C:\app\orv.dll yields C:\app. A return of
// MAX_PATH means the path was cut off, and it is treated like a failure: the result is empty.
std::wstring ModuleDirectory()
{
    wchar_t path[MAX_PATH] = {};
    DWORD n = GetModuleFileNameW(OrvModuleInstance(), path, MAX_PATH);
    std::wstring dir(path, n < MAX_PATH ? n : 0);
    size_t slash = dir.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : dir.substr(0, slash);
}

// GetWindowsDirectoryW returns the size it needs when the buffer is too small, so a result of
// MAX_PATH or more must not be used as a length. It yields an empty string instead.
std::wstring WindowsDirectory()
{
    wchar_t dir[MAX_PATH] = {};
    UINT n = GetWindowsDirectoryW(dir, MAX_PATH);
    return std::wstring(dir, n < MAX_PATH ? n : 0);
}

}  // namespace

CDataTableDlg::CDataTableDlg() : COrvDialog(ORV_IDD_DATA_TABLE)
{
    WvGridRegisterClasses(OrvModuleInstance());
}

// The grid goes first because its rows point into the memory that FreeWork releases. The handle is
// tested with IsWindow since the window may already have gone with its parent.
CDataTableDlg::~CDataTableDlg()
{
    if (m_grid && IsWindow(m_grid))
        DestroyWindow(m_grid);
    m_grid = nullptr;
    FreeWork();
}

// Releases the numbers together with m_rows, whose pointers lead into m_work, m_points or
// m_spacings. The grid must be destroyed before this runs, or it would edit freed memory.
void CDataTableDlg::FreeWork()
{
    Orv3dFreeData(m_work, 1);
    m_work = nullptr;
    m_rows.clear();
    m_points.clear();
    m_spacings.clear();
}

/* --- building ---------------------------------------------------------- */

bool CDataTableDlg::OnInitDialog()
{
    UINT title = m_kind == ORV_TABLE_ROW_DELTA      ? ORV_IDS_TABLE_TITLE_ROW_DELTA
                 : m_kind == ORV_TABLE_COLUMN_DELTA ? ORV_IDS_TABLE_TITLE_COLUMN_DELTA
                                                    : ORV_IDS_TABLE_TITLE_DATA;
    SetWindowTextW(GetSafeHwnd(), LoadResString(title).c_str());
    // Without a grid there is nothing to edit, so the dialog ends as cancelled and whatever was
    // built so far is released.
    if (!BuildGrid()) {
        FreeWork();
        EndDialog(IDCANCEL);
        return false;
    }
    WvGridSetCurrentCell(m_grid, 0, 0);
    RECT client;
    GetClientRect(GetSafeHwnd(), &client);
    Layout(client.right, client.bottom);
    // Focus is placed on the grid by hand, and the function then returns false, the Windows
    // convention for a dialog that has chosen its own focus.
    SetFocus(m_grid);
    // Both buttons start disabled. The grid's change and fill notifications, handled in OnMessage,
    // switch them later.
    EnableWindow(Item(ORV_IDC_TABLE_APPLY), FALSE);
    EnableWindow(Item(ORV_IDC_TABLE_FILL), FALSE);
    return false;
}

// Runs the build under OrvRunGuarded, so that a failure there becomes a message. A build that
// merely returns false, for instance for an unsuitable layout, ends without one.
bool CDataTableDlg::BuildGrid()
{
    if (!m_data)
        return false;
    std::wstring failure;
    bool built = false;
    if (!OrvRunGuarded([&] { built = m_kind == ORV_TABLE_VALUES ? BuildValues() : BuildSpacings(); }, &failure)) {
        MessageBoxText(failure, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return built;
}

// Copies the data first, so that edits stay private until Store. For grids m_rows points straight
// at the copy's rows: nx 3 and ny 4 give three grid rows of four cells. Points go through m_points
// instead and need CopyPointsBack before they are stored.
bool CDataTableDlg::BuildValues()
{
    m_work = m_data->CopyData();
    if (!m_work)
        return false;
    m_column.width = 10;
    if (m_work->type == ORV3D_DATA_GRID || m_work->type == ORV3D_DATA_IRGRID) {
        int rows = m_work->type == ORV3D_DATA_GRID ? m_work->grid.nx : m_work->irgrid.nx;
        int columns = m_work->type == ORV3D_DATA_GRID ? m_work->grid.ny : m_work->irgrid.ny;
        double** values = m_work->type == ORV3D_DATA_GRID ? m_work->grid.values : m_work->irgrid.values;
        if (rows < 1 || columns < 1 || !values)
            return false;
        /* The grid edits the copy's rows in place. */
        m_rows.assign(values, values + rows);
        m_prefix = OrvNarrow(LoadResString(ORV_IDS_AXIS_X));
        m_title = OrvNarrow(LoadResString(ORV_IDS_AXIS_Y));
        return CreateGrid(5, rows, columns);
    }
    if (m_work->type != ORV3D_POINT || m_series < 0 || m_series >= m_work->point.nseries || !m_work->point.series)
        return false;
    const Orv3dSeries& series = m_work->point.series[m_series];
    if (series.npoints < 1 || !series.points)
        return false;
    /* One row of x, y and z per point; all of them or none. */
    m_points.resize((size_t)series.npoints);
    for (int p = 0; p < series.npoints; ++p)
        m_points[(size_t)p] = {series.points[p].x, series.points[p].y, series.points[p].z};
    // Row pointers are taken only once m_points has its final size. Resizing it later could move
    // the arrays and leave the grid with dangling rows.
    for (auto& row : m_points)
        m_rows.push_back(row.data());
    m_prefix.clear();
    m_title.clear();
    return CreateGrid(5, series.npoints, 3);
}

// Shows the spacings as a single grid row. Layout 1 has one spacing whatever its size; layout 2
// has one between each pair of neighbours, so 5 rows give 4 spacings. A layout 2 grid with a
// single row has none and is refused.
bool CDataTableDlg::BuildSpacings()
{
    const bool rows = m_kind == ORV_TABLE_ROW_DELTA;
    const int layout = m_data->Layout();
    if (layout != 1 && layout != 2)
        return false;
    long count = layout == 1 ? 1 : (rows ? m_data->RowCount() : m_data->ColumnCount()) - 1;
    if (count < 1)
        return false;
    m_spacings = m_data->Spacings(rows, count);
    // The count becomes the grid's column count, so a shorter vector would let the grid read and
    // write past its end.
    if ((long)m_spacings.size() != count)
        return false;
    m_rows.assign(1, m_spacings.data());
    m_column.width = 20;
    m_prefix = OrvNarrow(LoadResString(rows ? ORV_IDS_ROW_DELTA : ORV_IDS_COLUMN_DELTA));
    m_title = " ";
    return CreateGrid(4, 1, (int)count);
}

// The definition points into members: the row table, the label strings and the column description.
// These must not be reassigned while the grid exists, since it edits the numbers in place.
bool CDataTableDlg::CreateGrid(int mode, int rows, int columns)
{
    // The cells of a row are adjacent doubles, so the step between them is the size of one: the z
    // of a point lies 16 bytes into its row.
    m_column.offset = sizeof(double);
    m_column.row_prefix = m_prefix.c_str();
    m_column.row_prefix2 = m_empty.c_str();
    m_column.title = m_title.c_str();
    m_column.subtitle = m_empty.c_str();
    m_column.type = WVGRID_DOUBLE;
    // At most 14 significant digits are shown, so the text can be shorter than the stored double:
    // one third appears as 0.33333333333333.
    m_column.format = "%.14lg";
    m_column.validate = RefuseNonFinite;
    WvGridDef def = {};
    def.mode = mode;
    def.rows = m_rows.data();
    def.row_count = rows;
    def.columns = &m_column;
    def.column_count = columns;
    m_grid = WvGridCreate(OrvModuleInstance(), GetSafeHwnd(), 0, 0, 200, 200, &def);
    return m_grid != nullptr;
}

/* --- storing ----------------------------------------------------------- */

bool CDataTableDlg::CommitCell()
{
    int row = 0, column = 0;
    WvGridGetCurrentCell(m_grid, &row, &column);
    // Moving to the cell that is already current makes the grid take over the typed text without
    // changing the position. Another result than WVGRID_OK means the text was refused.
    if (WvGridSetCurrentCell(m_grid, row, column) != WVGRID_OK)
        return false;
    CopyPointsBack();
    return true;
}

// Needed only for point data, whose numbers are edited in m_points. Grid values already sit in
// m_work, and for spacings m_work is null, so both return at once.
void CDataTableDlg::CopyPointsBack()
{
    if (!m_work || m_work->type != ORV3D_POINT || m_points.empty())
        return;
    Orv3dSeries& series = m_work->point.series[m_series];
    for (int p = 0; p < series.npoints && (size_t)p < m_points.size(); ++p) {
        series.points[p].x = m_points[(size_t)p][0];
        series.points[p].y = m_points[(size_t)p][1];
        series.points[p].z = m_points[(size_t)p][2];
    }
}

// Spacings are passed as a vector in either mode, and handOver matters only for values. Exceptions
// thrown inside are turned into the failure text, which Fail shows.
bool CDataTableDlg::Store(bool handOver)
{
    std::wstring failure;
    bool stored = OrvRunGuarded(
        [&] {
            if (m_kind != ORV_TABLE_VALUES) {
                m_data->SetSpacings(m_kind == ORV_TABLE_ROW_DELTA, m_spacings);
                return;
            }
            if (handOver) {
                /* The data object owns the working copy once it took it. */
                m_data->ReplaceData(m_work);
                // Cleared only after ReplaceData has returned. If it throws, the dialog still owns
                // the copy and the grid's rows stay valid.
                m_work = nullptr;
                return;
            }
            Orv3dData* copy = Orv3dDataCopy(m_work);
            if (!copy)
                throw std::bad_alloc();
            try {
                m_data->ReplaceData(copy);
            } catch (...) {
                // A refused copy still belongs to this function and is freed here. The rethrow
                // lets OrvRunGuarded report the failure.
                Orv3dFreeData(copy, 1);
                throw;
            }
        },
        &failure);
    if (!stored)
        Fail(failure);
    return stored;
}

void CDataTableDlg::Fail(const std::wstring& text)
{
    MessageBoxText(text, MB_OK | MB_ICONEXCLAMATION);
    if (m_grid)
        SetFocus(m_grid);
}

// The cell is committed before storing, so text still in the cell editor is included. Resetting
// the grid's change flag afterwards keeps the applied edits from counting as pending in
// GridHoldsEdits.
bool CDataTableDlg::Apply()
{
    if (!CommitCell() || !Store(false))
        return false;
    m_applied = true;
    m_data->RefreshControl();
    WvGridSetChanged(m_grid, 0);
    return true;
}

// When storing is refused, nothing is torn down and the user can go on editing. After a hand-over
// the grid's rows belong to the data object, so the grid is destroyed before control returns to
// the caller.
bool CDataTableDlg::Close(bool store)
{
    if (store && (!CommitCell() || !Store(true)))
        return false;
    if (m_grid)
        DestroyWindow(m_grid);
    m_grid = nullptr;
    FreeWork();
    return true;
}

/* --- messages ---------------------------------------------------------- */

void CDataTableDlg::EnableButton(int id, bool enable)
{
    HWND button = Item(id);
    // The button is touched only when its state really differs, so repeated notifications with the
    // same state cause no further EnableWindow calls.
    if (button && (IsWindowEnabled(button) != FALSE) != enable)
        EnableWindow(button, enable ? TRUE : FALSE);
}

bool CDataTableDlg::GridHoldsEdits()
{
    if (!m_grid)
        return false;
    if (WvGridIsEditing(m_grid) || WvGridGetChanged(m_grid))
        return true;
    /* Characters typed over a cell modify its editor without typing mode. */
    HWND editor = FindWindowExW(m_grid, nullptr, L"Edit", nullptr);
    return editor && SendMessageW(editor, EM_GETMODIFY, 0, 0) != 0;
}

bool CDataTableDlg::OnCommand(WORD id, WORD, HWND)
{
    switch (id) {
    case ORV_IDC_TABLE_OK:
        if (Close(true))
            EndDialog(IDOK);
        return true;
    case ORV_IDC_TABLE_CANCEL:
        // Without storing, Close cannot fail, so its result is not looked at.
        Close(false);
        EndDialog(IDCANCEL);
        return true;
    case ORV_IDC_TABLE_APPLY:
        if (m_grid && Apply())
            SetFocus(m_grid);
        return true;
    case ORV_IDC_TABLE_FILL:
        if (m_grid) {
            // A null result means the fill worked; otherwise it is the narrow text of the message
            // to show.
            const char* failure = WvGridFill(m_grid);
            if (failure)
                MessageBoxText(OrvWiden(failure), MB_OK | MB_ICONEXCLAMATION);
            SetFocus(m_grid);
        }
        return true;
    case ORV_IDC_TABLE_HELP:
        ShowHelp();
        return true;
    case IDOK:
        /* Enter commits the cell instead of closing. */
        if (m_grid)
            SendMessageW(m_grid, WM_KEYDOWN, VK_RETURN, 0);
        return true;
    case IDCANCEL:
        // Escape is passed to the grid while edits are pending and closes the dialog only when
        // there are none. The Cancel button above discards them directly.
        if (GridHoldsEdits()) {
            SendMessageW(m_grid, WM_KEYDOWN, VK_ESCAPE, 0);
        } else {
            Close(false);
            EndDialog(IDCANCEL);
        }
        return true;
    default:
        return false;
    }
}

bool CDataTableDlg::OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT*)
{
    switch (message) {
    case WVGRID_NOTIFY_CHANGED:
        EnableButton(ORV_IDC_TABLE_APPLY, wparam != 0);
        return false;
    case WVGRID_NOTIFY_FILL:
        EnableButton(ORV_IDC_TABLE_FILL, wparam != 0);
        return false;
    case WM_SIZE:
        Layout(LOWORD(lparam), HIWORD(lparam));
        return false;
    case WM_WINDOWPOSCHANGING: {
        WINDOWPOS* pos = reinterpret_cast<WINDOWPOS*>(lparam);
        // With SWP_NOSIZE the cx and cy members are ignored by Windows, so they are limited only
        // on a real resize. A width of 300 is raised to 350 before the window takes it.
        if (!(pos->flags & SWP_NOSIZE)) {
            if (pos->cx < ORV_TABLE_MIN_WIDTH)
                pos->cx = ORV_TABLE_MIN_WIDTH;
            if (pos->cy < ORV_TABLE_MIN_HEIGHT)
                pos->cy = ORV_TABLE_MIN_HEIGHT;
        }
        return false;
    }
    default:
        return false;
    }
}

// Clearing m_grid keeps the destructor from using the dead handle and turns a late Layout into a
// no-op. The working numbers stay until FreeWork.
void CDataTableDlg::OnDestroy()
{
    if (m_grid && IsWindow(m_grid))
        DestroyWindow(m_grid);
    m_grid = nullptr;
}

// The grid keeps a margin of 5 pixels and leaves 45 below it for the buttons. Each button is
// centred in one fifth of the width: with cx 500 and buttons 80 wide, the first starts at 10 and
// the third at 210. All take the OK button's width as measure.
void CDataTableDlg::Layout(int cx, int cy)
{
    if (!m_grid)
        return;
    MoveWindow(m_grid, 5, 5, cx - 10, cy - 50, TRUE);
    RECT ok;
    GetWindowRect(Item(ORV_IDC_TABLE_OK), &ok);
    const int bw = ok.right - ok.left;
    const int ids[] = {ORV_IDC_TABLE_OK, ORV_IDC_TABLE_CANCEL, ORV_IDC_TABLE_APPLY, ORV_IDC_TABLE_FILL,
                       ORV_IDC_TABLE_HELP};
    for (int i = 0; i < 5; ++i)
        SetWindowPos(Item(ids[i]), nullptr, i * cx / 5 + (cx / 5 - bw) / 2, cy - 30, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
}

// The control's own help file counts only in user mode. Otherwise the name passed on is empty, and
// OrvResolveHelpFile works from the two directories.
void CDataTableDlg::ShowHelp()
{
    std::wstring given;
    if (m_control && m_control->AmbientUserMode())
        given = m_control->PropertyPageHelpFile();
    std::wstring file = OrvResolveHelpFile(given, ModuleDirectory(), WindowsDirectory());
    // Topics follow the table kind in order: 344 for values, 345 for row spacings and 346 for
    // column spacings.
    DWORD topic = ORV_HELP_TABLE_DATA + (DWORD)(m_kind - 1);
    OrvHelpCall call = OrvChooseHelpCall(file, topic);
    if (call.html)
        OrvGetPageSeams().htmlHelp(GetSafeHwnd(), file.c_str(), call.command, call.context);
    else
        OrvGetPageSeams().winHelp(GetSafeHwnd(), file.c_str(), call.command, call.context);
}
