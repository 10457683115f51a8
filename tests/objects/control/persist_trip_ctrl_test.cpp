// Every value a client sets comes back from every saved form: for each
// read/write member of simple type (BOOL, short, long, enumeration, colour,
// double, string) of every object reached from the control (the walk of
// dispatch_walk.h), a different valid value is set, the control is saved as
// a stream, a property bag, a storage, a chart file (read by Load and by
// LoadURL) and a memory block, each is loaded into a fresh control, and the
// member reads back there as it was set; the fresh control saves the
// stream's bytes again.
#include "dispatch_walk.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <tuple>

#include "classlib/module.h"
#include "memory_bag.h"
#include "stream_bytes.h"

namespace {

/* Members whose value a saved chart does not carry, each with the reason.
 * `path` narrows an entry to the objects whose path holds it (empty: every
 * object of the class). */
struct NotSaved {
    // Compared for equality with the type name that ClassOf reads from the object's type
    // information, so it must be spelled as the type library spells it.
    const wchar_t* cls;
    // The name as the type information gives it, without the object's path. An entry that leaves
    // it empty takes out the whole class, subject to the path.
    const wchar_t* member;
    const wchar_t* path;
    const char* reason;
};

// The trips consult this list through NotSavedEntry, and a member it matches is never changed or
// compared by them. An entry therefore removes coverage, so keep it as narrow as the reason
// allows. The first matching entry wins.
const NotSaved kNotSaved[] = {
    { L"IPlexa_Dual", L"IsBatched", L"", "a run-time switch of the repaint, not one of the control's saved values" },
    { L"IPlexa_Dual", L"ErrorOffset", L"", "held once for the module, not one of the control's saved values" },
    { L"IPlexa_Dual", L"DataPath", L"",
      "a loaded bag's DataPath is loaded from but does not become the property; the archive has none" },
    { L"Font", L"", L"chart.Font", "the control's stock font: the state saves no stock property (_StockProps 0)" },
    { L"IImage_Dual", L"", L"PlotCube.Interior.Image", "the plot cube's image (owner kind 8) exchanges nothing" },
    { L"IPlexaData_Dual", L"IsBatched", L"", "the data object's own batch, a run-time hold of its rebuild" },
    { L"IChartLabel_Dual", L"IsBatched", L"",
      "the label's apply hold: a loaded label gets back the hold it had before the load" },
    { L"IPlexaData_Dual", L"IsSaved", L"",
      "FALSE keeps the values in the data file FileName; with no file they stay in the state (its own test)" },
};

// Class and member are compared whole, but the path is looked for anywhere inside the object's
// path. The entry for Font with chart.Font matches the object at chart.Font and not one at
// chart.Header.Font, whose text does not contain it, so the fonts of the chart's parts are still
// tried. The result points into kNotSaved, or is null when the member has to survive a save.
const NotSaved* NotSavedEntry(const std::wstring& cls, const std::wstring& member, const std::wstring& path)
{
    for (const NotSaved& n : kNotSaved)
        if (cls == n.cls && (!*n.member || member == n.member) && path.find(n.path) != std::wstring::npos)
            return &n;
    return nullptr;
}

// The name comes from the object's own type information: MEMBERID_NIL asks for the documentation
// of the type itself and not of one of its members. An object without type information gets an
// empty name, which matches no entry of kNotSaved.
std::wstring ClassOf(IDispatch* object)
{
    ITypeInfo* info = nullptr;
    std::wstring out;
    if (SUCCEEDED(object->GetTypeInfo(0, 0, &info)) && info) {
        BSTR name = nullptr;
        info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
        out = name ? name : L"";
        // SysFreeString accepts null, so a type without a name needs no branch of its own.
        SysFreeString(name);
        info->Release();
    }
    return out;
}

/* The constants of the enumeration a put member takes, from the type
 * library. */
std::vector<LONG> EnumValuesOf(IDispatch* object, DISPID id)
{
    // The search goes from the vtable interface to the put function with this id, from its
    // parameter to the user type it refers to, and from that type to its constants. A miss at one
    // of these steps leaves the list empty, and the callers then have no value to try.
    std::vector<LONG> values;
    ITypeInfo* vtable = VtableInfoOf(object);
    if (!vtable)
        return values;
    TYPEATTR* attr = nullptr;
    vtable->GetTypeAttr(&attr);
    // The loop ends at the first function that yields constants, so a later overload with the same
    // id adds no duplicates.
    for (UINT i = 0; attr && i < attr->cFuncs && values.empty(); ++i) {
        FUNCDESC* f = nullptr;
        if (FAILED(vtable->GetFuncDesc(i, &f)) || !f)
            continue;
        // The hreftype read further down is a valid member of the type description only for
        // VT_USERDEFINED, so that test has to come first.
        if (f->memid == id && f->invkind == INVOKE_PROPERTYPUT && f->cParams >= 1 &&
            f->lprgelemdescParam[0].tdesc.vt == VT_USERDEFINED) {
            // The reference handle has a meaning only inside the type information it came from,
            // which is why it is resolved through vtable.
            ITypeInfo* e = nullptr;
            if (SUCCEEDED(vtable->GetRefTypeInfo(f->lprgelemdescParam[0].tdesc.hreftype, &e)) && e) {
                TYPEATTR* ea = nullptr;
                e->GetTypeAttr(&ea);
                // Another user-defined type, such as an alias or an interface, passes the checks
                // above. The typekind test lets it through the loop with no values.
                for (UINT v = 0; ea && ea->typekind == TKIND_ENUM && v < ea->cVars; ++v) {
                    VARDESC* d = nullptr;
                    if (SUCCEEDED(e->GetVarDesc(v, &d)) && d) {
                        VARIANT x;
                        VariantInit(&x);
                        // The description holds a union, and lpvarValue is its active part only
                        // for a constant, so varkind is checked before the pointer is used. The
                        // conversion gives all constants one type, whatever integer type the
                        // library stores.
                        if (d->varkind == VAR_CONST && SUCCEEDED(VariantChangeType(&x, d->lpvarValue, 0, VT_I4)))
                            values.push_back(V_I4(&x));
                        e->ReleaseVarDesc(d);
                    }
                }
                if (ea)
                    e->ReleaseTypeAttr(ea);
                e->Release();
            }
        }
        vtable->ReleaseFuncDesc(f);
    }
    // What GetTypeAttr, GetFuncDesc and GetVarDesc hand out belongs to the type information, so
    // each is given back through the object it came from, and before that object is released.
    if (attr)
        vtable->ReleaseTypeAttr(attr);
    vtable->Release();
    return values;
}

// Owns one VARIANT and clears it at the end of its scope. Argument lists such as { arg.v } copy
// the structure bit by bit and own nothing, so the Var has to outlive the call that uses the list.
// A temporary like Double(1.5).v does so, because it lives to the end of the full expression.
struct Var {
    VARIANT v;
    Var() { VariantInit(&v); }
    Var(const Var& o)
    {
        // VariantCopy clears its destination before it writes, so the destination must already be
        // a valid empty VARIANT. Without this line it would try to free whatever the memory held.
        VariantInit(&v);
        VariantCopy(&v, const_cast<VARIANT*>(&o.v));
    }
    Var& operator=(const Var& o)
    {
        // The copy frees the old content of the target first, so an assignment to itself is
        // skipped.
        if (this != &o)
            VariantCopy(&v, const_cast<VARIANT*>(&o.v));
        return *this;
    }
    ~Var() { VariantClear(&v); }
};

Var Double(double d)
{
    Var x;
    V_VT(&x.v) = VT_R8;
    V_R8(&x.v) = d;
    return x;
}

// The string is a fresh BSTR copy that the Var frees. The copy ends at the first null character of
// the source.
Var Text(const wchar_t* s)
{
    Var x;
    V_VT(&x.v) = VT_BSTR;
    V_BSTR(&x.v) = SysAllocString(s);
    return x;
}

// Automation's true is VARIANT_TRUE, which is -1 and not 1, so the C++ bool is translated and not
// assigned.
Var Boolean(bool b)
{
    Var x;
    V_VT(&x.v) = VT_BOOL;
    V_BOOL(&x.v) = b ? VARIANT_TRUE : VARIANT_FALSE;
    return x;
}

// Makes an owning deep copy of a plain VARIANT. It turns the results of Long and Short into Vars,
// so that they can sit in the same list as texts and doubles.
Var Of(const VARIANT& src)
{
    Var x;
    VariantCopy(&x.v, const_cast<VARIANT*>(&src));
    return x;
}

/* Two reads that are one value: the same type and the same value (a double
 * bit for bit, NaN never). */
bool Same(const VARIANT& a, const VARIANT& b)
{
    // A short 3 and a long 3 are different here, so a member that comes back with another type
    // fails its trip even though the number is right.
    if (V_VT(&a) != V_VT(&b))
        return false;
    switch (V_VT(&a)) {
    // Both sides are reduced to zero or non-zero, so a true held as 1 equals one held as -1.
    case VT_BOOL: return (V_BOOL(&a) != 0) == (V_BOOL(&b) != 0);
    case VT_I2: return V_I2(&a) == V_I2(&b);
    case VT_I4: return V_I4(&a) == V_I4(&b);
    case VT_R4: return V_R4(&a) == V_R4(&b);
    case VT_R8: return V_R8(&a) == V_R8(&b);
    // A currency is a 64-bit integer counting ten-thousandths, so comparing the integers is exact
    // and needs no tolerance.
    case VT_CY: return V_CY(&a).int64 == V_CY(&b).int64;
    case VT_BSTR:
        // A null BSTR stands for the empty string by convention, so both are read as the same
        // text, and neither null reaches the wstring constructor.
        return std::wstring(V_BSTR(&a) ? V_BSTR(&a) : L"") == std::wstring(V_BSTR(&b) ? V_BSTR(&b) : L"");
    // Values of a type not listed do not match, not even a value and its own copy. A new type in
    // SimpleType therefore needs a case here as well.
    default: return false;
    }
}

// Text for the failure messages only. The suffix on a short keeps a difference of type visible, as
// in "set 3s, loaded 3", and 17 significant digits are enough to tell any two different doubles
// apart.
std::string Show(const VARIANT& v)
{
    char buf[64];
    switch (V_VT(&v)) {
    case VT_BOOL: return V_BOOL(&v) ? "True" : "False";
    case VT_I2: return std::to_string(V_I2(&v)) + "s";
    case VT_I4: return std::to_string(V_I4(&v));
    case VT_R8: std::snprintf(buf, sizeof buf, "%.17g", V_R8(&v)); return buf;
    case VT_CY: std::snprintf(buf, sizeof buf, "%.4f", V_CY(&v).int64 / 10000.0); return buf;
    case VT_BSTR: return "\"" + Narrow(V_BSTR(&v) ? V_BSTR(&v) : L"") + "\"";
    default: return "vt " + std::to_string(V_VT(&v));
    }
}

/* Values to try for a member that reads `now`, best first. */
std::vector<Var> CandidatesFor(const MemberInfo& put, IDispatch* object, const VARIANT& now)
{
    // These are proposals, not known good values. The caller puts them one after another and keeps
    // the first that the member accepts and then reads back as something other than its present
    // value. Duplicates, the present value and values out of range may therefore appear in the
    // list.
    std::vector<Var> out;
    if (put.firstArg == ArgKind::Enum) {
        // The constants are offered in the library's order, with the present one among them.
        // SetOther passes over that one because it reads back unchanged.
        for (LONG e : EnumValuesOf(object, put.id))
            out.push_back(Of(Long(e)));
        return out;
    }
    if (put.firstArg == ArgKind::Color) {
        // Three different colours, so that whichever one the member may already have, two others
        // remain.
        for (LONG c : { 0x123456L, 0x00A0B0C0L, 0x0000FF00L })
            out.push_back(Of(Long(c)));
        return out;
    }
    switch (V_VT(&now)) {
    case VT_BOOL:
        // A flag has one other value, so a BOOL member that refuses it ends up in Trip's count of
        // untaken members.
        out.push_back(Boolean(V_BOOL(&now) == 0));
        break;
    case VT_I2:
    case VT_I4: {
        // A short is widened first, so the arithmetic below is done once for both integer types.
        // The put's own type then decides which type each candidate is sent as.
        Var n = Of(now);
        VariantChangeType(&n.v, &n.v, 0, VT_I4);
        const LONG v = V_I4(&n.v);
        // Close neighbours come first, since a member with a narrow range is most likely to accept
        // them, and fixed small values follow for members that take only a few numbers. A member
        // that reads 3 is offered 4, 2, 13, -7, 6, 1, 2, 0, 5 and 100.
        for (LONG c : { v + 1, v - 1, v + 10, v - 10, v * 2, 1L, 2L, 0L, 5L, 100L })
            out.push_back(put.firstVt == VT_I2 ? Of(Short((SHORT)c)) : Of(Long(c)));
        break;
    }
    case VT_R8: {
        const double v = V_R8(&now);
        // The same plan for doubles, with quarter steps for members of a narrow range. A value of
        // 45 is offered 46, 44, 45.25, 44.75, 90 and 22.5, then 55, 35 and the fixed values. At 0
        // the doubled and halved values are 0 again and are passed over by the caller.
        for (double c : { v + 1, v - 1, v + 0.25, v - 0.25, v * 2, v / 2, v + 10, v - 10, 0.5, 1.0, 2.0, 10.0, 0.0,
                          45.0, 100.0 })
            out.push_back(Double(c));
        break;
    }
    case VT_CY:
        // One point is 10000 units of the currency integer. A size of 8.25 is held as 82500, and
        // one point more gives 92500, which is 9.25. Each candidate starts again from the value
        // read, so the steps do not add up.
        for (LONGLONG points : { 1, 2, -1, 10 }) {
            Var c = Of(now);
            c.v.cyVal.int64 += points * 10000;
            out.push_back(c);
        }
        break;
    case VT_BSTR:
        // The test goes by the member's name alone, so the Name of an object that is not a font is
        // offered these faces too. The plain texts below follow in either case.
        if (put.name == L"Name") {
            // A font's face: one the system has (a face it lacks reads as
            // the one it stands in with).
            for (const wchar_t* s : { L"Courier New", L"Liberation Mono", L"Liberation Serif", L"Arial" })
                out.push_back(Text(s));
        }
        for (const wchar_t* s : { L"x", L"y", L"1" })
            out.push_back(Text(s));
        break;
    // No candidates for another type, which SetOther reports as a member that takes no other
    // value.
    default:
        break;
    }
    return out;
}

/* The read/write properties of a plain dispinterface (an OLE font has no
 * vtable interface of its own in its type information), as put members. */
std::vector<MemberInfo> DispPropertiesOf(IDispatch* object)
{
    // The properties of a plain dispinterface are described as variables and not as pairs of
    // functions, so this reads the VARDESCs and builds the MemberInfo that MembersOf would have
    // given for a put. Trials calls it when MembersOf finds nothing.
    std::vector<MemberInfo> out;
    ITypeInfo* info = nullptr;
    if (FAILED(object->GetTypeInfo(0, 0, &info)) || !info)
        return out;
    TYPEATTR* attr = nullptr;
    info->GetTypeAttr(&attr);
    // The typekind test keeps out the variables of other kinds of type, such as the fields of a
    // record or the constants of an enumeration.
    for (UINT i = 0; attr && attr->typekind == TKIND_DISPATCH && i < attr->cVars; ++i) {
        VARDESC* d = nullptr;
        if (FAILED(info->GetVarDesc(i, &d)) || !d)
            continue;
        if (!(d->wVarFlags & VARFLAG_FREADONLY)) {
            MemberInfo m{};
            m.name = MemberName(info, d->memid);
            m.id = d->memid;
            m.kind = INVOKE_PROPERTYPUT;
            m.callerArgs = 1;
            // Marked as an ordinary value, so that CandidatesFor goes by the type of the value
            // read and does not look for an enumeration.
            m.firstArg = ArgKind::Other;
            m.firstVt = m.lastVt = d->elemdescVar.tdesc.vt;
            out.push_back(m);
        }
        info->ReleaseVarDesc(d);
    }
    if (attr)
        info->ReleaseTypeAttr(attr);
    info->Release();
    return out;
}

// Decides which members Trials takes. Enumerations and colours pass on their kind alone, because
// their declared type need not be one of the plain types below. The rest must have a type that
// CandidatesFor can vary and Same can compare.
bool SimpleType(const MemberInfo& m)
{
    if (m.firstArg == ArgKind::Enum || m.firstArg == ArgKind::Color)
        return true;
    switch (m.firstVt) {
    case VT_BOOL:
    case VT_I2:
    case VT_I4:
    case VT_R8:
    case VT_BSTR:
    case VT_CY:
        return true;
    default:
        return false;
    }
}

// Installed as the message box hook by PersistTrip::SetUp. It shows nothing and answers OK at
// once, so a run with nobody at the screen does not wait at a box.
int RecordBox(HWND, const wchar_t*, const wchar_t*, UINT) { return IDOK; }

/* A saved form: it saves `from` and loads what it saved into `to`. */
struct Form {
    // Used in the traces, and also compared with "stream" by the trips that check the bytes of a
    // second save. Renaming that entry would silently drop the byte check.
    const char* name;
    // The first failing step's result is returned. Both controls stay the caller's: a trip
    // releases the interfaces it asked for and no more.
    std::function<HRESULT(IUnknown* from, IUnknown* to)> trip;
};

template <class I>
I* As(IUnknown* u, const IID& iid)
{
    I* p = nullptr;
    u->QueryInterface(iid, reinterpret_cast<void**>(&p));
    return p;
}

/* The bytes a control saves through IPersistStreamInit. */
HRESULT StreamBytes(IUnknown* from, std::vector<BYTE>& out)
{
    // Emptied before anything can fail, so a caller that reuses a vector does not compare the
    // bytes of an earlier save.
    out.clear();
    IPersistStreamInit* ps = As<IPersistStreamInit>(from, IID_IPersistStreamInit);
    if (!ps)
        return E_NOINTERFACE;
    IStream* stream = nullptr;
    // TRUE makes the stream free its memory block on its last release, so the bytes have to be
    // copied out before stream->Release below.
    CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    // FALSE leaves the control's dirty state alone. The same control is saved again and again
    // during a trip, and one save should not change what the next one sees.
    HRESULT hr = ps->Save(stream, FALSE);
    ps->Release();
    if (SUCCEEDED(hr)) {
        HGLOBAL g = nullptr;
        GetHGlobalFromStream(stream, &g);
        STATSTG st = {};
        // The length comes from the stream and not from the memory block, because a global block
        // can be larger than what was written and would add stray bytes to the comparison.
        stream->Stat(&st, STATFLAG_NONAME);
        const BYTE* p = static_cast<const BYTE*>(GlobalLock(g));
        out.assign(p, p + st.cbSize.QuadPart);
        GlobalUnlock(g);
    }
    stream->Release();
    return hr;
}

// Goes through LoadThroughStream with the bytes of StreamBytes. Kept apart from the saving half,
// so that the bytes can be held and compared between the two.
HRESULT LoadStreamBytes(IUnknown* to, const std::vector<BYTE>& bytes)
{
    IPersistStreamInit* ps = As<IPersistStreamInit>(to, IID_IPersistStreamInit);
    if (!ps)
        return E_NOINTERFACE;
    HRESULT hr = LoadThroughStream(ps, bytes);
    ps->Release();
    return hr;
}

HRESULT ThroughStream(IUnknown* from, IUnknown* to)
{
    std::vector<BYTE> bytes;
    HRESULT hr = StreamBytes(from, bytes);
    return SUCCEEDED(hr) ? LoadStreamBytes(to, bytes) : hr;
}

HRESULT ThroughBag(IUnknown* from, IUnknown* to)
{
    MemoryBag bag;
    IPersistPropertyBag* a = As<IPersistPropertyBag>(from, IID_IPersistPropertyBag);
    IPersistPropertyBag* b = As<IPersistPropertyBag>(to, IID_IPersistPropertyBag);
    // The last argument asks for all properties, including those at their defaults, so a value
    // that comes back was really written and read. FALSE again leaves the dirty state as it was.
    HRESULT hr = a && b ? a->Save(&bag, FALSE, TRUE) : E_NOINTERFACE;
    // Success here implies that both interfaces were found, because a missing one has already set
    // E_NOINTERFACE. That is why b is used without a test.
    if (SUCCEEDED(hr))
        hr = b->Load(&bag, nullptr);
    if (a)
        a->Release();
    if (b)
        b->Release();
    return hr;
}

HRESULT ThroughStorage(IUnknown* from, IUnknown* to)
{
    // The storage is a compound file held entirely in memory, so this form leaves nothing on disk
    // to remove.
    ILockBytes* bytes = nullptr;
    HRESULT hr = CreateILockBytesOnHGlobal(nullptr, TRUE, &bytes);
    if (FAILED(hr))
        return hr;
    IStorage* stg = nullptr;
    hr = StgCreateDocfileOnILockBytes(bytes, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, &stg);
    // The storage keeps its own reference to the byte array, so ours can go at once, whether or
    // not the document was created.
    bytes->Release();
    if (FAILED(hr))
        return hr;
    IPersistStorage* a = As<IPersistStorage>(from, IID_IPersistStorage);
    IPersistStorage* b = As<IPersistStorage>(to, IID_IPersistStorage);
    // FALSE tells the control that this is not the storage it was loaded from, so it has to write
    // everything and cannot assume that earlier contents are there.
    hr = a && b ? a->Save(stg, FALSE) : E_NOINTERFACE;
    if (SUCCEEDED(hr))
        hr = stg->Commit(STGC_DEFAULT);
    // Save puts an object into a state in which it may not write to its storage, and SaveCompleted
    // ends that state. The same control is saved again for the next member, so the call is made
    // even after a failed save. Null means that the control's storage has not changed.
    if (a)
        a->SaveCompleted(nullptr);
    if (SUCCEEDED(hr))
        hr = b->Load(stg);
    if (a)
        a->Release();
    if (b)
        b->Release();
    stg->Release();
    return hr;
}

/* A method of the control's dispatch interface, by name, with one string;
 * E_FAIL when it answers False. */
HRESULT CallWithPath(IUnknown* control, const wchar_t* method, const std::wstring& path)
{
    // The name is resolved at run time, so a misspelled method shows up as a failed HRESULT and
    // not as a compile error. The Var holding the path lives past the Invoke that borrows its
    // string.
    IDispatch* d = As<IDispatch>(control, IID_IDispatch);
    if (!d)
        return E_NOINTERFACE;
    DISPID id = 0;
    LPOLESTR name = const_cast<LPOLESTR>(method);
    HRESULT hr = d->GetIDsOfNames(IID_NULL, &name, 1, 0, &id);
    if (SUCCEEDED(hr)) {
        Var arg = Text(path.c_str());
        Var out;
        hr = Invoke(d, id, DISPATCH_METHOD, { arg.v }, &out.v);
        // A result that cannot be converted to BOOL is treated like False, so S_OK from here means
        // that the method both ran and reported success.
        if (SUCCEEDED(hr) && !(SUCCEEDED(VariantChangeType(&out.v, &out.v, 0, VT_BOOL)) && V_BOOL(&out.v)))
            hr = E_FAIL;
    }
    d->Release();
    return hr;
}

/* `from` saved as a chart file in a temporary file, and `to` loading it by
 * its path or, with `byUrl`, as a download from its file: address. */
HRESULT ThroughSavedChartFile(IUnknown* from, IUnknown* to, bool byUrl)
{
    wchar_t dir[MAX_PATH] = L"";
    wchar_t file[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, dir);
    // With a unique number of 0 the call also creates the file, so the name is reserved and Save
    // writes over an empty file. The two prefixes tell the leftovers of the two forms apart if a
    // run is broken off.
    GetTempFileNameW(dir, byUrl ? L"ptu" : L"ptr", 0, file);
    HRESULT hr = CallWithPath(from, L"Save", file);
    if (SUCCEEDED(hr) && byUrl) {
        std::wstring url = L"file:///" + std::wstring(file);
        for (wchar_t& c : url)
            if (c == L'\\')
                c = L'/';
        hr = CallWithPath(to, L"LoadURL", url);
    } else if (SUCCEEDED(hr)) {
        hr = CallWithPath(to, L"Load", file);
    }
    // Removed whether or not the load worked. The caller reads the loaded control after this
    // point, so what it reads can no longer come from the file.
    DeleteFileW(file);
    return hr;
}

HRESULT ThroughChartFile(IUnknown* from, IUnknown* to) { return ThroughSavedChartFile(from, to, false); }

HRESULT ThroughMemory(IUnknown* from, IUnknown* to)
{
    IPersistMemory* a = As<IPersistMemory>(from, IID_IPersistMemory);
    IPersistMemory* b = As<IPersistMemory>(to, IID_IPersistMemory);
    HRESULT hr = a && b ? S_OK : E_NOINTERFACE;
    // Stays 0 if an interface is missing or the size cannot be had. The block is then empty, and
    // the status checks below skip both the save and the load.
    ULONG size = 0;
    if (SUCCEEDED(hr))
        hr = a->GetSizeMax(&size);
    // GetSizeMax gives an upper bound, so the block may be larger than what Save fills. The rest
    // stays zero, and Load is given the whole size.
    std::vector<BYTE> block(size);
    if (SUCCEEDED(hr))
        hr = a->Save(block.data(), FALSE, size);
    if (SUCCEEDED(hr))
        hr = b->Load(block.data(), size);
    if (a)
        a->Release();
    if (b)
        b->Release();
    return hr;
}

/* The chart file read back as a download from its file: address. */
HRESULT ThroughChartUrl(IUnknown* from, IUnknown* to) { return ThroughSavedChartFile(from, to, true); }

// The tests loop over this table, so a new form added here is picked up by them without further
// changes. A form must report its failure through the HRESULT, because the loaded control is
// examined afterwards.
const Form kForms[] = {
    { "stream", &ThroughStream },
    { "bag", &ThroughBag },
    { "storage", &ThroughStorage },
    { "chart file", &ThroughChartFile },
    { "memory", &ThroughMemory },
    { "chart file by URL", &ThroughChartUrl },
};

/* The object a path of the walk names ("chart.ChartArea.Axes.Item(1)"),
 * reached from `root` by reads, or null. */
IDispatch* Reach(IDispatch* root, const std::wstring& path)
{
    // The walk releases the object it stands on at each step, so root gets a reference of its own
    // to lose. The caller keeps its reference to root and owns the one returned.
    root->AddRef();
    IDispatch* at = root;
    // The text before the first dot only names the root and is not looked up, so the path "chart"
    // gives root itself. In chart.ChartArea.Axes.Item(1) the steps read are ChartArea, Axes and
    // Item with the argument 1.
    size_t pos = path.find(L'.');
    while (at && pos != std::wstring::npos) {
        size_t next = path.find(L'.', pos + 1);
        std::wstring step = path.substr(pos + 1, next == std::wstring::npos ? std::wstring::npos : next - pos - 1);
        pos = next;
        std::vector<VARIANT> args;
        size_t paren = step.find(L'(');
        // For Item(2,1) the first pass starts at the bracket and reads 2, and the second starts at
        // the comma and reads 1. Each number is put in front of the ones before, which gives { 1,
        // 2 }. The parsing stops at the first character that is not part of a number, so the
        // closing bracket needs no handling.
        if (paren != std::wstring::npos) {
            // "Item(2,1)": the arguments go last first.
            for (size_t at_arg = paren; at_arg != std::wstring::npos; at_arg = step.find(L',', at_arg + 1))
                args.insert(args.begin(), Long(std::stol(step.substr(at_arg + 1))));
            // Cuts the arguments off, so that only the bare name is looked up. This must come
            // before c_str is taken below, since the lookup uses that text.
            step.resize(paren);
        }
        DISPID id = 0;
        LPOLESTR name = const_cast<LPOLESTR>(step.c_str());
        Var child;
        IDispatch* next_at = nullptr;
        // An unknown name, a failed read and a result that is not an object all leave next_at
        // null. That ends the loop, and null is returned for a path that cannot be followed to its
        // end.
        if (SUCCEEDED(at->GetIDsOfNames(IID_NULL, &name, 1, 0, &id)) &&
            SUCCEEDED(Invoke(at, id, DISPATCH_PROPERTYGET, args, &child.v)) && V_VT(&child.v) == VT_DISPATCH &&
            V_DISPATCH(&child.v)) {
            next_at = V_DISPATCH(&child.v);
            // The Var gives up its reference when this pass of the loop ends, so the object needs
            // one more to survive into the next pass.
            next_at->AddRef();
        }
        at->Release();
        at = next_at;
    }
    return at;
}

/* One member met on the walk. */
struct Trial {
    // Borrowed from the fixture's found list without a reference of its own. A Trial is valid only
    // until that list is released, so trials made before a new walk must not be used after it.
    IDispatch* object;
    std::wstring path;
    std::wstring cls;
    MemberInfo put;
};

// The fixture holds a chart with something in its lists and the objects reached from it. Trials
// turns those objects into a list of members, Trip sends each member through the forms with a
// value it finds itself, and TripValue does so with a value the test supplies. Both change the
// control in place and put the old value back.
class PersistTrip : public DispatchWalkTest {
protected:
    void SetUp() override
    {
        DispatchWalkTest::SetUp();
        // The previous hook is kept for TearDown, which has to put it back.
        oldHook = OrvSetMessageBoxHook(&RecordBox);
        IDispatch* root = ctrl->GetIDispatch(true);
        // An item in each list that starts empty, so that the walk meets
        // the items' classes too (the arguments go last first).
        Var text = Text(L"item");
        // Last first, { text, 1.5 } is the call Add(1.5, "item"): a label at the value 1.5 on each
        // of the three axes.
        for (const wchar_t* axis : { L"chart.ChartArea.Axes.Item(1)", L"chart.ChartArea.Axes.Item(2)",
                                     L"chart.ChartArea.Axes.Item(3)" })
            ASSERT_TRUE(Call(root, std::wstring(axis) + L".ValueLabels", L"Add", { text.v, Double(1.5).v }));
        for (const wchar_t* list : { L"chart.Legend.Labels", L"chart.ChartGroups.Item(1).RowLabels",
                                     L"chart.ChartGroups.Item(1).ColumnLabels" })
            ASSERT_TRUE(Call(root, list, L"Add", { text.v })) << Narrow(list);
        // In calling order this is Add(2, 1, 0x102030), which is why the walk below finds the
        // colour at Item(2,1).
        ASSERT_TRUE(Call(root, L"chart.ChartArea.Bar.Colors", L"Add", { Long(0x102030), Long(1), Long(2) }));
        // The walk again, with the items, and through the axes it takes
        // past the first.
        for (Found& f : found)
            f.object->Release();
        found.clear();
        // Cleared together with found, so that the new walk does not start from the record of the
        // old one and passes through all the objects again.
        seen.clear();
        // Walk takes over the reference it is given, and the objects it lists are released through
        // found. The extra reference keeps root usable until the release at the end of this
        // method.
        root->AddRef();
        Walk(root, L"chart");
        for (const wchar_t* axis : { L"chart.ChartArea.Axes.Item(2)", L"chart.ChartArea.Axes.Item(3)",
                                     L"chart.ChartArea.Bar.Colors.Item(2,1)" })
            if (IDispatch* d = Reach(root, axis))
                Walk(d, axis);
        root->Release();
    }

