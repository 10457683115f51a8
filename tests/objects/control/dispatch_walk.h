/* The walk of a chart control's objects as a script host reaches them
 * through IDispatch, found from the type information (no hand list), with
 * the members of each and a plain Invoke. */
#ifndef ORV_TEST_DISPATCH_WALK_H
#define ORV_TEST_DISPATCH_WALK_H

#include "chart_fixture.h"

#include <set>
#include <string>
#include <vector>


inline std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

/* One object met on the walk and the path a script would write for it. */
struct Found {
    IDispatch* object;
    std::wstring path;
};

enum class ArgKind { Other, Color, Short, Enum };

inline ArgKind KindOf(ITypeInfo* info, const TYPEDESC& t)
{
    if (t.vt == VT_I2)
        return ArgKind::Short;
    if (t.vt != VT_USERDEFINED)
        return ArgKind::Other;
    ITypeInfo* ref = nullptr;
    if (FAILED(info->GetRefTypeInfo(t.hreftype, &ref)) || !ref)
        return ArgKind::Other;
    ArgKind kind = ArgKind::Other;
    BSTR name = nullptr;
    ref->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
    TYPEATTR* attr = nullptr;
    ref->GetTypeAttr(&attr);
    if (name && std::wstring(name) == L"OLE_COLOR")
        kind = ArgKind::Color;
    else if (attr && attr->typekind == TKIND_ENUM)
        kind = ArgKind::Enum;
    if (attr)
        ref->ReleaseTypeAttr(attr);
    SysFreeString(name);
    ref->Release();
    return kind;
}

/* A member of an object's vtable type information. */
struct MemberInfo {
    std::wstring name;
    DISPID id;
    INVOKEKIND kind;
    int callerArgs;      /* arguments a caller gives */
    ArgKind firstArg;    /* the kind of the first (for a put: the value) */
    VARTYPE firstVt;     /* its automation type (VT_USERDEFINED for enums and colours) */
    VARTYPE lastVt;      /* the last one's (for a put: the value's) */
    bool returnsObject;
};

/* The name of member `id` in `info`; empty when it has none. */
inline std::wstring MemberName(ITypeInfo* info, MEMBERID id)
{
    BSTR name = nullptr;
    UINT n = 0;
    info->GetNames(id, &name, 1, &n);
    std::wstring out = name ? name : L"";
    SysFreeString(name);
    return out;
}

/* The vtable type information behind an object's dispatch interface (the
 * caller releases it); null when it has none. */
inline ITypeInfo* VtableInfoOf(IDispatch* object)
{
    ITypeInfo* info = nullptr;
    if (FAILED(object->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info)) || !info)
        return nullptr;
    HREFTYPE ref = 0;
    ITypeInfo* vtable = nullptr;
    if (SUCCEEDED(info->GetRefTypeOfImplType((UINT)-1, &ref)))
        info->GetRefTypeInfo(ref, &vtable);
    info->Release();
    return vtable;
}

inline std::vector<MemberInfo> MembersOf(IDispatch* object)
{
    std::vector<MemberInfo> out;
    ITypeInfo* vtable = VtableInfoOf(object);
    if (!vtable)
        return out;
    TYPEATTR* attr = nullptr;
    vtable->GetTypeAttr(&attr);
    for (UINT i = 0; attr && i < attr->cFuncs; ++i) {
        FUNCDESC* f = nullptr;
        if (FAILED(vtable->GetFuncDesc(i, &f)) || !f)
            continue;
        MemberInfo m{};
        m.name = MemberName(vtable, f->memid);
        m.id = f->memid;
        m.kind = f->invkind;
        m.firstArg = ArgKind::Other;
        for (SHORT p = 0; p < f->cParams; ++p) {
            const ELEMDESC& e = f->lprgelemdescParam[p];
            if (e.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) {
                const TYPEDESC* t = e.tdesc.vt == VT_PTR ? e.tdesc.lptdesc : nullptr;
                m.returnsObject = t && (t->vt == VT_DISPATCH || (t->vt == VT_PTR && t->lptdesc &&
                                                                 t->lptdesc->vt == VT_USERDEFINED));
                if (t && m.kind == INVOKE_PROPERTYGET && m.firstArg == ArgKind::Other)
                    m.firstArg = KindOf(vtable, *t);
                continue;
            }
            if (m.callerArgs++ == 0) {
                m.firstArg = KindOf(vtable, e.tdesc);
                m.firstVt = e.tdesc.vt;
            }
            m.lastVt = e.tdesc.vt;
        }
        out.push_back(m);
        vtable->ReleaseFuncDesc(f);
    }
    if (attr)
        vtable->ReleaseTypeAttr(attr);
    vtable->Release();
    return out;
}

