/* CTitle: the header or the footer title, embedded by value in the
 * control.  It is bound with its owner kind and binds its text label with
 * the same kind; it exchanges and writes nothing of its own yet and is
 * always at its defaults.  Its destructor touches neither the chart nor a
 * text item (the control destroys the chart first). */
#ifndef ORV_OBJECTS_TITLE_H
#define ORV_OBJECTS_TITLE_H

#include "objects/dualmember.h"
#include "objects/label.h"

class CTitle : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    /* The label lives in the title: a client holding it holds the title. */
    CTitle() { m_text.SetLifetimeOwner(this); }
    const IID* GetDispatchIID() const override { return &IID_ITitle_Dual; }
    std::wstring GetElementName() override { return L"Title"; }
    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;

    CLabel& Text() { return m_text; }
    IDispatch* GetText() { return m_text.GetIDispatch(true); }

    class XTitle : public COrvDualPart<ITitle_Dual> {
        ORV_DUAL_OWNER(XTitle, ITitle_Dual, CTitle)
        ORV_DUAL_DECLARE_GET(Text, ILabel_Dual*)
    };

private:
    CLabel m_text;

    ORV_OBJECT_PARTS(XTitle)
};

#endif
