// Collection keys for the object tests: a number and a text.
#ifndef PLEXA_TESTS_OBJECTS_KEYS_H
#define PLEXA_TESTS_OBJECTS_KEYS_H

#include <windows.h>
#include <oaidl.h>

inline VARIANT Int(long n)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I4;
    V_I4(&v) = n;
    return v;
}

/* An argument left out, as a dispatch call passes it. */
inline VARIANT Omitted()
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_ERROR;
    V_ERROR(&v) = DISP_E_PARAMNOTFOUND;
    return v;
}

inline VARIANT Real(double x)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_R8;
    V_R8(&v) = x;
    return v;
}

struct Str {
    explicit Str(const wchar_t* text)
    {
        VariantInit(&v);
        V_VT(&v) = VT_BSTR;
        V_BSTR(&v) = SysAllocString(text);
    }
    ~Str() { VariantClear(&v); }
    Str(const Str&) = delete;
    Str& operator=(const Str&) = delete;
    VARIANT v;
};

#endif