    /* Calls method `name` of the object at `path` with `args` (last
     * first); the result is dropped. */
    static bool Call(IDispatch* root, const std::wstring& path, const wchar_t* name, std::vector<VARIANT> args)
    {
        // Works from the chart's root each time, so no pointer to the list is held between calls.
        // The result is false for a path that cannot be followed, an unknown name or a failed
        // call, and the callers assert on it.
        IDispatch* at = Reach(root, path);
        if (!at)
            return false;
        DISPID id = 0;
        LPOLESTR n = const_cast<LPOLESTR>(name);
        Var out;
        bool ok = SUCCEEDED(at->GetIDsOfNames(IID_NULL, &n, 1, 0, &id)) &&
                  SUCCEEDED(Invoke(at, id, DISPATCH_METHOD, args, &out.v));
        at->Release();
        return ok;
    }
    void TearDown() override
    {
        // Put back before the base class tears down, so that RecordBox does not stay installed for
        // tests outside this fixture.
        OrvSetMessageBoxHook(oldHook);
        DispatchWalkTest::TearDown();
    }

    /* Every read/write member of simple type of the objects the walk met. */
    std::vector<Trial> Trials()
    {
        std::vector<Trial> out;
        for (const Found& f : found) {
            std::vector<MemberInfo> members = MembersOf(f.object);
            // An object without vtable members gets the properties of its dispinterface instead.
            // Each one is entered twice, as a put and as a get, because the pairing below accepts
            // a member only when it finds both.
            if (members.empty()) {
                for (MemberInfo m : DispPropertiesOf(f.object)) {
                    members.push_back(m);
                    m.kind = INVOKE_PROPERTYGET;
                    m.callerArgs = 0;
                    members.push_back(m);
                }
            }
            for (const MemberInfo& m : members) {
                // One caller argument means the value alone. Puts that take an index as well have
                // a larger count and are left to PersistTripIndexed.
                if (m.kind != INVOKE_PROPERTYPUT || m.callerArgs != 1 || !SimpleType(m))
                    continue;
                bool readable = false;
                // A put counts as readable only with a get of the same id that needs no arguments,
                // since a value that cannot be read back cannot be checked.
                for (const MemberInfo& g : members)
                    readable |= g.id == m.id && g.kind == INVOKE_PROPERTYGET && g.callerArgs == 0;
                if (readable)
                    out.push_back({ f.object, f.path, ClassOf(f.object), m });
            }
        }
        return out;
    }

