/* CActionMapCollection: the chart window's table of mouse and key actions,
 * embedded by value in the control and bound last.  It mirrors the chart's
 * action list (newest entry first) after binding and after Reset; Add
 * enters a new key in the chart and appends its item at the end.
 *
 * Keys are normalised as the chart stores them (a button message carries
 * its button's modifier bit and no key code; key codes are virtual keys and
 * never change) before Add and Remove use them; Item takes the key exactly
 * as an item reports it.
 *
 * Action maps are not persisted: nothing is exchanged or written, the
 * collection is always at its defaults, and a loaded control starts from
 * the default table (RestoreDefaults).  Items the collection lets go are
 * detached (CActionMap). */
#ifndef ORV_OBJECTS_ACTIONMAPS_H
#define ORV_OBJECTS_ACTIONMAPS_H

#include "objects/actionmap.h"
#include "objects/collection.h"

class CActionMapCollection : public COrvDynamicCollection {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CActionMapCollection() = default;
    const IID* GetDispatchIID() const override { return &IID_IActionMapCollection_Dual; }
    std::wstring GetElementName() override { return L"ActionMapCollection"; }
    /* Binds the collection (owner index -1) and fills it from the chart's
     * action list. */
    void Init(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind);
    using COrvCmdTarget::Init;
    /* Action maps are not persisted: always at their defaults. */
    BOOL IsDefault() override { return TRUE; }

    /* An action outside 0-12 and 100-104: tqErrorInvalidEnum (3); a key
     * already there: tqErrorDuplicateValue (6); action 0:
     * tqErrorInvalidValue (4). */
    IDispatch* Add(short message, short modifier, short keycode, long action);
    /* tqErrorNoSuchItem (7) when no item has the normalised key. */
    void Remove(short message, short modifier, short keycode);
    /* The item with exactly this key, else tqErrorNoSuchItem (7). */
    IDispatch* Item(short message, short modifier, short keycode);
    /* Empties the collection and the chart's list (batched meanwhile). */
    void RemoveAll();
    /* The 28 defaults entered again; then the collection follows the list. */
    void Reset();
    /* The chart's list becomes the default table alone, and the collection
     * follows it (a control that loads a state starts from the defaults). */
    void RestoreDefaults();

    /* The position of the item with this key, or -1. */
    long Find(short message, short modifier, short keycode) const;

    class XActionMapCollection : public COrvDualPart<IActionMapCollection_Dual> {
        ORV_DUAL_OWNER(XActionMapCollection, IActionMapCollection_Dual, CActionMapCollection)
        ORV_DUAL_DECLARE_GET(Count, long)
        ORV_DUAL_DECLARE_PARENT()
        STDMETHODIMP Add(short message, short modifier, short keycode, ActionConstants action,
                         IActionMap_Dual** value) override;
        STDMETHODIMP Remove(short message, short modifier, short keycode) override;
        STDMETHODIMP get_Item(short message, short modifier, short keycode, IActionMap_Dual** value) override;
        STDMETHODIMP get__Item(short message, short modifier, short keycode, IActionMap_Dual** value) override;
        STDMETHODIMP RemoveAll() override;
        STDMETHODIMP Reset() override;
        STDMETHODIMP get__NewEnum(IUnknown** value) override;
    };

protected:
    COrvCmdTarget* CreateItem() override { return new CActionMap; }

private:
    /* Every item let go, then one item per entry of the chart's list. */
    void LoadFromEngine();
    void ReleaseAll();

    ORV_OBJECT_PARTS(XActionMapCollection)
};

#endif
