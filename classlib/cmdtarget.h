/* The command target: base of every COM object of the class layer.
 *
 * It keeps the reference count (aggregation-aware: an aggregated object
 * forwards its external IUnknown calls to the outer object and answers only
 * through its inner unknown), answers QueryInterface from interface maps
 * (chained from the most derived class to this base), and, when the class
 * names a dual interface, implements IDispatch through that interface's type
 * information: GetIDsOfNames and Invoke work on the dual vtable, so a call
 * by name and a call through the vtable reach the same member.  Writing a
 * property that has no setter through IDispatch fails with the layer's own
 * dispatch error "Unable to write read-only property.".
 *
 * What a dispatch client sees differs from the vtable in a few points, all
 * handled by Invoke before and after the member runs:
 *   - the number of arguments is checked against the member first
 *     (DISP_E_BADPARAMCOUNT), so the type information is never asked to
 *     call a member with arguments it does not take;
 *   - colours (OLE_COLOR in the vtable) travel as long: -1, the default
 *     colour, is written and read back as -1;
 *   - a 16-bit argument given a value that does not fit is refused with the
 *     class's range error (RaiseArgumentOutOfRange), never cut;
 *   - a property that is set by reference only (an object) also takes a
 *     plain put of an object or of null, as a put-ref.
 *
 * Interface parts are nested members deriving from COrvInterfacePart<I> (or
 * COrvDualPart<I> for dual interfaces); a class lists them in its map:
 *
 *     class CThing : public CCmdTarget {
 *         ORV_DECLARE_INTERFACE_MAP()
 *         ...
 *         XThing m_xThing{this};
 *     };
 *     ORV_BEGIN_INTERFACE_MAP(CThing, CCmdTarget)
 *         ORV_INTERFACE_PART(IID_IThing_Dual, m_xThing)
 *         ORV_DISPATCH_INTERFACE(DIID_DThing)
 *     ORV_END_INTERFACE_MAP()
 *
 * A new object holds one reference for its creator; the last release calls
 * OnFinalRelease, which deletes it.  An object embedded by value in another
 * keeps that first reference for life, and counts its external references on
 * its container (SetLifetimeOwner): a client that holds only the embedded
 * object keeps the container, and so the object, alive.
 */
#ifndef ORV_CLASSLIB_CMDTARGET_H
#define ORV_CLASSLIB_CMDTARGET_H

#include <windows.h>
#include <oaidl.h>

#include "classlib/exceptions.h"

class CCmdTarget;

struct OrvInterfaceEntry {
    const IID* iid;                   /* null ends the table */
    void* (*part)(CCmdTarget* self);  /* the interface pointer, or null when absent */
};

struct OrvInterfaceMap {
    const OrvInterfaceMap* base;      /* the base class's map, searched next */
    const OrvInterfaceEntry* entries;
};

class CCmdTarget {
public:
    CCmdTarget();
    virtual ~CCmdTarget();
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    /* The object's own counting and lookup (its inner unknown). */
    ULONG InternalAddRef();
    ULONG InternalRelease();
    HRESULT InternalQueryInterface(REFIID iid, void** result);

    /* What every interface part calls: the outer object's when aggregated. */
    ULONG ExternalAddRef();
    ULONG ExternalRelease();
    HRESULT ExternalQueryInterface(REFIID iid, void** result);

    /* For an object embedded by value in OWNER: every external reference is
     * also one on OWNER, so the object never outlives the memory it lives in.
     * Null undoes it.  Set before anyone else sees the object. */
    void SetLifetimeOwner(CCmdTarget* owner) { m_lifetimeOwner = owner; }
    CCmdTarget* GetLifetimeOwner() const { return m_lifetimeOwner; }

    /* Makes the object part of an aggregate (before anyone else sees it). */
    void SetOuterUnknown(IUnknown* outer) { m_outer = outer; }
    bool IsAggregated() const { return m_outer != nullptr; }
    /* The object's COM identity (no reference added). */
    IUnknown* GetControllingUnknown();
    /* The dispatch interface, or null when the class has no automation. */
    IDispatch* GetIDispatch(bool addRef);
    /* The interface of the map, without a reference; null when absent. */
    void* GetInterface(REFIID iid);

    LONG RefCount() const { return m_refs; }

    virtual const OrvInterfaceMap* GetInterfaceMap() const;
    static const OrvInterfaceMap* ThisInterfaceMap();

    /* Called at the last release; deletes the object. */
    virtual void OnFinalRelease();

    /* Automation: the dual interface whose type information drives IDispatch
     * (null: no automation). */
    virtual const IID* GetDispatchIID() const { return nullptr; }

