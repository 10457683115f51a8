/* CPlotCubePropPage: the plot cube's scales, the ceiling's and floor's
 * projections, the viewport and the plot cube's background colour. */
#ifndef ORV_PAGES_PLOTCUBEPAGE_H
#define ORV_PAGES_PLOTCUBEPAGE_H

#include "pages/tabbedpage.h"

/* The header uses these classes only through pointers, so forward declarations are enough and
   their own headers stay out of it. */
class CPlotCube;
class CProjection;
class CViewport;

class CPlotCubePropPage : public COrvTabbedPage {
public:
    CPlotCubePropPage();

    void BindObjects() override;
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
    void ShowTabKind(DWORD kind, bool show) override;

private:
    void LoadTab(DWORD kind, bool markChanged);
    bool HasObjects(DWORD kind) const;
    /* T is deduced from both the object and the setter, so the two must name the same class; a
       setter inherited from a base class needs T given explicitly. */
    template <class T>
    void CommitDouble(DWORD kind, int editId, T* object, void (T::*set)(double));
    void CommitFlag(DWORD kind, int checkId, CProjection* projection, int flag);

    /* These are null until assigned, and the class declares no destructor that would free them. */
    CPlotCube* m_plotCube = nullptr;
    CProjection* m_ceiling = nullptr;
    CProjection* m_floor = nullptr;
    CViewport* m_viewport = nullptr;
};

#endif