    static bool Read(IDispatch* object, DISPID id, Var& out)
    {
        // Cleared first, so one Var can be passed in again and again without leaking the string of
        // an earlier read.
        VariantClear(&out.v);
        return SUCCEEDED(Invoke(object, id, DISPATCH_PROPERTYGET, {}, &out.v));
    }

    /* Sets a value other than the member's own; the value then read is
     * `set`.  False when no candidate is taken. */
    static bool SetOther(const Trial& t, const Var& before, Var& set)
    {
        // A put may succeed and still change nothing, for instance when the value is cut to a
        // limit, so success is judged by reading back. If a member at 10 is offered 11, accepts it
        // and reads 10 again, the search goes on. The expected value is what was read and not what
        // was offered.
        for (const Var& c : CandidatesFor(t.put, t.object, before.v)) {
            if (FAILED(Invoke(t.object, t.put.id, DISPATCH_PROPERTYPUT, { c.v }, nullptr)))
                continue;
            if (Read(t.object, t.put.id, set) && !Same(set.v, before.v))
                return true;
        }
        return false;
    }

    /* A fresh control, released by the caller through ExternalRelease. */
    static COrv3dCtrl* Fresh() { return new COrv3dCtrl; }

    /* What the trip of each member met. */
    struct Outcome {
        // tried counts the members sent through the forms, untaken those for which no candidate
        // worked, and notSaved those left out by kNotSaved. Members whose read fails are in none
        // of the three.
        int tried = 0, untaken = 0, notSaved = 0;
        // One line per difference, printed in the summary at the end so that the losses can be
        // seen together. The expectations fail the test on their own.
        std::string lost;
    };