    HRESULT DispGetTypeInfoCount(UINT* count);
    HRESULT DispGetTypeInfo(UINT index, LCID lcid, ITypeInfo** result);
    HRESULT DispGetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids);
    HRESULT DispInvoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                       VARIANT* result, EXCEPINFO* excepInfo, UINT* argErr);

    /* The member guard records here what a failing member raised, so that
     * Invoke reports it in EXCEPINFO exactly. */
    void NoteException(const OrvErrorRecord& rec);
    /* True while a call through this object's IDispatch runs its dual
     * member (a member that must tell a dispatch call from a vtable call). */
    bool IsInsideDispatch() const { return m_invokeDepth > 0; }

    /* For maps: the dispatch part, for dispinterface ids that share it. */
    static void* DispatchPartOf(CCmdTarget* self);

    /* Raised by Invoke, before the member runs, when a 16-bit argument was
     * given a value outside -32768 to 32767 (it is never cut to 16 bits).
     * The base raises nothing, so the call fails with DISP_E_OVERFLOW;
     * classes raise their own range error. */
    virtual void RaiseArgumentOutOfRange() {}

private:
    /* A read given more arguments than it takes: the read with its own,
     * then the default member of the object it returns with the rest. */
    HRESULT InvokeOnResult(DISPID id, WORD flags, const DISPPARAMS* given, UINT surplus, VARIANT* result,
                           EXCEPINFO* excepInfo, UINT* argErr);

    struct XInnerUnknown : public IUnknown {
        explicit XInnerUnknown(CCmdTarget* owner) : m_owner(owner) {}
        STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
        STDMETHODIMP_(ULONG) AddRef() override;
        STDMETHODIMP_(ULONG) Release() override;
        CCmdTarget* m_owner;
    };
    struct XDispatch : public IDispatch {
        explicit XDispatch(CCmdTarget* owner) : m_owner(owner) {}
        STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
        STDMETHODIMP_(ULONG) AddRef() override;
        STDMETHODIMP_(ULONG) Release() override;
        STDMETHODIMP GetTypeInfoCount(UINT* count) override;
        STDMETHODIMP GetTypeInfo(UINT index, LCID lcid, ITypeInfo** result) override;
        STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
        STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                            VARIANT* result, EXCEPINFO* excepInfo, UINT* argErr) override;
        CCmdTarget* m_owner;
    };

    volatile LONG m_refs;
    IUnknown* m_outer;
    CCmdTarget* m_lifetimeOwner;
    XInnerUnknown m_xInner;
    XDispatch m_xDispatch;
    bool m_hasPending;
    int m_invokeDepth = 0;
    OrvErrorRecord m_pending;
};

/* A nested interface implementation whose IUnknown is its owner's. */
template <class Itf>
class COrvInterfacePart : public Itf {
public:
    explicit COrvInterfacePart(CCmdTarget* owner) : m_owner(owner) {}
    STDMETHODIMP QueryInterface(REFIID iid, void** result) override { return m_owner->ExternalQueryInterface(iid, result); }
    STDMETHODIMP_(ULONG) AddRef() override { return m_owner->ExternalAddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_owner->ExternalRelease(); }

protected:
    CCmdTarget* m_owner;
};

/* A dual interface part: IDispatch goes to the owner's dispatch through the
 * type information; the class adds the interface's own members. */
template <class Itf>
class COrvDualPart : public COrvInterfacePart<Itf> {
public:
    explicit COrvDualPart(CCmdTarget* owner) : COrvInterfacePart<Itf>(owner) {}
    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return this->m_owner->DispGetTypeInfoCount(count); }
    STDMETHODIMP GetTypeInfo(UINT index, LCID lcid, ITypeInfo** result) override
    {
        return this->m_owner->DispGetTypeInfo(index, lcid, result);
    }
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override
    {
        return this->m_owner->DispGetIDsOfNames(riid, names, count, lcid, ids);
    }
    STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                        EXCEPINFO* excepInfo, UINT* argErr) override
    {
        return this->m_owner->DispInvoke(id, riid, lcid, flags, params, result, excepInfo, argErr);
    }
};

#define ORV_DECLARE_INTERFACE_MAP()                                   \
public:                                                               \
    static const OrvInterfaceMap* ThisInterfaceMap();                 \
    const OrvInterfaceMap* GetInterfaceMap() const override;

#define ORV_BEGIN_INTERFACE_MAP(Class, Base)                                               \
    const OrvInterfaceMap* Class::GetInterfaceMap() const { return ThisInterfaceMap(); }   \
    const OrvInterfaceMap* Class::ThisInterfaceMap()                                       \
    {                                                                                      \
        typedef Class OrvMapClass;                                                         \
        (void)static_cast<OrvMapClass*>(nullptr);                                          \
        const OrvInterfaceMap* (*orvBaseMap)() = &Base::ThisInterfaceMap;                  \
        static const OrvInterfaceEntry entries[] = {

#define ORV_INTERFACE_PART(iid, member)                                                    \
    { &(iid), [](CCmdTarget* t) -> void* {                                                 \
          return static_cast<IUnknown*>(&static_cast<OrvMapClass*>(t)->member); } },

#define ORV_DISPATCH_INTERFACE(iid) { &(iid), &CCmdTarget::DispatchPartOf },

#define ORV_END_INTERFACE_MAP()                                                            \
            { nullptr, nullptr } };                                                        \
        static const OrvInterfaceMap map = { orvBaseMap(), entries };                      \
        return &map;                                                                       \
    }

#endif
