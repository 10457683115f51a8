/* CChartStylePropPage: the series styles of the chart groups: a tree of
 * the chart groups and their styles, each style's line and symbol style,
 * and adding and removing styles. */
#ifndef ORV_PAGES_CHARTSTYLEPAGE_H
#define ORV_PAGES_CHARTSTYLEPAGE_H

#include "pages/treepage.h"

class CChartGroup;
class CChartStyle;
class CChartStyleCollection;

class CChartStylePropPage : public COrvTreePage {
public:
    CChartStylePropPage();

    void BindObjects() override;
    const OrvPageRoute* GetRoutes() const override;
    CChartStyle* SelectedStyle() const { return m_style; }
    CChartStyleCollection* SelectedCollection() const { return m_styles; }

    void OnAdd();
    void OnRemove();

protected:
    void AttachObjects() override;
    void BuildTree() override;
    void ShowTabKind(DWORD kind, bool show) override;
    bool RefreshOutsideChanges() override;

private:
    /* Builds the tree and makes the style at `position` (1-based) of the
     * chart group's styles current, or the chart group's item for 0. */
    void Rebuild(long position);
    long SelectedPosition() const;
    void AfterChange();

    CChartGroup* m_group = nullptr;
    CChartStyleCollection* m_styles = nullptr;
    CChartStyle* m_style = nullptr;
    int m_groupItem = -1;
};

#endif