    /* Each member in turn: a value other than its own set, the control
     * saved in every form and loaded into a fresh control, which must read
     * the value set and save the stream's bytes again; then the member takes
     * its own value back. */
    Outcome Trip(const std::vector<Trial>& trials)
    {
        Outcome o;
        // A borrowed pointer that is not released here. The fixture keeps the control alive.
        IUnknown* original = ctrl->GetControllingUnknown();
        for (const Trial& t : trials) {
            const std::string what = Narrow(t.path + L"." + t.put.name);
            SCOPED_TRACE(what);
            if (NotSavedEntry(t.cls, t.put.name, t.path)) {
                ++o.notSaved;
                continue;
            }
            Var before;
            if (!Read(t.object, t.put.id, before))
                continue;  // the member does not exist for this owner
            Var set;
            if (!SetOther(t, before, set)) {
                ++o.untaken;
                continue;
            }
            ++o.tried;
            // Recorded before the forms run, so it says that the member was met and took a value
            // and not that the value came back. The tests look up names here to make sure that the
            // walk has not lost a member.
            tripped.insert(what);
            std::vector<BYTE> saved;
            // The reference bytes are taken with the new value in place, once per member, before
            // any form runs.
            EXPECT_EQ(StreamBytes(original, saved), S_OK);
            for (const Form& form : kForms) {
                SCOPED_TRACE(form.name);
                // A new control for every form, so a value cannot be left over from the form
                // before.
                COrv3dCtrl* fresh = Fresh();
                IUnknown* to = fresh->GetControllingUnknown();
                HRESULT hr = form.trip(original, to);
                EXPECT_EQ(hr, S_OK);
                IDispatch* root = fresh->GetIDispatch(true);
                // The same path is followed from the loaded control's root, so this also checks
                // that the load rebuilt the lists and objects that lead to the member.
                IDispatch* there = SUCCEEDED(hr) ? Reach(root, t.path) : nullptr;
                root->Release();
                EXPECT_TRUE(there) << "the loaded control has the object";
                if (there) {
                    Var back;
                    EXPECT_TRUE(Read(there, t.put.id, back));
                    // Compared with the value the original reported after the put, so rounding or
                    // limits applied by the put are not counted as a loss.
                    EXPECT_TRUE(Same(back.v, set.v))
                        << "set " << Show(set.v) << " (from " << Show(before.v) << "), loaded " << Show(back.v);
                    if (!Same(back.v, set.v))
                        o.lost += "\n  " + what + " (" + form.name + "): set " + Show(set.v) + ", loaded " +
                                  Show(back.v);
                    there->Release();
                }
                // Only the stream form is compared byte for byte, because the reference was saved
                // through the same interface. It catches changes in values other than the member
                // under test.
                if (std::string(form.name) == "stream" && SUCCEEDED(hr)) {
                    std::vector<BYTE> again;
                    EXPECT_EQ(StreamBytes(to, again), S_OK);
                    // The position is worked out for the message alone. If one save is the
                    // beginning of the other, it ends up as the length of the shorter one.
                    size_t first = 0;
                    while (first < saved.size() && first < again.size() && saved[first] == again[first])
                        ++first;
                    EXPECT_TRUE(again == saved) << "the loaded control saves the same bytes (" << saved.size()
                                                << " then " << again.size() << ", first difference at " << first
                                                << ")";
                    if (!(again == saved))
                        o.lost += "\n  " + what + ": the loaded control saves other bytes";
                }
                fresh->ExternalRelease();
            }
            // The members share one chart, so the old value goes back before the next member is
            // tried. Otherwise the changes would pile up and a failure could not be traced to one
            // member.
            Invoke(t.object, t.put.id, DISPATCH_PROPERTYPUT, { before.v }, nullptr);
        }
        std::printf("%d members tried, %d took no other value, %d not saved%s\n", o.tried, o.untaken, o.notSaved,
                    o.lost.empty() ? "" : ("; lost:" + o.lost).c_str());
        return o;
    }

    /* Sets `value` (when the member takes it and reads it back as given),
     * saves in every form and reads the member back from each load; the
     * member then takes its own value back.  False when not taken. */
    bool TripValue(const Trial& t, const Var& value)
    {
        // The value is cut to 24 characters in the trace, and to 40 in the message below, because
        // one of the texts tried is 300 characters long.
        const std::string what = Narrow(t.path + L"." + t.put.name) + " = " + Show(value.v).substr(0, 24);
        SCOPED_TRACE(what);
        Var before, set;
        if (NotSavedEntry(t.cls, t.put.name, t.path) || !Read(t.object, t.put.id, before))
            return false;
        // A value equal to the present one counts as not taken, since its return would prove
        // nothing. An enumeration of four constants whose present one is among them therefore adds
        // at most three to the test's count. The old value is put back here too, because the put
        // itself may have succeeded.
        if (FAILED(Invoke(t.object, t.put.id, DISPATCH_PROPERTYPUT, { value.v }, nullptr)) ||
            !Read(t.object, t.put.id, set) || Same(set.v, before.v)) {
            Invoke(t.object, t.put.id, DISPATCH_PROPERTYPUT, { before.v }, nullptr);
            return false;
        }
        IUnknown* original = ctrl->GetControllingUnknown();
        for (const Form& form : kForms) {
            SCOPED_TRACE(form.name);
            COrv3dCtrl* fresh = Fresh();
            EXPECT_EQ(form.trip(original, fresh->GetControllingUnknown()), S_OK);
            IDispatch* root = fresh->GetIDispatch(true);
            IDispatch* there = Reach(root, t.path);
            root->Release();
            EXPECT_TRUE(there);
            if (there) {
                Var back;
                EXPECT_TRUE(Read(there, t.put.id, back));
                EXPECT_TRUE(Same(back.v, set.v)) << "set " << Show(set.v).substr(0, 40) << ", loaded "
                                                 << Show(back.v).substr(0, 40);
                there->Release();
            }
            fresh->ExternalRelease();
        }
        Invoke(t.object, t.put.id, DISPATCH_PROPERTYPUT, { before.v }, nullptr);
        // True says that the value was taken and sent through the forms. Whether it came back is
        // reported by the expectations above.
        return true;
    }

