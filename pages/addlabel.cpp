#include "pages/addlabel.h"

#include "pages/adddialog_ids.h"

CAddLabelDialog::CAddLabelDialog() : COrvDialog(ORV_IDD_ADD_LABEL) {}

void CAddLabelDialog::DoDataExchange(COrvDataExchange* dx)
{
    OrvExchangeText(dx, ORV_IDC_LABEL_TEXT, m_text);
}
