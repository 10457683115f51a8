// The dual interfaces of the objects: conversions, errors as status codes
// and error information, the same errors through IDispatch, objects without
// a control, and which interface announces error information.
#include "objects_fixture.h"

namespace {

// Drives the same objects through their dual interfaces and through late-bound Invoke, and checks
// status codes, error information and the words that reach the engine. Query fetches a dual
// interface, and the pointer it returns carries a reference the test must release, while
// GetIDispatch(false) lends one that is not released. The Dual tests work on a chart area tied to
// a chart; the DualUnbound tests build objects on the stack that have no control.
template <class Itf>
Itf* Query(CCmdTarget& object, REFIID iid)
{
    Itf* p = nullptr;
    EXPECT_EQ(object.GetIDispatch(false)->QueryInterface(iid, reinterpret_cast<void**>(&p)), S_OK);
    return p;
}

/* A property put through IDispatch::Invoke. */
HRESULT PutThroughInvoke(IDispatch* disp, DISPID id, VARTYPE vt, double value, EXCEPINFO* info = nullptr)
{
    VARIANT arg;
    VariantInit(&arg);
    V_VT(&arg) = VT_R8;
    V_R8(&arg) = value;
    // The conversion happens in place, so the object receives the type under test: -1 as VT_BOOL
    // arrives as VARIANT_TRUE, 5 as VT_I4 arrives as the integer 5.
    if (vt != VT_R8)
        VariantChangeType(&arg, &arg, 0, vt);
    // Automation takes the new value of a property as an argument named DISPID_PROPERTYPUT;
    // without that name the put is not recognised as one.
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params = { &arg, &put, 1, 1 };
    HRESULT hr = disp->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, info, nullptr);
    VariantClear(&arg);
    return hr;
}

class Dual : public ChartAreaFixture {};

TEST_F(Dual, OutOfRangeReturnsTheControlStatusWithErrorInformation)
{
    IView3D_Dual* view = Query<IView3D_Dual>(area->View3D(), IID_IView3D_Dual);
    DualResult r = CallDual([&] { return view->put_Perspective(0.5); });
    // The low word 0x2712 is 10002, carried in the control facility 0x800A.
    EXPECT_EQ(r.status, (HRESULT)0x800A2712);
    ASSERT_TRUE(r.hasInfo);
    EXPECT_EQ(r.description, L"Value is not within allowable range.");
    EXPECT_TRUE(IsEqualGUID(r.guid, IID_IView3D_Dual));
    // The refused put must not have reached the engine, which still holds the depth it had before.
    EXPECT_EQ(EngineDouble(chart(), PERSPECTIVE_DEPTH), 2.5);

    double value = 0.0;
    EXPECT_EQ(view->put_Perspective(4.0), S_OK);
    EXPECT_EQ(view->get_Perspective(&value), S_OK);
    EXPECT_EQ(value, 4.0);
    view->Release();
}

TEST_F(Dual, InvokeReportsTheSameErrorAsAnException)
{
    IDispatch* disp = area->View3D().GetIDispatch(false);
    DISPID id = 0;
    LPOLESTR name = const_cast<LPOLESTR>(L"Perspective");
    ASSERT_EQ(disp->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK);
    EXPECT_EQ(id, 2);
    EXCEPINFO info = {};
    HRESULT hr = PutThroughInvoke(disp, id, VT_R8, 0.5, &info);
    // Invoke itself returns only the general exception status; the object's own status travels in
    // scode and matches the one the dual call returns.
    EXPECT_EQ(hr, DISP_E_EXCEPTION);
    EXPECT_EQ(info.scode, (HRESULT)0x800A2712);
    ASSERT_TRUE(info.bstrDescription);
    EXPECT_EQ(std::wstring(info.bstrDescription), L"Value is not within allowable range.");
    // The strings of an EXCEPINFO belong to the caller, who has to free them; freeing a null one
    // does nothing.
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
}

TEST_F(Dual, WritingParentIsTheLayersReadOnlyError)
{
    VARIANT arg;
    VariantInit(&arg);
    V_VT(&arg) = VT_DISPATCH;
    // A null object pointer is Nothing, so the argument holds no reference and needs no clearing.
    V_DISPATCH(&arg) = nullptr;
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params = { &arg, &put, 1, 1 };
    // Two unrelated classes give the same text, so the refusal does not depend on the class that
    // is asked.
    for (CCmdTarget* object : { (CCmdTarget*)&area->View3D(), (CCmdTarget*)&area->Viewport() }) {
        EXCEPINFO info = {};
        HRESULT hr = object->GetIDispatch(false)->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, &info,
                                                          nullptr);
        EXPECT_EQ(hr, DISP_E_EXCEPTION);
        ASSERT_TRUE(info.bstrDescription);
        EXPECT_EQ(std::wstring(info.bstrDescription), L"Unable to write read-only property.");
        SysFreeString(info.bstrDescription);
        SysFreeString(info.bstrSource);
        SysFreeString(info.bstrHelpFile);
    }
}

