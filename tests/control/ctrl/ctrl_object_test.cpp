// The control object: what a new control holds, how its embedded objects
// are bound, its window, keys and the repaint hold.
#include "ctrl_fixture.h"

#include "classlib/module.h"

namespace {

// Checks the control from inside: its initial state, the nine embedded objects and their bindings,
// its window, key handling, repaint hold and lifetime. Most tests use the fixture's control; those
// about destruction make a second one so that they can drop its last reference themselves. Two
// rules tie the lifetime tests together: a client's reference to an embedded object keeps the
// whole control alive, while a separately created object does not and is cut off when the control
// goes. The window tests need MakeWindow before messages or sinks have anything to work on.
TEST_F(ControlTest, ANewControlHoldsItsDefaults)
{
    EXPECT_NE(ctrl->GetGraph(), nullptr);
    EXPECT_FALSE(ctrl->GetIsBatched());
    EXPECT_TRUE(ctrl->GetIsDoubleBuffered());
    EXPECT_EQ(ctrl->GetErrorOffset(), 10000);
    EXPECT_EQ(ctrl->GetPreviewMethod(), 0);
    EXPECT_TRUE(ctrl->GetAllowUserChanges());
    EXPECT_FALSE(ctrl->GetUseTrueType());
    EXPECT_EQ(ctrl->GetFontRotation(), 2);
    EXPECT_EQ(ctrl->GetDataPath(), L"");
    EXPECT_EQ(ctrl->GetPropertyPageHelpfile(), L"");
    EXPECT_FALSE(ctrl->GetRepaintHold());
    EXPECT_FALSE(ctrl->GetPendingChange());
    EXPECT_FALSE(ctrl->IsResetting());
    EXPECT_TRUE(ctrl->GetLoadedVersion() == COrvVersion(8, 0, 7));
    EXPECT_EQ(ctrl->HtmlHostState(), -1);
    EXPECT_EQ(ctrl->FramePosition().x, (LONG)0x80000000);
    EXPECT_EQ(ctrl->FramePosition().y, (LONG)0x80000000);
    EXPECT_FALSE(ctrl->Safety().untrustedCallers);
    EXPECT_FALSE(ctrl->Safety().untrustedData);
    const RECT& b = ctrl->MetafileBounds();
    EXPECT_EQ(b.left | b.top | b.right | b.bottom, 0);
    for (int w = 0; w < ORV_EDITOR_MASK_WORDS; ++w)
        EXPECT_EQ(ctrl->EditorMask().Word(w), 0xFFFF) << "word " << w;
    EXPECT_EQ(ctrl->GetHwndProperty(), 0);  // not in-place active
    EXPECT_FALSE(ctrl->IsModified());
}

TEST_F(ControlTest, EmbeddedObjectsAreBoundWithTheirOwnerKinds)
{
    struct Binding {
        const wchar_t* name;
        int kind;
        int index;
        const wchar_t* element;
    };
    // Rows stand in EmbeddedObject order, 0 to 8. Header and footer share the element name Title
    // and differ only by owner kind, 2 and 3; border and interior share kind 1 and differ by name.
    const Binding table[] = {
        { L"Header", 2, -1, L"Title" },         { L"Footer", 3, -1, L"Title" },
        { L"Legend", 4, -1, L"Legend" },        { L"Border", 1, -1, L"Border" },
        { L"Interior", 1, -1, L"Interior" },    { L"ChartArea", 5, -1, L"ChartArea" },
        { L"ChartGroups", 6, -1, L"ChartGroupCollection" },
        { L"ChartLabels", 7, -1, L"ChartLabelCollection" },
        { L"ActionMaps", 0, -1, L"ActionMapCollection" },
    };
    for (int i = 0; i < 9; ++i) {
        COrvCmdTarget* o = ctrl->EmbeddedObject(i);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetOwnerKind(), table[i].kind) << table[i].name;
        EXPECT_EQ(o->GetOwnerIndex(), table[i].index) << table[i].name;
        // The casts pick the base part each accessor returns; with several bases its address need
        // not equal that of the control.
        EXPECT_EQ(o->GetControl(), static_cast<COrv3dCtrlBase*>(ctrl)) << table[i].name;
        EXPECT_EQ(o->GetParentTarget(), static_cast<CCmdTarget*>(ctrl)) << table[i].name;
        EXPECT_EQ(o->GetChart(), ctrl->GetGraph()) << table[i].name;
        EXPECT_TRUE(o->IsDefault()) << table[i].name;
        EXPECT_EQ(o->GetElementName(), table[i].element) << table[i].name;
    }
    // One past the last object gives null, so a caller can stop there.
    EXPECT_EQ(ctrl->EmbeddedObject(9), nullptr);
}

