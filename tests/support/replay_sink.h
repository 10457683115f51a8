// A named-value sink that replays what the control writes onto real objects
// by IDispatch, as a host does when it rebuilds a chart from its named form:
// the root element stands for a target object, a property get or a method
// call that yields an element binds that element to the object the call
// returns, and every put goes to the element's object by name.  Enumerated
// values arrive as their numbers.  The first failure is kept in `failure`
// with the name of the call.
#ifndef PLEXA_TESTS_REPLAY_SINK_H
#define PLEXA_TESTS_REPLAY_SINK_H

#include <windows.h>
#include <oaidl.h>

#include <map>
#include <string>
#include <vector>

#include "namedvalues.h"
#include "recording_sink.h"

class ReplaySink : public INamedValueSink {
public:
    /* `target` is what the root element stands for (one reference held). */
    explicit ReplaySink(IDispatch* target)
    {
        m_root = m_log.NewElement(L"root");
        Bind(m_root, target);
    }
    ~ReplaySink()
    {
        for (auto& e : m_objects)
            e.second->Release();
    }
    IDispatch* Root() const { return m_root; }

    HRESULT failure = S_OK;
    std::string failedAt;
    int calls = 0;

    STDMETHODIMP QueryInterface(REFIID iid, void** result) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_INamedValueSink)) {
            *result = static_cast<INamedValueSink*>(this);
            return S_OK;
        }
        *result = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP CreateElement(LPCOLESTR typeText, LONG type, LPCOLESTR elementName, VARIANT value,
                               IDispatch** element) override
    {
        return m_log.CreateElement(typeText, type, elementName, value, element);
    }

    STDMETHODIMP InvokeNamed(IDispatch* element, LPCOLESTR name, WORD flags, DISPPARAMS* params,
                             IDispatch* yields) override
    {
        ++calls;
        auto found = m_objects.find(element);
        if (found == m_objects.end())
            return Fail(E_INVALIDARG, name);
        IDispatch* target = found->second;
        DISPID id = 0;
        LPOLESTR names[1] = { const_cast<LPOLESTR>(name) };
        HRESULT hr = target->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
        if (FAILED(hr))
            return Fail(hr, name);
        DISPPARAMS empty = { nullptr, nullptr, 0, 0 };
        DISPPARAMS call = params ? *params : empty;
        /* Enumerated values go as their numbers. */
        std::vector<VARIANT> args(call.cArgs);
        for (UINT i = 0; i < call.cArgs; ++i) {
            VariantInit(&args[i]);
            VariantCopy(&args[i], &call.rgvarg[i]);
            IEnumValueObject* value = nullptr;
            if (V_VT(&args[i]) == VT_UNKNOWN && V_UNKNOWN(&args[i]) &&
                SUCCEEDED(V_UNKNOWN(&args[i])->QueryInterface(IID_IEnumValueObject, reinterpret_cast<void**>(&value)))) {
                SHORT number = 0;
                value->GetValue(&number);
                value->Release();
                VariantClear(&args[i]);
                V_VT(&args[i]) = VT_I2;
                V_I2(&args[i]) = number;
            }
        }
        call.rgvarg = args.empty() ? nullptr : args.data();
        VARIANT result;
        VariantInit(&result);
        EXCEPINFO info;
        ZeroMemory(&info, sizeof info);
        hr = target->Invoke(id, IID_NULL, 0, flags, &call, flags == DISPATCH_PROPERTYPUT ? nullptr : &result,
                            &info, nullptr);
        for (VARIANT& v : args)
            VariantClear(&v);
        SysFreeString(info.bstrSource);
        SysFreeString(info.bstrDescription);
        SysFreeString(info.bstrHelpFile);
        if (hr == DISP_E_EXCEPTION)
            hr = info.scode ? info.scode : (HRESULT)(0x800A0000 | info.wCode);
        if (SUCCEEDED(hr) && yields) {
            if (V_VT(&result) == VT_DISPATCH && V_DISPATCH(&result))
                Bind(yields, V_DISPATCH(&result));
            else
                hr = E_NOINTERFACE;
        }
        VariantClear(&result);
        return FAILED(hr) ? Fail(hr, name) : S_OK;
    }

    STDMETHODIMP Reserved() override { return E_NOTIMPL; }
    STDMETHODIMP BeginChild() override { return S_OK; }
    STDMETHODIMP EndChild() override { return S_OK; }

private:
    void Bind(IDispatch* element, IDispatch* object)
    {
        object->AddRef();
        auto& slot = m_objects[element];
        if (slot)
            slot->Release();
        slot = object;
    }
    HRESULT Fail(HRESULT hr, LPCOLESTR name)
    {
        if (failure == S_OK) {
            failure = hr;
            failedAt = RecordingSink::Narrow(name ? name : L"");
        }
        return hr;
    }

    RecordingSink m_log;
    IDispatch* m_root;
    std::map<IDispatch*, IDispatch*> m_objects;
};

#endif
