// The control's interfaces as the embedded type library describes them:
// the dispatch ids hosts bind to, the dual vtable order and the events.
#include "ctrl_fixture.h"

#include <algorithm>
#include <map>

#include "classlib/module.h"

namespace {

// The tests walk the type library through ITypeInfo, collect member names, ids and slots, and
// compare them with fixed tables. InfoOf finds a description by GUID, DispatchIds flattens it into
// a map by name, and NameOf supplies the names. Type infos are owned by the caller, while every
// attribute or member description must go back to the type info it came from before that is
// released. The tables act as a contract: clients built against these ids and slots keep using
// them, so a changed number breaks those clients.
std::wstring NameOf(ITypeInfo* info, MEMBERID id)
{
    BSTR name = nullptr;
    UINT n = 0;
    // Only one name is asked for, which is the member's own; parameter names would follow it in a
    // longer array.
    info->GetNames(id, &name, 1, &n);
    // A failed lookup leaves name null and yields an empty string, and SysFreeString accepts null.
    std::wstring s = name ? name : L"";
    SysFreeString(name);
    return s;
}

/* Every member of a dispinterface by name: its dispatch id. */
std::map<std::wstring, MEMBERID> DispatchIds(ITypeInfo* info)
{
    std::map<std::wstring, MEMBERID> ids;
    TYPEATTR* attr = nullptr;
    info->GetTypeAttr(&attr);
    // A dispinterface can describe properties as variables and methods as functions, so both lists
    // have to be walked to get every member.
    for (UINT i = 0; i < attr->cVars; ++i) {
        VARDESC* v = nullptr;
        info->GetVarDesc(i, &v);
        ids[NameOf(info, v->memid)] = v->memid;
        info->ReleaseVarDesc(v);
    }
    for (UINT i = 0; i < attr->cFuncs; ++i) {
        FUNCDESC* f = nullptr;
        info->GetFuncDesc(i, &f);
        // The get and put of one property are separate functions with the same name and id, so
        // they fall together into one entry.
        ids[NameOf(info, f->memid)] = f->memid;
        info->ReleaseFuncDesc(f);
    }
    info->ReleaseTypeAttr(attr);
    return ids;
}

// Null means either that the library did not load or that it has no such GUID. Otherwise the
// caller owns the result, which stays usable after the library pointer is released here.
ITypeInfo* InfoOf(REFGUID guid)
{
    ITypeLib* lib = nullptr;
    if (FAILED(OrvLoadTypeLib(&lib)))
        return nullptr;
    ITypeInfo* info = nullptr;
    lib->GetTypeInfoOfGuid(guid, &info);
    lib->Release();
    return info;
}

struct IdRow {
    const wchar_t* name;
    MEMBERID id;
};

TEST_F(ControlTest, DispatchIdsOfDPlexaAreThoseHostsBindTo)
{
    // Positive ids are the control's own; the negative ones are the standard OLE ids for stock
    // members, such as -512 for Font.
    const IdRow table[] = {
        { L"IsBatched", 1 }, { L"IsDoubleBuffered", 2 }, { L"Header", 3 }, { L"Footer", 4 }, { L"Legend", 5 },
        { L"Border", 6 }, { L"Interior", 7 }, { L"ChartArea", 8 }, { L"ChartGroups", 9 }, { L"ErrorOffset", 10 },
        { L"ChartLabels", 11 }, { L"ActionMaps", 12 }, { L"PreviewMethod", 13 }, { L"AllowUserChanges", 14 },
        { L"Load", 15 }, { L"Save", 16 }, { L"CallAction", 17 }, { L"DrawToDC", 18 }, { L"PrintChart", 19 },
        { L"CopyToClipboard", 20 }, { L"DrawToFile", 21 }, { L"ShowChartEditorElement", 22 },
        { L"IsChartEditorElementVisible", 23 }, { L"ChartDispatch", 24 }, { L"DataPath", 25 }, { L"LoadURL", 26 },
        { L"SaveImageAsJpeg", 27 }, { L"SaveImageAsPng", 28 }, { L"ValidateInstance", 29 }, { L"UseTrueType", 30 },
        { L"FontRotation", 31 }, { L"SaveImageAsJpegBytes", 32 }, { L"SaveImageAsPngBytes", 33 },
        { L"SaveImageAsDibBytes", 34 }, { L"Reset", 35 }, { L"PropertyPageHelpfile", 36 }, { L"CBorder", 37 },
        { L"Font", -512 }, { L"hWnd", -515 }, { L"Refresh", -550 }, { L"AboutBox", -552 },
    };
    ITypeInfo* info = InfoOf(DIID__DPlexa);
    ASSERT_NE(info, nullptr);
    std::map<std::wstring, MEMBERID> ids = DispatchIds(info);
    // The equal size catches a member the table does not list, and the loop below catches a listed
    // one that is absent. Together they make the two sets identical.
    EXPECT_EQ(ids.size(), sizeof table / sizeof table[0]);
    for (const IdRow& r : table) {
        // The presence check must come first, because the index operator on the next line would
        // insert a missing name with id 0.
        ASSERT_TRUE(ids.count(r.name)) << std::string(r.name, r.name + wcslen(r.name));
        EXPECT_EQ(ids[r.name], r.id) << std::string(r.name, r.name + wcslen(r.name));
    }
    info->Release();

    // A late-bound call by name finds the same ids through the control.
    for (const IdRow& r : table) {
        // GetIDsOfNames takes names as non-const pointers, hence the cast.
        LPOLESTR n = const_cast<LPOLESTR>(r.name);
        // No row has id 0, so a lookup that leaves this untouched fails the comparison.
        DISPID id = 0;
        EXPECT_EQ(disp->GetIDsOfNames(IID_NULL, &n, 1, LOCALE_USER_DEFAULT, &id), S_OK);
        EXPECT_EQ(id, r.id);
    }
}

TEST_F(ControlTest, TheDualVtableFollowsItsOrder)
{
    struct Slot {
        const wchar_t* name;
        INVOKEKIND kind;
        MEMBERID id;
    };
    const INVOKEKIND G = INVOKE_PROPERTYGET, P = INVOKE_PROPERTYPUT, M = INVOKE_FUNC;
    // The position in this table is the vtable position, and it does not follow the ids:
    // ChartDispatch (24) comes before DataPath (25) but well ahead of Load (15). A property that
    // can be written has its get directly before its put.
    const Slot order[] = {
        { L"IsBatched", G, 1 }, { L"IsBatched", P, 1 }, { L"IsDoubleBuffered", G, 2 }, { L"IsDoubleBuffered", P, 2 },
        { L"Header", G, 3 }, { L"Footer", G, 4 }, { L"Legend", G, 5 }, { L"Border", G, 6 }, { L"Interior", G, 7 },
        { L"ChartArea", G, 8 }, { L"ChartGroups", G, 9 }, { L"ErrorOffset", G, 10 }, { L"ErrorOffset", P, 10 },
        { L"ChartLabels", G, 11 }, { L"ActionMaps", G, 12 }, { L"PreviewMethod", G, 13 },
        { L"PreviewMethod", P, 13 }, { L"hWnd", G, -515 }, { L"AllowUserChanges", G, 14 },
        { L"AllowUserChanges", P, 14 }, { L"ChartDispatch", G, 24 }, { L"DataPath", G, 25 }, { L"DataPath", P, 25 },
        { L"PropertyPageHelpfile", G, 36 }, { L"PropertyPageHelpfile", P, 36 }, { L"CBorder", G, 37 },
        { L"Refresh", M, -550 }, { L"Load", M, 15 }, { L"Save", M, 16 }, { L"CallAction", M, 17 },
        { L"DrawToDC", M, 18 }, { L"PrintChart", M, 19 }, { L"CopyToClipboard", M, 20 }, { L"DrawToFile", M, 21 },
        { L"ShowChartEditorElement", M, 22 }, { L"IsChartEditorElementVisible", M, 23 }, { L"LoadURL", M, 26 },
        { L"SaveImageAsJpeg", M, 27 }, { L"SaveImageAsPng", M, 28 }, { L"AboutBox", M, -552 },
        { L"ValidateInstance", M, 29 }, { L"UseTrueType", G, 30 }, { L"UseTrueType", P, 30 },
        { L"FontRotation", G, 31 }, { L"FontRotation", P, 31 }, { L"SaveImageAsJpegBytes", M, 32 },
        { L"SaveImageAsPngBytes", M, 33 }, { L"SaveImageAsDibBytes", M, 34 }, { L"Reset", M, 35 },
    };
    ITypeInfo* info = nullptr;
    // The true asks for the vtable side of the dual interface; the typekind check below confirms
    // that it is not the dispinterface.
    ASSERT_EQ(OrvGetTypeInfo(IID_IPlexa_Dual, true, &info), S_OK);
    TYPEATTR* attr = nullptr;
    info->GetTypeAttr(&attr);
    EXPECT_EQ(attr->typekind, TKIND_INTERFACE);
    struct Found {
        // This is a byte offset into the vtable, not an index.
        SHORT slot;
        std::wstring name;
        INVOKEKIND kind;
        MEMBERID id;
    };
    std::vector<Found> found;
    for (UINT i = 0; i < attr->cFuncs; ++i) {
        FUNCDESC* f = nullptr;
        info->GetFuncDesc(i, &f);
        found.push_back({ f->oVft, NameOf(info, f->memid), f->invkind, f->memid });
        info->ReleaseFuncDesc(f);
    }
    info->ReleaseTypeAttr(attr);
    info->Release();
    // Sorting by offset makes the comparison independent of the order in which the type info lists
    // its functions.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.slot < b.slot; });
    const size_t n = sizeof order / sizeof order[0];
    // This has to stop the test, since the loop below indexes found up to n.
    ASSERT_GE(found.size(), n);
    for (size_t i = 0; i < n; ++i) {
        // After IUnknown's three and IDispatch's four slots.
        EXPECT_EQ(found[i].slot, (SHORT)((7 + i) * sizeof(void*))) << i;
        EXPECT_EQ(found[i].name, order[i].name) << i;
        EXPECT_EQ(found[i].kind, order[i].kind) << i;
        EXPECT_EQ(found[i].id, order[i].id) << i;
    }
    // The stock font comes after the table's members.
    ASSERT_EQ(found.size(), n + 2);
    EXPECT_EQ(found[n].name, L"Font");
    EXPECT_EQ(found[n].kind, INVOKE_PROPERTYGET);
    EXPECT_EQ(found[n + 1].kind, INVOKE_PROPERTYPUTREF);
}

TEST_F(ControlTest, TheEventInterfaceHasItsSixEventsAndTheStockOnes)
{
    // The negative ids are the standard ones for stock events, such as -600 for Click.
    const IdRow table[] = {
        { L"ModifyEnd", 1 }, { L"ModifyStart", 2 }, { L"View3DModify", 3 }, { L"ViewportModify", 4 },
        { L"Resize", 5 }, { L"Repaint", 6 }, { L"Click", -600 }, { L"DblClick", -601 }, { L"Error", -608 },
        { L"KeyDown", -602 }, { L"KeyPress", -603 }, { L"KeyUp", -604 }, { L"MouseDown", -605 },
        { L"MouseMove", -606 }, { L"MouseUp", -607 },
    };
    ITypeInfo* info = InfoOf(DIID__DPlexaEvents);
    ASSERT_NE(info, nullptr);
    std::map<std::wstring, MEMBERID> ids = DispatchIds(info);
    EXPECT_EQ(ids.size(), sizeof table / sizeof table[0]);
    // A missing event would be inserted with id 0 here, which matches no row, so it still fails.
    for (const IdRow& r : table)
        EXPECT_EQ(ids[r.name], r.id) << std::string(r.name, r.name + wcslen(r.name));
    info->Release();
}

TEST_F(ControlTest, TheCoclassNamesItsInterfaces)
{
    ITypeInfo* info = InfoOf(CLSID_Plexa);
    ASSERT_NE(info, nullptr);
    TYPEATTR* attr = nullptr;
    info->GetTypeAttr(&attr);
    EXPECT_EQ(attr->typekind, TKIND_COCLASS);
    // All three start false, so an interface the coclass does not list fails its check at the end.
    bool dualDefault = false, eventsDefaultSource = false, dispatch = false;
    for (UINT i = 0; i < attr->cImplTypes; ++i) {
        HREFTYPE ref = 0;
        INT flags = 0;
        // The index gives a reference handle, the handle gives the interface's type info, and its
        // attributes give the GUID to compare. The flags belong to the coclass entry, not to the
        // interface itself.
        info->GetRefTypeOfImplType(i, &ref);
        info->GetImplTypeFlags(i, &flags);
        ITypeInfo* impl = nullptr;
        info->GetRefTypeInfo(ref, &impl);
        TYPEATTR* a = nullptr;
        impl->GetTypeAttr(&a);
        // The source flag marks an interface the control calls out on. The dual interface must be
        // the default without it and the event interface the default with it, since a coclass can
        // have one default of each sort.
        if (IsEqualGUID(a->guid, IID_IPlexa_Dual))
            dualDefault = (flags & IMPLTYPEFLAG_FDEFAULT) && !(flags & IMPLTYPEFLAG_FSOURCE);
        if (IsEqualGUID(a->guid, DIID__DPlexaEvents))
            eventsDefaultSource = (flags & IMPLTYPEFLAG_FDEFAULT) && (flags & IMPLTYPEFLAG_FSOURCE);
        // Here being listed is enough; the flags are not looked at.
        if (IsEqualGUID(a->guid, DIID__DPlexa))
            dispatch = true;
        impl->ReleaseTypeAttr(a);
        impl->Release();
    }
    info->ReleaseTypeAttr(attr);
    info->Release();
    EXPECT_TRUE(dualDefault);
    EXPECT_TRUE(eventsDefaultSource);
    EXPECT_TRUE(dispatch);
}

}  // namespace