TEST_F(ControlTest, TheInitialSizeIsAtLeast200PixelsEachWay)
{
    struct SizeCase {
        int cx, cy, wantX, wantY;
    };
    // Each side is raised to 200 by itself: 150 x 300 becomes 200 x 300, keeping the height, and
    // sizes already large enough pass unchanged.
    const SizeCase cases[] = {
        { 150, 300, 200, 300 }, { 300, 150, 300, 200 }, { 100, 50, 200, 200 },
        { 200, 200, 200, 200 }, { 640, 480, 640, 480 }, { 0, 0, 200, 200 },
    };
    for (const SizeCase& c : cases) {
        SIZE s = COrv3dCtrl::InitialSize(c.cx, c.cy);
        EXPECT_EQ(s.cx, c.wantX) << c.cx << "x" << c.cy;
        EXPECT_EQ(s.cy, c.wantY) << c.cx << "x" << c.cy;
    }
    // The class layer starts a control at 100 x 50 pixels.
    int cx = 0, cy = 0;
    ctrl->GetControlSize(&cx, &cy);
    // The starting 100 x 50 has been raised to 200 x 200; one pixel either way is accepted.
    EXPECT_NEAR(cx, 200, 1);
    EXPECT_NEAR(cy, 200, 1);
}

TEST_F(ControlTest, TheWindowIsAChartWindowWithTheExtendedStyleRule)
{
    struct StyleCase {
        DWORD requested, wanted;
    };
    // WS_EX_NOPARENTNOTIFY in the request drops every extended style, so the second row loses its
    // client edge too. Without it the request stays as it is.
    const StyleCase cases[] = {
        { WS_EX_NOPARENTNOTIFY, 0 },
        { WS_EX_NOPARENTNOTIFY | WS_EX_CLIENTEDGE | WS_EX_TRANSPARENT, 0 },
        { WS_EX_CLIENTEDGE, WS_EX_CLIENTEDGE },
        { 0, 0 },
    };
    for (const StyleCase& c : cases) {
        CREATESTRUCTW cs;
        ZeroMemory(&cs, sizeof cs);
        cs.dwExStyle = c.requested;
        // Called directly on a zeroed structure, so the class name checked below can only come
        // from this call.
        ctrl->PreCreateWindow(cs);
        EXPECT_EQ(cs.dwExStyle, c.wanted) << std::hex << c.requested;
        ASSERT_NE(cs.lpszClass, nullptr);
        EXPECT_EQ(std::wstring(cs.lpszClass), L"JqPlexaS8");
    }

    // The same rule is now checked on a real window, where the class layer and the system have
    // also had their say.
    HWND window = MakeWindow();
    ASSERT_NE(window, nullptr);
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    EXPECT_EQ(std::wstring(name), L"JqPlexaS8");
    EXPECT_EQ(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_NOPARENTNOTIFY, 0);
    // The control's window is its chart's window.
    EXPECT_EQ(orv3d_window_chart(window), ctrl->GetGraph());
}

/* ---- keys ---- */

/* An event sink that answers KeyDown and KeyUp by a table. */
class KeySink : public IDispatch {
public:
    // Holds the key code as it arrived, before the sink changes it.
    struct Seen {
        DISPID id;
        short code;
    };
    std::vector<Seen> seen;
    short swallow = VK_TAB;        // set to 0
    short from = VK_LEFT, to = VK_RIGHT;  // changed

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        // The event interface is a dispinterface, called through IDispatch::Invoke, so one pointer
        // answers all three IIDs.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, DIID__DPlexaEvents)) {
            *out = this;
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetTypeInfoCount(UINT* n) override
    {
        *n = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* p, VARIANT*, EXCEPINFO*, UINT*) override
    {
        if (id != DISPID_KEYDOWN && id != DISPID_KEYUP)
            return S_OK;
        for (UINT i = 0; i < p->cArgs; ++i) {
            VARIANT& a = p->rgvarg[i];
            // Key events pass the code as a short by reference; the sink finds it by type rather
            // than position and writes its answer through the pointer.
            if (V_VT(&a) == (VT_I2 | VT_BYREF)) {
                short& code = *V_I2REF(&a);
                // Record first: the lines below overwrite the same variable, and the test compares
                // with the original key.
                seen.push_back({ id, code });
                if (code == swallow)
                    code = 0;
                else if (code == from)
                    code = to;
            }
        }
        return S_OK;
    }
};

