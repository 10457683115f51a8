// The control's properties and methods through the dual interface and
// through IDispatch.
#include "ctrl_fixture.h"

#include <stdexcept>

#include "classlib/module.h"

namespace {

// Calls the control's members through the vtable of the dual interface and by DISPID through
// IDispatch, and compares values, statuses and error texts. Most tests first offer a refused
// value, check that the old one survived, and then offer a legal one. Failures show in two shapes:
// the dual interface returns the status and leaves error information on the thread, while Invoke
// returns DISP_E_EXCEPTION and fills an EXCEPINFO. The status here is 0x800A0000 plus 10003
// (0x2713), the default error offset 10000 plus 3.
const HRESULT kInvalidEnum = (HRESULT)0x800A2713;

TEST_F(ControlTest, ShowChartEditorElementRangeChecksBeforeAnyShift)
{
    struct Case {
        short element;
        VARIANT_BOOL show;
        VARIANT_BOOL result;
    };
    // The result is the visibility before the call, so the rows depend on their order: hiding 447
    // answers true the first time and false the second. 448 is one past the last element; it and
    // the negative numbers answer false and change nothing. Element 0 is hidden and then shown
    // again, which leaves its bit set for the check below.
    const Case cases[] = {
        { 447, VARIANT_FALSE, VARIANT_TRUE },
        { 447, VARIANT_FALSE, VARIANT_FALSE },
        { 448, VARIANT_FALSE, VARIANT_FALSE },
        { -1, VARIANT_FALSE, VARIANT_FALSE },
        { -16, VARIANT_FALSE, VARIANT_FALSE },
        { 0, VARIANT_FALSE, VARIANT_TRUE },
        { 0, VARIANT_TRUE, VARIANT_FALSE },
    };
    for (const Case& c : cases) {
        // 99 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so an out argument left unwritten
        // is noticed.
        VARIANT_BOOL r = 99;
        EXPECT_EQ(dual->ShowChartEditorElement(c.element, c.show, &r), S_OK);
        EXPECT_EQ(r, c.result) << c.element;
    }
    VARIANT_BOOL v = 99;
    EXPECT_EQ(dual->IsChartEditorElementVisible(447, &v), S_OK);
    EXPECT_EQ(v, VARIANT_FALSE);
    // The neighbour of 447 in the same mask word must still be visible.
    EXPECT_EQ(dual->IsChartEditorElementVisible(446, &v), S_OK);
    EXPECT_EQ(v, VARIANT_TRUE);
    EXPECT_EQ(dual->IsChartEditorElementVisible(448, &v), S_OK);
    EXPECT_EQ(v, VARIANT_FALSE);
    // The words before the last must be untouched, which would show a stray write from the
    // out-of-range rows.
    for (int w = 0; w < ORV_EDITOR_MASK_WORDS - 1; ++w)
        EXPECT_EQ(ctrl->EditorMask().Word(w), 0xFFFF) << w;
    // Sixteen elements to a word: 447 is word 27 (447 / 16), bit 15, and 0xFFFF without 0x8000 is
    // 0x7FFF.
    EXPECT_EQ(ctrl->EditorMask().Word(27), 0x7FFF);
}

TEST_F(ControlTest, PreviewMethodIsCheckedAndDoesNotMarkModified)
{
    PreviewMethodConstants m = (PreviewMethodConstants)-5;
    // 50 lies between the legal values 0 and 100, so the check must go by the listed values and
    // not by a range.
    EXPECT_EQ(dual->put_PreviewMethod((PreviewMethodConstants)50), kInvalidEnum);
    EXPECT_EQ(ErrorText(), L"Enumerated value not within range.");
    EXPECT_EQ(dual->get_PreviewMethod(&m), S_OK);
    // The refused value has not replaced the initial 0.
    EXPECT_EQ(m, 0);
    EXPECT_EQ(dual->put_PreviewMethod((PreviewMethodConstants)100), S_OK);
    EXPECT_EQ(dual->get_PreviewMethod(&m), S_OK);
    EXPECT_EQ(m, 100);
    // Even the accepted change to 100 leaves the control unmodified, unlike font rotation in the
    // next test.
    EXPECT_FALSE(ctrl->IsModified());
}

TEST_F(ControlTest, FontRotationTakesOnlyItsConstants)
{
    FontRotationConstants r = (FontRotationConstants)-1;
    EXPECT_EQ(dual->put_FontRotation((FontRotationConstants)3), kInvalidEnum);
    EXPECT_EQ(dual->get_FontRotation(&r), S_OK);
    EXPECT_EQ(r, 2);
    // A refused value must not mark the control modified; the accepted 1 further down does.
    EXPECT_FALSE(ctrl->IsModified());
    EXPECT_EQ(dual->put_FontRotation((FontRotationConstants)1), S_OK);
    EXPECT_EQ(dual->get_FontRotation(&r), S_OK);
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(ctrl->IsModified());
    EXPECT_EQ(dual->put_FontRotation((FontRotationConstants)2), S_OK);
    EXPECT_EQ(dual->get_FontRotation(&r), S_OK);
    EXPECT_EQ(r, 2);
}

TEST_F(ControlTest, BooleanPropertiesRoundTripAsAutomationBooleans)
{
    // Pointers to the interface's get and put members let one loop run the same steps on every
    // property.
    struct Prop {
        const char* name;
        HRESULT (STDMETHODCALLTYPE IPlexa_Dual::*get)(VARIANT_BOOL*);
        HRESULT (STDMETHODCALLTYPE IPlexa_Dual::*put)(VARIANT_BOOL);
        VARIANT_BOOL initial;
    };
    const Prop props[] = {
        { "IsBatched", &IPlexa_Dual::get_IsBatched, &IPlexa_Dual::put_IsBatched, VARIANT_FALSE },
        { "IsDoubleBuffered", &IPlexa_Dual::get_IsDoubleBuffered, &IPlexa_Dual::put_IsDoubleBuffered, VARIANT_TRUE },
        { "AllowUserChanges", &IPlexa_Dual::get_AllowUserChanges, &IPlexa_Dual::put_AllowUserChanges, VARIANT_TRUE },
        { "UseTrueType", &IPlexa_Dual::get_UseTrueType, &IPlexa_Dual::put_UseTrueType, VARIANT_FALSE },
    };
    for (const Prop& p : props) {
        VARIANT_BOOL v = 99;
        EXPECT_EQ((dual->*p.get)(&v), S_OK) << p.name;
        EXPECT_EQ(v, p.initial) << p.name;
        // Any non-zero value is TRUE, and TRUE reads back as -1.
        EXPECT_EQ((dual->*p.put)(1), S_OK) << p.name;
        EXPECT_EQ((dual->*p.get)(&v), S_OK) << p.name;
        EXPECT_EQ(v, VARIANT_TRUE) << p.name;
        EXPECT_EQ((dual->*p.put)(VARIANT_FALSE), S_OK) << p.name;
        EXPECT_EQ((dual->*p.get)(&v), S_OK) << p.name;
        EXPECT_EQ(v, VARIANT_FALSE) << p.name;
    }
}

TEST_F(ControlTest, IsBatchedBothWays)
{
    EXPECT_EQ(dual->put_IsBatched(VARIANT_TRUE), S_OK);
    EXPECT_TRUE(ctrl->GetIsBatched());
    // REPAINT on the chart is the inverse of batching: 0 while batched, 1 once released.
    EXPECT_EQ(ctrl->GetGraph()->REPAINT, 0);
    VARIANT r;
    VariantInit(&r);
    // DISPID 1 is the same property, so a value put through the dual interface must show through
    // IDispatch.
    EXPECT_EQ(Call(1, DISPATCH_PROPERTYGET, {}, &r), S_OK);
    EXPECT_EQ(V_VT(&r), VT_BOOL);
    EXPECT_EQ(V_BOOL(&r), VARIANT_TRUE);
    EXPECT_EQ(dual->put_IsBatched(VARIANT_FALSE), S_OK);
    EXPECT_FALSE(ctrl->GetIsBatched());
    EXPECT_EQ(ctrl->GetGraph()->REPAINT, 1);
    // Un-batching an un-batched chart still refreshes.
    EXPECT_EQ(dual->put_IsBatched(VARIANT_FALSE), S_OK);
    EXPECT_FALSE(ctrl->GetIsBatched());
}

TEST_F(ControlTest, BorderAndCBorderAreTheSameObject)
{
    IBorder_Dual* a = nullptr;
    IBorder_Dual* b = nullptr;
    ASSERT_EQ(dual->get_Border(&a), S_OK);
    ASSERT_EQ(dual->get_CBorder(&b), S_OK);
    IUnknown* ua = nullptr;
    IUnknown* ub = nullptr;
    // Two interface pointers may differ and still belong to one object; COM promises a single
    // pointer only for IUnknown, so that is what gets compared.
    a->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&ua));
    b->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&ub));
    EXPECT_EQ(ua, ub);
    ua->Release();
    ub->Release();
    a->Release();
    b->Release();
}

