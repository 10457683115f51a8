/* The variant enumerator behind every collection's _NewEnum.
 *
 * A collection fills an array of VARIANTs (AllocItems), hands it over with
 * SetItems and returns GetEnum().  The enumerator that was filled owns the
 * array; its clones share it and hold a reference on the enumerator they were
 * cloned from, so the items live until the last of them is released.  Every
 * enumerator keeps the module locked while it exists.
 */
#ifndef ORV_CONTROL_ENUMVARIANT_H
#define ORV_CONTROL_ENUMVARIANT_H

#include "classlib/cmdtarget.h"
#include "classlib/module.h"

class CEnumVariant : public CCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CEnumVariant();
    ~CEnumVariant() override;

    /* An array of `count` empty VARIANTs for SetItems (throws std::bad_alloc). */
    static VARIANT* AllocItems(unsigned long count);
    /* Takes the array (from AllocItems) with its count and starting position;
     * a position beyond the count starts at the end. */
    void SetItems(VARIANT* items, unsigned long count, unsigned long position = 0);

    /* The IEnumVARIANT interface, without a reference added. */
    IEnumVARIANT* GetEnum() { return &m_xEnum; }

    unsigned long Position() const { return m_position; }
    unsigned long Count() const { return m_count; }

    HRESULT Next(ULONG wanted, VARIANT* out, ULONG* fetched);
    HRESULT Skip(ULONG wanted);
    HRESULT Reset();
    HRESULT Clone(IEnumVARIANT** result);

private:
    class XEnumVARIANT : public COrvInterfacePart<IEnumVARIANT> {
    public:
        explicit XEnumVARIANT(CEnumVariant* owner) : COrvInterfacePart<IEnumVARIANT>(owner) {}
        STDMETHODIMP Next(ULONG wanted, VARIANT* out, ULONG* fetched) override;
        STDMETHODIMP Skip(ULONG wanted) override;
        STDMETHODIMP Reset() override;
        STDMETHODIMP Clone(IEnumVARIANT** result) override;

    private:
        CEnumVariant* This() { return static_cast<CEnumVariant*>(m_owner); }
    };

    unsigned long m_position;
    unsigned long m_count;
    VARIANT* m_items;
    CEnumVariant* m_source;  /* the enumerator this one was cloned from, or null */
    COrvModuleLock m_lock;
    XEnumVARIANT m_xEnum{this};
};

#endif
