/* CLegend: the legend, embedded by value in the control.  It is bound with
 * its owner kind and binds its label lines (owner index 17) and its title
 * (owner index 16); it exchanges and writes nothing of its own yet and is
 * always at its defaults.  Its destructor touches neither the chart nor a
 * text item (the control destroys the chart first). */
#ifndef ORV_OBJECTS_LEGEND_H
#define ORV_OBJECTS_LEGEND_H

#include "objects/dualmember.h"
#include "objects/labelcollection.h"

class CLegend : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    /* The members live in the legend: a client holding one holds the
     * legend. */
    CLegend()
    {
        m_labels.SetLifetimeOwner(this);
        m_text.SetLifetimeOwner(this);
    }
    const IID* GetDispatchIID() const override { return &IID_ILegend_Dual; }
    std::wstring GetElementName() override { return L"Legend"; }
    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;

    CLabelCollection& Labels() { return m_labels; }
    CLabel& Text() { return m_text; }
    IDispatch* GetLabels() { return m_labels.GetIDispatch(true); }
    IDispatch* GetText() { return m_text.GetIDispatch(true); }

    class XLegend : public COrvDualPart<ILegend_Dual> {
        ORV_DUAL_OWNER(XLegend, ILegend_Dual, CLegend)
        ORV_DUAL_DECLARE_GET(Labels, ILabelCollection_Dual*)
        ORV_DUAL_DECLARE_GET(Text, ILabel_Dual*)
    };

private:
    CLabelCollection m_labels;
    CLabel m_text;

    ORV_OBJECT_PARTS(XLegend)
};

#endif
