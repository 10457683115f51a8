#include "pages/attachmethod.h"

#include "pages/adddialog_ids.h"

namespace {

struct MethodControls {
    long method;
    int button;
    int ids[6];  /* the fields and their labels, ended by 0 */
};

const MethodControls kMethods[] = {
    {ORV_ATTACH_COORD, ORV_IDC_ATTACH_COORD, {457, ORV_IDC_ATTACH_PIXEL_X, 459, ORV_IDC_ATTACH_PIXEL_Y, 0}},
    {ORV_ATTACH_DATACOORD, ORV_IDC_ATTACH_DATACOORD,
     {461, ORV_IDC_ATTACH_DATA_X, 463, ORV_IDC_ATTACH_DATA_Y, 465, ORV_IDC_ATTACH_DATA_Z}},
    {ORV_ATTACH_DATAINDEX, ORV_IDC_ATTACH_DATAINDEX, {467, ORV_IDC_ATTACH_ROW, 469, ORV_IDC_ATTACH_COLUMN, 0}},
};

long KnownMethod(long method)
{
    return method == ORV_ATTACH_COORD || method == ORV_ATTACH_DATACOORD ? method : ORV_ATTACH_DATAINDEX;
}

}  // namespace

CAttachMethodDialog::CAttachMethodDialog() : COrvDialog(ORV_IDD_ATTACH_METHOD) {}

void CAttachMethodDialog::DoDataExchange(COrvDataExchange* dx)
{
    OrvExchangeText(dx, ORV_IDC_ATTACH_PIXEL_X, m_pixelX);
    OrvExchangeText(dx, ORV_IDC_ATTACH_PIXEL_Y, m_pixelY);
    OrvExchangeText(dx, ORV_IDC_ATTACH_DATA_X, m_dataX);
    OrvExchangeText(dx, ORV_IDC_ATTACH_DATA_Y, m_dataY);
    OrvExchangeText(dx, ORV_IDC_ATTACH_DATA_Z, m_dataZ);
    OrvExchangeText(dx, ORV_IDC_ATTACH_ROW, m_row);
    OrvExchangeText(dx, ORV_IDC_ATTACH_COLUMN, m_column);
}

bool CAttachMethodDialog::OnInitDialog()
{
    bool r = COrvDialog::OnInitDialog();
    m_method = KnownMethod(m_method);
    ShowMethod(m_method);
    return r;
}

void CAttachMethodDialog::ShowMethod(long method)
{
    for (const MethodControls& m : kMethods) {
        bool on = m.method == method;
        CheckDlgButton(GetSafeHwnd(), m.button, on ? BST_CHECKED : BST_UNCHECKED);
        for (int id : m.ids)
            if (id)
                EnableWindow(GetDlgItem(GetSafeHwnd(), id), on);
    }
}

bool CAttachMethodDialog::OnCommand(WORD id, WORD code, HWND control)
{
    if (code == BN_CLICKED)
        for (const MethodControls& m : kMethods)
            if (m.button == id) {
                m_method = m.method;
                ShowMethod(m_method);
                return true;
            }
    return COrvDialog::OnCommand(id, code, control);
}
