// A named-value sink that logs every call the control makes as one line,
// so a test compares an object's whole named form with one list:
//
//     put Name=value      a value put on the current element; numbers in
//                         their shortest exact form, texts in quotes, True
//                         and False, an enumerated value by its constant's
//                         name, Nothing for no object
//     get Member -> Elem  a child element attached under a member name
//     call Add("x") -> Elem   a method call (without "-> ..." when it
//                         yields nothing)
//     begin / end         a child's values begin and end
//
// Elements are small dispatch objects named by their element name.  The
// sink can fail its n-th call with a chosen code, and can AddRef and
// Release every object it is handed during the call.
#ifndef PLEXA_TESTS_RECORDING_SINK_H
#define PLEXA_TESTS_RECORDING_SINK_H

#include <windows.h>
#include <oaidl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "namedvalues.h"

class RecordingElement : public IDispatch {
public:
    explicit RecordingElement(std::wstring name) : m_refs(1), m_name(std::move(name)) {}
    const std::wstring& Name() const { return m_name; }
    LONG Refs() const { return m_refs; }

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override
    {
        if (!result)
            return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
            *result = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *result = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return (ULONG)InterlockedIncrement(&m_refs); }
    STDMETHODIMP_(ULONG) Release() override
    {
        LONG n = InterlockedDecrement(&m_refs);
        if (n == 0)
            delete this;
        return (ULONG)n;
    }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        if (count)
            *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

private:
    virtual ~RecordingElement() = default;
    LONG m_refs;
    std::wstring m_name;
};

class RecordingSink : public INamedValueSink {
public:
    RecordingSink() : m_refs(1) {}
    ~RecordingSink()
    {
        for (RecordingElement* e : m_elements)
            e->Release();
    }

    /* The lines logged so far. */
    std::vector<std::string> lines;
    /* The VARIANT type of each value put, in order. */
    std::vector<VARTYPE> types;
    /* Fail call number `failAt` (counting every call from 1) with `failCode`. */
    int failAt = 0;
    HRESULT failCode = E_FAIL;
    /* AddRef and Release each object handed over in a value, as hosts do. */
    bool touchObjects = false;