    /* The members the trips took, as "path.member". */
    std::set<std::string> tripped;
    // Held from SetUp to TearDown.
    OrvMessageBoxHook oldHook = nullptr;
};

/* Members that once did not come back, by path: each must still be met
 * and taken by the walk. */
const char* const kPinned[] = {
    /* Set again over the loaded data, the engine cut them to its counts
     * (MeshFiltersOverOtherData below). */
    "chart.ChartArea.Surface.RowMeshFilter",
    "chart.ChartArea.Surface.ColumnMeshFilter",
};

TEST_F(PersistTrip, EverySetValueComesBackFromEverySavedForm)
{
    const std::vector<Trial> trials = Trials();
    // A lower bound, so that a walk that stops early cannot make the test pass by having nothing
    // to check.
    ASSERT_GE(trials.size(), 300u) << "the walk found the members";
    Outcome o = Trip(trials);
    EXPECT_GE(o.tried, 300);
    for (const char* pinned : kPinned)
        EXPECT_TRUE(tripped.count(pinned)) << pinned << " was met and took another value";
}

/* Every member at another value at once: the values a load sets through
 * setters that check them against one another come back too. */
TEST_F(PersistTrip, AllValuesSetAtOnceComeBackFromEverySavedForm)
{
    // SetOther is called here without putting the old values back, so by the end of the loop the
    // chart holds all the changes together. Trip, in contrast, has one change in place at a time.
    std::vector<Trial> taken;
    for (const Trial& t : Trials()) {
        Var before, set;
        if (!NotSavedEntry(t.cls, t.put.name, t.path) && Read(t.object, t.put.id, before) &&
            SetOther(t, before, set))
            taken.push_back(t);
    }
    ASSERT_GE(taken.size(), 300u);
    // What the chart holds once every value is in (a later value may move
    // an earlier one).
    std::vector<Var> held(taken.size());
    // Read again after the last put and not kept from SetOther, so each expectation is the value
    // the chart settled on.
    for (size_t i = 0; i < taken.size(); ++i)
        ASSERT_TRUE(Read(taken[i].object, taken[i].put.id, held[i]));
    IUnknown* original = ctrl->GetControllingUnknown();
    std::vector<BYTE> saved;
    ASSERT_EQ(StreamBytes(original, saved), S_OK);
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        COrv3dCtrl* fresh = Fresh();
        IUnknown* to = fresh->GetControllingUnknown();
        ASSERT_EQ(form.trip(original, to), S_OK);
        IDispatch* root = fresh->GetIDispatch(true);
        for (size_t i = 0; i < taken.size(); ++i) {
            const Trial& t = taken[i];
            SCOPED_TRACE(Narrow(t.path + L"." + t.put.name));
            IDispatch* there = Reach(root, t.path);
            EXPECT_TRUE(there);
            if (!there)
                continue;
            Var back;
            EXPECT_TRUE(Read(there, t.put.id, back));
            EXPECT_TRUE(Same(back.v, held[i].v)) << "held " << Show(held[i].v) << ", loaded " << Show(back.v);
            there->Release();
        }
        root->Release();
        // With all the changes in place at once, equal bytes show that the order in which a load
        // applies the values does not disturb them.
        if (std::string(form.name) == "stream") {
            std::vector<BYTE> again;
            EXPECT_EQ(StreamBytes(to, again), S_OK);
            EXPECT_TRUE(again == saved) << "the loaded control saves the same bytes";
        }
        fresh->ExternalRelease();
    }
}

/* Texts of every kind in every string member: characters beyond one byte,
 * a text longer than a length byte counts, an empty one. */
TEST_F(PersistTrip, TextsOfEveryKindComeBackFromEverySavedForm)
{
    const std::wstring longText(300, L'w');
    const std::wstring texts[] = { L"\u03a9 \u00e9t\u00e9 \u4e2d", longText, L"" };
    int members = 0;
    for (const Trial& t : Trials()) {
        // A font's face name stands for a face the system has.
        if (t.put.firstVt != VT_BSTR || t.put.firstArg != ArgKind::Other || (t.put.name == L"Name" && t.cls == L"Font"))
            continue;
        int taken = 0;
        // A text that the member already has, or does not accept, adds nothing. One text out of
        // three is enough for the member to count.
        for (const std::wstring& text : texts)
            taken += TripValue(t, Text(text.c_str()));
        members += taken > 0;
    }
    EXPECT_GE(members, 20);
}

/* Every enumerator of every enumerated member, each in turn. */
TEST_F(PersistTrip, EveryEnumeratorComesBackFromEverySavedForm)
{
    int values = 0;
    for (const Trial& t : Trials()) {
        if (t.put.firstArg != ArgKind::Enum)
            continue;
        // TripValue puts the old value back after each constant, so every constant is tried from
        // the same starting chart.
        for (LONG e : EnumValuesOf(t.object, t.put.id))
            values += TripValue(t, Of(Long(e)));
    }
    EXPECT_GE(values, 100);
}

/* Indexed members (a grid's values and spacings, contour levels): the
 * first place of each, set to another value, over regular and irregular
 * grids of 3 by 4 in both data objects (a grid without rows saves no
 * spacing). */
class PersistTripIndexed : public PersistTrip, public ::testing::WithParamInterface<short> {};

TEST_P(PersistTripIndexed, IndexedValuesComeBackFromEverySavedForm)
{
    IUnknown* original = ctrl->GetControllingUnknown();
    IDispatch* chart = ctrl->GetIDispatch(true);
    for (const wchar_t* path : { L"chart.ChartGroups.Item(1).ElevationData", L"chart.ChartGroups.Item(1).ContourData" }) {
        IDispatch* d = Reach(chart, path);
        ASSERT_TRUE(d);
        // The layout is chosen first, and the counts then size the grid under that layout. Both
        // data objects end up with 3 rows and 4 columns before any indexed member is read.
        for (std::pair<const wchar_t*, VARIANT> w : { std::make_pair(L"Layout", Short(GetParam())),
                                                      std::make_pair(L"RowCount", Long(3)),
                                                      std::make_pair(L"ColumnCount", Long(4)) }) {
            DISPID x = 0;
            LPOLESTR n = const_cast<LPOLESTR>(w.first);
            ASSERT_EQ(d->GetIDsOfNames(IID_NULL, &n, 1, 0, &x), S_OK);
            ASSERT_EQ(Invoke(d, x, DISPATCH_PROPERTYPUT, { w.second }, nullptr), S_OK) << Narrow(w.first);
        }
        d->Release();
    }
    chart->Release();
    int tried = 0;
    std::string names;
    for (const Found& f : found) {
        const std::vector<MemberInfo> members = MembersOf(f.object);
        for (const MemberInfo& m : members) {
            // Two or three caller arguments are one or two indexes and the value.
            if (m.kind != INVOKE_PROPERTYPUT || m.callerArgs < 2 || m.callerArgs > 3 || m.firstArg == ArgKind::Enum)
                continue;
            // Every index at its first place (the arguments go last first).
            std::vector<VARIANT> index(m.callerArgs - 1, Long(1));
            const std::string what = Narrow(f.path + L"." + m.name) + "(1)";
            SCOPED_TRACE(what);
            Var before;
            // A member that has no such place in this chart fails the read and is passed over. The
            // count at the end guards against passing over too many.
            if (FAILED(Invoke(f.object, m.id, DISPATCH_PROPERTYGET, index, &before.v)))
                continue;
            // In an indexed put the first argument is an index and not the value, so its
            // description would mislead CandidatesFor. The copy takes the type of the value just
            // read instead.
            MemberInfo value = m;
            value.firstArg = ArgKind::Other;
            value.firstVt = V_VT(&before.v);
            bool taken = false;
            Var set;
            for (const Var& c : CandidatesFor(value, f.object, before.v)) {
                std::vector<VARIANT> args = index;
                // The value is the last argument of a put and so goes in front. With two indexes
                // of 1 and a value of 5 the list is { 5, 1, 1 }.
                args.insert(args.begin(), c.v);
                VariantClear(&set.v);
                if (SUCCEEDED(Invoke(f.object, m.id, DISPATCH_PROPERTYPUT, args, nullptr)) &&
                    SUCCEEDED(Invoke(f.object, m.id, DISPATCH_PROPERTYGET, index, &set.v)) && !Same(set.v, before.v)) {
                    taken = true;
                    break;
                }
            }
            if (!taken)
                continue;
            ++tried;
            names += " " + what;
            for (const Form& form : kForms) {
                SCOPED_TRACE(form.name);
                COrv3dCtrl* fresh = Fresh();
                EXPECT_EQ(form.trip(original, fresh->GetControllingUnknown()), S_OK);
                IDispatch* root = fresh->GetIDispatch(true);
                IDispatch* there = Reach(root, f.path);
                root->Release();
                EXPECT_TRUE(there);
                if (there) {
                    Var back;
                    EXPECT_EQ(Invoke(there, m.id, DISPATCH_PROPERTYGET, index, &back.v), S_OK);
                    EXPECT_TRUE(Same(back.v, set.v)) << "set " << Show(set.v) << ", loaded " << Show(back.v);
                    there->Release();
                }
                fresh->ExternalRelease();
            }
            // The old value returns to the same place, so the next indexed member starts from the
            // unchanged grid.
            std::vector<VARIANT> args = index;
            args.insert(args.begin(), before.v);
            Invoke(f.object, m.id, DISPATCH_PROPERTYPUT, args, nullptr);
        }
    }
    std::printf("indexed members tried:%s\n", names.c_str());
    EXPECT_GE(tried, 6);
}

// The parameter is the Layout given to both data objects, 1 for the regular grid and 2 for the
// irregular one, so the whole test runs once for each.
INSTANTIATE_TEST_SUITE_P(Grids, PersistTripIndexed, ::testing::Values((short)1, (short)2));

/* A bitmap file of `width` x 3 pixels at `bits` per pixel (8 with a palette
 * of 16 colours, or 24), each pixel of its own colour. */