TEST_F(ControlTest, ObjectPropertiesGiveTheirDualInterfaces)
{
    struct Obj {
        DISPID id;
        const IID* dualIid;
        const IID* dispIid;
        int index;
    };
    // The last column is the embedded object's index. Ids 6 and 37 both give index 3, the border
    // under its two names.
    const Obj objects[] = {
        { 3, &IID_ITitle_Dual, &DIID_ITitle, 0 },
        { 4, &IID_ITitle_Dual, &DIID_ITitle, 1 },
        { 5, &IID_ILegend_Dual, &DIID_ILegend, 2 },
        { 6, &IID_IBorder_Dual, &DIID_IBorder, 3 },
        { 7, &IID_IInterior_Dual, &DIID_IInterior, 4 },
        { 8, &IID_IChartArea_Dual, &DIID_IChartArea, 5 },
        { 9, &IID_IChartGroupCollection_Dual, &DIID_IChartGroupCollection, 6 },
        { 11, &IID_IChartLabelCollection_Dual, &DIID_IChartLabelCollection, 7 },
        { 12, &IID_IActionMapCollection_Dual, &DIID_IActionMapCollection, 8 },
        { 37, &IID_IBorder_Dual, &DIID_IBorder, 3 },
    };
    for (const Obj& o : objects) {
        VARIANT r;
        VariantInit(&r);
        // The getter hands over a reference inside r, which VariantClear gives back at the end of
        // the pass.
        ASSERT_EQ(Call(o.id, DISPATCH_PROPERTYGET, {}, &r), S_OK) << o.id;
        ASSERT_EQ(V_VT(&r), VT_DISPATCH) << o.id;
        IUnknown* q = nullptr;
        EXPECT_EQ(V_DISPATCH(&r)->QueryInterface(*o.dualIid, reinterpret_cast<void**>(&q)), S_OK) << o.id;
        if (q)
            q->Release();
        EXPECT_EQ(V_DISPATCH(&r)->QueryInterface(*o.dispIid, reinterpret_cast<void**>(&q)), S_OK) << o.id;
        if (q)
            q->Release();
        EXPECT_EQ(V_DISPATCH(&r)->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&q)), S_OK);
        if (q)
            q->Release();
        // Interfaces alone can't tell ids 3 and 4 apart, as both are titles; comparing identity
        // with the object at the index does.
        IUnknown* mine = ctrl->EmbeddedObject(o.index)->GetControllingUnknown();
        IUnknown* got = nullptr;
        V_DISPATCH(&r)->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&got));
        EXPECT_EQ(got, mine) << o.id;
        got->Release();
        VariantClear(&r);
    }
}

