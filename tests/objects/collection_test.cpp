// The shared collections over test items (heap 3D view objects): finding
// items by position, name and identity, removal that detaches, RemoveAll in
// one batch, the enumerator, a stored count checked before anything is made,
// and items that outlive their collection or their control.
#include "classlib/pxcontexts.h"
#include "control/namedwriter.h"
#include "recording_sink.h"
#include "objects/collection.h"
#include "objects_fixture.h"

namespace {

// Dynamic collection whose hooks can be observed: CreateItem counts every item made, whether by
// Add or by a load, OnRemoveItem counts removals, and names supplies the list that lookup by name
// searches.
class TestItems : public COrvDynamicCollection {
public:
    std::vector<std::string> names;
    int created = 0;
    int removed = 0;
    bool raiseKeys = false;

    // The returned reference belongs to the caller and must be released, as AddItems does; the
    // collection keeps its own.
    IDispatch* Add() { return AppendItem(CreateItem()); }
    void SetRaiseKeyErrors(bool raise) { m_raiseKeyErrors = raise; }

protected:
    COrvCmdTarget* CreateItem() override
    {
        ++created;
        return new CView3D;
    }
    void OnRemoveItem(COrvCmdTarget*) override { ++removed; }
    std::vector<std::string> ItemNames() override { return names; }
};

class FixedItems : public COrvFixedCollection {
public:
    // The set holds the addresses of members, which are already constructed when this body runs
    // and live exactly as long as the collection.
    FixedItems() { SetFixedItems({ &a, &b }); }
    // The base is initialised first, then each viewport with this collection as its parent, on the
    // same control, chart and kind.
    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int kind) override
    {
        COrvFixedCollection::InitChildren(control, parent, chart, kind);
        a.Init(control, this, chart, kind, -1);
        b.Init(control, this, chart, kind, -1);
    }
    CViewport a, b;
};

// A VT_I4 key owns no memory, so callers never need to clear it.
VARIANT Key(long n)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I4;
    V_I4(&v) = n;
    return v;
}

class Collections : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = new FakeControl;
        items = std::make_unique<TestItems>();
        items->InitChildren(control, control, control->chart, 5);
    }
    void TearDown() override
    {
        // The items go while the control they were initialised with still exists. A test that
        // deletes the control itself has to leave a new or null pointer here.
        items.reset();
        delete control;
    }
    /* Adds n items; the caller's references are released. */
    void AddItems(int n)
    {
        for (int i = 0; i < n; ++i)
            items->Add()->Release();
    }
    FakeControl* control;
    std::unique_ptr<TestItems> items;
};

TEST_F(Collections, ItemByPositionNameAndIdentity)
{
    AddItems(3);
    // The stored names differ in case from the key "SECOND", which must still find "second" at
    // index 1, so the match ignores case.
    items->names = { "First", "second", "Third" };
    struct Case {
        VARIANT key;
        int position;  /* -1: tqErrorNoSuchItem */
    };
    VARIANT name;
    VariantInit(&name);
    V_VT(&name) = VT_BSTR;
    V_BSTR(&name) = SysAllocString(L"SECOND");
    VARIANT unknownName;
    VariantInit(&unknownName);
    V_VT(&unknownName) = VT_BSTR;
    V_BSTR(&unknownName) = SysAllocString(L"fourth");
    VARIANT self;
    VariantInit(&self);
    V_VT(&self) = VT_DISPATCH;
    // GetIDispatch(false) adds no reference, so this key is borrowed and is not cleared at the
    // end, unlike the two string keys.
    V_DISPATCH(&self) = items->ItemAt(2)->GetIDispatch(false);
    VARIANT real;
    VariantInit(&real);
    V_VT(&real) = VT_R8;
    // The value 1.0 would be a valid position; it is the VT_R8 type that makes the key unusable.
    V_R8(&real) = 1.0;
    // Positions count from 1: key 1 gives index 0 and key 3 gives index 2, while 0, 4 and -1 fall
    // outside three items. The array copies the VARIANTs bitwise and shares their strings, so name
    // and unknownName are cleared once, after the last use.
    const Case cases[] = {
        { Key(1), 0 }, { Key(3), 2 }, { Key(0), -1 }, { Key(4), -1 }, { Key(-1), -1 },
        { name, 1 },   { unknownName, -1 }, { self, 2 }, { real, -1 },
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        SCOPED_TRACE(i);
        IDispatch* got = nullptr;
        Raised r = RaisedBy([&] { got = items->GetItem(&cases[i].key); });
        if (cases[i].position < 0) {
            // The low word 0x2717 is 10007, the "no such item" number; without key errors, the
            // real key ends here too.
            EXPECT_EQ(r.status, (HRESULT)0x800A2717);
        } else {
            ASSERT_FALSE(r.raised);
            EXPECT_EQ(got, items->ItemAt(cases[i].position)->GetIDispatch(false));
            got->Release();
        }
    }
    /* A collection that asks for key errors refuses an unusable key with 4. */
    items->SetRaiseKeyErrors(true);
    // The same key now gives 0x2714, which is 10004, instead of 10007.
    EXPECT_EQ(RaisedBy([&] { items->GetItem(&real); }).status, (HRESULT)0x800A2714);
    VariantClear(&name);
    VariantClear(&unknownName);
}

