/* CTitle: the header or the footer title, embedded by value in the
 * control and bound with its owner kind (header or footer), which every
 * member shares: its text lines, border, interior (with its picture),
 * location and font.  Its own
 * values are the alignment of the lines (an engine resource) and whether
 * it shows: a hidden title keeps its lines in its text label and leaves
 * the engine without lines, so the chart draws nothing for it.  Its
 * destructor touches neither the chart nor a text item (the control
 * destroys the chart first). */
#ifndef ORV_OBJECTS_TITLE_H
#define ORV_OBJECTS_TITLE_H

#include "control/orvfont.h"
#include "objects/border.h"
#include "objects/dualmember.h"
#include "objects/interior.h"
#include "objects/label.h"
#include "objects/location.h"

class CTitle : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CTitle();
    const IID* GetDispatchIID() const override { return &IID_ITitle_Dual; }
    std::wstring GetElementName() override { return L"Title"; }
    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;

    short GetAdjust();
    /* An AdjustConstants value (1 to 3), else tqErrorInvalidEnum (3). */
    void SetAdjust(long adjust);
    BOOL GetIsShowing();
    /* Hiding keeps the lines in the text label and empties the engine's;
     * showing writes them back.  A hidden title's picture claims no
     * minimum size.  The same state again writes nothing. */
    void SetIsShowing(BOOL showing);

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    int MapOwnerKind(int ownerKind) override;
    WORD LookupResourceId(int property, int row, int column) override;

    CLabel& Text() { return m_text; }
    CBorder& Border() { return m_border; }
    CInterior& Interior() { return m_interior; }
    CLocation& Location() { return m_location; }
    COrvFont& Font() { return m_font; }
    IDispatch* GetText() { return m_text.GetIDispatch(true); }
    IDispatch* GetBorder() { return m_border.GetIDispatch(true); }
    IDispatch* GetInterior() { return m_interior.GetIDispatch(true); }
    IDispatch* GetLocation() { return m_location.GetIDispatch(true); }

    class XTitle : public COrvDualPart<ITitle_Dual> {
        ORV_DUAL_OWNER(XTitle, ITitle_Dual, CTitle)
        ORV_DUAL_DECLARE_PROPERTY(Adjust, AdjustConstants)
        ORV_DUAL_DECLARE_PROPERTY(IsShowing, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_GET(Border, IBorder_Dual*)
        ORV_DUAL_DECLARE_GET(Interior, IInterior_Dual*)
        ORV_DUAL_DECLARE_GET(Location, ILocation_Dual*)
        ORV_DUAL_DECLARE_FONT()
        ORV_DUAL_DECLARE_GET(Text, ILabel_Dual*)
        ORV_DUAL_DECLARE_PROPERTY(_IsShowing, VARIANT_BOOL)
    };

private:
    /* The members, in construction order. */
    CLabel m_text;
    CBorder m_border;
    CInterior m_interior;
    CLocation m_location;
    COrvFont m_font;

    ORV_OBJECT_PARTS(XTitle)
};

#endif