TEST_F(ControlTest, TabAndArrowKeysGoToKeyHandlersBeforeTranslation)
{
    HWND window = MakeWindow();
    ASSERT_NE(window, nullptr);
    KeySink sink;
    DWORD cookie = Connect(DIID__DPlexaEvents, &sink);
    ASSERT_NE(cookie, 0u);

    struct KeyCase {
        UINT message;
        WPARAM key;
        bool consumed;
        WPARAM keyAfter;
        bool fired;
    };
    // A handler that sets the code to 0 consumes the message, and wParam keeps the old key. Any
    // other code is written back to wParam and the message goes on, so LEFT leaves as RIGHT. The
    // letter and WM_CHAR rows must fire nothing.
    const KeyCase cases[] = {
        { WM_KEYDOWN, VK_TAB, true, VK_TAB, true },       // the handler clears the code
        { WM_KEYDOWN, VK_LEFT, false, VK_RIGHT, true },   // the handler changes it
        { WM_KEYUP, VK_LEFT, false, VK_RIGHT, true },
        { WM_KEYDOWN, VK_UP, false, VK_UP, true },        // left as it is
        { WM_KEYUP, VK_DOWN, false, VK_DOWN, true },
        { WM_KEYDOWN, 'A', false, 'A', false },           // other keys are not looked at
        { WM_CHAR, VK_TAB, false, VK_TAB, false },
    };
    for (const KeyCase& c : cases) {
        sink.seen.clear();
        // The message is built by hand and passed straight in, so nothing is queued and sink.seen
        // holds only this row's event.
        MSG msg = { window, c.message, c.key, 0, 0, { 0, 0 } };
        EXPECT_EQ(ctrl->PreTranslateMessage(&msg), c.consumed) << c.message << " " << c.key;
        EXPECT_EQ(msg.wParam, c.keyAfter) << c.message << " " << c.key;
        // An assertion that stops the test, because the lines below read seen[0].
        ASSERT_EQ(sink.seen.size(), c.fired ? 1u : 0u) << c.message << " " << c.key;
        if (c.fired) {
            EXPECT_EQ(sink.seen[0].id, c.message == WM_KEYDOWN ? DISPID_KEYDOWN : DISPID_KEYUP);
            EXPECT_EQ(sink.seen[0].code, (short)c.key);
        }
    }
    // Through the container's own path.
    IOleInPlaceActiveObject* active = nullptr;
    ASSERT_EQ(ctrl->ExternalQueryInterface(IID_IOleInPlaceActiveObject, reinterpret_cast<void**>(&active)), S_OK);
    MSG tab = { window, WM_KEYDOWN, VK_TAB, 0, 0, { 0, 0 } };
    // S_OK tells the container the key was used; the handler cleared TAB, as in the first row.
    EXPECT_EQ(active->TranslateAccelerator(&tab), S_OK);
    active->Release();

    // The sink is a local, so the connection must end before the test returns.
    Disconnect(DIID__DPlexaEvents, cookie);
}

/* ---- repaint hold ---- */

int g_redraws = 0;
// The window's own procedure, to which CountingProc passes everything; it must be set before the
// window gets its next message.
WNDPROC g_chartProc = nullptr;

/* Counts the chart's "redraw reached the screen" notices. */
LRESULT CALLBACK CountingProc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    // Counted and still passed on, so the chart behaves as it would without the counter.
    if (m == ORV3D_MSG_DRAWN)
        ++g_redraws;
    return CallWindowProcW(g_chartProc, w, m, wp, lp);
}

TEST_F(ControlTest, ReleasingARepaintHoldRedrawsOnceForThreeChanges)
{
    HWND window = MakeWindow();
    ASSERT_NE(window, nullptr);
    // Puts the counter in front of the chart's procedure. The pump that follows lets pending
    // drawing finish before the count starts.
    g_chartProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, (LONG_PTR)CountingProc));
    Pump();

    ctrl->SetRepaintHold(TRUE);
    EXPECT_TRUE(ctrl->GetRepaintHold());
    EXPECT_TRUE(ctrl->GetIsBatched());
    // Zeroed after the hold begins, so drawing from window creation isn't counted.
    g_redraws = 0;
    // Three changes that would each call for a redraw; the hold must fold them into the single one
    // counted after its release.
    ctrl->SetUseTrueType(TRUE);
    ctrl->SetFontRotation(1);
    ctrl->SetIsDoubleBuffered(FALSE);
    Pump();
    EXPECT_EQ(g_redraws, 0);  // nothing drawn while held

    ctrl->SetRepaintHold(FALSE);
    Pump();
    EXPECT_EQ(g_redraws, 1);
    // The hold switched batching on by itself, and releasing it switches it off again.
    EXPECT_FALSE(ctrl->GetIsBatched());
    EXPECT_FALSE(ctrl->GetRepaintHold());
    // Restores the procedure before TearDown destroys the window.
    SetWindowLongPtrW(window, GWLP_WNDPROC, (LONG_PTR)g_chartProc);
}

