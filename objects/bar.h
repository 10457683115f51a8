/* CBar: the look of a bar chart, embedded by value in the chart area: how
 * bars are laid out along the rows (X axis) and the columns (Y axis), the
 * space between them, and the colours of single bars (Colors, owner kind
 * 16).  The formats and spacings are engine resources with fixed ids; the
 * engine holds a spacing within 0 to 100 percent, and a spacing that is
 * not a finite number is refused with tqErrorOutOfRange (2). */
#ifndef ORV_OBJECTS_BAR_H
#define ORV_OBJECTS_BAR_H

#include "objects/datacolorcollection.h"

class CBar : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CBar() { m_colors.SetLifetimeOwner(this); }
    const IID* GetDispatchIID() const override { return &IID_IBar_Dual; }
    std::wstring GetElementName() override { return L"Bar"; }

    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;

    short GetRowFormat();
    /* tq3dBarFixed (0) or tq3dBarHistogram (1); else tqErrorInvalidEnum. */
    void SetRowFormat(long format);
    short GetColumnFormat();
    void SetColumnFormat(long format);
    double GetRowSpacing();
    void SetRowSpacing(double spacing);
    double GetColumnSpacing();
    void SetColumnSpacing(double spacing);
    CDataColorCollection& Colors() { return m_colors; }

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;

    class XBar : public COrvDualPart<IBar_Dual> {
        ORV_DUAL_OWNER(XBar, IBar_Dual, CBar)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(RowFormat, BarFormatConstants)
        ORV_DUAL_DECLARE_PROPERTY(RowSpacing, double)
        ORV_DUAL_DECLARE_PROPERTY(ColumnFormat, BarFormatConstants)
        ORV_DUAL_DECLARE_PROPERTY(ColumnSpacing, double)
        ORV_DUAL_DECLARE_GET(Colors, IDataColorCollection_Dual*)
    };

private:
    short GetFormat(WORD id);
    void SetFormat(WORD id, long format);
    double GetSpacing(WORD id);
    void SetSpacing(WORD id, double spacing);
    IDispatch* GetColors() { return m_colors.GetIDispatch(true); }

    CDataColorCollection m_colors;

    ORV_OBJECT_PARTS(XBar)
};

#endif
