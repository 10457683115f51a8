/* "Add Label" with a text of several lines (the chart label page). */
#ifndef ORV_PAGES_ADDLABEL_H
#define ORV_PAGES_ADDLABEL_H

#include <string>

#include "pages/pagedialog.h"

class CAddLabelDialog : public COrvDialog {
public:
    CAddLabelDialog();
    std::wstring m_text;

protected:
    void DoDataExchange(COrvDataExchange* dx) override;
};

#endif
