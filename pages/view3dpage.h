/* CView3DPropPage: the chart area's 3D view, its perspective and the three
 * rotation angles, on one tab. */
#ifndef ORV_PAGES_VIEW3DPAGE_H
#define ORV_PAGES_VIEW3DPAGE_H

#include "pages/orvproppage.h"

class CView3D;

class CView3DPropPage : public COrvOlePropertyPage {
public:
    CView3DPropPage();

    HRESULT GetPageClassID(CLSID* clsid) override;
    void BindObjects() override;
    void AttachTabs() override;
    void BuildTabs() override;
    void ShowTab(int tab, bool show) override;
    const OrvPageRoute* GetRoutes() const override;

    void OnPerspective();
    void OnXRotation();
    void OnYRotation();
    void OnZRotation();

protected:
    void DoDataExchange(bool saving) override;
    void ShowTabKind(DWORD kind, bool show) override;

private:
    void LoadGeneral(bool markChanged);
    void Commit(int editId, void (CView3D::*set)(double));

    COrvTabs m_ownTabs;
    CView3D* m_view = nullptr;
};

#endif
