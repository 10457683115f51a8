/* CContourStyleCollection: the styles of the contour bands, item i drawing
 * band i, mirroring the engine's list of contour styles (CONTOUR_STYLES)
 * item for item: after every change of that list the collection reads the
 * list's length back and adds or drops items at the end, so Count always
 * equals it.  Emptying the engine's list makes the engine install its 100
 * built-in styles, so the collection is never empty either.
 *
 * The default-table flag is set while the collection holds the built-in
 * table unchanged; then the saved state holds no styles.  Keys are 1-based
 * numbers (0 is the first style too), or a style object.  Removed items are
 * detached. */
#ifndef ORV_OBJECTS_CONTOURSTYLECOLLECTION_H
#define ORV_OBJECTS_CONTOURSTYLECOLLECTION_H

#include "objects/collection.h"
#include "objects/contourstyle.h"

class CContourStyleCollection : public COrvDynamicCollection, public COrvStyleCacheHolder {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CContourStyleCollection() = default;
    const IID* GetDispatchIID() const override { return &IID_IContourStyleCollection_Dual; }

    /* Init, then Reset. */
    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;

    CContourStyle* StyleAt(long position) const { return static_cast<CContourStyle*>(ItemAt(position)); }
    BOOL IsDefaultTable() const { return m_defaultTable; }
    /* The engine list's length. */
    long EngineCount();

    IDispatch* Add(const VARIANT* before);
    BOOL Remove(const VARIANT* key);
    IDispatch* Item(const VARIANT* key);
    void RemoveAll();
    long CalcIndex(const VARIANT* levelIndex);
    void Reset();
    BOOL Load(const std::wstring& file);
    BOOL Save(const std::wstring& file);

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    std::wstring GetElementName() override { return L"ContourStyleCollection"; }

    /* A style's record changed: the table is no longer the built-in one. */
    void ResetCache() override { m_defaultTable = FALSE; }

    class XContourStyleCollection : public COrvDualPart<IContourStyleCollection_Dual> {
        ORV_DUAL_OWNER(XContourStyleCollection, IContourStyleCollection_Dual, CContourStyleCollection)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_GET(Count, long)
        STDMETHODIMP Add(VARIANT before, IContourStyle_Dual** value) override;
        STDMETHODIMP Remove(VARIANT index, VARIANT_BOOL* value) override;
        STDMETHODIMP CalcIndex(VARIANT levelIndex, long* value) override;
        STDMETHODIMP Reset() override;
        STDMETHODIMP Load(BSTR fileName, VARIANT_BOOL* value) override;
        STDMETHODIMP Save(BSTR fileName, VARIANT_BOOL* value) override;
        STDMETHODIMP get_Item(VARIANT index, IContourStyle_Dual** value) override;
        STDMETHODIMP get__Item(VARIANT index, IContourStyle_Dual** value) override;
        STDMETHODIMP RemoveAll() override;
        STDMETHODIMP get__NewEnum(IUnknown** value) override;
    };

protected:
    COrvCmdTarget* CreateItem() override { return new CContourStyle; }

private:
    /* The position a key names, or -1; `append` is set for a missing key
     * and for a number beyond the end. */
    long FindItem(const VARIANT* key, bool* append);
    void Renumber();
    void DropItem(long position);
    void DropAll();
    /* A bound style inserted at `position`. */
    CContourStyle* InsertStyle(long position);
    /* Items added or dropped at the end until Count is the engine list's
     * length; renumbered. */
    void MirrorEngine();
    /* CONTOUR_STYLES set to a copy of `list` (null: the built-in table). */
    void WriteEngineList(OrvCStyle* const* list);

    BOOL m_defaultTable = FALSE;

    ORV_OBJECT_PARTS(XContourStyleCollection)
};

#endif
