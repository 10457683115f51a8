// Action maps over a real engine chart: the collection mirrors the chart's
// action list, keys are normalised as the chart stores them (key codes are
// virtual keys and never change), the errors of Add, Item, Remove and the
// Action property, and items the collection let go.
#include <tuple>
#include <vector>

#include "actions.h"
#include "interact.h"
#include "objects/actionmaps.h"
#include "objects_fixture.h"

namespace {

// These are failure codes of the control facility, 0x800A; the low words are 10003, 10004, 10006,
// 10007 and 10012 in decimal.
const HRESULT kInvalidEnum = (HRESULT)0x800A2713;
const HRESULT kInvalidValue = (HRESULT)0x800A2714;
const HRESULT kDuplicate = (HRESULT)0x800A2716;
const HRESULT kNoSuchItem = (HRESULT)0x800A2717;
const HRESULT kNotConnected = (HRESULT)0x800A271C;

using Key = std::tuple<int, int, int, int>;  // message, modifier, key code, action

// Binds a collection to the chart of a fake control, whose calls list records what the collection
// asks of it. Items() and EngineList() give both sides as plain tuples, so that content and order
// can be compared at once.
class ActionMapsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = std::make_unique<FakeControl>();
        maps.Init(control.get(), control.get(), chart(), ORV_OWNER_ACTION_MAPS);
    }
    void TearDown() override
    {
        // The control goes on the next line while maps still exists, so the collection has to let
        // go of it and its chart first.
        maps.Detach();
        control.reset();
    }
    Orv3dGraph* chart() { return control->chart; }
    CActionMap* At(long i) { return static_cast<CActionMap*>(maps.ItemAt(i)); }
    static Key KeyOf(CActionMap* m) { return Key{ m->GetMessageCode(), m->GetModifier(), m->GetKeycode(), m->GetAction() }; }
    std::vector<Key> Items()
    {
        std::vector<Key> out;
        for (long i = 0; i < maps.GetCount(); ++i)
            out.push_back(KeyOf(At(i)));
        return out;
    }
    // Follows the chart's linked list from its head, so the result is in the engine's order, which
    // differs from the collection's after an Add.
    std::vector<Key> EngineList()
    {
        std::vector<Key> out;
        for (const Orv3dActionMap* e = Orv3dGetActionMaps(chart()); e; e = e->next)
            out.push_back(Key{ e->message, e->modifier, e->key, e->action });
        return out;
    }
    /* The item an Add hands out, with the caller's reference released. */
    CActionMap* Added(short message, short modifier, short key, long action)
    {
        // Add returns a reference that belongs to the caller. The item stays alive after the
        // Release because the collection holds it, and as the newest it is last. Use this only
        // where Add succeeds: a refused one raises instead.
        maps.Add(message, modifier, key, action)->Release();
        return At(maps.GetCount() - 1);
    }

    std::unique_ptr<FakeControl> control;
    CActionMapCollection maps;
};

TEST_F(ActionMapsFixture, ANewChartHasTheTwentyEightDefaultsInListOrder)
{
    ASSERT_EQ(maps.GetCount(), 28);
    EXPECT_EQ(Items(), EngineList());
    EXPECT_EQ(KeyOf(At(0)), Key(WM_KEYUP, 8, VK_SHIFT, ORV3D_ACTION_MODIFY_END));
    EXPECT_EQ(KeyOf(At(27)), Key(WM_MBUTTONDOWN, 16, 0, ORV3D_ACTION_MODIFY_START));
    /* stored as normalised: Ctrl-left-down carries the left button, the
     * right button's own press its bit */
    EXPECT_GE(maps.Find(WM_LBUTTONDOWN, 9, 0), 0);
    // Modifiers are MK_ bits: 2 is MK_RBUTTON, and the 9 above is MK_CONTROL, 8, plus MK_LBUTTON,
    // 1.
    EXPECT_GE(maps.Find(WM_RBUTTONDOWN, 2, 0), 0);
    EXPECT_GE(maps.Find(WM_KEYDOWN, 0, 'R'), 0);
    EXPECT_TRUE(maps.IsDefault());
    EXPECT_TRUE(control->calls.empty()) << "binding writes nothing";
}

