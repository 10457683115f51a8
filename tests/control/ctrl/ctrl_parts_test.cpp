// The control's own interface parts: object safety, error information,
// history persistence, named persistence, the view object and the map.
#include "ctrl_fixture.h"

#include <objsafe.h>
#include <perhist.h>

#include "control/hostcheck.h"
#include "namedvalues.h"
#include "recording_sink.h"

namespace {

// Each test asks a live control for one COM interface through Query, calls that interface
// directly, then checks the result code together with the outputs or the state left in the
// control. Query returns an owned reference, or null when the interface is refused, so a test must
// release what it gets. The fixture supplies the shared control. Tests that need untouched options
// create a control with new and give it up with ExternalRelease. Outputs are often preset to a
// value the call must not return, so a passing check shows that the call really wrote them.
const IID kIID_IPersistHistory = { 0x91A565C1, 0xE38F, 0x11D0, { 0x94, 0xBF, 0x00, 0xA0, 0xC9, 0x05, 0x5C, 0xBF } };

// The result code is dropped, and a refusal shows up as the null that p starts with. Nothing ties
// Itf to iid because of the cast, so the caller must name a matching pair.
template <class Itf>
Itf* Query(COrv3dCtrl* c, REFIID iid)
{
    Itf* p = nullptr;
    c->ExternalQueryInterface(iid, reinterpret_cast<void**>(&p));
    return p;
}

std::wstring TempPath(const wchar_t* name)
{
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    // GetTempPathW ends the directory with a backslash, so the name can be appended directly.
    return std::wstring(dir) + name;
}

/* GetClassID of a persistence part answers the control's class. */
template <class Itf>
void ExpectControlClass(Itf* part)
{
    CLSID id = CLSID_NULL;
    EXPECT_EQ(part->GetClassID(&id), S_OK);
    EXPECT_TRUE(IsEqualCLSID(id, CLSID_Plexa));
    EXPECT_EQ(part->GetClassID(nullptr), E_POINTER);
}

// A directory of that name counts as existing too, since the attributes themselves are not looked
// at.
bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST_F(ControlTest, ObjectSafetyOfTheControl)
{
    IObjectSafety* safety = Query<IObjectSafety>(ctrl, IID_IObjectSafety);
    ASSERT_NE(safety, nullptr);
    struct Case {
        const IID* iid;
        HRESULT get;
    };
    const Case ids[] = {
        { &IID_IDispatch, S_OK }, { &IID_IPlexa_Dual, S_OK }, { &IID_IPersistStreamInit, S_OK },
        { &IID_IPersistPropertyBag, S_OK }, { &IID_IClassFactory, E_NOINTERFACE },
    };
    for (const Case& c : ids) {
        // 9 is neither 3 nor 0, so the checks below also prove that both outputs are written when
        // the interface is refused with E_NOINTERFACE.
        DWORD supported = 9, enabled = 9;
        EXPECT_EQ(safety->GetInterfaceSafetyOptions(*c.iid, &supported, &enabled), c.get);
        // 3 is the untrusted caller bit (1) together with the untrusted data bit (2).
        EXPECT_EQ(supported, c.get == S_OK ? 3u : 0u);
        EXPECT_EQ(enabled, 0u);
    }
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IClassFactory, 1, 1), E_NOINTERFACE);
    // Mask 1 with value 0 asks to switch the caller option off, and that is refused.
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IDispatch, 1, 0), E_FAIL);
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IDispatch, 3, 3), S_OK);
    DWORD supported = 0, enabled = 0;
    // Both bits were accepted above, yet for IDispatch 3 goes in and 1 reads back. The control's
    // own flags must agree with that answer.
    EXPECT_EQ(safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled), S_OK);
    EXPECT_EQ(enabled, 1u);  // only the caller option
    EXPECT_TRUE(ctrl->Safety().untrustedCallers);
    EXPECT_FALSE(ctrl->Safety().untrustedData);
    safety->Release();

    // Another control keeps its own options.
    COrv3dCtrl* other = new COrv3dCtrl;
    EXPECT_FALSE(other->Safety().untrustedCallers);
    other->ExternalRelease();
}

