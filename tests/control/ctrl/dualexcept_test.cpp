// The shared exception translation of the dual interfaces, and the getter
// shapes: what each kind of failure returns, which error information it
// leaves, and that out arguments stay cleared.
#include <gtest/gtest.h>
#include <windows.h>
#include <oaidl.h>

#include <new>
#include <stdexcept>

#include "classlib/exceptions.h"
#include "control/dualexcept.h"

namespace {

// Any interface id serves as the dual interface's in these tests.
const IID kDual = { 0x1b2c3d4e, 0x1111, 0x2222, { 0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66 } };

struct ErrorSeen {
    bool present = false;
    std::wstring description;
    GUID guid = GUID_NULL;
};

ErrorSeen TakeErrorInfo()
{
    ErrorSeen seen;
    IErrorInfo* info = nullptr;
    if (GetErrorInfo(0, &info) == S_OK && info) {
        seen.present = true;
        BSTR d = nullptr;
        info->GetDescription(&d);
        seen.description = OrvBstrText(d);
        SysFreeString(d);
        info->GetGUID(&seen.guid);
        info->Release();
    }
    return seen;
}

class DualException : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        SetErrorInfo(0, nullptr);
    }
    void TearDown() override { CoUninitialize(); }

    CCmdTarget target;
};

TEST_F(DualException, EachKindOfFailureHasItsStatusTextAndInterface)
{
    struct Case {
        const char* what;
        void (*raise)();
        HRESULT status;
        bool errorInfo;
        const wchar_t* text;
        bool carriesIid;
    };
    const Case cases[] = {
        { "bad_alloc", [] { throw std::bad_alloc(); }, E_OUTOFMEMORY, true,
          L"Insufficient memory to perform operation.", false },
        { "memory exception", [] { OrvThrowMemoryException(); }, E_OUTOFMEMORY, true,
          L"Insufficient memory to perform operation.", false },
        { "foreign exception", [] { throw std::runtime_error("x"); }, E_UNEXPECTED, true,
          L"Internal application error.", false },
        { "int thrown", [] { throw 42; }, E_UNEXPECTED, true, L"Internal application error.", false },
        { "COM exception", [] { OrvThrowComException(E_ACCESSDENIED); }, E_ACCESSDENIED, false, L"", false },
        { "dispatch status", [] { OrvThrowDispatchStatus((HRESULT)0x800A2713, L"Enumerated value not within range.", 110); },
          (HRESULT)0x800A2713, true, L"Enumerated value not within range.", true },
        { "dispatch code", [] { throw COrvDispatchException(10003, E_FAIL, L"coded", 0); },
          (HRESULT)(0x80040000u + 0x200u + 10003u), true, L"coded", true },
        // The code part stays in 16 bits: 0xFF00 + 0x200 wraps inside it.
        { "dispatch code near the top", [] { throw COrvDispatchException(0xFF00, E_FAIL, L"top", 0); },
          (HRESULT)0x80040100u, true, L"top", true },
    };
    for (const Case& c : cases) {
        SetErrorInfo(0, nullptr);
        HRESULT hr = OrvDualGuard(&target, kDual, [&] { c.raise(); });
        EXPECT_EQ(hr, c.status) << c.what;
        EXPECT_EQ((DWORD)hr >> 16, c.status == S_OK ? 0u : ((DWORD)c.status >> 16)) << c.what;
        ErrorSeen seen = TakeErrorInfo();
        EXPECT_EQ(seen.present, c.errorInfo) << c.what;
        if (c.errorInfo) {
            EXPECT_EQ(seen.description, c.text) << c.what;
            EXPECT_EQ(IsEqualGUID(seen.guid, kDual) ? 1 : 0, c.carriesIid ? 1 : 0) << c.what;
            if (!c.carriesIid) {
                EXPECT_TRUE(IsEqualGUID(seen.guid, GUID_NULL)) << c.what;
            }
        }
    }
}

TEST_F(DualException, DualHandleExceptionIsTheGuardsTranslation)
{
    HRESULT hr = S_OK;
    try {
        throw std::bad_alloc();
    } catch (...) {
        hr = DualHandleException(&target, kDual);
    }
    EXPECT_EQ(hr, E_OUTOFMEMORY);
    EXPECT_EQ(TakeErrorInfo().description, L"Insufficient memory to perform operation.");
}

TEST_F(DualException, GettersClearTheirOutArgumentsOnFailure)
{
    LONG n = 5;
    EXPECT_EQ(OrvDualGetValue(&target, kDual, &n, []() -> LONG { throw std::bad_alloc(); }), E_OUTOFMEMORY);
    EXPECT_EQ(n, 0);
    VARIANT_BOOL b = VARIANT_TRUE;
    EXPECT_EQ(OrvDualGetBool(&target, kDual, &b, []() -> BOOL { OrvThrowComException(E_FAIL); }), E_FAIL);
    EXPECT_EQ(b, VARIANT_FALSE);
    BSTR s = reinterpret_cast<BSTR>(1);
    EXPECT_EQ(OrvDualGetString(&target, kDual, &s, []() -> std::wstring { throw 1; }), E_UNEXPECTED);
    EXPECT_EQ(s, nullptr);
    IDispatch* d = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(OrvDualGetObject(&target, kDual, IID_IDispatch, &d, []() -> IDispatch* { throw std::bad_alloc(); }),
              E_OUTOFMEMORY);
    EXPECT_EQ(d, nullptr);
    VARIANT v;
    V_VT(&v) = VT_I4;
    EXPECT_EQ(OrvDualGetVariant(&target, kDual, &v, []() -> VARIANT { throw std::bad_alloc(); }), E_OUTOFMEMORY);
    EXPECT_EQ(V_VT(&v), VT_EMPTY);
    EXPECT_EQ(OrvDualGetValue(&target, kDual, (LONG*)nullptr, [] { return 1L; }), E_POINTER);
}

TEST_F(DualException, GettersConvertTheirResults)
{
    VARIANT_BOOL b = 0;
    EXPECT_EQ(OrvDualGetBool(&target, kDual, &b, [] { return 2; }), S_OK);
    EXPECT_EQ(b, VARIANT_TRUE);  // -1, not the member's 2
    BSTR s = nullptr;
    EXPECT_EQ(OrvDualGetString(&target, kDual, &s, [] { return std::wstring(L"a\0b", 3); }), S_OK);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SysStringLen(s), 3u);
    SysFreeString(s);
    EXPECT_EQ(OrvBstrText(nullptr), L"");
}

TEST_F(DualException, AnObjectThatLacksTheDualInterfaceRaisesTheQueryFailure)
{
    // An object without automation answers no IDispatch.
    CCmdTarget* plain = new CCmdTarget;
    IUnknown* unk = plain->GetControllingUnknown();
    unk->AddRef();
    IDispatch* out = reinterpret_cast<IDispatch*>(1);
    HRESULT hr = OrvDualGetObject(&target, kDual, IID_IDispatch, &out,
                                  [&] { return reinterpret_cast<IDispatch*>(unk); });
    EXPECT_EQ(hr, E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(plain->RefCount(), 1);  // the getter's reference was released
    plain->InternalRelease();
}

}  // namespace
