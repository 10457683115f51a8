/* CSmoothDataDlg: "Smooth Data", the weight of a smoothing pass, a number
 * from 0 to 1.  OK with a weight outside that range, or with a text that
 * is no number, shows why and keeps the dialog open. */
#ifndef ORV_PAGES_SMOOTHDLG_H
#define ORV_PAGES_SMOOTHDLG_H

#include "pages/pagedialog.h"

const UINT ORV_IDD_SMOOTH_DATA = 201;
const int ORV_IDC_SMOOTH_WEIGHT = 346;

class CSmoothDataDlg : public COrvDialog {
public:
    CSmoothDataDlg() : COrvDialog(ORV_IDD_SMOOTH_DATA) {}
    double Weight() const { return m_weight; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;

private:
    double m_weight = 0.0;
};

#endif