bool WriteBitmap(const std::wstring& file, int width, int bits)
{
    const int height = 3;
    const int colours = bits == 8 ? 16 : 0;
    // Rows of a bitmap are padded to a multiple of four bytes. Five pixels take 5 bytes at 8 bits
    // and are padded to 8, and take 15 bytes at 24 bits and are padded to 16, so the pixel data is
    // 24 or 48 bytes for the three rows.
    const int stride = ((width * bits / 8) + 3) & ~3;
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = (WORD)bits;
    info.biSizeImage = (DWORD)(stride * height);
    // Says that the palette has 16 entries. With 0 a reader would expect the full 256 at 8 bits
    // and would look for the pixels in the wrong place.
    info.biClrUsed = (DWORD)colours;
    std::vector<BYTE> palette((size_t)colours * 4);
    for (int i = 0; i < colours; ++i) {
        // An entry is blue, green, red and a reserved byte that stays 0. Entry 1 is 16, 239, 7.
        palette[(size_t)i * 4] = (BYTE)(i * 16);
        palette[(size_t)i * 4 + 1] = (BYTE)(255 - i * 16);
        palette[(size_t)i * 4 + 2] = (BYTE)(i * 7);
    }
    std::vector<BYTE> pixels(info.biSizeImage);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            BYTE* at = &pixels[(size_t)(y * stride + x * bits / 8)];
            // With a width of 5 the indexes run from 0 to 14, so all 15 pixels differ and stay
            // within the palette. The last one, x 4 and y 2, is 4 + 10 = 14.
            if (bits == 8) {
                *at = (BYTE)((x + y * width) % 16);
            } else {
                // Stored in the order blue, green, red. For the width of 5 used here the values
                // stay within a byte: blue reaches 160, green 160, and red goes down to 120. From
                // a width of 8 on, blue would wrap.
                at[0] = (BYTE)(x * 40);
                at[1] = (BYTE)(y * 80);
                at[2] = (BYTE)(200 - x * 20);
            }
        }
    BITMAPFILEHEADER head = {};
    head.bfType = 0x4D42;
    // The pixels follow the two headers and the palette: 14 + 40 + 64 = 118 bytes at 8 bits, and
    // 54 at 24 bits, where there is no palette.
    head.bfOffBits = (DWORD)(sizeof head + sizeof info + palette.size());
    head.bfSize = head.bfOffBits + info.biSizeImage;
    // CREATE_ALWAYS replaces a file of the same name, so the caller can use one name for picture
    // after picture.
    HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    DWORD n = 0;
    bool ok = WriteFile(h, &head, sizeof head, &n, nullptr) && WriteFile(h, &info, sizeof info, &n, nullptr) &&
              (palette.empty() || WriteFile(h, palette.data(), (DWORD)palette.size(), &n, nullptr)) &&
              WriteFile(h, pixels.data(), (DWORD)pixels.size(), &n, nullptr);
    CloseHandle(h);
    return ok;
}

/* A picture embedded in the state, in every image of the chart: it comes
 * back with its file gone, and the loaded control saves the same bytes. */
TEST_F(PersistTrip, EmbeddedPicturesComeBackFromEverySavedForm)
{
    wchar_t dir[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, dir);
    auto id = [](IDispatch* o, const wchar_t* name) {
        // A name that is not found leaves DISPID_UNKNOWN, so the Invoke that follows fails and the
        // assertion around it reports it.
        DISPID x = DISPID_UNKNOWN;
        LPOLESTR n = const_cast<LPOLESTR>(name);
        o->GetIDsOfNames(IID_NULL, &n, 1, 0, &x);
        return x;
    };
    int images = 0;
    for (int bits : { 8, 24 }) {
        for (const Found& f : found) {
            if (ClassOf(f.object) != L"IImage_Dual" || NotSavedEntry(L"IImage_Dual", L"", f.path))
                continue;
            const std::wstring file = std::wstring(dir) + L"trip-picture.bmp";
            ASSERT_TRUE(WriteBitmap(file, 5, bits));
            SCOPED_TRACE(Narrow(f.path) + " at " + std::to_string(bits) + " bits");
            Var name = Text(file.c_str());
            // The three puts are made while the file exists, since it is deleted before the first
            // form runs.
            ASSERT_EQ(Invoke(f.object, id(f.object, L"IsEmbedded"), DISPATCH_PROPERTYPUT, { Boolean(true).v }, nullptr),
                      S_OK);
            ASSERT_EQ(Invoke(f.object, id(f.object, L"FileName"), DISPATCH_PROPERTYPUT, { name.v }, nullptr), S_OK);
            ASSERT_EQ(Invoke(f.object, id(f.object, L"Layout"), DISPATCH_PROPERTYPUT, { Short(3) }, nullptr), S_OK);
            std::vector<BYTE> saved;
            ASSERT_EQ(StreamBytes(ctrl->GetControllingUnknown(), saved), S_OK);
            std::vector<BYTE> blank;
            {
                // A control that has had nothing set gives the size of a state without this
                // picture. The margin of 5 * 3 is one byte for each of the 15 pixels, the least
                // they can take uncompressed at 8 bits.
                COrv3dCtrl* plain = Fresh();
                StreamBytes(plain->GetControllingUnknown(), blank);
                plain->ExternalRelease();
            }
            EXPECT_GT(saved.size(), blank.size() + 5 * 3) << "the state holds the pixels";
            // From here on the pixels can come only from the state, in the saves as well as in the
            // loads.
            DeleteFileW(file.c_str());
            ++images;
            for (const Form& form : kForms) {
                SCOPED_TRACE(form.name);
                COrv3dCtrl* fresh = Fresh();
                EXPECT_EQ(form.trip(ctrl->GetControllingUnknown(), fresh->GetControllingUnknown()), S_OK);
                IDispatch* r = fresh->GetIDispatch(true);
                IDispatch* there = Reach(r, f.path);
                r->Release();
                ASSERT_TRUE(there);
                // The loaded image is compared with the original as it reads now and not with the
                // constants put above, so a value that the put adjusted still matches.
                for (const wchar_t* member : { L"IsEmbedded", L"FileName", L"Layout" }) {
                    Var a, b;
                    ASSERT_TRUE(Read(f.object, id(f.object, member), a));
                    ASSERT_TRUE(Read(there, id(there, member), b));
                    EXPECT_TRUE(Same(a.v, b.v)) << Narrow(member) << ": " << Show(a.v) << " then " << Show(b.v);
                }
                there->Release();
                std::vector<BYTE> again;
                EXPECT_EQ(StreamBytes(fresh->GetControllingUnknown(), again), S_OK);
                size_t first = 0;
                while (first < saved.size() && first < again.size() && saved[first] == again[first])
                    ++first;
                EXPECT_TRUE(again == saved) << "the loaded control saves the same bytes (" << saved.size() << " then "
                                            << again.size() << ", first difference at " << first << ")";
                fresh->ExternalRelease();
            }
            // Takes the picture off again, so that the next image is tested with its picture alone
            // and the size check above is not met by an earlier one.
            Var empty = Text(L"");
            Invoke(f.object, id(f.object, L"FileName"), DISPATCH_PROPERTYPUT, { empty.v }, nullptr);
            Invoke(f.object, id(f.object, L"IsEmbedded"), DISPATCH_PROPERTYPUT, { Boolean(false).v }, nullptr);
            Invoke(f.object, id(f.object, L"Layout"), DISPATCH_PROPERTYPUT, { Short(1) }, nullptr);
        }
    }
    // Counted over both colour depths, so at least six different images must have been reached.
    EXPECT_GE(images, 12);
}

/* Lists grown and shrunk: each comes back with its count, and the loaded
 * control saves the same bytes. */
TEST_F(PersistTrip, ListsOfEverySizeComeBackFromEverySavedForm)
{
    IDispatch* root = ctrl->GetIDispatch(true);
    // One method call repeated times times on the list at a path.
    struct Growth {
        const wchar_t* list;
        const wchar_t* method;
        std::vector<Var> args;  /* last first */
        int times;
    };
    // The rows are run in order. The contour styles get two Add calls and later three Remove
    // calls, so that list is both grown and shrunk before it is saved, while the others only grow.
    const Growth growth[] = {
        { L"chart.Legend.Labels", L"Add", { Text(L"second") }, 2 },
        { L"chart.ChartGroups.Item(1).ColumnLabels", L"Add", { Text(L"c") }, 3 },
        { L"chart.ChartLabels", L"Add", {}, 2 },
        { L"chart.ChartGroups.Item(1).Contour.Styles", L"Add", {}, 2 },
        { L"chart.ChartGroups.Item(1).Styles", L"Add", {}, 2 },
        { L"chart.ChartGroups.Item(1).Contour.Styles", L"Remove", { Of(Long(5)) }, 3 },
    };
    for (const Growth& g : growth) {
        for (int i = 0; i < g.times; ++i) {
            // These are shallow copies. The strings stay owned by the Vars in the growth table,
            // which outlives the calls.
            std::vector<VARIANT> args;
            for (const Var& a : g.args)
                args.push_back(a.v);
            EXPECT_TRUE(Call(root, g.list, g.method, args)) << Narrow(g.list) << "." << Narrow(g.method);
        }
    }
    // The values are deliberately out of order, 2.0 then 1.75 then 2.25, so the list is not built
    // simply by appending larger values.
    for (double v : { 2.0, 1.75, 2.25 }) {
        Var t = Text(L"at");
        EXPECT_TRUE(Call(root, L"chart.ChartArea.Axes.Item(2).ValueLabels", L"Add", { t.v, Double(v).v }));
    }
    // In calling order this is Add(3, 0, 0x00FF00), a second colour next to the one SetUp put at
    // row 2, column 1.
    EXPECT_TRUE(Call(root, L"chart.ChartArea.Bar.Colors", L"Add", { Long(0x00FF00), Long(0), Long(3) }));
    EXPECT_TRUE(Call(root, L"chart.ChartGroups.Item(1).Contour.Levels", L"Add", { Double(1.25).v }));
    std::vector<BYTE> saved;
    ASSERT_EQ(StreamBytes(ctrl->GetControllingUnknown(), saved), S_OK);
    const wchar_t* const lists[] = { L"chart.ChartArea.Axes.Item(1).ValueLabels", L"chart.ChartArea.Axes.Item(2).ValueLabels",
                                     L"chart.Legend.Labels", L"chart.ChartGroups.Item(1).ColumnLabels",
                                     L"chart.ChartGroups.Item(1).RowLabels", L"chart.ChartLabels",
                                     L"chart.ChartGroups.Item(1).Contour.Styles", L"chart.ChartGroups.Item(1).Styles",
                                     L"chart.ChartArea.Bar.Colors" };
    // Gives -1 when the list cannot be reached or its count cannot be read, which no real count
    // equals.
    auto count = [](IDispatch* r, const std::wstring& path, const wchar_t* member) {
        IDispatch* at = Reach(r, path);
        LONG n = -1;
        if (at) {
            DISPID x = 0;
            LPOLESTR name = const_cast<LPOLESTR>(member);
            Var v;
            if (SUCCEEDED(at->GetIDsOfNames(IID_NULL, &name, 1, 0, &x)) &&
                SUCCEEDED(Invoke(at, x, DISPATCH_PROPERTYGET, {}, &v.v)) &&
                SUCCEEDED(VariantChangeType(&v.v, &v.v, 0, VT_I4)))
                n = V_I4(&v.v);
            at->Release();
        }
        return n;
    };
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        COrv3dCtrl* fresh = Fresh();
        EXPECT_EQ(form.trip(ctrl->GetControllingUnknown(), fresh->GetControllingUnknown()), S_OK);
        IDispatch* r = fresh->GetIDispatch(true);
        for (const wchar_t* list : lists)
            EXPECT_EQ(count(r, list, L"Count"), count(root, list, L"Count")) << Narrow(list);
        // The contour levels report their count as NumLevels and not as Count, so they are
        // compared apart from the table.
        EXPECT_EQ(count(r, L"chart.ChartGroups.Item(1).Contour.Levels", L"NumLevels"),
                  count(root, L"chart.ChartGroups.Item(1).Contour.Levels", L"NumLevels"));
        r->Release();
        std::vector<BYTE> again;
        EXPECT_EQ(StreamBytes(fresh->GetControllingUnknown(), again), S_OK);
        EXPECT_TRUE(again == saved) << "the loaded control saves the same bytes";
        fresh->ExternalRelease();
    }
    root->Release();
}

