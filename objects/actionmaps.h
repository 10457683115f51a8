/* CActionMapCollection: the action map collection, embedded by value in the
 * control.  It is bound with its owner kind; it exchanges and writes nothing of its own yet and is
 * always at its defaults.  Its destructor touches neither the chart nor a
 * text item (the control destroys the chart first). */
#ifndef ORV_OBJECTS_ACTIONMAPS_H
#define ORV_OBJECTS_ACTIONMAPS_H

#include "objects/objectparts.h"

class CActionMapCollection : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CActionMapCollection() = default;
    const IID* GetDispatchIID() const override { return &IID_IActionMapCollection_Dual; }
    std::wstring GetElementName() override { return L"ActionMapCollection"; }
    /* Binds the collection (owner index -1); the collection is filled from
     * the chart's action list. */
    void Init(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind);
    using COrvCmdTarget::Init;
    /* Action maps are not persisted: always at their defaults. */
    BOOL IsDefault() override { return TRUE; }

private:
    ORV_OBJECT_DUAL_PART(XActionMapCollection, IActionMapCollection_Dual)
    XActionMapCollection m_xDual{this};
    COrvSupportErrorInfoPart m_xErrorInfo{this};
};

#endif
