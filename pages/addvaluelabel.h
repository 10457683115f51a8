/* "Add Value Label": the value and text of a new value label (the axis page). */
#ifndef ORV_PAGES_ADDVALUELABEL_H
#define ORV_PAGES_ADDVALUELABEL_H

#include <string>

#include "pages/pagedialog.h"

class CAddValueLabelDialog : public COrvDialog {
public:
    CAddValueLabelDialog();
    std::wstring m_label;
    double m_value = 0;

protected:
    void DoDataExchange(COrvDataExchange* dx) override;
};

#endif
