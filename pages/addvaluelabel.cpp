#include "pages/addvaluelabel.h"

#include "pages/adddialog_ids.h"

CAddValueLabelDialog::CAddValueLabelDialog() : COrvDialog(ORV_IDD_ADD_VALUE_LABEL) {}

void CAddValueLabelDialog::DoDataExchange(COrvDataExchange* dx)
{
    OrvExchangeText(dx, ORV_IDC_VALUE_LABEL_VALUE, m_value);
    OrvExchangeText(dx, ORV_IDC_VALUE_LABEL_TEXT, m_label);
}