TEST_F(ControlTest, ObjectPropertiesCannotBeWritten)
{
    // GetFooter returns a counted reference. The variant only borrows it, so it is released by
    // hand at the end and v is not cleared.
    IDispatch* other = ctrl->GetFooter();
    VARIANT v;
    V_VT(&v) = VT_DISPATCH;
    V_DISPATCH(&v) = other;
    EXCEPINFO info;
    ZeroMemory(&info, sizeof info);
    // Id 3 is the header: assigning it the footer, an object of the right type, must still fail
    // because the property has no setter. The strings in info are freed here because the test
    // passed its own EXCEPINFO.
    EXPECT_EQ(Call(3, DISPATCH_PROPERTYPUT, { v }, nullptr, &info), DISP_E_EXCEPTION);
    EXPECT_EQ(std::wstring(info.bstrDescription ? info.bstrDescription : L""), L"Unable to write read-only property.");
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
    other->Release();
}

TEST_F(ControlTest, ChartDispatchIsTheControlsOwnDispatch)
{
    IDispatch* d = nullptr;
    ASSERT_EQ(dual->get_ChartDispatch(&d), S_OK);
    // The raw pointers are equal, not merely the identities: the property returns the interface
    // the fixture already holds, plus a reference to release.
    EXPECT_EQ(d, disp);
    // Its members are the control's.
    LPOLESTR name = const_cast<LPOLESTR>(L"ShowChartEditorElement");
    DISPID id = 0;
    EXPECT_EQ(d->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id), S_OK);
    EXPECT_EQ(id, 22);
    d->Release();
}

