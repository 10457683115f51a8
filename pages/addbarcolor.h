/* "Add Bar Color": the row, column and colour of a new bar colour (the
 * chart group page).  The caller sets the chart, whose palette takes the
 * colour being edited as its base colour while the dialog is open, and the
 * calling page, whose colour chooser, colour readers and swatch painter the
 * dialog uses. */
#ifndef ORV_PAGES_ADDBARCOLOR_H
#define ORV_PAGES_ADDBARCOLOR_H

#include "pages/pagedialog.h"

struct Orv3dGraph;
class COrvOlePropertyPage;

class CAddBarColorDialog : public COrvDialog {
public:
    CAddBarColorDialog();
    long m_row = 0;
    long m_column = 0;
    COLORREF m_color = RGB(255, 255, 255);  /* -1: none */
    Orv3dGraph* m_chart = nullptr;
    COrvOlePropertyPage* m_page = nullptr;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(COrvDataExchange* dx) override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
    void OnDestroy() override;

private:
    /* The palette takes the colour, and the swatch, text and name show it. */
    void TakeColor();
};

#endif
