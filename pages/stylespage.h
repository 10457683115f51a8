/* CContourStylePropPage: the contour styles of the chart group's contour:
 * each style's fill colour and line pattern, width and colour; adding,
 * removing and resetting styles, and styles files.  The tree marks (bold)
 * the styles the contour's levels use. */
#ifndef ORV_PAGES_STYLESPAGE_H
#define ORV_PAGES_STYLESPAGE_H

#include <vector>

#include "pages/family_color.h"
#include "pages/treepage.h"

class CContour;
class CContourStyle;
class CContourStyleCollection;

/* The positions (1-based) of the styles that `levels` levels use among
 * `count` styles: every style when there are no more styles than levels,
 * else the style `calcIndex` gives for each level 1 to `levels`. */
template <class CalcIndex>
std::vector<bool> OrvStylesInUse(long count, long levels, CalcIndex calcIndex)
{
    std::vector<bool> used(count > 0 ? (size_t)count : 0, false);
    if (count <= levels) {
        used.assign(used.size(), true);
        return used;
    }
    for (long level = 1; level <= levels; level++) {
        long index = calcIndex(level);
        if (index >= 1 && index <= count)
            used[(size_t)(index - 1)] = true;
    }
    return used;
}

class CContourStylePropPage : public COrvTreePage {
public:
    CContourStylePropPage();

    void BindObjects() override;
    const OrvPageRoute* GetRoutes() const override;
    CContourStyle* SelectedStyle() const { return m_style; }

    void OnFillButton();
    void OnFillSelect();
    void OnFillName();
    void OnFillEdit();
    void OnLineButton();
    void OnLineSelect();
    void OnLineName();
    void OnLineEdit();
    void OnPatternSelect();
    void OnWidthKillFocus();
    void OnAdd();
    void OnRemove();
    void OnLoad();
    void OnSave();
    void OnReset();

protected:
    void AttachObjects() override;
    void BuildTree() override;
    void ShowTabKind(DWORD kind, bool show) override;
    void ReloadFamily(int family, bool markChanged) override;
    bool RefreshOutsideChanges() override;

private:
    void ShowGeneral(bool show);
    void ShowFill(bool show);
    void LoadFill(bool markChanged);
    void ShowLine(bool show);
    void LoadLine(bool markChanged);
    /* Builds the tree and makes the style at `position` (1-based; 0 for
     * the root) current, then binds and shows the count. */
    void Rebuild(long position);
    /* The 1-based position of the selected style, 0 for none. */
    long SelectedPosition() const;
    OrvFamilyColor FillColor();
    OrvFamilyColor LineColor();
    void ShowStyleColor(int edit, int combo, int swatch, long color);

    CContour* m_contour = nullptr;
    CContourStyleCollection* m_styles = nullptr;
    CContourStyle* m_style = nullptr;
    int m_root = -1;
};

#endif
