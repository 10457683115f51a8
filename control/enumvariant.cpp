/*
 * Hands out copies of an array of VARIANTs through IEnumVARIANT, whose calls the nested part
 * forwards to the owner's methods of the same name. Each enumerator has its own position, while a
 * clone borrows the array of its source. The position stays at or below the count, which lets Next
 * and Skip subtract without unsigned wrap-around.
 */
#include "control/enumvariant.h"

#include <new>

ORV_BEGIN_INTERFACE_MAP(CEnumVariant, CCmdTarget)
    ORV_INTERFACE_PART(IID_IEnumVARIANT, m_xEnum)
ORV_END_INTERFACE_MAP()

CEnumVariant::CEnumVariant() : m_position(0), m_count(0), m_items(nullptr), m_source(nullptr) {}

CEnumVariant::~CEnumVariant()
{
    // A clone only drops its reference; clearing the shared items is left to the enumerator that
    // has no source.
    if (m_source) {
        m_source->ExternalRelease();
    } else if (m_items) {
        for (unsigned long i = 0; i < m_count; ++i)
            VariantClear(&m_items[i]);
        delete[] m_items;
    }
}

VARIANT* CEnumVariant::AllocItems(unsigned long count)
{
    // For a count of 0 the one VARIANT allocated stays uninitialised, and the count keeps the
    // loops off it.
    VARIANT* items = new VARIANT[count ? count : 1];
    for (unsigned long i = 0; i < count; ++i)
        VariantInit(&items[i]);
    return items;
}

void CEnumVariant::SetItems(VARIANT* items, unsigned long count, unsigned long position)
{
    m_items = items;
    m_count = items ? count : 0;
    m_position = position < m_count ? position : m_count;
}

HRESULT CEnumVariant::Next(ULONG wanted, VARIANT* out, ULONG* fetched)
{
    if (fetched)
        *fetched = 0;
    /* Without a place for the count a caller can only ask for one item. */
    if (wanted > 1 && !fetched)
        return E_POINTER;
    if (wanted > 0 && !out)
        return E_POINTER;

    ULONG left = m_count - m_position;  /* the position never passes the count */
    ULONG n = wanted < left ? wanted : left;
    for (ULONG i = 0; i < n; ++i) {
        VariantInit(&out[i]);
        if (FAILED(VariantCopy(&out[i], &m_items[m_position + i]))) {
            // Copies already made are cleared and the position has not moved, so a failed call
            // hands out nothing and consumes nothing.
            for (ULONG j = 0; j <= i; ++j)
                VariantClear(&out[j]);
            return E_OUTOFMEMORY;
        }
    }
    m_position += n;
    if (fetched)
        *fetched = n;
    // With five items, position 3 and four wanted, two are copied, the position becomes 5 and the
    // result is S_FALSE.
    return n == wanted ? S_OK : S_FALSE;
}

HRESULT CEnumVariant::Skip(ULONG wanted)
{
    ULONG left = m_count - m_position;
    if (wanted > left) {
        m_position = m_count;
        return S_FALSE;
    }
    m_position += wanted;
    return S_OK;
}

HRESULT CEnumVariant::Reset()
{
    m_position = 0;
    return S_OK;
}

HRESULT CEnumVariant::Clone(IEnumVARIANT** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    CEnumVariant* clone = new (std::nothrow) CEnumVariant;
    if (!clone)
        return E_OUTOFMEMORY;
    clone->m_items = m_items;
    clone->m_count = m_count;
    clone->m_position = m_position;
    clone->m_source = this;
    // Keeps this enumerator, and so the array, alive until the clone's destructor calls
    // ExternalRelease.
    ExternalAddRef();
    /* The clone's creation reference becomes the caller's. */
    *result = clone->GetEnum();
    return S_OK;
}

STDMETHODIMP CEnumVariant::XEnumVARIANT::Next(ULONG wanted, VARIANT* out, ULONG* fetched)
{
    return This()->Next(wanted, out, fetched);
}
STDMETHODIMP CEnumVariant::XEnumVARIANT::Skip(ULONG wanted) { return This()->Skip(wanted); }
STDMETHODIMP CEnumVariant::XEnumVARIANT::Reset() { return This()->Reset(); }
STDMETHODIMP CEnumVariant::XEnumVARIANT::Clone(IEnumVARIANT** result) { return This()->Clone(result); }
