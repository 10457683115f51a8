/* CEnterDataDlg: "Enter Data", single values of grid data.  The hole
 * value, the origins, the spacing of the current row and column and the
 * value of the current cell, each written to the data object as soon as its
 * field loses the focus.  A dialog for a grid without values cancels. */
#ifndef ORV_PAGES_ENTERDATADLG_H
#define ORV_PAGES_ENTERDATADLG_H

#include "pages/dataentrydlg.h"

const UINT ORV_IDD_ENTER_DATA = 202;
const int ORV_IDC_ENTER_HOLE = 347;
const int ORV_IDC_ENTER_ROW_ORIGIN = 348;
const int ORV_IDC_ENTER_COLUMN_ORIGIN = 352;
const int ORV_IDC_ENTER_ROW_DELTA = 354;
const int ORV_IDC_ENTER_COLUMN_DELTA = 356;
const int ORV_IDC_ENTER_VALUE = 358;
const int ORV_IDC_ENTER_ROW = 360;
const int ORV_IDC_ENTER_ROW_SPIN = 362;
const int ORV_IDC_ENTER_COLUMN = 363;
const int ORV_IDC_ENTER_COLUMN_SPIN = 364;

class CEnterDataDlg : public COrvDataEntryDialog {
public:
    CEnterDataDlg() : COrvDataEntryDialog(ORV_IDD_ENTER_DATA) {}
    long CurrentRow() const { return m_row; }
    long CurrentColumn() const { return m_column; }

protected:
    bool OnInitDialog() override;
    void ApplyField(int id) override;
    bool UpDownOf(int upDownId, int* buddyId, long* low, long* high) override;

private:
    void Refresh();
    /* One spacing field: enabled below its limit, emptied when disabled
     * on an irregular grid. */
    void ShowSpacing(bool rows);
    void ApplyIndex(int id, long* index, long count);

    long m_row = 1, m_column = 1;
    long m_rows = 0, m_columns = 0;
};

#endif
