/* CAxisPropPage: the three axes of the chart area, chosen in a tree at the
 * left of the page: general settings, scale, title and its font, grid
 * lines, the grid lines' style, value labels and the annotation font. */
#ifndef ORV_PAGES_AXISPAGE_H
#define ORV_PAGES_AXISPAGE_H

#include "pages/tabbedpage.h"

class CAxis;
class CAxisCollection;
class CCubeFont;
class CValueLabel;
class CValueLabelCollection;

class CAxisPropPage : public COrvTabbedPage {
public:
    CAxisPropPage();

    void AttachTabs() override;
    void BindObjects() override;
    void BuildTabs() override;
    const OrvPageRoute* GetRoutes() const override;

    void OnShowing();
    void OnAnnotationMethod();
    void OnOrigin();
    void OnAnnotationPosition();
    void OnMin();
    void OnMax();
    void OnMinDefault();
    void OnMaxDefault();
    void OnTitleText();
    void OnTitleStroke();
    void OnTitleSize();
    void OnTitleTrueType();
    void OnAnnotationStroke();
    void OnAnnotationSize();
    void OnAnnotationTrueType();
    void OnXYPlane();
    void OnXZPlane();
    void OnYZPlane();
    void OnValueLabelValue();
    void OnValueLabelText();
    void OnAddValueLabel();
    void OnRemoveValueLabel();

    /* The value labels tree (for tests). */
    COrvTree& ValueLabelTree() { return m_labelTree; }

protected:
    void DoDataExchange(bool saving) override;
    void ShowTabKind(DWORD kind, bool show) override;
    bool OnNotify(NMHDR* header, LRESULT* result) override;

private:
    void FillAxisTree();
    /* Refills the value labels tree in ascending order of value and selects
     * `select` again when it is still there, else the first label. */
    void FillValueLabelTree(CValueLabel* select);
    CValueLabel* SelectedValueLabel();
    void LoadTab(DWORD kind, bool markChanged);
    void ClearTab(DWORD kind);
    void EnableFontControls(int strokeId, int trueTypeEditId, int buttonId);
    void CommitDerived(int editId, bool max);
    void CommitDerivedDefault(int checkId, bool max);
    void CommitPlane(int checkId, int plane);
    void CommitStroke(int comboId, CCubeFont& font, DWORD kind);
    void CommitSize(int editId, CCubeFont& font, DWORD kind);
    void ChooseTrueType(CCubeFont& font, DWORD kind);

    COrvTree m_axisTree;
    COrvTree m_labelTree;
    CAxisCollection* m_axes = nullptr;
    int m_topItem = -1;
    CAxis* m_axis = nullptr;
    CValueLabelCollection* m_valueLabels = nullptr;
    CValueLabel* m_valueLabel = nullptr;
    int m_valueLabelItem = -1;
};

#endif
