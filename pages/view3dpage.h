/* CView3DPropPage: the chart area's 3D view, its perspective and the three
 * rotation angles, on one tab. */
#ifndef ORV_PAGES_VIEW3DPAGE_H
#define ORV_PAGES_VIEW3DPAGE_H

#include "pages/tabbedpage.h"

class CView3D;

class CView3DPropPage : public COrvTabbedPage {
public:
    CView3DPropPage();

    void BindObjects() override;
    const OrvPageRoute* GetRoutes() const override;

    void OnPerspective();
    void OnXRotation();
    void OnYRotation();
    void OnZRotation();

protected:
    void ShowTabKind(DWORD kind, bool show) override;

private:
    void LoadGeneral(bool markChanged);
    void Commit(int editId, void (CView3D::*set)(double));

    CView3D* m_view = nullptr;
};

#endif
