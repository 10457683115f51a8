/* CTitlePropPage: the control's two titles, Header and Footer, chosen in a
 * tree ("Titles" with "Header" and "Footer"): their alignment and showing,
 * text, location, border, interior, font and image. */
#ifndef ORV_PAGES_TITLEPAGE_H
#define ORV_PAGES_TITLEPAGE_H

#include "pages/treepage.h"

class CTitle;

/* The data of the title tree's items. */
enum OrvTitleItem { ORV_TITLE_ITEM_ROOT = 0, ORV_TITLE_ITEM_HEADER = 1, ORV_TITLE_ITEM_FOOTER = 2 };

class CTitlePropPage : public COrvTreePage {
public:
    CTitlePropPage();
    ~CTitlePropPage() override;

    void BindObjects() override;
    const OrvPageRoute* GetRoutes() const override;
    CTitle* SelectedTitle() const { return m_title; }

    void OnAdjustSelect();
    void OnShowingClicked();

protected:
    void BuildTree() override;
    void ShowTabKind(DWORD kind, bool show) override;
    void ReloadFamily(int family, bool markChanged) override;

private:
    void ShowGeneral(bool show);
    void LoadGeneral(bool markChanged);
    void ReleaseImage();

    CTitle* m_title = nullptr;
};

#endif