/* The walk's trips again over other charts: each base is a list of writes
 * (path, member, value) made before the walk. */
struct Base {
    const char* name;
    // The writes are made in the order listed, and all values are sent as longs, including flags
    // such as IsShowing.
    std::vector<std::tuple<const wchar_t*, const wchar_t*, LONG>> writes;
};

// The test's parameter is an index into this table, so the order decides which number a chart has
// in the test's name.
const Base kBases[] = {
    { "hidden titles and legend",
      { { L"chart.Header", L"IsShowing", 0 }, { L"chart.Footer", L"IsShowing", 0 }, { L"chart.Legend", L"IsShowing", 0 } } },
    { "an irregular grid in bars",
      { { L"chart.ChartGroups.Item(1).ElevationData", L"Layout", 2 },
        { L"chart.ChartGroups.Item(1).ElevationData", L"RowCount", 4 },
        { L"chart.ChartGroups.Item(1).ElevationData", L"ColumnCount", 3 },
        { L"chart.ChartGroups.Item(1)", L"ChartType", 1 } } },
    /* Not a batched chart: a batched chart holds values its next layout
     * gives up (an axis end past what the engine takes), and a loaded
     * chart is never batched. */
    { "a label attached by coordinates", { { L"chart.ChartLabels.Item(1)", L"AttachMethod", 1 } } },
};

class PersistTripBase : public PersistTrip, public ::testing::WithParamInterface<int> {};

// The writes stay in place for the whole test. Trip reads each member's own value after them, so
// that is also the value it puts back.
TEST_P(PersistTripBase, EverySetValueComesBackOverOtherCharts)
{
    const Base& b = kBases[GetParam()];
    SCOPED_TRACE(b.name);
    IDispatch* root = ctrl->GetIDispatch(true);
    for (const auto& w : b.writes) {
        IDispatch* at = Reach(root, std::get<0>(w));
        ASSERT_TRUE(at) << Narrow(std::get<0>(w));
        DISPID x = 0;
        LPOLESTR n = const_cast<LPOLESTR>(std::get<1>(w));
        ASSERT_EQ(at->GetIDsOfNames(IID_NULL, &n, 1, 0, &x), S_OK);
        ASSERT_EQ(Invoke(at, x, DISPATCH_PROPERTYPUT, { Long(std::get<2>(w)) }, nullptr), S_OK) << Narrow(n);
        at->Release();
    }
    root->Release();
    Outcome o = Trip(Trials());
    EXPECT_GE(o.tried, 300);
}

// The end of the range is exclusive and computed from the table, so a new entry in kBases becomes
// a new test without a change here.
INSTANTIATE_TEST_SUITE_P(Charts, PersistTripBase, ::testing::Range(0, (int)(sizeof kBases / sizeof kBases[0])));

/* Axis ends fixed within data far from the grid a fresh control starts
 * with (the axes load before the data): they come back fixed. */
TEST_F(PersistTrip, AxisEndsFixedWithinOtherDataComeBackFromEverySavedForm)
{
    IDispatch* root = ctrl->GetIDispatch(true);
    IDispatch* d = Reach(root, L"chart.ChartGroups.Item(1).ElevationData");
    ASSERT_TRUE(d);
    auto id = [](IDispatch* o, const wchar_t* name) {
        DISPID x = DISPID_UNKNOWN;
        LPOLESTR n = const_cast<LPOLESTR>(name);
        o->GetIDsOfNames(IID_NULL, &n, 1, 0, &x);
        return x;
    };
    // A 3 x 3 grid at rows 100 to 102, columns 200 to 202, values 1000 to 1008.
    ASSERT_EQ(Invoke(d, id(d, L"RowCount"), DISPATCH_PROPERTYPUT, { Long(3) }, nullptr), S_OK);
    ASSERT_EQ(Invoke(d, id(d, L"ColumnCount"), DISPATCH_PROPERTYPUT, { Long(3) }, nullptr), S_OK);
    ASSERT_EQ(Invoke(d, id(d, L"RowOrigin"), DISPATCH_PROPERTYPUT, { Double(100).v }, nullptr), S_OK);
    ASSERT_EQ(Invoke(d, id(d, L"ColumnOrigin"), DISPATCH_PROPERTYPUT, { Double(200).v }, nullptr), S_OK);
    // An indexed put, last first: the step 1 for the place 1. With an origin of 100 and a step of
    // 1 the three rows lie at 100, 101 and 102.
    ASSERT_EQ(Invoke(d, id(d, L"RowDelta"), DISPATCH_PROPERTYPUT, { Double(1).v, Long(1) }, nullptr), S_OK);
    ASSERT_EQ(Invoke(d, id(d, L"ColumnDelta"), DISPATCH_PROPERTYPUT, { Double(1).v, Long(1) }, nullptr), S_OK);
    // Every cell gets a value of its own, counted along the rows: row 2, column 3 is 1000 + 3 + 2
    // = 1005. The arguments go last first, so the value precedes the column and the row.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            ASSERT_EQ(Invoke(d, id(d, L"Value"), DISPATCH_PROPERTYPUT, { Double(1000 + (r - 1) * 3 + (c - 1)).v,
                                                                         Long(c), Long(r) }, nullptr),
                      S_OK);
    d->Release();
    // Ends inside each axis's data range and past it.
    struct End {
        const wchar_t* path;
        double value;
    };
    // The data spans 100 to 102, 200 to 202 and 1000 to 1008. On the first axis the minimum lies
    // inside and the maximum past the data, on the second it is the other way round, and on the
    // third both ends lie outside.
    const End ends[] = {
        { L"chart.ChartArea.Axes.Item(1).Min", 100.5 }, { L"chart.ChartArea.Axes.Item(1).Max", 105 },
        { L"chart.ChartArea.Axes.Item(2).Min", 199 },   { L"chart.ChartArea.Axes.Item(2).Max", 201.5 },
        { L"chart.ChartArea.Axes.Item(3).Min", 999 },   { L"chart.ChartArea.Axes.Item(3).Max", 1020 },
    };
    std::vector<Var> held;
    for (const End& e : ends) {
        IDispatch* at = Reach(root, e.path);
        ASSERT_TRUE(at);
        ASSERT_EQ(Invoke(at, id(at, L"Value"), DISPATCH_PROPERTYPUT, { Double(e.value).v }, nullptr), S_OK);
        Var v;
        ASSERT_TRUE(Read(at, id(at, L"Value"), v));
        // Checks that the end was accepted exactly as given, so a later mismatch is the fault of
        // the trip and not of the put.
        EXPECT_EQ(V_R8(&v.v), e.value) << Narrow(e.path) << " is taken";
        held.push_back(v);
        at->Release();
    }
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        COrv3dCtrl* fresh = Fresh();
        EXPECT_EQ(form.trip(ctrl->GetControllingUnknown(), fresh->GetControllingUnknown()), S_OK);
        IDispatch* r = fresh->GetIDispatch(true);
        for (size_t i = 0; i < sizeof ends / sizeof ends[0]; ++i) {
            IDispatch* at = Reach(r, ends[i].path);
            ASSERT_TRUE(at);
            Var v, fixed;
            ASSERT_TRUE(Read(at, id(at, L"Value"), v));
            // An end that had gone back to following the data could still happen to show a
            // plausible number, so the flag is checked along with the value.
            ASSERT_TRUE(Read(at, id(at, L"IsDefault"), fixed));
            EXPECT_TRUE(Same(v.v, held[i].v)) << Narrow(ends[i].path) << ": " << Show(held[i].v) << " then " << Show(v.v);
            EXPECT_FALSE(V_BOOL(&fixed.v)) << Narrow(ends[i].path) << " stays fixed";
            at->Release();
        }
        r->Release();
        fresh->ExternalRelease();
    }
    root->Release();
}

/* Point data: the series, their points and the series count. */
TEST_F(PersistTrip, PointSeriesComeBackFromEverySavedForm)
{
    IDispatch* root = ctrl->GetIDispatch(true);
    const std::wstring data = L"chart.ChartGroups.Item(1).ElevationData";
    IDispatch* d = Reach(root, data);
    ASSERT_TRUE(d);
    // Uses d by reference, so it may be called only before d is released below.
    auto put = [&](const wchar_t* name, VARIANT v) {
        DISPID id = 0;
        LPOLESTR n = const_cast<LPOLESTR>(name);
        return SUCCEEDED(d->GetIDsOfNames(IID_NULL, &n, 1, 0, &id)) &&
               SUCCEEDED(Invoke(d, id, DISPATCH_PROPERTYPUT, { v }, nullptr));
    };
    // Layout 3 makes this point data, and the series have to exist before points can be added to
    // them.
    ASSERT_TRUE(put(L"Layout", Short(3)));
    ASSERT_TRUE(put(L"NumSeries", Long(2)));
    // The arguments go last first, so the points added are (1.5, 2.5, 3.5) and (4.5, 5.5, 6.5) in
    // each series.
    for (const wchar_t* series : { L".PointSeries(1)", L".PointSeries(2)" }) {
        ASSERT_TRUE(Call(root, data + series, L"Add", { Double(3.5).v, Double(2.5).v, Double(1.5).v }));
        ASSERT_TRUE(Call(root, data + series, L"Add", { Double(6.5).v, Double(5.5).v, Double(4.5).v }));
    }
    d->Release();
    // Only the data object and what hangs from it.
    for (Found& f : found)
        f.object->Release();
    // The objects listed before belong to the whole chart. Dropping them limits Trials to the data
    // object, so the run covers only what point data changes.
    found.clear();
    seen.clear();
    // Walk takes over the reference that Reach returns. The full path is passed as the name,
    // because Trip follows it again from the root of each loaded control.
    Walk(Reach(root, data), data);
    for (const wchar_t* point : { L".PointSeries(1).Item(1)", L".PointSeries(2).Item(2)" })
        if (IDispatch* p = Reach(root, data + point))
            Walk(p, data + point);
    root->Release();
    // The points first: the data object's layout, taken later, clears them.
    std::vector<Trial> points, rest;
    for (const Trial& t : Trials())
        (t.path.find(L"PointSeries") != std::wstring::npos ? points : rest).push_back(t);
    Outcome o = Trip(points);
    Outcome p = Trip(rest);
    o.tried += p.tried;
    for (const char* member : { "ElevationData.NumSeries", "PointSeries(1).Item(1).X", "PointSeries(2).Item(2).Z" }) {
        // Looks for the member's name anywhere in the recorded paths, so the table can leave out
        // the long common beginning.
        bool met = false;
        for (const std::string& t : tripped)
            met |= t.find(member) != std::string::npos;
        EXPECT_TRUE(met) << member;
    }
    EXPECT_GE(o.tried, 10);
}

