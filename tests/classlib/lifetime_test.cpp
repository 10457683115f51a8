// Reference counting, the module lock count and aggregation.
#include "server_fixture.h"

// References are dropped one kind at a time, so each S_FALSE can be put down to what is still
// held: the factory, then the object, then the enumerator, and last the server lock.
TEST_F(TestServer, UnloadIsAllowedOnlyWhenEverythingIsReleased)
{
    EXPECT_EQ(canUnload(), S_OK);

    IClassFactory* f = Factory();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(canUnload(), S_FALSE) << "a factory reference keeps the module";
    ITestObject_Dual* o = nullptr;
    ASSERT_EQ(f->CreateInstance(nullptr, IID_ITestObject_Dual, reinterpret_cast<void**>(&o)), S_OK);
    f->Release();
    EXPECT_EQ(canUnload(), S_FALSE) << "a live object keeps the module";

    // An enumerator outlives the collection and the object it came from.
    ITestCollection_Dual* items = nullptr;
    ASSERT_EQ(o->get_Items(&items), S_OK);
    IUnknown* unk = nullptr;
    ASSERT_EQ(items->get__NewEnum(&unk), S_OK);
    IEnumVARIANT* e = nullptr;
    ASSERT_EQ(unk->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&e)), S_OK);
    // The enumerator is held twice, through unk and e. After these three releases e is the only
    // reference the test has left.
    unk->Release();
    items->Release();
    o->Release();
    EXPECT_EQ(canUnload(), S_FALSE) << "the enumerator and its items are still alive";

    VARIANT v[3];
    for (VARIANT& x : v)
        VariantInit(&x);
    ULONG got = 0;
    ASSERT_EQ(e->Next(3, v, &got), S_OK);
    EXPECT_EQ(got, 3u);
    for (VARIANT& x : v) {
        EXPECT_EQ(V_VT(&x), VT_DISPATCH);
        // Next gave the test a reference to each item. Clearing the variants returns them;
        // otherwise the module would still be in use at the S_OK check below.
        VariantClear(&x);
    }
    e->Release();
    EXPECT_EQ(canUnload(), S_OK);

    // LockServer counts as well.
    f = Factory();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->LockServer(TRUE), S_OK);
    f->Release();
    EXPECT_EQ(canUnload(), S_FALSE);
    // The lock belongs to the module and not to one factory, so a newly fetched factory can undo
    // it.
    f = Factory();
    ASSERT_EQ(f->LockServer(FALSE), S_OK);
    f->Release();
    EXPECT_EQ(canUnload(), S_OK);
}

TEST_F(TestServer, FactoryRefusesUnknownClassesAndBadAggregation)
{
    IClassFactory* f = nullptr;
    // An interface id stands in for a class id the server doesn't have.
    EXPECT_EQ(getClassObject(IID_IDispatch, IID_IClassFactory, reinterpret_cast<void**>(&f)),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(f, nullptr);

    f = Factory();
    ASSERT_NE(f, nullptr);
    IUnknown* outer = reinterpret_cast<IUnknown*>(f);  // any IUnknown will do for the refusal
    // Starts as a non-null value, so the null check below proves that the failed call cleared it.
    void* p = reinterpret_cast<void*>(1);
    // With an outer object, COM lets the creator ask only for IUnknown; asking for the dual
    // interface must fail.
    EXPECT_EQ(f->CreateInstance(outer, IID_ITestObject_Dual, &p), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(p, nullptr);
    f->Release();
    EXPECT_EQ(canUnload(), S_OK);
}

namespace {

/* An outer object that aggregates the test object. */
class Outer : public IUnknown {
public:
    // Answers IUnknown itself, which gives the pair one identity, and passes other requests to the
    // inner object. inner must be set before such a request.
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        if (IsEqualIID(iid, IID_IUnknown)) {
            *out = static_cast<IUnknown*>(this);
            AddRef();
            return S_OK;
        }
        return inner->QueryInterface(iid, out);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs; }
    // Nothing is deleted at zero, since the object lives on the test's stack. The test must
    // release inner itself.
    STDMETHODIMP_(ULONG) Release() override { return --refs; }
    ULONG refs = 1;
    IUnknown* inner = nullptr;
};

}  // namespace

TEST_F(TestServer, AggregatedObjectAnswersForItsOuterObject)
{
    IClassFactory* f = Factory();
    ASSERT_NE(f, nullptr);
    Outer outer;
    // This pointer is the inner object's own IUnknown, whose count is separate from the outer's.
    ASSERT_EQ(f->CreateInstance(&outer, IID_IUnknown, reinterpret_cast<void**>(&outer.inner)), S_OK);
    f->Release();
    EXPECT_EQ(outer.refs, 1u) << "the inner object does not count on its outer";

    ITestObject_Dual* dual = nullptr;
    ASSERT_EQ(outer.QueryInterface(IID_ITestObject_Dual, reinterpret_cast<void**>(&dual)), S_OK);
    EXPECT_EQ(outer.refs, 2u) << "the interface counts on the outer object";

    // The identity of every interface is the outer object's.
    IUnknown* identity = nullptr;
    ASSERT_EQ(dual->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
    EXPECT_EQ(identity, static_cast<IUnknown*>(&outer));
    // Drops the count taken on the outer by the query; dual still holds one, and its release below
    // brings refs back to 1.
    identity->Release();

    ASSERT_EQ(dual->put_Value(5), S_OK);
    LONG v = 0;
    ASSERT_EQ(dual->get_Value(&v), S_OK);
    EXPECT_EQ(v, 5);
    dual->Release();
    EXPECT_EQ(outer.refs, 1u);

    EXPECT_EQ(canUnload(), S_FALSE);
    // The outer's count never reaches the inner object, so only this release ends it and frees the
    // module.
    outer.inner->Release();
    EXPECT_EQ(canUnload(), S_OK);
}