TEST_F(Collections, RemovedItemIsDetachedAndRefusesWrites)
{
    AddItems(2);
    VARIANT first = Key(1);
    // This reference keeps the item alive past Remove; without it, view would dangle in the checks
    // below.
    IDispatch* held = items->GetItem(&first);
    auto* view = static_cast<CView3D*>(items->ItemAt(0));
    items->Remove(&first);
    EXPECT_EQ(items->GetCount(), 1);
    EXPECT_EQ(items->removed, 1);
    /* Only the client's reference is left. */
    EXPECT_EQ(view->RefCount(), 1);
    EXPECT_EQ(RaisedBy([&] { view->SetXRotation(10.0); }).code, 10012);
    EXPECT_EQ(view->GetParent(), nullptr);
    // The refused 10.0 never reached the chart, which still has 45.0.
    EXPECT_EQ(EngineDouble(control->chart, XROTATION), 45.0);
    held->Release();

    VARIANT missing = Key(5);
    EXPECT_EQ(RaisedBy([&] { items->Remove(&missing); }).status, (HRESULT)0x800A2717);
    items->RemoveAll();
    EXPECT_EQ(items->GetCount(), 0);
    EXPECT_TRUE(items->IsDefault());
}

TEST_F(Collections, RemoveAllBatchesOnceAndRestores)
{
    AddItems(3);
    // Clears whatever the adds recorded, so that the first and last calls below belong to
    // RemoveAll.
    control->calls.clear();
    items->RemoveAll();
    // Must stop the test here, since front() and back() on an empty vector are undefined.
    ASSERT_FALSE(control->calls.empty());
    EXPECT_EQ(control->calls.front(), "SetIsBatched(1)");
    EXPECT_EQ(control->calls.back(), "SetIsBatched(0)");
    EXPECT_FALSE(control->GetIsBatched());
    EXPECT_EQ(items->removed, 3);

    /* Already batched: it stays batched and nobody touches the flag. */
    AddItems(2);
    control->SetIsBatched(TRUE);
    // Setting the flag by hand is itself recorded, so the log is emptied after it.
    control->calls.clear();
    items->RemoveAll();
    EXPECT_TRUE(control->calls.empty());
    EXPECT_TRUE(control->GetIsBatched());
}

