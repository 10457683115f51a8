/*
 * Exchanges the label text between the dialog's edit control and m_text.
 */
#include "pages/addchartlabel.h"

#include "pages/adddialog_ids.h"

CAddChartLabelDialog::CAddChartLabelDialog() : COrvDialog(ORV_IDD_ADD_CHART_LABEL) {}

void CAddChartLabelDialog::DoDataExchange(COrvDataExchange* dx)
{
    OrvExchangeText(dx, ORV_IDC_CHART_LABEL_TEXT, m_text);
}
