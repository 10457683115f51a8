/* CLegend: the colour key of the chart's contour and zone levels, embedded
 * by value in the control and bound with the legend's owner kind, which its
 * members share: its border, interior (with its picture), location, label
 * lines (owner index 17), font and title (owner index 16).  Its own values
 * (where it is anchored, its orientation, whether it shows, its type, the
 * label filter and the distribution range) are engine resources of the
 * chart.  Its destructor touches neither the chart nor a text item (the
 * control destroys the chart first). */
#ifndef ORV_OBJECTS_LEGEND_H
#define ORV_OBJECTS_LEGEND_H

#include "control/orvfont.h"
#include "objects/border.h"
#include "objects/dualmember.h"
#include "objects/interior.h"
#include "objects/labelcollection.h"
#include "objects/location.h"

class CLegend : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CLegend();
    const IID* GetDispatchIID() const override { return &IID_ILegend_Dual; }
    std::wstring GetElementName() override { return L"Legend"; }
    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;

    /* The enumerated values are checked (tqErrorInvalidEnum, 3); nothing
     * is written for an illegal one. */
    short GetAnchor();
    void SetAnchor(long anchor);
    short GetOrientation();
    void SetOrientation(long orientation);
    BOOL GetIsShowing();
    void SetIsShowing(BOOL showing);
    short GetType();
    void SetType(long type);
    short GetLabelFilter();
    /* Every n-th label; below 1 is stored as 1. */
    void SetLabelFilter(long filter);
    short GetDistributionRange();
    void SetDistributionRange(long range);

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;

    CBorder& Border() { return m_border; }
    CInterior& Interior() { return m_interior; }
    CLocation& Location() { return m_location; }
    CLabelCollection& Labels() { return m_labels; }
    COrvFont& Font() { return m_font; }
    CLabel& Text() { return m_text; }
    IDispatch* GetBorder() { return m_border.GetIDispatch(true); }
    IDispatch* GetInterior() { return m_interior.GetIDispatch(true); }
    IDispatch* GetLocation() { return m_location.GetIDispatch(true); }
    IDispatch* GetLabels() { return m_labels.GetIDispatch(true); }
    IDispatch* GetText() { return m_text.GetIDispatch(true); }

    class XLegend : public COrvDualPart<ILegend_Dual> {
        ORV_DUAL_OWNER(XLegend, ILegend_Dual, CLegend)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(Anchor, AnchorConstants)
        ORV_DUAL_DECLARE_PROPERTY(Orientation, OrientationConstants)
        ORV_DUAL_DECLARE_PROPERTY(IsShowing, VARIANT_BOOL)
        ORV_DUAL_DECLARE_GET(Border, IBorder_Dual*)
        ORV_DUAL_DECLARE_GET(Location, ILocation_Dual*)
        ORV_DUAL_DECLARE_GET(Interior, IInterior_Dual*)
        ORV_DUAL_DECLARE_PROPERTY(Type, LegendTypeConstants)
        ORV_DUAL_DECLARE_FONT()
        ORV_DUAL_DECLARE_GET(Labels, ILabelCollection_Dual*)
        ORV_DUAL_DECLARE_PROPERTY(LabelFilter, short)
        ORV_DUAL_DECLARE_PROPERTY(DistributionRange, DistributionRangeConstants)
        ORV_DUAL_DECLARE_GET(Text, ILabel_Dual*)
        ORV_DUAL_DECLARE_PROPERTY(_IsShowing, VARIANT_BOOL)
    };

private:
    short ShortOf(WORD id);
    void SetChecked(WORD id, long value, OrvEnumKind kind);

    /* The members, in construction order. */
    CBorder m_border;
    CInterior m_interior;
    CLocation m_location;
    CLabelCollection m_labels;
    COrvFont m_font;
    CLabel m_text;

    ORV_OBJECT_PARTS(XLegend)
};

#endif