TEST_F(ActionMapsFixture, AddNormalisesAButtonKeyAndItemTakesItAsStored)
{
    // Passed with modifier 0, stored with 1, because a left press always reports its own button as
    // down.
    CActionMap* item = Added(WM_LBUTTONDOWN, 0, 0, ORV3D_ACTION_ROTATE);
    EXPECT_EQ(KeyOf(item), Key(WM_LBUTTONDOWN, 1, 0, ORV3D_ACTION_ROTATE));
    EXPECT_EQ(maps.GetCount(), 29);
    /* the chart puts it first, the collection last */
    EXPECT_EQ(EngineList().front(), Key(WM_LBUTTONDOWN, 1, 0, ORV3D_ACTION_ROTATE));
    IDispatch* found = maps.Item(WM_LBUTTONDOWN, 1, 0);
    // Item hands out a reference that has to be released; the pointer from GetIDispatch(false) is
    // only compared.
    EXPECT_EQ(found, item->GetIDispatch(false));
    found->Release();
    // Item looks for the key exactly as given, so the modifier 0 that Add accepted finds nothing
    // here.
    EXPECT_EQ(RaisedBy([&] { maps.Item(WM_LBUTTONDOWN, 0, 0); }).status, kNoSuchItem);
    /* Remove normalises */
    maps.Remove(WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(maps.GetCount(), 28);
    // 0 means that no action is bound to the key, which is why 0 cannot be set as an action.
    EXPECT_EQ(orv3d_find_action(chart(), WM_LBUTTONDOWN, 1, 0), 0);
    EXPECT_TRUE(control->calls.empty()) << "action maps redraw nothing";
}

TEST_F(ActionMapsFixture, AddRefusesDuplicatesBadActionsAndActionZero)
{
    struct Case {
        short message, modifier, key;
        long action;
        HRESULT status;
    };
    // 'Q' is unbound by default, so its errors come from the action alone: 13, 99 and -1 are
    // outside the enumeration, while 0 has an error of its own. Modifier 8 on a left press becomes
    // 9, which a default already uses.
    const Case cases[] = {
        { WM_KEYDOWN, 0, 'R', 0, kDuplicate },            /* the key is checked before the action */
        { WM_LBUTTONDOWN, 8, 0, 4, kDuplicate },          /* stored as (0x201, 9) */
        { WM_KEYDOWN, 0, 'Q', 13, kInvalidEnum },
        { WM_KEYDOWN, 0, 'Q', 99, kInvalidEnum },
        { WM_KEYDOWN, 0, 'Q', -1, kInvalidEnum },
        { WM_KEYDOWN, 0, 'Q', 0, kInvalidValue },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RaisedBy([&] { maps.Add(c.message, c.modifier, c.key, c.action); }).status, c.status)
            << c.message << " " << c.modifier << " " << c.key << " " << c.action;
        // A refused Add must leave no trace on either side.
        EXPECT_EQ(maps.GetCount(), 28);
        EXPECT_EQ(Items(), EngineList());
    }
}

TEST_F(ActionMapsFixture, FunctionKeysAreNotLetters)
{
    /* F3 is 0x72, the code of "r": it is a key of its own */
    CActionMap* f3 = Added(WM_KEYDOWN, 0, VK_F3, ORV3D_ACTION_RESET);
    EXPECT_EQ(f3->GetKeycode(), VK_F3);
    EXPECT_EQ(orv3d_find_input_action(chart(), WM_KEYDOWN, 0, VK_F3), ORV3D_ACTION_RESET);
    // Both keys now reset the chart, so the lookup of F3 after its removal shows whether only that
    // entry went.
    EXPECT_EQ(orv3d_find_input_action(chart(), WM_KEYDOWN, 0, 'R'), ORV3D_ACTION_RESET);
    IDispatch* item = maps.Item(WM_KEYDOWN, 0, VK_F3);
    item->Release();
    maps.Remove(WM_KEYDOWN, 0, VK_F3);
    EXPECT_EQ(orv3d_find_input_action(chart(), WM_KEYDOWN, 0, VK_F3), 0);
    EXPECT_GE(maps.Find(WM_KEYDOWN, 0, 'R'), 0) << "removing F3 leaves R";
}

TEST_F(ActionMapsFixture, ActionWritesTheChartAndRefusesZero)
{
    CActionMap* reset = At(maps.Find(WM_KEYDOWN, 0, 'R'));
    reset->SetAction(ORV3D_ACTION_PROPERTIES);
    EXPECT_EQ(orv3d_find_action(chart(), WM_KEYDOWN, 0, 'R'), ORV3D_ACTION_PROPERTIES);
    /* no enumeration check here */
    reset->SetAction(13);
    EXPECT_EQ(reset->GetAction(), 13);
    EXPECT_EQ(RaisedBy([&] { reset->SetAction(0); }).status, kInvalidValue);
    // The refused 0 leaves the earlier 13 in the item as well as in the chart.
    EXPECT_EQ(reset->GetAction(), 13);
    EXPECT_EQ(orv3d_find_action(chart(), WM_KEYDOWN, 0, 'R'), 13);
    EXPECT_EQ(maps.GetCount(), 28);
}

