/* "Add Label" with a one-line text (the legend and chart group pages). */
#ifndef ORV_PAGES_ADDCHARTLABEL_H
#define ORV_PAGES_ADDCHARTLABEL_H

#include <string>

#include "pages/pagedialog.h"

class CAddChartLabelDialog : public COrvDialog {
public:
    CAddChartLabelDialog();
    std::wstring m_text;

protected:
    void DoDataExchange(COrvDataExchange* dx) override;
};

#endif
