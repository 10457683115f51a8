// A member that throws: DISP_E_EXCEPTION with EXCEPINFO through Invoke, the
// status plus IErrorInfo through the dual vtable.
#include "server_fixture.h"

namespace {

// One expected error: the code passed to RaiseError, the help context that must come back, and the
// description that must come back.
struct ErrorRow {
    short code;
    UINT stringId;
    const wchar_t* text;
};

const ErrorRow kRows[] = {
    { 0, 101, L"Invalid index is used." },
    { 3, 110, L"Enumerated value not within range." },
    { 7, 108, L"No item found." },
    { 15, 209, L"Series index must have value of 1 for Array layout" },
};

// Calls member 4 by id with the code and the control flag. The tests own the strings left in ei
// and free them with FreeExcepInfo before the struct is used again, because the next call zeroes
// it and would lose them.
HRESULT InvokeRaise(IDispatch* d, short code, bool throughControl, EXCEPINFO* ei)
{
    VARIANT args[2];  // last argument first
    V_VT(&args[0]) = VT_BOOL;
    V_BOOL(&args[0]) = throughControl ? VARIANT_TRUE : VARIANT_FALSE;
    V_VT(&args[1]) = VT_I2;
    V_I2(&args[1]) = code;
    DISPPARAMS p = { args, nullptr, 2, 0 };
    UINT argErr = 0;
    // Invoke fills ei only when it reports an exception. Zeroed fields keep the later checks and
    // frees from touching stack garbage if it returns something else.
    ZeroMemory(ei, sizeof *ei);
    return d->Invoke(4, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &p, nullptr, ei, &argErr);
}

// SysFreeString accepts null, so unset strings are fine. The pointers are not reset, so a struct
// must be refilled or zeroed before it is passed here again.
void FreeExcepInfo(EXCEPINFO* ei)
{
    SysFreeString(ei->bstrDescription);
    SysFreeString(ei->bstrSource);
    SysFreeString(ei->bstrHelpFile);
}

struct ErrorInfoText {
    std::wstring description;
    std::wstring source;
    GUID guid = GUID_NULL;
    DWORD helpContext = 0;
    bool present = false;
};

// GetErrorInfo hands over the thread's error object and empties the slot. A second call without a
// new error therefore returns present == false, and one call's error can't be mistaken for the
// next one's.
ErrorInfoText TakeErrorInfo()
{
    ErrorInfoText t;
    IErrorInfo* info = nullptr;
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return t;
    t.present = true;
    BSTR b = nullptr;
    info->GetDescription(&b);
    // A null BSTR means an empty string, but std::wstring can't be built from a null pointer.
    t.description = b ? b : L"";
    SysFreeString(b);
    b = nullptr;
    info->GetSource(&b);
    t.source = b ? b : L"";
    SysFreeString(b);
    info->GetGUID(&t.guid);
    info->GetHelpContext(&t.helpContext);
    info->Release();
    return t;
}

}  // namespace

TEST_F(TestServer, ControlErrorsThroughInvokeCarryTheTableInExcepInfo)
{
    ITestObject_Dual* o = Create();
    ASSERT_NE(o, nullptr);
    for (const ErrorRow& row : kRows) {
        SCOPED_TRACE(row.code);
        EXCEPINFO ei;
        ASSERT_EQ(InvokeRaise(o, row.code, true, &ei), DISP_E_EXCEPTION);
        EXPECT_EQ(ei.wCode, 0);
        // 0x2710 is 10000, the base added to each code: code 7 gives 0x800A2717.
        EXPECT_EQ((unsigned long)ei.scode, 0x800A2710ul + row.code);
        EXPECT_EQ(Text(ei.bstrDescription), row.text);
        EXPECT_EQ(ei.dwHelpContext, row.stringId);
        EXPECT_EQ(Text(ei.bstrSource), L"orvtest");  // the application name
        FreeExcepInfo(&ei);

        // Without a control the error is a 16-bit code, which reaches the
        // client inside the status alone, as the control's form.
        ASSERT_EQ(InvokeRaise(o, row.code, false, &ei), DISP_E_EXCEPTION);
        EXPECT_EQ(ei.wCode, 0);
        EXPECT_EQ((unsigned long)ei.scode, 0x800A2710ul + row.code);
        EXPECT_EQ(Text(ei.bstrDescription), row.text);
        FreeExcepInfo(&ei);
    }
    o->Release();
}

