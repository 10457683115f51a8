// memory_bag.h -- a property bag held in memory: what a container hands a
// control to save into and load from.  Values keep their insertion order.
#pragma once

#include <windows.h>
#include <ocidl.h>
#include <oleauto.h>

#include <string>
#include <utility>
#include <vector>

// Stores named VARIANTs for save and load tests. Write keeps its own copy of a value and Read
// hands out another, so neither side shares memory with the caller. Names match exactly, case
// included, and rewriting one replaces its value in place, which keeps names unique and in order.
// Put and PutText go through Write, so failWrites stops them as well.
class MemoryBag : public IPropertyBag {
public:
    MemoryBag() = default;
    virtual ~MemoryBag() { Clear(); }
    MemoryBag(const MemoryBag&) = delete;
    MemoryBag& operator=(const MemoryBag&) = delete;

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IPropertyBag)) {
            *out = static_cast<IPropertyBag*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // Lives on the stack of the test: counting only.
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs; }
    STDMETHODIMP_(ULONG) Release() override { return --refs; }

    STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override
    {
        // Counts lookups that find nothing, too.
        ++reads;
        for (auto& e : entries) {
            if (e.first == name) {
                // The type in value on entry is a request, so the caller must have initialised it:
                // a stored text "12" asked for as VT_I4 comes back as the number 12.
                VARTYPE want = V_VT(value);
                if (want == VT_EMPTY || want == V_VT(&e.second))
                    return VariantCopy(value, &e.second);
                // A shallow copy that shares the entry's string or pointer, so it must not be
                // cleared.
                VARIANT src = e.second;
                return VariantChangeType(value, &src, 0, want);
            }
        }
        return E_INVALIDARG;
    }
    STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override
    {
        if (failWrites)
            return E_FAIL;
        VARIANT copy;
        VariantInit(&copy);
        // Copied before the entries are touched, so a failed copy leaves the old value in place.
        HRESULT hr = VariantCopy(&copy, value);
        if (FAILED(hr))
            return hr;
        for (auto& e : entries) {
            if (e.first == name) {
                VariantClear(&e.second);
                // Plain assignment hands the copy's contents to the entry, hence no VariantClear
                // on copy.
                e.second = copy;
                return S_OK;
            }
        }
        entries.emplace_back(name, copy);
        return S_OK;
    }

    // Test side: put a value directly (the bag takes a copy).
    void Put(const std::wstring& name, const VARIANT& v) { Write(name.c_str(), const_cast<VARIANT*>(&v)); }
    void PutText(const std::wstring& name, const wchar_t* text)
    {
        VARIANT v;
        V_VT(&v) = VT_BSTR;
        V_BSTR(&v) = SysAllocString(text);
        Put(name, v);
        VariantClear(&v);
    }
    // The pointer goes into entries: adding a name may move it, and Clear ends it.
    const VARIANT* Find(const std::wstring& name) const
    {
        for (auto& e : entries)
            if (e.first == name)
                return &e.second;
        return nullptr;
    }
    std::vector<std::wstring> Names() const
    {
        std::vector<std::wstring> n;
        for (auto& e : entries)
            n.push_back(e.first);
        return n;
    }
    void Clear()
    {
        // VARIANT has no destructor, so emptying the vector alone would leak strings and
        // references.
        for (auto& e : entries)
            VariantClear(&e.second);
        entries.clear();
    }

    std::vector<std::pair<std::wstring, VARIANT>> entries;
    // Back at 1 once every AddRef has had its Release.
    ULONG refs = 1;
    int reads = 0;
    bool failWrites = false;
};