TEST_F(ControlTest, MarkedSafeInEitherWayTheControlWritesNoFile)
{
    // 1 marks the control for untrusted callers and 2 for untrusted data. Each pass takes a new
    // control, so the option of the first pass cannot cause the refusals of the second.
    for (DWORD option : { 1u, 2u }) {
        COrv3dCtrl* c = new COrv3dCtrl;
        IPlexa_Dual* d = Query<IPlexa_Dual>(c, IID_IPlexa_Dual);
        IObjectSafety* s = Query<IObjectSafety>(c, IID_IObjectSafety);
        ASSERT_EQ(s->SetInterfaceSafetyOptions(IID_IDispatch, option, option), S_OK);
        std::wstring path = TempPath(L"plexa_safe_test.out");
        // A file left by an earlier run would make the Exists check below fail for the wrong
        // reason.
        DeleteFileW(path.c_str());
        BSTR file = SysAllocString(path.c_str());
        // A refusal is reported through the return value while the call itself gives S_OK.
        // Presetting r to true before each call shows that the false comes from that call.
        VARIANT_BOOL r = VARIANT_TRUE;
        EXPECT_EQ(d->Save(file, &r), S_OK);
        EXPECT_EQ(r, VARIANT_FALSE);
        r = VARIANT_TRUE;
        EXPECT_EQ(d->DrawToFile(file, tq3dFormatBitmap, &r), S_OK);
        EXPECT_EQ(r, VARIANT_FALSE);
        // Refused before the format is looked at.
        r = VARIANT_TRUE;
        EXPECT_EQ(d->DrawToFile(file, (FormatConstants)5, &r), S_OK);
        EXPECT_EQ(r, VARIANT_FALSE);
        r = VARIANT_TRUE;
        EXPECT_EQ(d->SaveImageAsJpeg(file, 75, 0, 0, 0, &r), S_OK);
        EXPECT_EQ(r, VARIANT_FALSE);
        r = VARIANT_TRUE;
        EXPECT_EQ(d->SaveImageAsPng(file, 0, &r), S_OK);
        EXPECT_EQ(r, VARIANT_FALSE);
        // One check covers all five calls, because they were all given the same path.
        EXPECT_FALSE(Exists(path));
        SysFreeString(file);
        s->Release();
        d->Release();
        c->ExternalRelease();
    }
}

