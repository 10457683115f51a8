/* CContourLevelsPropPage: the contour levels of the chart group's contour:
 * computed or explicit, how many are computed, the explicit values in a
 * tree (added with "Add Contour Level", removed), and levels files. */
#ifndef ORV_PAGES_LEVELSPAGE_H
#define ORV_PAGES_LEVELSPAGE_H

#include "pages/treepage.h"

class CContourLevels;

class CContourLevelsPropPage : public COrvTreePage {
public:
    CContourLevelsPropPage();

    void BindObjects() override;
    const OrvPageRoute* GetRoutes() const override;
    /* The 1-based index of the selected level, 0 for none. */
    long SelectedLevel() const { return m_level; }

    void OnDefaultClicked();
    void OnCountKillFocus();
    void OnAdd();
    void OnRemove();
    void OnLoad();
    void OnSave();

protected:
    void AttachObjects() override;
    void BuildTree() override;
    void ShowTabKind(DWORD kind, bool show) override;
    void ReloadFamily(int family, bool markChanged) override;
    bool RefreshOutsideChanges() override;

private:
    void ShowGeneral(bool show);
    void LoadGeneral(bool markChanged);
    /* Builds the tree and makes the level with `value` current (the root when none has it). */
    void RebuildSelecting(const double* value);

    CContourLevels* m_levels = nullptr;
    int m_root = -1;
    long m_level = 0;
};

#endif