    /* A root element (the sink keeps a reference). */
    RecordingElement* NewElement(const std::wstring& name)
    {
        auto* e = new RecordingElement(name);
        m_elements.push_back(e);
        return e;
    }
    int Calls() const { return m_calls; }

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override
    {
        if (!result)
            return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_INamedValueSink)) {
            *result = static_cast<INamedValueSink*>(this);
            AddRef();
            return S_OK;
        }
        *result = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return (ULONG)InterlockedIncrement(&m_refs); }
    STDMETHODIMP_(ULONG) Release() override { return (ULONG)InterlockedDecrement(&m_refs); }
    LONG Refs() const { return m_refs; }

    STDMETHODIMP CreateElement(LPCOLESTR typeText, LONG type, LPCOLESTR elementName, VARIANT, IDispatch** element) override
    {
        if (!element)
            return E_POINTER;
        *element = nullptr;
        if (Fails())
            return failCode;
        if (type != VT_DISPATCH || !typeText || !elementName || std::wstring(typeText) != L"a" + std::wstring(elementName))
            return E_INVALIDARG;
        RecordingElement* e = NewElement(elementName);
        e->AddRef();
        *element = e;
        return S_OK;
    }

    STDMETHODIMP InvokeNamed(IDispatch* element, LPCOLESTR name, WORD flags, DISPPARAMS* params, IDispatch* yields) override
    {
        if (Fails())
            return failCode;
        std::string n = Narrow(name ? name : L"");
        (void)element;
        if (flags == DISPATCH_PROPERTYPUT) {
            if (!params || params->cArgs < 1 || params->cNamedArgs != 1 || !params->rgdispidNamedArgs ||
                params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT || yields)
                return E_INVALIDARG;
            /* An indexed put reads "put Name(i)=v". */
            std::string index;
            for (UINT i = params->cArgs - 1; i >= 1; --i)
                index += (index.empty() ? "(" : ",") + Format(params->rgvarg[i]);
            if (!index.empty())
                index += ")";
            types.push_back(V_VT(&params->rgvarg[0]));
            lines.push_back("put " + n + index + "=" + Format(params->rgvarg[0]));
            return S_OK;
        }
        if (flags == DISPATCH_PROPERTYGET) {
            if (!yields || (params && params->cNamedArgs))
                return E_INVALIDARG;
            lines.push_back("get " + n + Arguments(params) + " -> " + ElementName(yields));
            return S_OK;
        }
        if (flags == DISPATCH_METHOD) {
            std::string args = Arguments(params);
            lines.push_back("call " + n + (args.empty() ? "()" : args) + (yields ? " -> " + ElementName(yields) : ""));
            return S_OK;
        }
        return E_INVALIDARG;
    }

    STDMETHODIMP Reserved() override { return E_NOTIMPL; }
    STDMETHODIMP BeginChild() override
    {
        if (Fails())
            return failCode;
        lines.push_back("begin");
        return S_OK;
    }
    STDMETHODIMP EndChild() override
    {
        if (Fails())
            return failCode;
        lines.push_back("end");
        return S_OK;
    }

    static std::string Narrow(const std::wstring& s)
    {
        std::string out;
        for (wchar_t c : s)
            out += c < 128 ? (char)c : '?';
        return out;
    }

    /* "(a,b)" in their natural order; empty without arguments. */
    std::string Arguments(const DISPPARAMS* params)
    {
        UINT argc = params ? params->cArgs : 0;
        if (!argc)
            return "";
        std::string args;
        for (UINT i = 0; i < argc; ++i)
            args += (i ? "," : "") + Format(params->rgvarg[argc - 1 - i]);
        return "(" + args + ")";
    }

    /* Doubles in the shortest form that reads back exactly. */
    static std::string Number(double d)
    {
        char buf[64];
        if (d == (double)(long long)d && d > -1e15 && d < 1e15) {
            snprintf(buf, sizeof buf, "%lld", (long long)d);
            return buf;
        }
        for (int digits = 1; digits <= 17; ++digits) {
            snprintf(buf, sizeof buf, "%.*g", digits, d);
            if (strtod(buf, nullptr) == d)
                break;
        }
        return buf;
    }

    std::string Format(const VARIANT& v)
    {
        switch (V_VT(&v)) {
        case VT_I2: return std::to_string(V_I2(&v));
        case VT_I4: return std::to_string(V_I4(&v));
        case VT_R8: return Number(V_R8(&v));
        case VT_CY: return Number((double)V_CY(&v).int64 / 10000.0);
        case VT_BOOL: return V_BOOL(&v) == VARIANT_TRUE ? "True" : (V_BOOL(&v) == VARIANT_FALSE ? "False" : "?bool");
        case VT_BSTR: return "\"" + Narrow(V_BSTR(&v) ? std::wstring(V_BSTR(&v), SysStringLen(V_BSTR(&v))) : L"") + "\"";
        case VT_UNKNOWN: return FormatObject(V_UNKNOWN(&v));
        default: return "?vt" + std::to_string(V_VT(&v));
        }
    }

private:
    bool Fails() { return ++m_calls == failAt; }

    std::string FormatObject(IUnknown* object)
    {
        if (!object)
            return "Nothing";
        if (touchObjects) {
            object->AddRef();
            object->Release();
        }
        IEnumValueObject* value = nullptr;
        if (FAILED(object->QueryInterface(IID_IEnumValueObject, reinterpret_cast<void**>(&value))) || !value)
            return "<object>";
        LPOLESTR text = nullptr;
        SHORT number = 0;
        std::string out = "?";
        if (SUCCEEDED(value->GetName(&text)) && text && SUCCEEDED(value->GetValue(&number))) {
            out = Narrow(text);
            CoTaskMemFree(text);
        }
        value->Release();
        return out;
    }

    std::string ElementName(IDispatch* element)
    {
        for (RecordingElement* e : m_elements) {
            if (static_cast<IDispatch*>(e) == element)
                return Narrow(e->Name());
        }
        return "<foreign>";
    }

    LONG m_refs;
    int m_calls = 0;
    std::vector<RecordingElement*> m_elements;
};

#endif
