/* What every dual interface of the chart's objects shares: the exception
 * translation and the member shapes.
 *
 * Each dual member runs its body inside the guard of classlib/dualguard.h.
 * Nothing thrown leaves it: a COM exception returns its status with no error
 * information; a dispatch exception returns 0x80040200 + its 16-bit code (or
 * its full status when the code is 0) and leaves error information carrying
 * the dual interface's id; std::bad_alloc and the layer's memory exception
 * give E_OUTOFMEMORY with "Insufficient memory to perform operation."; any
 * other exception E_UNEXPECTED with "Internal application error." (both
 * with the null id).
 *
 * Out arguments: the getters below clear the out argument before the body
 * runs and leave it cleared on every failure; a null out pointer gives
 * E_POINTER.  A null BSTR argument is an empty text (OrvBstrText).
 *
 * A part class names its owner with ORV_DUAL_OWNER and defines each
 * property with one line:
 *
 *     class XThing : public COrvDualPart<IThing_Dual> {
 *         ORV_DUAL_OWNER(XThing, IThing_Dual, CThing)
 *         ...declarations of get_X / put_X...
 *     };
 *     ORV_DUAL_BOOL_PROPERTY(CThing::XThing, IID_IThing_Dual, IsShowing, GetIsShowing, SetIsShowing)
 *     ORV_DUAL_OBJECT_GET(CThing::XThing, IID_IThing_Dual, Border, IBorder_Dual, IID_IBorder_Dual, GetBorder)
 */
#ifndef ORV_CONTROL_DUALEXCEPT_H
#define ORV_CONTROL_DUALEXCEPT_H

#include <windows.h>
#include <oaidl.h>
#include <string>

#include "classlib/cmdtarget.h"
#include "classlib/dualguard.h"
#include "control/namedwriter.h"

/* The status for the exception being handled now (call only inside a catch
 * block): the translation above, with the thread's error information set
 * and the failure noted on `target` for a call through Invoke. */
inline HRESULT DualHandleException(CCmdTarget* target, REFIID iid) noexcept
{
    return OrvHandleCurrentException(target, iid);
}

/* A BSTR argument as text: null is the empty text; embedded nulls are kept. */
inline std::wstring OrvBstrText(BSTR value)
{
    return value ? std::wstring(value, SysStringLen(value)) : std::wstring();
}

/* A fresh BSTR copy of `text` (raises the memory exception when none can be
 * made). */
BSTR OrvNewBstr(const std::wstring& text);

/* A scalar getter: `*out` is 0 until the body returns. */
template <class T, class Body>
HRESULT OrvDualGetValue(CCmdTarget* target, REFIID iid, T* out, Body&& body) noexcept
{
    if (!out)
        return E_POINTER;
    *out = T();
    T value = T();
    HRESULT hr = OrvDualGuard(target, iid, [&] { value = static_cast<T>(body()); });
    if (SUCCEEDED(hr))
        *out = value;
    return hr;
}

/* A boolean getter: -1 for any non-zero result, else 0. */
template <class Body>
HRESULT OrvDualGetBool(CCmdTarget* target, REFIID iid, VARIANT_BOOL* out, Body&& body) noexcept
{
    return OrvDualGetValue(target, iid, out, [&] { return body() ? VARIANT_TRUE : VARIANT_FALSE; });
}

/* A text getter: the body returns a std::wstring; the caller frees the copy. */
template <class Body>
HRESULT OrvDualGetString(CCmdTarget* target, REFIID iid, BSTR* out, Body&& body) noexcept
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    BSTR value = nullptr;
    HRESULT hr = OrvDualGuard(target, iid, [&] { value = OrvNewBstr(body()); });
    if (SUCCEEDED(hr))
        *out = value;
    else
        SysFreeString(value);
    return hr;
}

/* An object getter: the body returns an IDispatch with a reference added,
 * which is queried for the dual interface `dual`. */
