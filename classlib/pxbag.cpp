/*
 * Exchanges properties with a host's IPropertyBag, each under its own name, so order does not
 * matter and a missing value is an ordinary case. Plain values load through ReadValue, while blobs
 * and fonts read the bag themselves because they inspect the variant's type. Saving fills a
 * VARIANT and passes it to WriteValue, which turns a failed write into an exception. When loading,
 * false means the bag gave no value, and a value of the wrong kind raises. The bag and log
 * pointers are borrowed, with no reference added.
 */
#include "classlib/pxcontexts.h"
#include "classlib/pxvalue.h"

#include <oleauto.h>

namespace {

/* Bag values are text in the form every host writes: numbers as in
 * English, independent of the user's locale. */
const LCID kBagLocale = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

// Owns a VARIANT for one scope, so its string, array or interface is released on every return and
// also when a raising helper leaves the method. Copying is deleted because two holders would clear
// the same content twice.
struct Variant {
    VARIANT v;
    Variant() { VariantInit(&v); }
    ~Variant() { VariantClear(&v); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
};

// The stored length is used instead of a search for the terminator, so embedded null characters
// survive; a null BSTR is an empty string.
std::wstring BstrText(BSTR b) { return b ? std::wstring(b, SysStringLen(b)) : std::wstring(); }

}  // namespace

CPropbagPropExchange::CPropbagPropExchange(IPropertyBag* bag, IErrorLog* log, bool loading)
    : CPropExchange(loading, false), m_bag(bag), m_log(log)
{
}

bool CPropbagPropExchange::ReadValue(const wchar_t* name, VARTYPE vt, VARIANT* out)
{
    Variant got;
    // Any failure of Read counts as an absent value, not just an unknown name, and so does a
    // variant left empty.
    if (!m_bag || FAILED(m_bag->Read(name, &got.v, m_log)) || V_VT(&got.v) == VT_EMPTY)
        return false;
    // Whatever out held is overwritten without being cleared, so callers must pass a variant that
    // owns nothing.
    VariantInit(out);
    if (V_VT(&got.v) == vt) {
        if (FAILED(VariantCopy(out, &got.v)))
            OrvThrowMemoryException();
        return true;
    }
    // The fixed locale matters for text: "1.5" asked for as VT_R8 gives 1.5 even where the user's
    // decimal sign is a comma.
    if (FAILED(VariantChangeTypeEx(out, &got.v, kBagLocale, 0, vt)))
        OrvThrowArchiveException(COrvArchiveException::badSchema, DISP_E_TYPEMISMATCH);
    return true;
}

void CPropbagPropExchange::WriteValue(const wchar_t* name, VARIANT* value)
{
    HRESULT hr = m_bag ? m_bag->Write(name, value) : E_POINTER;
    if (FAILED(hr))
        OrvThrowArchiveException(COrvArchiveException::genericException, hr);
}

bool CPropbagPropExchange::ExchangeVersion(DWORD& version, DWORD defaultVersion, bool convert)
{
    // When loading, v and def both start as the default, so a bag without the entry yields
    // defaultVersion and the method returns false. When saving, convert picks the default over the
    // caller's version.
    long v = (long)(m_loading ? defaultVersion : (convert ? defaultVersion : version));
    long def = (long)defaultVersion;
    bool done = ExchangeProp(L"_Version", VT_I4, &v, &def);
    // The version travels as a signed VT_I4. The casts keep all 32 bits, so a value above
    // 0x7FFFFFFF appears negative in the bag but reads back unchanged.
    version = m_version = (DWORD)v;
    return done;
}

bool CPropbagPropExchange::ExchangeProp(const wchar_t* name, VARTYPE vt, void* value, const void* def)
{
    if (m_loading) {
        Variant v;
        if (!ReadValue(name, vt, &v.v)) {
            // With no default given, an absent value leaves the caller's variable as it was.
            if (def)
                OrvCopyPropValue(vt, value, def);
            return false;
        }
        switch (vt) {
        // VARIANT_TRUE is -1 and TRUE is 1, so the flag is compared instead of copied.
        case VT_BOOL: *static_cast<BOOL*>(value) = V_BOOL(&v.v) != VARIANT_FALSE; break;
        case VT_I2: *static_cast<short*>(value) = V_I2(&v.v); break;
        case VT_I4: *static_cast<long*>(value) = V_I4(&v.v); break;
        case VT_UI4: *static_cast<unsigned long*>(value) = V_UI4(&v.v); break;
        case VT_R8: *static_cast<double*>(value) = V_R8(&v.v); break;
        case VT_BSTR: *static_cast<std::wstring*>(value) = BstrText(V_BSTR(&v.v)); break;
        case VT_CY: *static_cast<CY*>(value) = V_CY(&v.v); break;
        default: OrvThrowArchiveException(COrvArchiveException::badSchema, E_INVALIDARG);
        }
        return true;
    }
    Variant v;
    V_VT(&v.v) = vt;
    switch (vt) {
    case VT_BOOL: V_BOOL(&v.v) = *static_cast<const BOOL*>(value) ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_I2: V_I2(&v.v) = *static_cast<const short*>(value); break;
    case VT_I4: V_I4(&v.v) = *static_cast<const long*>(value); break;
    case VT_UI4: V_UI4(&v.v) = *static_cast<const unsigned long*>(value); break;
    case VT_R8: V_R8(&v.v) = *static_cast<const double*>(value); break;
    case VT_BSTR: {
        const std::wstring& s = *static_cast<const std::wstring*>(value);
        V_BSTR(&v.v) = SysAllocStringLen(s.data(), (UINT)s.size());
        if (!V_BSTR(&v.v))
            OrvThrowMemoryException();
        break;
    }
    case VT_CY: V_CY(&v.v) = *static_cast<const CY*>(value); break;
    // The type was set before it was known to be supported. Resetting it keeps the destructor from
    // clearing a payload that was never filled in.
    default: V_VT(&v.v) = VT_EMPTY; OrvThrowArchiveException(COrvArchiveException::badSchema, E_INVALIDARG);
    }
    WriteValue(name, &v.v);
    return true;
}

bool CPropbagPropExchange::ExchangeBlobProp(const wchar_t* name, std::vector<BYTE>& blob)
{
    if (m_loading) {
        // Blobs have no default: an absent one leaves the vector empty, not with its earlier
        // bytes.
        blob.clear();
        Variant got;
        if (!m_bag || FAILED(m_bag->Read(name, &got.v, m_log)) || V_VT(&got.v) == VT_EMPTY)
            return false;
        if (V_VT(&got.v) != (VT_ARRAY | VT_UI1) || !V_ARRAY(&got.v))
            OrvThrowArchiveException(COrvArchiveException::badSchema, DISP_E_TYPEMISMATCH);
        SAFEARRAY* sa = V_ARRAY(&got.v);
        LONG lo = 0, hi = -1;
        // Just a one-dimensional array of single bytes is accepted. An upper bound one below the
        // lower is the valid form of an empty array, such as bounds 0 and -1.
        if (SafeArrayGetDim(sa) != 1 || SafeArrayGetElemsize(sa) != 1 || FAILED(SafeArrayGetLBound(sa, 1, &lo)) ||
            FAILED(SafeArrayGetUBound(sa, 1, &hi)) || hi < lo - 1)
            OrvThrowArchiveException(COrvArchiveException::badSchema, DISP_E_TYPEMISMATCH);
        // The lower bound need not be 0: bounds 1 and 4 give 4 bytes. Widening first keeps the
        // subtraction from overflowing a LONG.
        size_t n = (size_t)((LONGLONG)hi - lo + 1);
        void* data = nullptr;
        if (n && FAILED(SafeArrayAccessData(sa, &data)))
            OrvThrowArchiveException(COrvArchiveException::badSchema, DISP_E_TYPEMISMATCH);
        if (n) {
            blob.assign(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + n);
            SafeArrayUnaccessData(sa);
        }
        return true;
    }
    // Array bounds are signed 32-bit values, which sets this limit.
    if (blob.size() > 0x7FFFFFFFu)
        OrvThrowArchiveException(COrvArchiveException::genericException);
    SAFEARRAY* sa = SafeArrayCreateVector(VT_UI1, 0, (ULONG)blob.size());
    if (!sa)
        OrvThrowMemoryException();
    // From here the Variant owns the array, so a raise below frees it too.
    Variant v;
    V_VT(&v.v) = VT_ARRAY | VT_UI1;
    V_ARRAY(&v.v) = sa;
    // An empty blob is still written, as an array of no elements; loading then returns true,
    // unlike for a missing entry.
    if (!blob.empty()) {
        void* data = nullptr;
        if (FAILED(SafeArrayAccessData(sa, &data)))
            OrvThrowMemoryException();
        memcpy(data, blob.data(), blob.size());
        SafeArrayUnaccessData(sa);
    }
    WriteValue(name, &v.v);
    return true;
}

bool CPropbagPropExchange::ExchangeFontProp(const wchar_t* name, IFont*& font, const FONTDESC* def)
{
    if (!m_loading) {
        std::wstring text = OrvFontText(font);
        return ExchangeProp(name, VT_BSTR, &text, nullptr);
    }
    Variant got;
    if (!m_bag || FAILED(m_bag->Read(name, &got.v, m_log)) || V_VT(&got.v) == VT_EMPTY) {
        OrvResetFont(font, def);
        return false;
    }
    IFont* fresh = nullptr;
    // Both types keep their pointer in the same place of the union and IDispatch derives from
    // IUnknown, so V_UNKNOWN serves for either.
    if (V_VT(&got.v) == VT_DISPATCH || V_VT(&got.v) == VT_UNKNOWN) {
        /* A host may hand back a font object: keep a clone of it. */
        IUnknown* unk = V_UNKNOWN(&got.v);
        IFont* other = nullptr;
        if (unk && SUCCEEDED(unk->QueryInterface(IID_IFont, reinterpret_cast<void**>(&other)))) {
            if (FAILED(other->Clone(&fresh)))
                fresh = nullptr;
            other->Release();
        }
    } else if (V_VT(&got.v) == VT_BSTR) {
        fresh = OrvFontFromText(BstrText(V_BSTR(&got.v)));
    }
    // This one test covers a null object, an object without IFont, a failed clone, text that is no
    // font and any other variant type. The caller's font is still unchanged at this point.
    if (!fresh)
        OrvThrowArchiveException(COrvArchiveException::badSchema, DISP_E_TYPEMISMATCH);
    OrvReplaceFont(font, fresh);
    return true;
}