TEST_F(Dual, BooleansGoOutAsVariantTrueAndReachTheSetterAsOneOrZero)
{
    IViewport_Dual* port = Query<IViewport_Dual>(area->Viewport(), IID_IViewport_Dual);
    // Starting from 0, a getter that wrote nothing would fail the check below.
    VARIANT_BOOL b = 0;
    EXPECT_EQ(port->get_IsNormalized(&b), S_OK);
    EXPECT_EQ(b, VARIANT_TRUE);
    EXPECT_EQ(port->put_IsNormalized(VARIANT_FALSE), S_OK);
    // VARIANT_TRUE is -1, but the engine's word has to be 1, so the value is normalised on its way
    // to the setter.
    EXPECT_EQ(EngineWord(chart(), VIEW_NORMALIZED), 0);
    EXPECT_EQ(port->put_IsNormalized(VARIANT_TRUE), S_OK);
    EXPECT_EQ(EngineWord(chart(), VIEW_NORMALIZED), 1);
    port->Release();

    /* Through IDispatch any value that converts to a true boolean is stored
     * as 1. */
    IDispatch* disp = area->Viewport().GetIDispatch(false);
    // The stored word is the truth of the value and not its number: 5 passed on as it is would
    // store 5, and 0.5 rounded to an integer would store 0, yet both must give 1.
    struct Case {
        VARTYPE vt;
        double value;
        intptr_t stored;
    } cases[] = { { VT_BOOL, 0, 0 }, { VT_BOOL, -1, 1 }, { VT_I4, 5, 1 }, { VT_I4, 0, 0 }, { VT_R8, 0.5, 1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(PutThroughInvoke(disp, 2, c.vt, c.value), S_OK);
        EXPECT_EQ(EngineWord(chart(), VIEW_NORMALIZED), c.stored);
    }
}

TEST_F(Dual, ChartAreaHandsOutTheMembersDualInterfaces)
{
    IChartArea_Dual* ca = Query<IChartArea_Dual>(*area, IID_IChartArea_Dual);
    IView3D_Dual* view = nullptr;
    IViewport_Dual* port = nullptr;
    EXPECT_EQ(ca->get_View3D(&view), S_OK);
    EXPECT_EQ(ca->get_Viewport(&port), S_OK);
    ASSERT_TRUE(view && port);
    // Comparing addresses shows that the chart area hands out its members' own interfaces and not
    // wrappers or new objects.
    EXPECT_EQ((void*)view, area->View3D().GetInterface(IID_IView3D_Dual));
    EXPECT_EQ((void*)port, area->Viewport().GetInterface(IID_IViewport_Dual));
    IDispatch* parent = nullptr;
    EXPECT_EQ(view->get_Parent(&parent), S_OK);
    EXPECT_EQ(parent, area->GetIDispatch(false));
    // Each pointer returned by a getter came with a reference of its own, which is given back
    // here.
    parent->Release();
    view->Release();
    port->Release();
    ca->Release();
}

TEST(DualUnbound, ObjectWithoutAControlRaisesCodeTenThousandPlusN)
{
    CView3D view;
    IView3D_Dual* dual = nullptr;
    ASSERT_EQ(view.GetIDispatch(false)->QueryInterface(IID_IView3D_Dual, (void**)&dual), S_OK);
    // The start value differs from 0, so the 0 checked below must have been written by the failing
    // getter.
    double value = 1.0;
    DualResult r = CallDual([&] { return dual->get_XRotation(&value); });
    // 0x2910 is 10000 + 0x200, so with 12 added the status is 0x8004291C: code 10012 moved up by
    // 0x200 in the interface facility.
    EXPECT_EQ(r.status, (HRESULT)(0x80042910 + 12));
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(IsEqualGUID(r.guid, IID_IView3D_Dual));
    EXPECT_EQ(dual->put_Perspective(2.0), (HRESULT)(0x80042910 + 12));
    /* Without a parent, Parent is Nothing and no failure. */
    IDispatch* parent = reinterpret_cast<IDispatch*>(1);
    // The pointer starts as a non-null dummy, so a null afterwards was written by the call and is
    // not left over.
    EXPECT_EQ(dual->get_Parent(&parent), S_OK);
    EXPECT_EQ(parent, nullptr);
    dual->Release();
}

TEST(DualUnbound, ErrorInformationIsAnnouncedForTheDualInterfaceOnly)
{
    CView3D view;
    CViewport port;
    CLineStyle line;
    CFillStyle fill;
    struct Case {
        CCmdTarget* object;
        const IID* dual;
        const IID* disp;
    } cases[] = {
        { &view, &IID_IView3D_Dual, &DIID_IView3D },
        { &port, &IID_IViewport_Dual, &DIID_IViewport },
        { &line, &IID_ILineStyle_Dual, &DIID_ILineStyle },
        { &fill, &IID_IFillStyle_Dual, &DIID_IFillStyle },
    };
    for (const Case& c : cases) {
        ISupportErrorInfo* sei = nullptr;
        ASSERT_EQ(c.object->GetIDispatch(false)->QueryInterface(IID_ISupportErrorInfo, (void**)&sei), S_OK);
        EXPECT_EQ(sei->InterfaceSupportsErrorInfo(*c.dual), S_OK);
        // S_FALSE is the answer for an interface whose callers get errors through EXCEPINFO, as
        // the Invoke tests above do.
        EXPECT_EQ(sei->InterfaceSupportsErrorInfo(*c.disp), S_FALSE);
        EXPECT_EQ(sei->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
        sei->Release();
        IUnknown* p = nullptr;
        // The dispatch interface can still be obtained, so the S_FALSE above concerns error
        // information and not a missing interface.
        EXPECT_EQ(c.object->GetIDispatch(false)->QueryInterface(*c.disp, (void**)&p), S_OK);
        p->Release();
    }
}

}  // namespace