/* Values kept in a data file of their own: IsSaved FALSE comes back with the
 * file's name, and the values with it. */
TEST_F(PersistTrip, DataKeptInItsFileComesBackFromEverySavedForm)
{
    wchar_t dir[MAX_PATH] = L"";
    wchar_t file[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, dir);
    // Creates an empty file, which reserves a name for the data.
    GetTempFileNameW(dir, L"ptd", 0, file);
    IDispatch* root = ctrl->GetIDispatch(true);
    IDispatch* d = Reach(root, L"chart.ChartGroups.Item(1).ElevationData");
    root->Release();
    ASSERT_TRUE(d);
    auto id = [&](IDispatch* o, const wchar_t* name) {
        DISPID x = DISPID_UNKNOWN;
        LPOLESTR n = const_cast<LPOLESTR>(name);
        o->GetIDsOfNames(IID_NULL, &n, 1, 0, &x);
        return x;
    };
    Var name = Text(file);
    ASSERT_EQ(Invoke(d, id(d, L"FileName"), DISPATCH_PROPERTYPUT, { name.v }, nullptr), S_OK);
    ASSERT_EQ(Invoke(d, id(d, L"IsSaved"), DISPATCH_PROPERTYPUT, { Boolean(false).v }, nullptr), S_OK);
    // Changed after the file was named and IsSaved turned off, so the loaded controls have to show
    // the later grid.
    ASSERT_EQ(Invoke(d, id(d, L"RowCount"), DISPATCH_PROPERTYPUT, { Long(7) }, nullptr), S_OK);
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        COrv3dCtrl* fresh = Fresh();
        EXPECT_EQ(form.trip(ctrl->GetControllingUnknown(), fresh->GetControllingUnknown()), S_OK);
        IDispatch* r = fresh->GetIDispatch(true);
        IDispatch* there = Reach(r, L"chart.ChartGroups.Item(1).ElevationData");
        r->Release();
        ASSERT_TRUE(there);
        for (const wchar_t* member : { L"IsSaved", L"FileName", L"RowCount", L"ColumnCount", L"RowOrigin" }) {
            Var a, b;
            ASSERT_TRUE(Read(d, id(d, member), a));
            ASSERT_TRUE(Read(there, id(there, member), b));
            EXPECT_TRUE(Same(a.v, b.v)) << Narrow(member) << ": " << Show(a.v) << " then " << Show(b.v);
        }
        there->Release();
        fresh->ExternalRelease();
    }
    d->Release();
    // Deleted only after the last form, because the loaded controls take their values from this
    // file.
    DeleteFileW(file);
}

/* A chart whose data shrank or went after its mesh filters were set: the
 * filters come back as they were, and the loaded chart saves the same
 * bytes. */
struct FilterCase {
    const char* name;
    long rowFilter, columnFilter;
    std::vector<std::pair<const wchar_t*, LONG>> dataWrites;  /* in order */
};

// The filters 15 and 12 are put on the larger grid a new control starts with, and the grid is then
// cut to 10 by 5, which leaves both filters above the counts. A row filter of 30 needs the 40 rows
// first. In the first case going to point data and back leaves a grid without rows.
const FilterCase kFilterCases[] = {
    { "point data and back: an empty grid", 3, 1, { { L"Layout", 3 }, { L"Layout", 1 } } },
    { "a grid of fewer rows and columns", 15, 12, { { L"RowCount", 10 }, { L"ColumnCount", 5 } } },
    { "a grid of more rows", 30, 1, { { L"RowCount", 40 } } },
};

TEST_F(PersistTrip, MeshFiltersOverOtherDataComeBackFromEverySavedForm)
{
    auto id = [](IDispatch* o, const wchar_t* name) {
        DISPID x = DISPID_UNKNOWN;
        LPOLESTR n = const_cast<LPOLESTR>(name);
        o->GetIDsOfNames(IID_NULL, &n, 1, 0, &x);
        return x;
    };
    for (const FilterCase& c : kFilterCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a control of its own and not from the fixture's, so the grid left
        // by one case does not reach the next.
        COrv3dCtrl* original = Fresh();
        IDispatch* root = original->GetIDispatch(true);
        IDispatch* surface = Reach(root, L"chart.ChartArea.Surface");
        IDispatch* data = Reach(root, L"chart.ChartGroups.Item(1).ElevationData");
        root->Release();
        ASSERT_TRUE(surface && data);
        // The bigger grid first, where the filters need one.
        for (const auto& w : c.dataWrites)
            if (w.second > 20)
                ASSERT_EQ(Invoke(data, id(data, w.first), DISPATCH_PROPERTYPUT, { Long(w.second) }, nullptr), S_OK);
        ASSERT_EQ(Invoke(surface, id(surface, L"RowMeshFilter"), DISPATCH_PROPERTYPUT, { Long(c.rowFilter) }, nullptr),
                  S_OK);
        ASSERT_EQ(Invoke(surface, id(surface, L"ColumnMeshFilter"), DISPATCH_PROPERTYPUT, { Long(c.columnFilter) },
                         nullptr),
                  S_OK);
        // The 20 divides the table's writes into two groups: the 40 rows go in before the filters,
        // and the smaller counts and layouts after them. A new case has to fit this division.
        for (const auto& w : c.dataWrites)
            if (w.second <= 20)
                ASSERT_EQ(Invoke(data, id(data, w.first), DISPATCH_PROPERTYPUT, { Long(w.second) }, nullptr), S_OK);
        Var row, column;
        ASSERT_TRUE(Read(surface, id(surface, L"RowMeshFilter"), row));
        ASSERT_TRUE(Read(surface, id(surface, L"ColumnMeshFilter"), column));
        // Confirms that the original itself still holds the filters after the grid changed, so
        // that the comparisons below test the trip alone.
        EXPECT_EQ(V_I4(&row.v), c.rowFilter);
        EXPECT_EQ(V_I4(&column.v), c.columnFilter);
        std::vector<BYTE> saved;
        ASSERT_EQ(StreamBytes(original->GetControllingUnknown(), saved), S_OK);
        for (const Form& form : kForms) {
            SCOPED_TRACE(form.name);
            COrv3dCtrl* fresh = Fresh();
            EXPECT_EQ(form.trip(original->GetControllingUnknown(), fresh->GetControllingUnknown()), S_OK);
            IDispatch* r = fresh->GetIDispatch(true);
            IDispatch* there = Reach(r, L"chart.ChartArea.Surface");
            r->Release();
            ASSERT_TRUE(there);
            for (const wchar_t* member : { L"RowMeshFilter", L"ColumnMeshFilter" }) {
                Var a, b;
                ASSERT_TRUE(Read(surface, id(surface, member), a));
                ASSERT_TRUE(Read(there, id(there, member), b));
                EXPECT_TRUE(Same(a.v, b.v)) << Narrow(member) << ": " << Show(a.v) << " then " << Show(b.v);
            }
            there->Release();
            std::vector<BYTE> again;
            EXPECT_EQ(StreamBytes(fresh->GetControllingUnknown(), again), S_OK);
            EXPECT_TRUE(again == saved) << "the loaded chart saves the same bytes";
            fresh->ExternalRelease();
        }
        // The child objects are released before the control they belong to.
        surface->Release();
        data->Release();
        original->ExternalRelease();
    }
}

/* A bar colour at a row and column beyond the grid a fresh control starts
 * with (the colours load before the data). */
TEST_F(PersistTrip, BarColoursBeyondTheSampleGridComeBackFromEverySavedForm)
{
    IDispatch* root = ctrl->GetIDispatch(true);
    IDispatch* data = Reach(root, L"chart.ChartGroups.Item(1).ElevationData");
    ASSERT_TRUE(data);
    for (const wchar_t* count : { L"RowCount", L"ColumnCount" }) {
        DISPID x = 0;
        LPOLESTR n = const_cast<LPOLESTR>(count);
        ASSERT_EQ(data->GetIDsOfNames(IID_NULL, &n, 1, 0, &x), S_OK);
        ASSERT_EQ(Invoke(data, x, DISPATCH_PROPERTYPUT, { Long(40) }, nullptr), S_OK);
    }
    data->Release();
    // In calling order this is Add(30, 35, 0x0A0B0C), inside the 40 by 40 grid set above, so the
    // data has to be enlarged first.
    ASSERT_TRUE(Call(root, L"chart.ChartArea.Bar.Colors", L"Add", { Long(0x0A0B0C), Long(35), Long(30) }));
    for (Found& f : found)
        f.object->Release();
    found.clear();
    seen.clear();
    // The walk starts at the one colour, so Trials lists only what is reached from it, under a
    // path that leads back to row 30 and column 35 in each loaded control.
    Walk(Reach(root, L"chart.ChartArea.Bar.Colors.Item(30,35)"), L"chart.ChartArea.Bar.Colors.Item(30,35)");
    root->Release();
    // An empty list would mean that the colour was not reached, and the trip would then have
    // nothing to check.
    ASSERT_FALSE(found.empty());
    Outcome o = Trip(Trials());
    EXPECT_GE(o.tried, 1);
}

}  // namespace
