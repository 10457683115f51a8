/*
 * Implements a small COM server object with one collection of three named items. Each interface
 * method hands its work to OrvDualGuard as a lambda and reports trouble by throwing inside it, so
 * no method builds an error result by hand. The interface parts reach their object's data through
 * the owner pointer. Objects start with a creation reference: the test object holds the
 * collection's, the collection holds its items', and the destructors give them back through
 * ExternalRelease.
 */
#include "testobjects.h"

#include "classlib/dualguard.h"
#include "control/enumvariant.h"
#include "control/errors.h"

#include <new>
#include <stdexcept>

namespace {

// Copies by length, so embedded zeros are kept. The caller owns the result. A failed allocation
// throws, so call this only inside a guarded lambda.
BSTR NewBstr(const std::wstring& s)
{
    BSTR b = SysAllocStringLen(s.data(), (UINT)s.size());
    if (!b)
        OrvThrowMemoryException();
    return b;
}

// Both tables end in a null pointer, which is how the loops over them know where to stop.
const char* const kAxisNames[] = { "X", "Y", "Z", nullptr };
// Used twice, to create the items and to look them up by name, so a name's place here has to equal
// its item's place in m_items.
const char* const kItemNames[] = { "alpha", "beta", "gamma", nullptr };

}  // namespace

/* ---- item ---- */

ORV_BEGIN_INTERFACE_MAP(CTestItem, CCmdTarget)
    ORV_INTERFACE_PART(IID_ITestItem_Dual, m_xItem)
    ORV_INTERFACE_PART(IID_ISupportErrorInfo, m_xErrorInfo)
ORV_END_INTERFACE_MAP()

STDMETHODIMP CTestItem::XItem::get_Name(BSTR* value)
{
    return OrvDualGuard(m_owner, IID_ITestItem_Dual, [&] {
        *value = NewBstr(static_cast<CTestItem*>(m_owner)->m_name);
    });
}

/* ---- collection ---- */

ORV_BEGIN_INTERFACE_MAP(CTestCollection, CCmdTarget)
    ORV_INTERFACE_PART(IID_ITestCollection_Dual, m_xCollection)
    ORV_INTERFACE_PART(IID_ISupportErrorInfo, m_xErrorInfo)
ORV_END_INTERFACE_MAP()

CTestCollection::CTestCollection(COleControl* control) : m_control(control)
{
    for (int i = 0; kItemNames[i]; ++i) {
        wchar_t name[16];
        // The length of -1 converts the terminating zero as well. "alpha" needs 6 of the 16
        // places; a longer name has to stay within 15 characters.
        MultiByteToWideChar(CP_ACP, 0, kItemNames[i], -1, name, 16);
        m_items.push_back(new CTestItem(name));  /* the list keeps the creation reference */
    }
}

CTestCollection::~CTestCollection()
{
    // Gives back only the list's own reference; an item that a client still holds lives on.
    for (CCmdTarget* item : m_items)
        item->ExternalRelease();
}

STDMETHODIMP CTestCollection::XCollection::get_Count(LONG* value)
{
    return OrvDualGuard(m_owner, IID_ITestCollection_Dual, [&] { *value = (LONG)This()->m_items.size(); });
}

STDMETHODIMP CTestCollection::XCollection::Item(VARIANT key, IDispatch** item)
{
    return OrvDualGuard(m_owner, IID_ITestCollection_Dual, [&] {
        CTestCollection* self = This();
        int error = 0;
        // The key may be a position or one of the names. A negative result means no match and has
        // to be caught before it is used as an index.
        int pos = VariantToItemIndex(self->m_control, &key, &error, kItemNames, self->m_items, TRUE);
        // The reference handed out on the next line is the caller's to release.
        if (pos < 0)
            OrvThrowError(self->m_control, tqErrorNoSuchItem);
        *item = self->m_items[pos]->GetIDispatch(true);
    });
}

STDMETHODIMP CTestCollection::XCollection::get__NewEnum(IUnknown** result)
{
    return OrvDualGuard(m_owner, IID_ITestCollection_Dual, [&] {
        CTestCollection* self = This();
        // The enumerator gets a snapshot: an array of variants, each holding its own reference to
        // an item.
        VARIANT* items = CEnumVariant::AllocItems((unsigned long)self->m_items.size());
        for (size_t i = 0; i < self->m_items.size(); ++i) {
            V_VT(&items[i]) = VT_DISPATCH;
            V_DISPATCH(&items[i]) = self->m_items[i]->GetIDispatch(true);
        }
        // The non-throwing form lets the failure be handled here, while the array and its
        // references can still be released.
        CEnumVariant* e = new (std::nothrow) CEnumVariant;
        if (!e) {
            for (size_t i = 0; i < self->m_items.size(); ++i)
                VariantClear(&items[i]);
            // The variants are cleared first, because deleting the array alone would not release
            // the items.
            delete[] items;
            OrvThrowMemoryException();
        }
        e->SetItems(items, (unsigned long)self->m_items.size(), 0);
        *result = e->GetEnum();  /* takes the creation reference */
    });
}