TEST_F(ControlTest, CallActionChecksTheActionFirst)
{
    // The action is the first parameter, so the illegal 99 comes last in the array and the two
    // coordinates before it.
    VARIANT args[3] = { I4(10), I4(10), I4(99) };  // last to first
    EXCEPINFO info;
    ZeroMemory(&info, sizeof info);
    EXPECT_EQ(Call(17, DISPATCH_METHOD, { args[0], args[1], args[2] }, nullptr, &info), DISP_E_EXCEPTION);
    // Through Invoke the real status sits in scode; the dual call further down returns it
    // directly.
    EXPECT_EQ(info.scode, kInvalidEnum);
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
    EXPECT_EQ(dual->CallAction((ActionConstants)99, 10, 10), kInvalidEnum);
    EXPECT_FALSE(ctrl->GetIsBatched());  // no interaction started
    EXPECT_EQ(dual->CallAction(tq3dActionNone, 10, 10), S_OK);
}

TEST_F(ControlTest, ErrorOffsetMovesTheModulesErrorNumbers)
{
    LONG offset = 0;
    EXPECT_EQ(dual->get_ErrorOffset(&offset), S_OK);
    EXPECT_EQ(offset, 10000);
    EXPECT_EQ(dual->put_ErrorOffset(20000), S_OK);
    // The offset replaces the 10000 in the status: the bad enumeration value is now 20000 + 3, and
    // the refused offset below is 20000 + 2.
    EXPECT_EQ(dual->put_PreviewMethod((PreviewMethodConstants)7), (HRESULT)(0x800A0000 + 20003));
    EXPECT_EQ(dual->put_ErrorOffset(-1), (HRESULT)(0x800A0000 + 20002));  // refused, out of range
    EXPECT_EQ(dual->get_ErrorOffset(&offset), S_OK);
    EXPECT_EQ(offset, 20000);
    {
        // A new control still reads 10000, though the module's base moved.
        COrv3dCtrl* other = new COrv3dCtrl;
        EXPECT_EQ(other->GetErrorOffset(), 10000);
        other->ExternalRelease();
    }
    // The base belongs to the module and outlives this control. Left at 20000, later tests would
    // get 0x800A4E23 where they expect 0x800A2713.
    EXPECT_EQ(dual->put_ErrorOffset(10000), S_OK);
}

/* A property-notify sink that records every change it hears of. */
class NotifySink : public IPropertyNotifySink {
public:
    // Ids in order of arrival, so both the number of notices and their content can be checked.
    std::vector<DISPID> changed;
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IPropertyNotifySink)) {
            *out = this;
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // Counts are fixed because the sink is a local of the test; it must be disconnected before it
    // goes out of scope.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP OnChanged(DISPID id) override
    {
        changed.push_back(id);
        return S_OK;
    }
    STDMETHODIMP OnRequestEdit(DISPID) override { return S_OK; }
};

TEST_F(ControlTest, ResetTellsPropertySinksOnceThatEverythingChanged)
{
    NotifySink sink;
    DWORD cookie = Connect(IID_IPropertyNotifySink, &sink);
    ASSERT_NE(cookie, 0u);
    EXPECT_EQ(dual->Reset(), S_OK);
    ASSERT_EQ(sink.changed.size(), 1u);
    // DISPID_UNKNOWN tells a property sink that more than one property changed, so one notice
    // covers them all.
    EXPECT_EQ(sink.changed[0], DISPID_UNKNOWN);
    Disconnect(IID_IPropertyNotifySink, cookie);
}