inline HRESULT Invoke(IDispatch* object, DISPID id, WORD flags, std::vector<VARIANT> args, VARIANT* result,
               EXCEPINFO* ei = nullptr)
{
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS dp = { args.empty() ? nullptr : args.data(), nullptr, (UINT)args.size(), 0 };
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        dp.rgdispidNamedArgs = &put;
        dp.cNamedArgs = 1;
    }
    EXCEPINFO local = {};
    UINT argErr = 0;
    HRESULT hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &dp, result, ei ? ei : &local, &argErr);
    if (!ei) {
        SysFreeString(local.bstrDescription);
        SysFreeString(local.bstrSource);
        SysFreeString(local.bstrHelpFile);
    }
    return hr;
}

inline VARIANT Long(LONG v)
{
    VARIANT x;
    V_VT(&x) = VT_I4;
    V_I4(&x) = v;
    return x;
}

inline VARIANT Short(SHORT v)
{
    VARIANT x;
    V_VT(&x) = VT_I2;
    V_I2(&x) = v;
    return x;
}

inline IUnknown* Identity(IDispatch* d)
{
    IUnknown* u = nullptr;
    d->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&u));
    if (u)
        u->Release();
    return u;
}

class DispatchWalkTest : public ChartControlTest {
protected:
    void SetUp() override
    {
        ChartControlTest::SetUp();
        IDispatch* root = ctrl->GetIDispatch(true);
        // A chart label, so that its class is met too.
        for (const MemberInfo& m : MembersOf(root)) {
            if (m.name == L"ChartLabels" && m.kind == INVOKE_PROPERTYGET) {
                VARIANT labels;
                VariantInit(&labels);
                ASSERT_EQ(Invoke(root, m.id, DISPATCH_PROPERTYGET, {}, &labels), S_OK);
                DISPID add = 0;
                LPOLESTR name = const_cast<LPOLESTR>(L"Add");
                ASSERT_EQ(V_DISPATCH(&labels)->GetIDsOfNames(IID_NULL, &name, 1, 0, &add), S_OK);
                VARIANT label;
                VariantInit(&label);
                ASSERT_EQ(Invoke(V_DISPATCH(&labels), add, DISPATCH_METHOD, {}, &label), S_OK);
                VariantClear(&label);
                VariantClear(&labels);
            }
        }
        Walk(root, L"chart");
    }
    void TearDown() override
    {
        for (Found& f : found)
            f.object->Release();
        ChartControlTest::TearDown();
    }

    /* Every object reachable by reads without arguments (and the first item
     * of a collection), each once. */
    void Walk(IDispatch* object, const std::wstring& path)
    {
        if (!seen.insert(Identity(object)).second) {
            object->Release();
            return;
        }
        found.push_back({ object, path });
        std::vector<MemberInfo> members = MembersOf(object);
        for (const MemberInfo& m : members) {
            if (m.kind != INVOKE_PROPERTYGET || !m.returnsObject || m.name == L"Parent" ||
                m.name == L"ChartDispatch" || m.name == L"_NewEnum" || m.name[0] == L'_')
                continue;
            VARIANT child;
            VariantInit(&child);
            std::vector<VARIANT> args;
            std::wstring childPath = path + L"." + m.name;
            if (m.callerArgs == 1 && m.name == L"Item") {
                args.push_back(Long(1));
                childPath += L"(1)";
            } else if (m.callerArgs != 0) {
                continue;
            }
            if (SUCCEEDED(Invoke(object, m.id, DISPATCH_PROPERTYGET, args, &child)) && V_VT(&child) == VT_DISPATCH &&
                V_DISPATCH(&child)) {
                IDispatch* d = V_DISPATCH(&child);
                d->AddRef();
                VariantClear(&child);
                Walk(d, childPath);
            } else {
                VariantClear(&child);
            }
        }
    }

    std::vector<Found> found;
    std::set<IUnknown*> seen;
};

#endif