TEST_F(TestServer, ControlErrorsThroughTheVtableGiveStatusAndErrorInfo)
{
    ITestObject_Dual* o = Create();
    ASSERT_NE(o, nullptr);
    ISupportErrorInfo* sei = nullptr;
    ASSERT_EQ(o->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&sei)), S_OK);
    EXPECT_EQ(sei->InterfaceSupportsErrorInfo(IID_ITestObject_Dual), S_OK);
    EXPECT_EQ(sei->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
    sei->Release();

    for (const ErrorRow& row : kRows) {
        SCOPED_TRACE(row.code);
        // Empties the thread's slot first, so that an object found afterwards must come from this
        // RaiseError.
        SetErrorInfo(0, nullptr);
        EXPECT_EQ((unsigned long)o->RaiseError(row.code, VARIANT_TRUE), 0x800A2710ul + row.code);
        ErrorInfoText t = TakeErrorInfo();
        ASSERT_TRUE(t.present);
        EXPECT_EQ(t.description, row.text);
        EXPECT_TRUE(IsEqualGUID(t.guid, IID_ITestObject_Dual));
        EXPECT_EQ(t.helpContext, row.stringId);
        EXPECT_EQ(t.source, L"orvtest");

        // Without a control: 0x80040000 + 0x200 + the 16-bit code.
        EXPECT_EQ((unsigned long)o->RaiseError(row.code, VARIANT_FALSE), 0x80040000ul + 0x200 + 10000 + row.code);
        // For code 3 the status just checked is 0x80042913. The earlier TakeErrorInfo emptied the
        // slot, so this text was set by the second call.
        t = TakeErrorInfo();
        EXPECT_EQ(t.description, row.text);
        EXPECT_TRUE(IsEqualGUID(t.guid, IID_ITestObject_Dual));
    }
    o->Release();
}

// Both members must turn their exception into a status and a description. The GUID stays null
// here, unlike the table errors, which name the dual interface.
TEST_F(TestServer, MemoryAndOtherExceptionsNeverCrossTheBoundary)
{
    ITestObject_Dual* o = Create();
    ASSERT_NE(o, nullptr);

    SetErrorInfo(0, nullptr);
    // 0x8007000E is E_OUTOFMEMORY.
    EXPECT_EQ((unsigned long)o->RaiseMemory(), 0x8007000Eul);
    ErrorInfoText t = TakeErrorInfo();
    ASSERT_TRUE(t.present);
    EXPECT_EQ(t.description, L"Insufficient memory to perform operation.");
    EXPECT_TRUE(IsEqualGUID(t.guid, GUID_NULL));

    EXPECT_EQ(o->RaiseUnexpected(), E_UNEXPECTED);
    t = TakeErrorInfo();
    EXPECT_EQ(t.description, L"Internal application error.");
    EXPECT_TRUE(IsEqualGUID(t.guid, GUID_NULL));

    // Through Invoke the same texts arrive in EXCEPINFO.
    DISPPARAMS none = { nullptr, nullptr, 0, 0 };
    EXCEPINFO ei;
    ZeroMemory(&ei, sizeof ei);
    UINT argErr = 0;
    // Id 5 reaches the same failure as RaiseMemory above, so status and text must match.
    ASSERT_EQ(o->Invoke(5, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr, &ei, &argErr),
              DISP_E_EXCEPTION);
    EXPECT_EQ((unsigned long)ei.scode, 0x8007000Eul);
    EXPECT_EQ(Text(ei.bstrDescription), L"Insufficient memory to perform operation.");
    FreeExcepInfo(&ei);
    o->Release();
}

TEST_F(TestServer, ErrorOffsetMovesTheStatusAndRefusesSpillingBases)
{
    ITestObject_Dual* o = Create();
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(o->put_ErrorOffset(20000), S_OK);
    // 20000 is 0x4E20, so code 3 becomes 0x4E23 in the low word.
    EXPECT_EQ((unsigned long)o->RaiseError(3, VARIANT_TRUE), 0x800A4E23ul);

    // A base that would reach the facility bits is refused with error 2
    // (raised with the base still in force) and changes nothing.
    for (LONG bad : { 0xFFF1L, 70000L, -1L, 0x7FFFFFFFL }) {
        SCOPED_TRACE(bad);
        // 0xFFF1 is the lowest base that fails: with code 15 it makes 0x10000, which no longer
        // fits in 16 bits. The refusal itself is 0x4E20 + 2 = 0x4E22, which shows that the old
        // base is still used.
        EXPECT_EQ((unsigned long)o->put_ErrorOffset(bad), 0x800A4E22ul);
        LONG now = 0;
        ASSERT_EQ(o->get_ErrorOffset(&now), S_OK);
        EXPECT_EQ(now, 20000);
    }
    // The highest base that still fits keeps every code inside 16 bits.
    ASSERT_EQ(o->put_ErrorOffset(0xFFFF - 15), S_OK);
    // 0xFFF0 + 15 is 0xFFFF, the last value that leaves the facility bits alone.
    EXPECT_EQ((unsigned long)o->RaiseError(15, VARIANT_TRUE), 0x800AFFFFul);
    // Back to the base that the statuses in the other tests are built on.
    ASSERT_EQ(o->put_ErrorOffset(10000), S_OK);
    o->Release();
}
