/* "Select Attach Method": how a chart label is attached, with the values of
 * each method (the chart label page).  The method values are those of the
 * type library's attach methods; any other value shows and is kept as
 * attached by data index. */
#ifndef ORV_PAGES_ATTACHMETHOD_H
#define ORV_PAGES_ATTACHMETHOD_H

#include "pages/pagedialog.h"

const long ORV_ATTACH_DATAINDEX = 0;
const long ORV_ATTACH_COORD = 1;
const long ORV_ATTACH_DATACOORD = 2;

class CAttachMethodDialog : public COrvDialog {
public:
    CAttachMethodDialog();
    long m_method = ORV_ATTACH_DATAINDEX;
    long m_pixelX = 0, m_pixelY = 0;
    double m_dataX = 0, m_dataY = 0, m_dataZ = 0;
    long m_row = 0, m_column = 0;

protected:
    bool OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    void DoDataExchange(COrvDataExchange* dx) override;

private:
    /* Checks the method's button and enables only its fields. */
    void ShowMethod(long method);
};

#endif