TEST_F(Collections, EnumeratorGivesTheItemsInOrder)
{
    IUnknown* unk = items->GetNewEnum();
    IEnumVARIANT* e = nullptr;
    ASSERT_EQ(unk->QueryInterface(IID_IEnumVARIANT, (void**)&e), S_OK);
    unk->Release();
    VARIANT out[3];
    // Starts at a nonzero value so that the check for 0 proves Next wrote it, even with nothing to
    // return.
    ULONG fetched = 9;
    EXPECT_EQ(e->Next(1, out, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
    e->Release();

    AddItems(2);
    unk = items->GetNewEnum();
    ASSERT_EQ(unk->QueryInterface(IID_IEnumVARIANT, (void**)&e), S_OK);
    unk->Release();
    // Asking for three with two available fills two, reports 2 and returns S_FALSE.
    EXPECT_EQ(e->Next(3, out, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(V_VT(&out[i]), VT_DISPATCH);
        EXPECT_EQ(V_DISPATCH(&out[i]), items->ItemAt(i)->GetIDispatch(false));
        // Each returned VARIANT carries its own reference, which clearing it releases.
        VariantClear(&out[i]);
    }
    e->Release();
}

TEST_F(Collections, StoredCountAboveTheLimitIsRefusedBeforeAnythingIsMade)
{
    AddItems(2);
    items->created = 0;
    // One count just past 10000, one negative and the largest positive long.
    for (long count : { 10001L, -1L, 0x7FFFFFFFL }) {
        SCOPED_TRACE(count);
        // The storing archive lives in an inner scope because its destructor flushes the count
        // into the file before the seek.
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            ar.WriteLong((DWORD)count);
        }
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        EXPECT_EQ(RaisedBy([&] { items->ExchangeItems(&px, L"ItemCount"); }).status, (HRESULT)0x800A2712);
        EXPECT_EQ(items->created, 0);
        // The two items present before the load survive, so the refusal comes before the old items
        // are dropped.
        EXPECT_EQ(items->GetCount(), 2);
    }
}

TEST_F(Collections, ItemsRoundTripThroughAStream)
{
    AddItems(2);
    static_cast<CView3D*>(items->ItemAt(1))->SetYRotation(12.5);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        items->ExchangeItems(&px, L"ItemCount");
    }
    file.SeekToBegin();
    // Overwrites the shared chart value, so the 12.5 found after the load can only come from the
    // stream.
    Orv3dSetValues(control->chart, (int)YROTATION, 0.0, 0);
    CArchive ar(&file, CArchive::load);
    CArchivePropExchange px(ar);
    items->created = 0;
    items->ExchangeItems(&px, L"ItemCount");
    EXPECT_EQ(items->created, 2);
    EXPECT_EQ(items->GetCount(), 2);
    EXPECT_EQ(items->GetUpdateCount(TRUE), 1);
    EXPECT_EQ(EngineDouble(control->chart, YROTATION), 12.5);
}

TEST_F(Collections, ItemsOutliveTheirCollectionAndTheirControl)
{
    AddItems(2);
    VARIANT first = Key(1), second = Key(2);
    // These references keep the items alive once the collection is gone; va and vb are plain
    // pointers that rely on them.
    IDispatch* a = items->GetItem(&first);
    IDispatch* b = items->GetItem(&second);
    auto* va = static_cast<CView3D*>(items->ItemAt(0));
    auto* vb = static_cast<CView3D*>(items->ItemAt(1));
    /* The collection goes first: its items are detached, not freed. */
    items.reset();
    EXPECT_EQ(RaisedBy([&] { va->SetZRotation(1.0); }).code, 10012);
    a->Release();

    /* An item of a live collection held after its control is gone. */
    items = std::make_unique<TestItems>();
    items->InitChildren(control, control, control->chart, 5);
    IDispatch* c = items->Add();
    auto* vc = static_cast<CView3D*>(items->ItemAt(0));
    delete control;
    // Cleared at once so that TearDown cannot delete the same control twice if the test ends
    // early.
    control = nullptr;
    EXPECT_EQ(RaisedBy([&] { vc->SetZRotation(1.0); }).code, 10012);
    // Reads are refused with 10012 as well as writes, here on the item detached earlier with the
    // first collection.
    EXPECT_EQ(RaisedBy([&] { vb->GetXRotation(); }).code, 10012);
    // The collection is destroyed after its control, and c still holds its item until the release
    // below.
    items.reset();
    c->Release();
    b->Release();
    control = new FakeControl;
}

TEST_F(Collections, NamedFormAddsEveryItemInOrder)
{
    AddItems(2);
    static_cast<CView3D*>(items->ItemAt(1))->SetYRotation(5.0);
    RecordingSink sink;
    COrvWriterContext tree(&sink, sink.NewElement(L"Items"));
    items->WriteNamedItems(tree);
    /* Both items write into the one engine chart here. */
    EXPECT_EQ(sink.lines, (std::vector<std::string>{ "call Add() -> View3D", "begin", "put YRotation=5", "end",
                                                     "call Add() -> View3D", "begin", "put YRotation=5", "end" }));
}

TEST(FixedCollection, ItemsAndNamedFormOfTheOnesNotAtTheirDefaults)
{
    FakeControl control;
    FixedItems fixed;
    fixed.InitChildren(&control, &control, control.chart, 5);
    EXPECT_EQ(fixed.GetCount(), 2);
    EXPECT_TRUE(fixed.IsDefault());
    VARIANT two = Key(2);
    IDispatch* got = fixed.GetItem(&two);
    EXPECT_EQ(got, fixed.b.GetIDispatch(false));
    got->Release();

    // Changing one viewport is enough to make the whole collection non-default.
    fixed.b.SetScaleFactor(3.0);
    EXPECT_FALSE(fixed.IsDefault());
    RecordingSink sink;
    COrvWriterContext tree(&sink, sink.NewElement(L"Fixed"));
    fixed.WriteNamedItems(tree);
    /* Both viewports share the chart's one resource here: each is written. */
    EXPECT_EQ(sink.lines, (std::vector<std::string>{ "get Item(1) -> Viewport", "begin", "put ScaleFactor=3", "end",
                                                     "get Item(2) -> Viewport", "begin", "put ScaleFactor=3",
                                                     "end" }));
    fixed.b.SetScaleFactor(1.0);

    /* The count must be the set's size. */
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // The set has two items, so a stored 3 is refused with 0x2712, which is 10002, the same
        // error as a count over the limit.
        ar.WriteLong(3);
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CArchivePropExchange px(ar);
    EXPECT_EQ(RaisedBy([&] { fixed.ExchangeItems(&px, L"Count"); }).status, (HRESULT)0x800A2712);
    // The items are detached before the collection that is their parent, all while the control
    // still exists.
    fixed.a.Detach();
    fixed.b.Detach();
    fixed.Detach();
}

}  // namespace
