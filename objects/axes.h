/* CAxisCollection: the fixed set of the chart's three axes, embedded by
 * value in the chart area.  It binds them with owner kinds 9, 10 and 11 and
 * names them "X", "Y" and "Z".  Item takes a 1-based number or a name
 * (without regard to case); a name that matches no axis, or -1, gives
 * Nothing without an error; any other number, or an omitted key, raises
 * tqErrorNoSuchItem (7); a key of another type (a double, an object) raises
 * tqErrorInvalidValue (4). */
#ifndef ORV_OBJECTS_AXES_H
#define ORV_OBJECTS_AXES_H

#include "objects/axis.h"
#include "objects/collection.h"

class CAxisCollection : public COrvFixedCollection {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CAxisCollection();
    const IID* GetDispatchIID() const override { return &IID_IAxisCollection_Dual; }
    std::wstring GetElementName() override { return L"AxisCollection"; }

    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;

    /* Axis 0 (X), 1 (Y) or 2 (Z). */
    CAxis& Axis(int i) { return m_axes[i]; }
    /* The axis's IDispatch with a reference added, or null for no axis. */
    IDispatch* Item(const VARIANT* key);

    /* "AxisCount" (always 3; loading refuses any other count with
     * tqErrorOutOfRange before an axis is read), then the three axes. */
    void PropExchange(CPropExchange* px) override { ExchangeItems(px, L"AxisCount"); }
    void WriteNamedProperties(COrvWriterContext& tree) override { WriteNamedItems(tree); }

    class XAxisCollection : public COrvDualPart<IAxisCollection_Dual> {
        ORV_DUAL_OWNER(XAxisCollection, IAxisCollection_Dual, CAxisCollection)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_GET(Count, long)
        STDMETHODIMP get_Item(VARIANT index, IAxis_Dual** value) override;
        STDMETHODIMP get__Item(VARIANT index, IAxis_Dual** value) override;
        STDMETHODIMP get__NewEnum(IUnknown** value) override;
    };

private:
    CAxis m_axes[3];

    ORV_OBJECT_PARTS(XAxisCollection)
};

#endif