TEST_F(ControlTest, ErrorInformationIsAnnouncedForTheDualInterfaceOnly)
{
    ISupportErrorInfo* info = Query<ISupportErrorInfo>(ctrl, IID_ISupportErrorInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->InterfaceSupportsErrorInfo(IID_IPlexa_Dual), S_OK);
    // S_FALSE is a success code, so the exact value has to be compared; SUCCEEDED would accept
    // both answers.
    EXPECT_EQ(info->InterfaceSupportsErrorInfo(DIID__DPlexa), S_FALSE);
    EXPECT_EQ(info->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
    EXPECT_EQ(info->InterfaceSupportsErrorInfo(IID_ITitle_Dual), S_FALSE);
    info->Release();
}

TEST_F(ControlTest, TheMapOffersTheControlsOwnPartsAndTheLayers)
{
    const IID* offered[] = {
        &IID_IViewObjectEx, &IID_IViewObject, &IID_IViewObject2, &IID_IObjectSafety, &IID_ISupportErrorInfo,
        &IID_IPlexa_Dual, &kIID_IPersistHistory, &IID_IPersistNamedValues, &DIID__DPlexa, &IID_IDispatch,
        &IID_IOleObject, &IID_IPersistStreamInit, &IID_IPersistPropertyBag, &IID_IConnectionPointContainer,
        &IID_IQuickActivate, &IID_IProvideClassInfo2,
    };
    for (const IID* iid : offered) {
        // Every COM interface starts with the slots of IUnknown, so one pointer type is enough to
        // release whichever interface comes back.
        IUnknown* p = Query<IUnknown>(ctrl, *iid);
        EXPECT_NE(p, nullptr);
        if (p)
            p->Release();
    }
    // This program is not the special host: the full map is in use, and the
    // host was looked at once at most.
    EXPECT_FALSE(OrvIsSpecialHost());
    // The call just above makes sure the host has been looked at before the count is read. Fifty
    // more lookups must then leave the count at 1, so the answer has to be kept and not worked out
    // per query.
    long checks = OrvSpecialHostChecks();
    for (int i = 0; i < 50; ++i) {
        IUnknown* p = Query<IUnknown>(ctrl, IID_IOleObject);
        p->Release();
    }
    EXPECT_EQ(OrvSpecialHostChecks(), checks);
    EXPECT_EQ(checks, 1);
}

TEST_F(ControlTest, TheSpecialHostMapListsTheLayersInterfacesWithoutPropertyBags)
{
    // Walk the second map the way a lookup does.
    auto find = [&](REFIID iid) -> void* {
        // Maps are chained through base up to a null, and each entry list ends at a null iid. A
        // matching entry whose part function returns null does not end the search; later entries
        // and base maps still get their turn.
        for (const OrvInterfaceMap* m = COrv3dCtrl::SpecialHostInterfaceMap(); m; m = m->base)
            for (const OrvInterfaceEntry* e = m->entries; e->iid; ++e)
                if (IsEqualIID(iid, *e->iid))
                    if (void* p = e->part(ctrl))
                        return p;
        return nullptr;
    };
    EXPECT_EQ(find(IID_IPersistPropertyBag), nullptr);
    for (const IID* iid : { &IID_IOleObject, &IID_IPersistStreamInit, &IID_IPersistStorage, &IID_IDispatch,
                            &IID_IViewObjectEx, &IID_IPlexa_Dual, &IID_IObjectSafety, &IID_IQuickActivate }) {
        EXPECT_NE(find(*iid), nullptr);
    }
    // The view object is the control's own in both maps.
    EXPECT_EQ(find(IID_IViewObject2), ctrl->GetInterface(IID_IViewObject2));
}

TEST_F(ControlTest, TheViewObjectNotesTheWindowBoundsOfAMetafileDrawing)
{
    IViewObject2* view = Query<IViewObject2>(ctrl, IID_IViewObject2);
    ASSERT_NE(view, nullptr);
    HDC ref = GetDC(nullptr);
    // Without a file name the metafile is kept in memory. The screen DC serves only as reference
    // for creating it and can be released straight afterwards.
    HDC meta = CreateEnhMetaFileW(ref, nullptr, nullptr, nullptr);
    ReleaseDC(nullptr, ref);
    RECTL bounds = { 0, 0, 200, 150 };
    // These differ from the drawing bounds (400 by 300 against 200 by 150), so the values noted
    // show which rectangle was taken.
    RECTL windowBounds = { 0, 0, 400, 300 };
    view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, meta, &bounds, &windowBounds, nullptr, 0);
    const RECT& noted = ctrl->MetafileBounds();
    EXPECT_EQ(noted.right, 400);
    EXPECT_EQ(noted.bottom, 300);
    // Without window bounds the last ones stay.
    view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, meta, &bounds, nullptr, nullptr, 0);
    EXPECT_EQ(ctrl->MetafileBounds().right, 400);
    // Closing turns the DC into a metafile handle, which then has to be deleted separately.
    DeleteEnhMetaFile(CloseEnhMetaFile(meta));
    DWORD cookie = 7;
    EXPECT_EQ(view->Freeze(DVASPECT_CONTENT, -1, nullptr, &cookie), E_NOTIMPL);
    EXPECT_EQ(view->Unfreeze(0), E_NOTIMPL);
    view->Release();
}

