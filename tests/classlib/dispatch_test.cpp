// Late binding (by name and by dispatch id) and early binding (the dual
// vtable) reach the same members of the test server's object.
#include "server_fixture.h"

namespace {

DISPID IdOf(IDispatch* d, const wchar_t* name)
{
    LPOLESTR n = const_cast<LPOLESTR>(name);
    DISPID id = DISPID_UNKNOWN;
    EXPECT_EQ(d->GetIDsOfNames(IID_NULL, &n, 1, LOCALE_USER_DEFAULT, &id), S_OK) << "name lookup";
    return id;
}

HRESULT Call(IDispatch* d, DISPID id, WORD flags, VARIANT* args, UINT count, VARIANT* result,
             EXCEPINFO* ei = nullptr)
{
    DISPPARAMS p = { args, nullptr, count, 0 };
    DISPID put = DISPID_PROPERTYPUT;
    if (flags & DISPATCH_PROPERTYPUT) {
        p.rgdispidNamedArgs = &put;
        p.cNamedArgs = 1;
    }
    EXCEPINFO local;
    UINT argErr = 0;
    return d->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &p, result, ei ? ei : &local, &argErr);
}

}  // namespace

TEST_F(TestServer, NameIdAndVtableReachTheSameProperty)
{
    ITestObject_Dual* o = Create();
    ASSERT_NE(o, nullptr);
    IDispatch* d = nullptr;
    ASSERT_EQ(o->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&d)), S_OK);

    EXPECT_EQ(IdOf(d, L"Value"), 1);
    EXPECT_EQ(IdOf(d, L"value"), 1);  // names are found without regard to case
    EXPECT_EQ(IdOf(d, L"Add"), 3);

    // Written through the vtable, read by id.
    ASSERT_EQ(o->put_Value(7), S_OK);
    VARIANT r;
    VariantInit(&r);
    ASSERT_EQ(Call(d, 1, DISPATCH_PROPERTYGET, nullptr, 0, &r), S_OK);
    EXPECT_EQ(V_VT(&r), VT_I4);
    EXPECT_EQ(V_I4(&r), 7);

    // Written by name through Invoke, read through the vtable.
    VARIANT arg;
    V_VT(&arg) = VT_I4;
    V_I4(&arg) = 12;
    ASSERT_EQ(Call(d, IdOf(d, L"Value"), DISPATCH_PROPERTYPUT, &arg, 1, nullptr), S_OK);
    LONG v = 0;
    ASSERT_EQ(o->get_Value(&v), S_OK);
    EXPECT_EQ(v, 12);

    // A method with arguments (given last to first) and a result.
    VARIANT args[2];
    V_VT(&args[0]) = VT_I4;
    V_I4(&args[0]) = 30;
    V_VT(&args[1]) = VT_I2;  // converted by the type information
    V_I2(&args[1]) = 12;
    VariantInit(&r);
    ASSERT_EQ(Call(d, 3, DISPATCH_METHOD, args, 2, &r), S_OK);
    EXPECT_EQ(V_I4(&r), 42);
    LONG sum = 0;
    ASSERT_EQ(o->Add(12, 30, &sum), S_OK);
    EXPECT_EQ(sum, 42);

    // A boolean through both ways is -1, not 1.
    VARIANT_BOOL big = 0;
    ASSERT_EQ(o->get_IsBig(&big), S_OK);
    EXPECT_EQ(big, VARIANT_FALSE);
    ASSERT_EQ(o->put_Value(1000), S_OK);
    ASSERT_EQ(o->get_IsBig(&big), S_OK);
    EXPECT_EQ(big, VARIANT_TRUE);
    VariantInit(&r);
    ASSERT_EQ(Call(d, IdOf(d, L"IsBig"), DISPATCH_PROPERTYGET, nullptr, 0, &r), S_OK);
    EXPECT_EQ(V_VT(&r), VT_BOOL);
    EXPECT_EQ(V_BOOL(&r), VARIANT_TRUE);

    d->Release();
    o->Release();
}

