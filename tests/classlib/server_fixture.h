/* Loads the test server DLL and creates its object through its own
 * DllGetClassObject, with no registry involved. */
#ifndef ORV_TEST_SERVER_FIXTURE_H
#define ORV_TEST_SERVER_FIXTURE_H

#include <gtest/gtest.h>
#include <windows.h>
#include <ole2.h>

#include "orvtest.h"

#include <string>

/* Tests release the interfaces they get before they end, because TearDown shuts COM down. Fatal
   checks in SetUp keep the test body from running with a null entry point. */
class TestServer : public ::testing::Test {
protected:
    typedef HRESULT(STDAPICALLTYPE* GetClassObjectFn)(REFCLSID, REFIID, void**);
    typedef HRESULT(STDAPICALLTYPE* CanUnloadFn)();

    void SetUp() override
    {
        /* Accepts S_FALSE as well, the answer when COM is already initialised on this thread. */
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        dll = LoadLibraryW(L"orvtest.dll");
        ASSERT_NE(dll, nullptr) << "orvtest.dll not found beside the test program";
        getClassObject = reinterpret_cast<GetClassObjectFn>(GetProcAddress(dll, "DllGetClassObject"));
        canUnload = reinterpret_cast<CanUnloadFn>(GetProcAddress(dll, "DllCanUnloadNow"));
        ASSERT_NE(getClassObject, nullptr);
        ASSERT_NE(canUnload, nullptr);
    }

    void TearDown() override { CoUninitialize(); }

    /* Returns null after recording a failure, so callers have to test the pointer; a factory that
       is returned is theirs to release. */
    IClassFactory* Factory()
    {
        IClassFactory* f = nullptr;
        EXPECT_EQ(getClassObject(CLSID_OrvClassTestObject, IID_IClassFactory, reinterpret_cast<void**>(&f)), S_OK);
        return f;
    }

    /* A new test object's dual interface (the factory is released again). */
    ITestObject_Dual* Create()
    {
        IClassFactory* f = Factory();
        if (!f)
            return nullptr;
        ITestObject_Dual* o = nullptr;
        EXPECT_EQ(f->CreateInstance(nullptr, IID_ITestObject_Dual, reinterpret_cast<void**>(&o)), S_OK);
        f->Release();
        return o;
    }

    /* Takes the length from the BSTR, so embedded zeros survive, and reads a null BSTR as the
       empty string. */
    static std::wstring Text(BSTR b) { return b ? std::wstring(b, SysStringLen(b)) : std::wstring(); }

    HMODULE dll = nullptr;
    GetClassObjectFn getClassObject = nullptr;
    CanUnloadFn canUnload = nullptr;
};

#endif
