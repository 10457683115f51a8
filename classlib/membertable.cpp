#include "classlib/membertable.h"

#include <map>
#include <memory>
#include <mutex>

namespace {

OrvValueKind KindOf(ITypeInfo* info, const TYPEDESC& type)
{
    if (type.vt == VT_I2)
        return OrvValueKind::Short;
    if (type.vt != VT_USERDEFINED)
        return OrvValueKind::Plain;
    ITypeInfo* ref = nullptr;
    if (FAILED(info->GetRefTypeInfo(type.hreftype, &ref)) || !ref)
        return OrvValueKind::Plain;
    OrvValueKind kind = OrvValueKind::Plain;
    BSTR name = nullptr;
    if (SUCCEEDED(ref->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr)) && name &&
        lstrcmpiW(name, L"OLE_COLOR") == 0) {
        kind = OrvValueKind::Color;
    } else {
        TYPEATTR* attr = nullptr;
        if (SUCCEEDED(ref->GetTypeAttr(&attr)) && attr) {
            if (attr->typekind == TKIND_ALIAS && attr->tdescAlias.vt == VT_I2)
                kind = OrvValueKind::Short;
            ref->ReleaseTypeAttr(attr);
        }
    }
    SysFreeString(name);
    ref->Release();
    return kind;
}

bool IsCallerArgument(const ELEMDESC& e)
{
    return !(e.paramdesc.wParamFlags & (PARAMFLAG_FRETVAL | PARAMFLAG_FLCID));
}

/* The type of the member's result (what its [out, retval] parameter points
 * to); null when it has none. */
const TYPEDESC* ResultType(const FUNCDESC* f)
{
    for (SHORT i = 0; i < f->cParams; ++i) {
        const ELEMDESC& e = f->lprgelemdescParam[i];
        if (e.paramdesc.wParamFlags & PARAMFLAG_FRETVAL)
            return e.tdesc.vt == VT_PTR ? e.tdesc.lptdesc : nullptr;
    }
    return nullptr;
}

OrvMember Describe(ITypeInfo* info, const FUNCDESC* f)
{
    OrvMember m;
    m.id = f->memid;
    m.invkind = f->invkind;
    m.takes = 0;
    m.optional = 0;
    m.varargs = f->cParamsOpt == -1;
    for (SHORT i = 0; i < f->cParams; ++i) {
        const ELEMDESC& e = f->lprgelemdescParam[i];
        if (!IsCallerArgument(e))
            continue;
        ++m.takes;
        if (e.paramdesc.wParamFlags & (PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT))
            ++m.optional;
        m.params.push_back(KindOf(info, e.tdesc));
    }
    const TYPEDESC* t = ResultType(f);
    m.returnsObject = t && (t->vt == VT_DISPATCH || t->vt == VT_UNKNOWN ||
                            (t->vt == VT_PTR && t->lptdesc && t->lptdesc->vt == VT_USERDEFINED));
    m.result = t ? KindOf(info, *t) : OrvValueKind::Plain;
    return m;
}

/* Every member of `info`, in the order of its functions. */
std::vector<OrvMember> ReadMembers(ITypeInfo* info)
{
    std::vector<OrvMember> out;
    TYPEATTR* attr = nullptr;
    if (FAILED(info->GetTypeAttr(&attr)) || !attr)
        return out;
    UINT count = attr->cFuncs;
    info->ReleaseTypeAttr(attr);
    out.reserve(count);
    for (UINT i = 0; i < count; ++i) {
        FUNCDESC* f = nullptr;
        if (FAILED(info->GetFuncDesc(i, &f)) || !f)
            continue;
        try {
            out.push_back(Describe(info, f));
        } catch (...) {
            info->ReleaseFuncDesc(f);
            throw;
        }
        info->ReleaseFuncDesc(f);
    }
    return out;
}

typedef std::vector<OrvMember> MemberTable;

/* The tables made so far, by type information (each holds a reference to
 * its type information, so no other can take its address).  Never freed:
 * they last as long as the module's type informations. */
struct Tables {
    std::mutex lock;
    std::map<ITypeInfo*, MemberTable*> byInfo;
};

Tables& TheTables()
{
    static Tables* tables = new Tables;
    return *tables;
}

const MemberTable* TableOf(ITypeInfo* info)
{
    Tables& tables = TheTables();
    std::lock_guard<std::mutex> hold(tables.lock);
    auto it = tables.byInfo.find(info);
    if (it != tables.byInfo.end())
        return it->second;
    std::unique_ptr<MemberTable> made(new MemberTable(ReadMembers(info)));
    tables.byInfo[info] = made.get();
    info->AddRef();
    return made.release();
}

}  // namespace

const OrvMember* OrvFindMember(ITypeInfo* info, DISPID id, WORD flags)
{
    if (!info)
        return nullptr;
    const MemberTable* table = nullptr;
    try {
        table = TableOf(info);
    } catch (...) {
        return nullptr;
    }
    for (const OrvMember& m : *table) {
        if (m.id == id && (m.invkind & flags))
            return &m;
    }
    return nullptr;
}
