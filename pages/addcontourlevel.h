/* "Add Contour Level": the value of a new level (the contour levels page). */
#ifndef ORV_PAGES_ADDCONTOURLEVEL_H
#define ORV_PAGES_ADDCONTOURLEVEL_H

#include "pages/pagedialog.h"

class CAddContourLevelDialog : public COrvDialog {
public:
    CAddContourLevelDialog();
    double m_value = 0;

protected:
    void DoDataExchange(COrvDataExchange* dx) override;
};

#endif
