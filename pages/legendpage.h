/* CLegendPropPage: the control's legend: its anchor, orientation, type,
 * range and showing, its title text, its own labels in a tree ("Legend
 * Labels" with one item per label) with Add, Remove and the label filter,
 * and its location, border, interior, font and image. */
#ifndef ORV_PAGES_LEGENDPAGE_H
#define ORV_PAGES_LEGENDPAGE_H

#include "pages/treepage.h"

class CLabel;
class CLabelCollection;
class CLegend;

class CLegendPropPage : public COrvTreePage {
public:
    CLegendPropPage();
    ~CLegendPropPage() override;

    void BindObjects() override;
    const OrvPageRoute* GetRoutes() const override;
    CLabel* SelectedLabel() const { return m_selected; }

    void OnAnchor();
    void OnOrientation();
    void OnType();
    void OnRange();
    void OnShowing();
    void OnTitleText();
    void OnLabelText();
    void OnLabelFilter();
    void OnAdd();
    void OnRemove();

protected:
    void AttachObjects() override;
    void BuildTree() override;
    void ShowTabKind(DWORD kind, bool show) override;
    void ReloadFamily(int family, bool markChanged) override;
    bool RefreshOutsideChanges() override;

private:
    void ShowGeneral(bool show);
    void LoadGeneral(bool markChanged);
    void ShowTitle(bool show);
    void LoadTitle(bool markChanged);
    void ShowLabels(bool show);
    void LoadLabels(bool markChanged);
    void Reload(DWORD kind, bool markChanged);
    /* Commits the choice of one of the General tab's lists. */
    void CommitEnum(int comboId, int enumType, void (CLegend::*set)(long));
    void ReleaseImage();
    void AfterChange();

    CLegend* m_legend = nullptr;
    CLabelCollection* m_labels = nullptr;
    CLabel* m_title = nullptr;
    CLabel* m_selected = nullptr;
    int m_root = -1;
};

#endif