TEST_F(TestServer, UnknownNamesAndBadArgumentsAreRefused)
{
    ITestObject_Dual* o = Create();
    ASSERT_NE(o, nullptr);
    LPOLESTR n = const_cast<LPOLESTR>(L"NoSuchMember");
    DISPID id = 0;
    EXPECT_EQ(o->GetIDsOfNames(IID_NULL, &n, 1, LOCALE_USER_DEFAULT, &id), DISP_E_UNKNOWNNAME);

    VARIANT r;
    VariantInit(&r);
    EXPECT_EQ(Call(o, 999, DISPATCH_METHOD, nullptr, 0, &r), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Call(o, 3, DISPATCH_METHOD, nullptr, 0, &r), DISP_E_BADPARAMCOUNT);

    UINT count = 0;
    EXPECT_EQ(o->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    ITypeInfo* ti = nullptr;
    ASSERT_EQ(o->GetTypeInfo(0, LOCALE_USER_DEFAULT, &ti), S_OK);
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(ti->GetTypeAttr(&attr), S_OK);
    EXPECT_TRUE(IsEqualGUID(attr->guid, IID_ITestObject_Dual));
    ti->ReleaseTypeAttr(attr);
    ti->Release();
    o->Release();
}

TEST_F(TestServer, SubObjectsAndEnumerationThroughInvoke)
{
    ITestObject_Dual* o = Create();
    ASSERT_NE(o, nullptr);
    ITestCollection_Dual* items = nullptr;
    ASSERT_EQ(o->get_Items(&items), S_OK);

    // The collection through Invoke: _NewEnum is the standard id.
    VARIANT r;
    VariantInit(&r);
    ASSERT_EQ(Call(items, DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET, nullptr, 0, &r), S_OK);
    ASSERT_EQ(V_VT(&r), VT_UNKNOWN);
    IEnumVARIANT* e = nullptr;
    ASSERT_EQ(V_UNKNOWN(&r)->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&e)), S_OK);
    VariantClear(&r);
    // Some clients ask for it as a method only; the read answers.
    VariantInit(&r);
    ASSERT_EQ(Call(items, DISPID_NEWENUM, DISPATCH_METHOD, nullptr, 0, &r), S_OK);
    EXPECT_EQ(V_VT(&r), VT_UNKNOWN);
    VariantClear(&r);

    const wchar_t* expected[] = { L"alpha", L"beta", L"gamma" };
    for (const wchar_t* name : expected) {
        VARIANT item;
        VariantInit(&item);
        ULONG got = 0;
        ASSERT_EQ(e->Next(1, &item, &got), S_OK);
        ASSERT_EQ(V_VT(&item), VT_DISPATCH);
        VARIANT n;
        VariantInit(&n);
        ASSERT_EQ(Call(V_DISPATCH(&item), 1, DISPATCH_PROPERTYGET, nullptr, 0, &n), S_OK);
        EXPECT_EQ(Text(V_BSTR(&n)), name);
        VariantClear(&n);
        VariantClear(&item);
    }
    VARIANT none;
    VariantInit(&none);
    ULONG got = 99;
    EXPECT_EQ(e->Next(1, &none, &got), S_FALSE);
    EXPECT_EQ(got, 0u);
    e->Release();

    // The default member, with a string key and with an object key.
    VARIANT key;
    V_VT(&key) = VT_BSTR;
    V_BSTR(&key) = SysAllocString(L"Beta");
    VariantInit(&r);
    ASSERT_EQ(Call(items, DISPID_VALUE, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &key, 1, &r), S_OK);
    ASSERT_EQ(V_VT(&r), VT_DISPATCH);
    VariantClear(&key);
    IDispatch* beta = V_DISPATCH(&r);
    // Another interface of the same object still finds it (COM identity).
    ITestItem_Dual* betaDual = nullptr;
    ASSERT_EQ(beta->QueryInterface(IID_ITestItem_Dual, reinterpret_cast<void**>(&betaDual)), S_OK);
    V_VT(&key) = VT_DISPATCH;
    V_DISPATCH(&key) = betaDual;
    IDispatch* found = nullptr;
    ASSERT_EQ(items->Item(key, &found), S_OK);
    EXPECT_EQ(found, beta);
    found->Release();
    betaDual->Release();
    VariantClear(&r);

    items->Release();
    o->Release();
}

TEST_F(TestServer, WritingAReadOnlyPropertyIsTheLayersOwnError)
{
    ITestObject_Dual* o = Create();
    ASSERT_NE(o, nullptr);
    ITestCollection_Dual* items = nullptr;
    ASSERT_EQ(o->get_Items(&items), S_OK);

    struct Case {
        const char* what;
        IDispatch* target;
        const wchar_t* name;
    };
    const Case cases[] = {
        { "IsBig", o, L"IsBig" },
        { "Count", items, L"Count" },
        { "Items (a sub-object)", o, L"Items" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VARIANT arg;
        V_VT(&arg) = VT_I4;
        V_I4(&arg) = 1;
        EXCEPINFO ei;
        ZeroMemory(&ei, sizeof ei);
        ASSERT_EQ(Call(c.target, IdOf(c.target, c.name), DISPATCH_PROPERTYPUT, &arg, 1, nullptr, &ei),
                  DISP_E_EXCEPTION);
        // One code only, the status, which carries the number as a
        // control's errors do (script hosts read the status alone).
        EXPECT_EQ(ei.wCode, 0);
        EXPECT_EQ((unsigned long)ei.scode, 0x800A0000ul | 61837);
        EXPECT_EQ(Text(ei.bstrDescription), L"Unable to write read-only property.");
        SysFreeString(ei.bstrDescription);
        SysFreeString(ei.bstrSource);
        SysFreeString(ei.bstrHelpFile);
    }

    // A member that does not exist, or is no property, is still not found,
    // and a property with a setter is still written.
    VARIANT arg;
    V_VT(&arg) = VT_I4;
    V_I4(&arg) = 3;
    EXPECT_EQ(Call(o, 999, DISPATCH_PROPERTYPUT, &arg, 1, nullptr), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Call(o, IdOf(o, L"Add"), DISPATCH_PROPERTYPUT, &arg, 1, nullptr), DISP_E_MEMBERNOTFOUND)
        << "a method is no property";
    ASSERT_EQ(Call(o, 1, DISPATCH_PROPERTYPUT, &arg, 1, nullptr), S_OK);
    LONG v = 0;
    ASSERT_EQ(o->get_Value(&v), S_OK);
    EXPECT_EQ(v, 3);

    items->Release();
    o->Release();
}
