/* CContour: the contour settings of a chart group: whether contour lines
 * are drawn (DRAW_CONTOURS), whether the zones between the levels are
 * filled (DRAW_ZONES) and how (ZONE_METHOD), with the levels and the
 * styles as embedded members.  Bound with the chart group's owner kind. */
#ifndef ORV_OBJECTS_CONTOUR_H
#define ORV_OBJECTS_CONTOUR_H

#include "objects/contourlevels.h"
#include "objects/contourstylecollection.h"

class CContour : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    /* The members live in the contour: a client holding one holds it. */
    CContour()
    {
        m_levels.SetLifetimeOwner(this);
        m_styles.SetLifetimeOwner(this);
    }
    const IID* GetDispatchIID() const override { return &IID_IContour_Dual; }

    /* Binds the levels, then the styles (which load the built-in table). */
    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;

    CContourLevels& Levels() { return m_levels; }
    CContourStyleCollection& Styles() { return m_styles; }
    /* The levels' NumLevels. */
    long GetNumLevels() { return m_levels.GetNumLevels(); }

    BOOL GetIsContoured();
    void SetIsContoured(BOOL on);
    BOOL GetIsZoned();
    void SetIsZoned(BOOL on);
    short GetZoneMethod();
    /* tq3dZoneContours (0) or tq3dZoneCells (1), else tqErrorInvalidEnum
     * (3) with nothing written. */
    void SetZoneMethod(long method);

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    std::wstring GetElementName() override { return L"Contour"; }

    class XContour : public COrvDualPart<IContour_Dual> {
        ORV_DUAL_OWNER(XContour, IContour_Dual, CContour)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(IsContoured, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(IsZoned, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(ZoneMethod, ZoneMethodConstants)
        ORV_DUAL_DECLARE_GET(Levels, IContourLevels_Dual*)
        ORV_DUAL_DECLARE_GET(Styles, IContourStyleCollection_Dual*)
    };

private:
    IDispatch* GetLevels() { return m_levels.GetIDispatch(true); }
    IDispatch* GetStyles() { return m_styles.GetIDispatch(true); }

    CContourLevels m_levels;
    CContourStyleCollection m_styles;

    ORV_OBJECT_PARTS(XContour)
};

#endif