TEST_F(ControlTest, HistoryPersistenceRoundTripsAndRefusesGarbage)
{
    IPersistHistory* history = Query<IPersistHistory>(ctrl, kIID_IPersistHistory);
    ASSERT_NE(history, nullptr);
    ExpectControlClass(history);
    DWORD cookie = 5;
    EXPECT_EQ(history->GetPositionCookie(&cookie), E_NOTIMPL);
    // The output is cleared although the method is not implemented, so a caller never sees the 5
    // it passed in.
    EXPECT_EQ(cookie, 0u);
    EXPECT_EQ(history->SetPositionCookie(1), E_NOTIMPL);

    IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
    EXPECT_EQ(history->SaveHistory(stream), S_OK);
    LARGE_INTEGER zero = {};
    // Saving leaves the stream positioned after the data, so loading without this seek would start
    // at the end.
    stream->Seek(zero, STREAM_SEEK_SET, nullptr);
    EXPECT_EQ(history->LoadHistory(stream, nullptr), S_OK);
    stream->Release();

    // Bytes that are no saved chart (a version above this one's): refused
    // with its message, and the control starts afresh.
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
    const BYTE garbage[] = { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x01 };
    stream->Write(garbage, sizeof garbage, nullptr);
    stream->Seek(zero, STREAM_SEEK_SET, nullptr);
    // The hook captures nothing and reaches the counter because it is static. For the same reason
    // the count is reset explicitly, as it outlives a single run of the test.
    static int boxes;
    boxes = 0;
    // The hook stands in for the message box, so the test counts the message and does not wait for
    // a user.
    OrvMessageBoxHook old = OrvSetMessageBoxHook([](HWND, const wchar_t*, const wchar_t*, UINT) {
        ++boxes;
        return IDOK;
    });
    HRESULT hr = history->LoadHistory(stream, nullptr);
    // The old hook goes back before anything is checked, so a failing check cannot leave this one
    // installed for later tests.
    OrvSetMessageBoxHook(old);
    stream->Release();
    EXPECT_EQ(hr, E_FAIL);
    EXPECT_EQ(boxes, 1);
    // A refused load must not leave the control in batch mode.
    VARIANT_BOOL batched = VARIANT_TRUE;
    EXPECT_EQ(dual->get_IsBatched(&batched), S_OK);
    EXPECT_EQ(batched, VARIANT_FALSE);
    EXPECT_EQ(history->LoadHistory(nullptr, nullptr), E_POINTER);
    EXPECT_EQ(history->SaveHistory(nullptr), E_POINTER);
    history->Release();
}

TEST_F(ControlTest, NamedPersistenceWritesIntoTheSink)
{
    IPersistNamedValues* named = Query<IPersistNamedValues>(ctrl, IID_IPersistNamedValues);
    ASSERT_NE(named, nullptr);
    ExpectControlClass(named);
    // A context without a sink cannot write.
    EXPECT_EQ(named->SaveToSink(nullptr, nullptr), E_POINTER);

    // A new control: the batch brackets only, its children at their defaults.
    RecordingSink sink;
    RecordingElement* root = sink.NewElement(L"Plexa");
    ASSERT_EQ(named->SaveToSink(&sink, root), S_OK);
    EXPECT_EQ(sink.lines, (std::vector<std::string>{ "put IsBatched=True", "put IsBatched=False" }));

    // Values off their defaults, the font rotation by its constant's name.
    ctrl->SetUseTrueType(TRUE);
    ctrl->SetIsDoubleBuffered(FALSE);
    ctrl->SetFontRotation(1);
    sink.lines.clear();
    ASSERT_EQ(named->SaveToSink(&sink, root), S_OK);
    // Only changed values appear, and the font rotation follows the closing bracket, so the order
    // of the lines is checked as well as their content.
    EXPECT_EQ(sink.lines, (std::vector<std::string>{ "put IsBatched=True", "put IsDoubleBuffered=False",
                                                     "put UseTrueType=True", "put IsBatched=False",
                                                     "put FontRotation=tq3dFontRotation2D" }));

    // A failing sink call ends the call with the sink's code.
    sink.lines.clear();
    // The count goes on from the calls already made: the first new call succeeds and the second
    // fails, which leaves exactly one line.
    sink.failAt = sink.Calls() + 2;
    // An unusual code shows that the sink's own result is handed back unchanged and not replaced
    // by a general failure.
    sink.failCode = (HRESULT)0x80041234;
    EXPECT_EQ(named->SaveToSink(&sink, root), (HRESULT)0x80041234);
    EXPECT_EQ(sink.lines.size(), 1u);  // what was written stays written
    named->Release();
}

}  // namespace