TEST_F(ActionMapsFixture, RemoveAllEmptiesTheChartInOneBatchAndResetRestores)
{
    maps.RemoveAll();
    EXPECT_EQ(maps.GetCount(), 0);
    EXPECT_EQ(Orv3dGetActionMaps(chart()), nullptr);
    EXPECT_EQ(control->calls, (std::vector<std::string>{ "SetIsBatched(1)", "SetIsBatched(0)" }));
    EXPECT_TRUE(maps.IsDefault()) << "never persisted";
    Added(WM_KEYDOWN, 0, 'K', ORV3D_ACTION_RESET);
    // Brings back the 28 defaults beside 'K', which makes 29, and the two lists agree in order
    // again.
    maps.Reset();
    EXPECT_EQ(maps.GetCount(), 29) << "a key of the client's stays";
    EXPECT_EQ(Items(), EngineList());
    // Unlike Reset, this also drops the client's own key.
    maps.RestoreDefaults();
    EXPECT_EQ(maps.GetCount(), 28);
    EXPECT_EQ(Items(), EngineList());
    EXPECT_EQ(maps.Find(WM_KEYDOWN, 0, 'K'), -1);
}

TEST_F(ActionMapsFixture, ItemsLetGoAreDetached)
{
    /* held by a client through a Remove, a RemoveAll and a Reset */
    auto* r = At(maps.Find(WM_KEYDOWN, 0, 'R'));
    // Each GetIDispatch(true) takes a reference that keeps the item alive after the collection
    // drops it. The raw pointers r, c and l depend on these, so the releases come last.
    IDispatch* removed = r->GetIDispatch(true);
    maps.Remove(WM_KEYDOWN, 0, 'R');
    IDispatch* cleared = maps.ItemAt(0)->GetIDispatch(true);
    auto* c = static_cast<CActionMap*>(maps.ItemAt(0));
    // This Reset lets go of c, and the second one below lets go of l.
    maps.Reset();
    IDispatch* reloaded = maps.ItemAt(3)->GetIDispatch(true);
    auto* l = static_cast<CActionMap*>(maps.ItemAt(3));
    // Taken while l is still attached, to show later that detaching does not alter its stored
    // values.
    Key lKey = KeyOf(l);
    maps.Reset();
    for (auto* m : { r, c, l }) {
        EXPECT_EQ(m->GetParentTarget(), nullptr);
        // A detached item can still be read, but setting its action raises an error instead of
        // reaching the chart.
        EXPECT_EQ(RaisedBy([&] { m->SetAction(ORV3D_ACTION_ROTATE); }).status, kNotConnected);
    }
    EXPECT_EQ(KeyOf(r), Key(WM_KEYDOWN, 0, 'R', ORV3D_ACTION_RESET)) << "reads give the stored values";
    EXPECT_EQ(KeyOf(l), lKey);
    EXPECT_EQ(maps.GetCount(), 28);
    EXPECT_EQ(Items(), EngineList()) << "no engine entry was added";
    removed->Release();
    cleared->Release();
    reloaded->Release();
}

TEST_F(ActionMapsFixture, TheEnumeratorYieldsTheItemsInListOrder)
{
    IUnknown* unknown = maps.GetNewEnum();
    IEnumVARIANT* e = nullptr;
    ASSERT_EQ(unknown->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&e)), S_OK);
    // QueryInterface gave e a reference of its own, so this one can go.
    unknown->Release();
    VARIANT v[30];
    ULONG fetched = 0;
    // Asking for 30 when there are 28 gives S_FALSE, with the real number in fetched.
    EXPECT_EQ(e->Next(30, v, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 28u);
    EXPECT_EQ(V_DISPATCH(&v[0]), At(0)->GetIDispatch(false));
    EXPECT_EQ(V_DISPATCH(&v[27]), At(27)->GetIDispatch(false));
    // Each VARIANT filled holds a reference that VariantClear releases. The loop stops at fetched
    // because the last two were never filled.
    for (ULONG i = 0; i < fetched; ++i)
        VariantClear(&v[i]);
    e->Release();
}

}  // namespace
