/*
 * Exchanges the new level's value between the dialog's edit control and m_value.
 */
#include "pages/addcontourlevel.h"

#include "pages/adddialog_ids.h"

CAddContourLevelDialog::CAddContourLevelDialog() : COrvDialog(ORV_IDD_ADD_CONTOUR_LEVEL) {}

void CAddContourLevelDialog::DoDataExchange(COrvDataExchange* dx)
{
    OrvExchangeText(dx, ORV_IDC_LEVEL_VALUE, m_value);
}