template <class Itf, class Body>
HRESULT OrvDualGetObject(CCmdTarget* target, REFIID iid, REFIID dual, Itf** out, Body&& body) noexcept
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    Itf* value = nullptr;
    HRESULT hr = OrvDualGuard(target, iid, [&] {
        /* The source's reference is released; a failed query raises. */
        IDispatch* source = body();
        ComPtrQueryInterface(source, dual, reinterpret_cast<void**>(&value));
    });
    if (SUCCEEDED(hr))
        *out = value;
    else if (value)
        value->Release();
    return hr;
}

/* A VARIANT getter: the body returns a VARIANT it hands over. */
template <class Body>
HRESULT OrvDualGetVariant(CCmdTarget* target, REFIID iid, VARIANT* out, Body&& body) noexcept
{
    if (!out)
        return E_POINTER;
    VariantInit(out);
    VARIANT value;
    VariantInit(&value);
    HRESULT hr = OrvDualGuard(target, iid, [&] { value = body(); });
    if (SUCCEEDED(hr))
        *out = value;
    else
        VariantClear(&value);
    return hr;
}

/* ---- member shapes ---- */

/* Inside a part class: its constructor and This(), the owner as its class. */
#define ORV_DUAL_OWNER(Part, Itf, Owner)                                        \
public:                                                                         \
    explicit Part(CCmdTarget* owner) : COrvDualPart<Itf>(owner) {}              \
    Owner* This() { return static_cast<Owner*>(this->m_owner); }

/* get_Name / put_Name over Owner::Getter() -> BOOL and Owner::Setter(BOOL). */
#define ORV_DUAL_BOOL_PROPERTY(Part, Iid, Name, Getter, Setter)                                   \
    STDMETHODIMP Part::get_##Name(VARIANT_BOOL* value)                                            \
    {                                                                                             \
        return OrvDualGetBool(m_owner, Iid, value, [&] { return This()->Getter(); });            \
    }                                                                                             \
    STDMETHODIMP Part::put_##Name(VARIANT_BOOL value)                                             \
    {                                                                                             \
        return OrvDualGuard(m_owner, Iid, [&] { This()->Setter(value ? TRUE : FALSE); });        \
    }

/* get_Name / put_Name of a scalar (long, short, double, an enumeration
 * widened to 32 bits); the setter receives `Arg`, which must hold the whole
 * value given (a setter checks what it was given, never a cut copy). */
#define ORV_DUAL_VALUE_PROPERTY(Part, Iid, Name, Type, Arg, Getter, Setter)                       \
    static_assert(sizeof(Arg) >= sizeof(Type), "put_" #Name " would cut its value before the check"); \
    STDMETHODIMP Part::get_##Name(Type* value)                                                    \
    {                                                                                             \
        return OrvDualGetValue(m_owner, Iid, value, [&] { return (Type)This()->Getter(); });     \
    }                                                                                             \
    STDMETHODIMP Part::put_##Name(Type value)                                                     \
    {                                                                                             \
        return OrvDualGuard(m_owner, Iid, [&] { This()->Setter((Arg)value); });                  \
    }

/* get_Name / put_Name of a text: the getter returns std::wstring, the
 * setter takes const std::wstring&. */
#define ORV_DUAL_STRING_PROPERTY(Part, Iid, Name, Getter, Setter)                                 \
    STDMETHODIMP Part::get_##Name(BSTR* value)                                                    \
    {                                                                                             \
        return OrvDualGetString(m_owner, Iid, value, [&] { return This()->Getter(); });          \
    }                                                                                             \
    STDMETHODIMP Part::put_##Name(BSTR value)                                                     \
    {                                                                                             \
        return OrvDualGuard(m_owner, Iid, [&] { This()->Setter(OrvBstrText(value)); });          \
    }

/* get_Name of a sub-object: Getter() returns its IDispatch with a reference
 * added; the caller gets its dual interface. */
#define ORV_DUAL_OBJECT_GET(Part, Iid, Name, Itf, ItfIid, Getter)                                 \
    STDMETHODIMP Part::get_##Name(Itf** value)                                                    \
    {                                                                                             \
        return OrvDualGetObject(m_owner, Iid, ItfIid, value, [&] { return This()->Getter(); });  \
    }

#endif