/* ---- test object ---- */

ORV_BEGIN_INTERFACE_MAP(CTestObject, COleControl)
    ORV_INTERFACE_PART(IID_ITestObject_Dual, m_xObject)
    ORV_INTERFACE_PART(IID_ISupportErrorInfo, m_xErrorInfo)
ORV_END_INTERFACE_MAP()

CTestObject::CTestObject() : m_items(new CTestCollection(this)) {}

// Drops the creation reference taken in the constructor; a client that holds the collection keeps
// it alive.
CTestObject::~CTestObject() { m_items->ExternalRelease(); }

CCmdTarget* CTestObject::Create() { return new CTestObject; }

STDMETHODIMP CTestObject::XObject::get_Value(LONG* value)
{
    return OrvDualGuard(m_owner, IID_ITestObject_Dual, [&] { *value = This()->m_value; });
}

STDMETHODIMP CTestObject::XObject::put_Value(LONG value)
{
    return OrvDualGuard(m_owner, IID_ITestObject_Dual, [&] { This()->m_value = value; });
}

STDMETHODIMP CTestObject::XObject::get_Name(BSTR* value)
{
    return OrvDualGuard(m_owner, IID_ITestObject_Dual, [&] { *value = NewBstr(This()->m_name); });
}

STDMETHODIMP CTestObject::XObject::put_Name(BSTR value)
{
    return OrvDualGuard(m_owner, IID_ITestObject_Dual, [&] {
        // A null BSTR is a valid empty string in COM, so it becomes an empty name with length 0.
        This()->m_name.assign(value ? value : L"", value ? SysStringLen(value) : 0);
    });
}

STDMETHODIMP CTestObject::XObject::Add(LONG a, LONG b, LONG* sum)
{
    return OrvDualGuard(m_owner, IID_ITestObject_Dual, [&] { *sum = a + b; });
}

// The caller picks both the code and the route: with throughControl false the error is thrown
// without a control.
STDMETHODIMP CTestObject::XObject::RaiseError(short code, VARIANT_BOOL throughControl)
{
    return OrvDualGuard(m_owner, IID_ITestObject_Dual,
                        [&] { OrvThrowError(throughControl ? This() : nullptr, code); });
}

STDMETHODIMP CTestObject::XObject::RaiseMemory()
{
    return OrvDualGuard(m_owner, IID_ITestObject_Dual, [&] { throw std::bad_alloc(); });
}

// Throws a type the class layer does not define, next to RaiseMemory's standard one, so both kinds
// of foreign exception can be tried on the guard.
STDMETHODIMP CTestObject::XObject::RaiseUnexpected()
{
    return OrvDualGuard(m_owner, IID_ITestObject_Dual, [&] { throw std::runtime_error("not a library error"); });
}

STDMETHODIMP CTestObject::XObject::get_Items(ITestCollection_Dual** result)
{
    return OrvDualGuard(m_owner, IID_ITestObject_Dual, [&] {
        // The query gives the caller its own reference; a failure is thrown, so that it leaves by
        // the same route as the others.
        HRESULT hr = This()->m_items->ExternalQueryInterface(IID_ITestCollection_Dual, reinterpret_cast<void**>(result));
        if (FAILED(hr))
            OrvThrowComException(hr);
    });
}

STDMETHODIMP CTestObject::XObject::get_ErrorOffset(LONG* value)
{
    // The base is kept by the class layer and not by this object, so a change made through one
    // object is seen by the rest until it is set back.
    return OrvDualGuard(m_owner, IID_ITestObject_Dual, [&] { *value = OrvGetErrorBase(); });
}

STDMETHODIMP CTestObject::XObject::put_ErrorOffset(LONG value)
{
    return OrvDualGuard(m_owner, IID_ITestObject_Dual, [&] {
        if (!OrvSetErrorBase(value))
            OrvThrowError(This(), tqErrorOutOfRange);
    });
}

STDMETHODIMP CTestObject::XObject::IndexOf(VARIANT key, LONG* index)
{
    // Looks the key up among X, Y and Z; a null takes the place of the error variable that Item
    // passes.
    return OrvDualGuard(m_owner, IID_ITestObject_Dual,
                        [&] { *index = VariantToIndex(This(), &key, nullptr, kAxisNames, TRUE); });
}

STDMETHODIMP CTestObject::XObject::get_IsBig(VARIANT_BOOL* value)
{
    // The limit itself is not big: 100 gives VARIANT_FALSE and 101 gives VARIANT_TRUE.
    return OrvDualGuard(m_owner, IID_ITestObject_Dual,
                        [&] { *value = This()->m_value > 100 ? VARIANT_TRUE : VARIANT_FALSE; });
}
