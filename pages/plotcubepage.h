/* CPlotCubePropPage: the plot cube's scales, the ceiling's and floor's
 * projections, the viewport and the plot cube's background colour. */
#ifndef ORV_PAGES_PLOTCUBEPAGE_H
#define ORV_PAGES_PLOTCUBEPAGE_H

#include "pages/orvproppage.h"

class CPlotCube;
class CProjection;
class CViewport;

class CPlotCubePropPage : public COrvOlePropertyPage {
public:
    CPlotCubePropPage();

    HRESULT GetPageClassID(CLSID* clsid) override;
    void BindObjects() override;
    void AttachTabs() override;
    void BuildTabs() override;
    void ShowTab(int tab, bool show) override;
    const OrvPageRoute* GetRoutes() const override;

    void OnXScale();
    void OnYScale();
    void OnCeilingContoured();
    void OnCeilingZoned();
    void OnFloorContoured();
    void OnFloorZoned();
    void OnNormalized();
    void OnScaleFactor();
    void OnHorizontalShift();
    void OnVerticalShift();

protected:
    void DoDataExchange(bool saving) override;
    void ShowTabKind(DWORD kind, bool show) override;

private:
    void LoadTab(DWORD kind, bool markChanged);
    bool HasObjects(DWORD kind) const;
    template <class T>
    void CommitDouble(DWORD kind, int editId, T* object, void (T::*set)(double));
    void CommitFlag(DWORD kind, int checkId, CProjection* projection, int flag);

    COrvTabs m_ownTabs;
    CPlotCube* m_plotCube = nullptr;
    CProjection* m_ceiling = nullptr;
    CProjection* m_floor = nullptr;
    CViewport* m_viewport = nullptr;
};

#endif