TEST_F(ControlTest, ObjectsAClientStillHoldsAreCutOffBeforeTheChartGoes)
{
    // Every embedded object is bound to the control.
    EXPECT_GE(ctrl->BoundObjectCount(), 9);

    // An object of the chart that outlives its control.
    COrv3dCtrl* other = new COrv3dCtrl;
    COrvCmdTarget* held = new COrvCmdTarget;
    // Binds a separately made object to the second control and its chart with owner kind 4, the
    // kind the legend has.
    held->Init(other, other, other->GetGraph(), 4, -1);
    // Drops the control's only reference. The held object has its own count and does not keep the
    // control alive, so the control must clear its pointers on the way out.
    other->ExternalRelease();
    EXPECT_EQ(held->GetControl(), nullptr);
    EXPECT_EQ(held->GetChart(), nullptr);
    EXPECT_EQ(held->GetOwnerKind(), -1);
    // A write now raises instead of reaching a chart that is gone.
    bool raised = false;
    try {
        held->SetValue(LEGEND_SHOW, 1);
    } catch (const COrvException&) {
        raised = true;
    }
    EXPECT_TRUE(raised);
    held->ExternalRelease();
}

TEST_F(ControlTest, BeforeTheModuleStartsNoValueIsLegalAndNothingIsRaised)
{
    // Stops the module under a live control: even the legal value 1 is now refused, and asking for
    // raising has no effect.
    OrvTheModule().ExitInstance();
    EXPECT_FALSE(ctrl->CheckEnumValue(ORV_ENUM_FONT_ROTATION, 1, TRUE));
    EXPECT_FALSE(ctrl->CheckEnumValue(ORV_ENUM_FONT_ROTATION, 7, TRUE));
    // The module must be running again for later tests, because the fixture starts it only once
    // per program.
    OrvTheModule().InitInstance();
    EXPECT_TRUE(ctrl->CheckEnumValue(ORV_ENUM_FONT_ROTATION, 1, TRUE));
    // 7 is refused again, this time because of its value; raising is off so that the plain answer
    // can be read.
    EXPECT_FALSE(ctrl->CheckEnumValue(ORV_ENUM_FONT_ROTATION, 7, FALSE));
}

}  // namespace

namespace {

TEST_F(ControlTest, AClientHoldingAnEmbeddedObjectKeepsTheControlAlive)
{
    // Each embedded object's references count on the control, so a client
    // that lets go of the control but keeps a child still reaches live memory.
    static IDispatch* (COrv3dCtrl::*const getters[])() = {
        &COrv3dCtrl::GetHeader,     &COrv3dCtrl::GetFooter,      &COrv3dCtrl::GetLegend,
        &COrv3dCtrl::GetBorder,     &COrv3dCtrl::GetInterior,    &COrv3dCtrl::GetChartArea,
        &COrv3dCtrl::GetChartGroups, &COrv3dCtrl::GetChartLabels, &COrv3dCtrl::GetActionMaps,
    };
    // The fixture's own control is already counted, so the checks compare with this value and not
    // with zero.
    LONG before = OrvModuleLockCount();
    for (auto getter : getters) {
        COrv3dCtrl* other = new COrv3dCtrl;
        IDispatch* child = (other->*getter)();
        ASSERT_NE(child, nullptr);
        // Gives up the creation reference; from here only the child's reference holds the control.
        other->ExternalRelease();
        EXPECT_EQ(OrvModuleLockCount(), before + 1);  // the control is still there
        UINT count = 0;
        // A harmless call through the child, to show that the object behind it still works.
        EXPECT_EQ(child->GetTypeInfoCount(&count), S_OK);
        EXPECT_EQ(count, 1u);
        IUnknown* unknown = nullptr;
        ASSERT_EQ(child->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
        // This extra reference must go first, or the release of child below would not be the last
        // one.
        unknown->Release();
        child->Release();  // the last reference: the control goes now
        EXPECT_EQ(OrvModuleLockCount(), before);
    }
}

TEST_F(ControlTest, ALiveControlKeepsTheModuleLoaded)
{
    LONG before = OrvModuleLockCount();
    COrv3dCtrl* other = new COrv3dCtrl;
    // One lock for the whole control: its nine embedded objects add none of their own.
    EXPECT_EQ(OrvModuleLockCount(), before + 1);
    other->ExternalRelease();
    EXPECT_EQ(OrvModuleLockCount(), before);
}

}  // namespace