TEST_F(ControlTest, DualFailuresLeaveErrorInformationOfTheDualInterface)
{
    EXPECT_EQ(dual->put_PreviewMethod((PreviewMethodConstants)7), kInvalidEnum);
    GUID guid = GUID_NULL;
    // Reading takes the information off the thread, so text and GUID must be fetched in the same
    // call.
    EXPECT_EQ(ErrorText(&guid), L"Enumerated value not within range.");
    EXPECT_TRUE(IsEqualGUID(guid, IID_IPlexa_Dual));

    // A failure inside a member, injected through the message-box seam that
    // AboutBox calls.
    struct Injected {
        OrvMessageBoxHook hook;
        HRESULT status;
        const wchar_t* text;
    };
    // Each hook stands in for the message box: bad_alloc must become E_OUTOFMEMORY, another
    // standard exception E_UNEXPECTED, and a normal return S_OK with no error text. None may
    // escape the COM call as a C++ exception.
    const Injected cases[] = {
        { [](HWND, const wchar_t*, const wchar_t*, UINT) -> int { throw std::bad_alloc(); }, E_OUTOFMEMORY,
          L"Insufficient memory to perform operation." },
        { [](HWND, const wchar_t*, const wchar_t*, UINT) -> int { throw std::logic_error("x"); }, E_UNEXPECTED,
          L"Internal application error." },
        { [](HWND, const wchar_t*, const wchar_t*, UINT) -> int { return IDOK; }, S_OK, L"" },
    };
    for (const Injected& c : cases) {
        // Emptied for each row; otherwise the success row could read the text of the failure
        // before it.
        SetErrorInfo(0, nullptr);
        OrvMessageBoxHook old = OrvSetMessageBoxHook(c.hook);
        HRESULT hr = dual->AboutBox();
        // The hook is put back straight after the call, before any check, so no later message box
        // meets a throwing hook.
        OrvSetMessageBoxHook(old);
        EXPECT_EQ(hr, c.status);
        // Preset to the dual interface's IID: ErrorText leaves guid alone when there is no error
        // information, so finding GUID_NULL afterwards proves that it was written.
        guid = IID_IPlexa_Dual;
        EXPECT_EQ(ErrorText(&guid), c.text);
        if (c.status != S_OK)
            EXPECT_TRUE(IsEqualGUID(guid, GUID_NULL));
    }
}

TEST_F(ControlTest, OutArgumentsAreClearedOnFailureAndNullTextsAreEmpty)
{
    // 5 is not a legal automation boolean; the failing call must replace it with false, not just
    // return its status.
    VARIANT_BOOL b = 5;
    EXPECT_EQ(dual->DrawToFile(nullptr, (FormatConstants)5, &b), kInvalidEnum);
    EXPECT_EQ(b, VARIANT_FALSE);
    EXPECT_EQ(dual->get_IsBatched(nullptr), E_POINTER);
    EXPECT_EQ(dual->put_PropertyPageHelpfile(nullptr), S_OK);
    BSTR s = nullptr;
    EXPECT_EQ(dual->get_PropertyPageHelpfile(&s), S_OK);
    // Null goes in, but a real BSTR of length 0 comes out, so a client never receives a null
    // string pointer here.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SysStringLen(s), 0u);
    SysFreeString(s);
    EXPECT_EQ(dual->ValidateInstance(nullptr), S_OK);
}

TEST_F(ControlTest, MembersOfLaterWorkAreNotImplementedYetButCheckFirst)
{
    VARIANT_BOOL b = 0;
    // The null file name does not change the status: the format is checked first. The next two
    // calls likewise carry a refused enumeration value and fail with the same status.
    EXPECT_EQ(dual->DrawToFile(nullptr, (FormatConstants)5, &b), kInvalidEnum);
    EXPECT_EQ(dual->PrintChart(tq3dFormatBitmap, (ScaleConstants)0, 0, 0, 10, 10, &b), kInvalidEnum);
    EXPECT_EQ(dual->CopyToClipboard((FormatConstants)0, &b), kInvalidEnum);
}

}  // namespace
