/* CChartLabelPropPage: the control's chart labels: a tree of the labels
 * by name with Add and Remove, and for the selected label its switches,
 * name, adjustment and plane, attachment and offsets, text, border,
 * interior, stroke and TrueType font, and image. */
#ifndef ORV_PAGES_LABELSPAGE_H
#define ORV_PAGES_LABELSPAGE_H

#include <string>

#include "pages/treepage.h"

class CChartLabel;
class CChartLabelCollection;

/* The Attach tab's description of a label's attachment: string 179, 180 or
 * 181 with its numbers put in as text. */
std::wstring OrvAttachDescription(CChartLabel* label);

class CChartLabelPropPage : public COrvTreePage {
public:
    CChartLabelPropPage();
    ~CChartLabelPropPage() override;

    void BindObjects() override;
    const OrvPageRoute* GetRoutes() const override;
    CChartLabel* SelectedLabel() const { return m_chartLabel; }

    void OnShowing();
    void OnConnected();
    void OnName();
    void OnAdjust();
    void OnPlane();
    void OnOffsets();
    void OnFontButton();
    void OnStrokeFont();
    void OnStrokeSize();
    void OnAttachMethod();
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
    void ShowAttach(bool show);
    void LoadAttach(bool markChanged);
    void ShowLabelFont(bool show);
    void LoadLabelFont(bool markChanged);
    void Reload(DWORD kind, bool markChanged);
    void ReleaseImage();

    CChartLabelCollection* m_labels = nullptr;
    CChartLabel* m_chartLabel = nullptr;
    int m_root = -1;
};

#endif
