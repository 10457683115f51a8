// The axes' objects through IDispatch and their dual interfaces: keys by
// Invoke, errors as status codes with error information for each class's
// dual interface, booleans, read-only members and identities.
#include "objects_fixture.h"

namespace {

/* A property get through Invoke with one argument (or none). */
HRESULT GetThroughInvoke(IDispatch* disp, const wchar_t* name, VARIANT* arg, VARIANT* result, EXCEPINFO* info)
{
    // The name is resolved to its id first, and a name the object does not know returns here with
    // the lookup's own status, so Invoke is not reached and `result` stays as the caller
    // initialised it.
    DISPID id = 0;
    LPOLESTR n = const_cast<LPOLESTR>(name);
    HRESULT hr = disp->GetIDsOfNames(IID_NULL, &n, 1, 0, &id);
    if (FAILED(hr))
        return hr;
    // The caller's variant is passed in place as the single positional argument. With a null `arg`
    // the count is 0, which makes this a plain property read.
    DISPPARAMS params = { arg, nullptr, arg ? 1u : 0u, 0 };
    // Both flags are sent together, as Automation clients do when a read with an argument looks
    // the same as a method call.
    return disp->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET | DISPATCH_METHOD, &params, result, info, nullptr);
}

// After a failed Invoke the strings in the EXCEPINFO belong to the caller. SysFreeString accepts
// null, so this also works when no error was reported, and clearing the structure lets the same
// one be passed to another call without freeing a string twice.
void FreeInfo(EXCEPINFO& info)
{
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
    info = EXCEPINFO{};
}

class AxesDual : public ChartAreaFixture {
protected:
    CAxisCollection& axes() { return area->Axes(); }
};

TEST_F(AxesDual, ItemThroughInvoke)
{
    IDispatch* disp = axes().GetIDispatch(false);
    // Keys count from 1 while Axis() counts from 0, so key 3 expects axis 2. The key -1 succeeds
    // and yields a null object, 4 is refused as an item that does not exist, and a double is
    // refused for its type even though 2.0 is a whole number.
    struct Case {
        VARTYPE vt;
        double value;
        int axis;        /* -1: Nothing */
        HRESULT scode;   /* S_OK: no error */
    } const cases[] = {
        { VT_I2, 1, 0, S_OK }, { VT_I4, 3, 2, S_OK }, { VT_I4, -1, -1, S_OK },
        { VT_I4, 4, -1, (HRESULT)0x800A2717 }, { VT_R8, 2.0, -1, (HRESULT)0x800A2714 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        VARIANT arg;
        VariantInit(&arg);
        // The key starts as a double and is converted in place to the type under test. The VT_R8
        // case skips the conversion, so the collection really receives a double.
        V_VT(&arg) = VT_R8;
        V_R8(&arg) = c.value;
        if (c.vt != VT_R8)
            VariantChangeType(&arg, &arg, 0, c.vt);
        VARIANT result;
        VariantInit(&result);
        EXCEPINFO info = {};
        HRESULT hr = GetThroughInvoke(disp, L"Item", &arg, &result, &info);
        if (c.scode == S_OK) {
            EXPECT_EQ(hr, S_OK);
            // Nothing is still a VT_DISPATCH variant, only with a null pointer. The type has to be
            // right before the union member is read below.
            ASSERT_EQ(V_VT(&result), VT_DISPATCH);
            if (c.axis < 0)
                EXPECT_EQ(V_DISPATCH(&result), nullptr);
            else
                EXPECT_EQ((void*)V_DISPATCH(&result), axes().Axis(c.axis).GetInterface(IID_IAxis_Dual));
        } else {
            EXPECT_EQ(hr, DISP_E_EXCEPTION);
            // Invoke itself reports only DISP_E_EXCEPTION; the object's own status code travels in
            // the EXCEPINFO.
            EXPECT_EQ(info.scode, c.scode);
        }
        // Clearing the result gives back the reference Invoke handed out, and both clean-ups run
        // for each case because `result` and `info` are made anew on each pass.
        VariantClear(&result);
        FreeInfo(info);
    }
    /* The default member is Item. */
    VARIANT name;
    VariantInit(&name);
    V_VT(&name) = VT_BSTR;
    V_BSTR(&name) = SysAllocString(L"y");
    VARIANT result;
    VariantInit(&result);
    DISPPARAMS params = { &name, nullptr, 1, 0 };
    // No name lookup here: DISPID_VALUE addresses the default member directly. The lower-case "y"
    // has to find the Y axis, at index 1.
    EXPECT_EQ(disp->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_PROPERTYGET, &params, &result, nullptr, nullptr), S_OK);
    EXPECT_EQ((void*)V_DISPATCH(&result), axes().Axis(1).GetInterface(IID_IAxis_Dual));
    VariantClear(&result);
    VariantClear(&name);
}

TEST_F(AxesDual, ErrorsCarryEachClasssDualInterface)
{
    IAxis_Dual* z = nullptr;
    ASSERT_EQ(axes().Axis(2).GetIDispatch(false)->QueryInterface(IID_IAxis_Dual, (void**)&z), S_OK);
    // Positions run from 0 to 3, so 4 is the first value past the end. The cast is needed to get
    // it through the typed parameter.
    DualResult r = CallDual([&] { return z->put_AnnotationPosition((AnnotationPositionConstants)4); });
    EXPECT_EQ(r.status, (HRESULT)0x800A2713);
    // The GUID in the error information names the interface that raised the error. The font and
    // the value labels are reached through the axis, yet each must report its own interface and
    // not IID_IAxis_Dual.
    EXPECT_TRUE(IsEqualGUID(r.guid, IID_IAxis_Dual));

    ICubeFont_Dual* font = nullptr;
    ASSERT_EQ(z->get_TitleFont(&font), S_OK);
    // The largest accepted size is 1000, so 1001 fails by one.
    r = CallDual([&] { return font->put_Size(1001); });
    EXPECT_EQ(r.status, (HRESULT)0x800A2712);
    EXPECT_TRUE(IsEqualGUID(r.guid, IID_ICubeFont_Dual));
    font->Release();

    IValueLabelCollection_Dual* labels = nullptr;
    ASSERT_EQ(z->get_ValueLabels(&labels), S_OK);
    VARIANT key;
    VariantInit(&key);
    V_VT(&key) = VT_I4;
    V_I4(&key) = 1;
    IValueLabel_Dual* label = nullptr;
    // The collection is still empty, so key 1 matches nothing. `label` must stay null after the
    // failure, and the same variable then receives the label that Add creates.
    r = CallDual([&] { return labels->get_Item(key, &label); });
    EXPECT_EQ(r.status, (HRESULT)0x800A2717);
    EXPECT_TRUE(IsEqualGUID(r.guid, IID_IValueLabelCollection_Dual));
    EXPECT_EQ(label, nullptr);
    BSTR text = SysAllocString(L"one");
    ASSERT_EQ(labels->Add(1.0, text, &label), S_OK);
    // The caller keeps ownership of the string passed to Add and frees it at once. Reading "one"
    // back afterwards shows that the label holds its own copy.
    SysFreeString(text);
    ILabel_Dual* inner = nullptr;
    ASSERT_EQ(label->get_Label(&inner), S_OK);
    BSTR read = nullptr;
    EXPECT_EQ(inner->get_Text(&read), S_OK);
    EXPECT_EQ(std::wstring(read), L"one");
    SysFreeString(read);
    inner->Release();
    label->Release();
    labels->Release();

    IDerivedDouble_Dual* min = nullptr;
    ASSERT_EQ(z->get_Min(&min), S_OK);
    EXPECT_EQ(min->put_Value(0.25), S_OK);
    // Starting from VARIANT_TRUE means that the expected VARIANT_FALSE can only come from the
    // call. Writing a value has turned the computed minimum into a fixed one.
    VARIANT_BOOL computed = VARIANT_TRUE;
    EXPECT_EQ(min->get_IsDefault(&computed), S_OK);
    EXPECT_EQ(computed, VARIANT_FALSE);
    double value = 0;
    EXPECT_EQ(min->get__Value(&value), S_OK);
    EXPECT_EQ(value, 0.25);
    min->Release();

    ISupportErrorInfo* support = nullptr;
    ASSERT_EQ(z->QueryInterface(IID_ISupportErrorInfo, (void**)&support), S_OK);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IAxis_Dual), S_OK);
    // The axis vouches for its own dual interface only; another class's interface gets S_FALSE,
    // which is a success code and so must be compared exactly.
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IAxisCollection_Dual), S_FALSE);
    support->Release();
    z->Release();
}

TEST_F(AxesDual, IsShowingTakesAnyTrueValueAndNameIsReadOnly)
{
    IDispatch* disp = axes().Axis(0).GetIDispatch(false);
    VARIANT arg;
    VariantInit(&arg);
    V_VT(&arg) = VT_I4;
    // The value 5 is neither 1 nor VARIANT_TRUE. It must come back as VARIANT_TRUE and reach the
    // engine as 1, so the setter reduces it to a truth value and does not store the number.
    V_I4(&arg) = 5;
    // Automation requires the new value of a property put to be a named argument with the id
    // DISPID_PROPERTYPUT, hence one argument and one named argument below.
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params = { &arg, &put, 1, 1 };
    // The put goes by number and the following get by name, so the pair also checks that id 3 is
    // IsShowing.
    EXPECT_EQ(disp->Invoke(3, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr), S_OK);
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO info = {};
    EXPECT_EQ(GetThroughInvoke(disp, L"IsShowing", nullptr, &result, &info), S_OK);
    EXPECT_EQ(V_VT(&result), VT_BOOL);
    EXPECT_EQ(V_BOOL(&result), VARIANT_TRUE);
    EXPECT_EQ(EngineWord(chart(), XAXIS_SHOW), 1);

    // `params` still points at `arg`, so changing the variant here is enough for the second put to
    // send the string.
    VariantClear(&arg);
    V_VT(&arg) = VT_BSTR;
    V_BSTR(&arg) = SysAllocString(L"Q");
    HRESULT hr = disp->Invoke(2, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, &info, nullptr);
    EXPECT_EQ(hr, DISP_E_EXCEPTION);
    // The description must be present before a std::wstring is built from it.
    ASSERT_TRUE(info.bstrDescription);
    EXPECT_EQ(std::wstring(info.bstrDescription), L"Unable to write read-only property.");
    FreeInfo(info);
    VariantClear(&arg);
    std::wstring name;
    // The refused put must not have changed anything: the axis is still called X.
    axes().Axis(0).GetNameString(name);
    EXPECT_EQ(name, L"X");
}

TEST_F(AxesDual, ChartAreaHandsOutTheAxesAndEachAxisItsMembers)
{
    IChartArea_Dual* ca = nullptr;
    ASSERT_EQ(area->GetIDispatch(false)->QueryInterface(IID_IChartArea_Dual, (void**)&ca), S_OK);
    IAxisCollection_Dual* a1 = nullptr;
    IAxisCollection_Dual* a2 = nullptr;
    EXPECT_EQ(ca->get_Axes(&a1), S_OK);
    EXPECT_EQ(ca->get_Axes(&a2), S_OK);
    // Two reads return the same object, but each adds a reference, so `a1` and `a2` are both
    // released at the end.
    EXPECT_EQ(a1, a2);
    EXPECT_EQ((void*)a1, axes().GetInterface(IID_IAxisCollection_Dual));
    long count = 0;
    EXPECT_EQ(a1->get_Count(&count), S_OK);
    EXPECT_EQ(count, 3);
    IDispatch* parent = nullptr;
    EXPECT_EQ(a1->get_Parent(&parent), S_OK);
    // GetIDispatch(false) adds no reference, so only the pointer returned by get_Parent has to be
    // released.
    EXPECT_EQ(parent, area->GetIDispatch(false));
    parent->Release();

    CAxis& y = axes().Axis(1);
    IAxis_Dual* axis = nullptr;
    ASSERT_EQ(y.GetIDispatch(false)->QueryInterface(IID_IAxis_Dual, (void**)&axis), S_OK);
    IGridLines_Dual* grid = nullptr;
    ILabel_Dual* title = nullptr;
    IDerivedDouble_Dual* max = nullptr;
    EXPECT_EQ(axis->get_MajorGrid(&grid), S_OK);
    EXPECT_EQ(axis->get_Title(&title), S_OK);
    EXPECT_EQ(axis->get_Max(&max), S_OK);
    EXPECT_EQ((void*)grid, y.MajorGrid().GetInterface(IID_IGridLines_Dual));
    EXPECT_EQ((void*)title, y.Title().GetInterface(IID_ILabel_Dual));
    EXPECT_EQ((void*)max, y.Max().GetInterface(IID_IDerivedDouble_Dual));
    BSTR text = SysAllocString(L"Depth");
    EXPECT_EQ(title->put_Text(text), S_OK);
    SysFreeString(text);
    // The engine word for a title is a pointer to narrow text, zero when there is none. It is
    // checked before it is read as a string.
    intptr_t stored = EngineWord(chart(), YAXIS_TITLE);
    ASSERT_NE(stored, 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(stored), "Depth");
    BSTR name = nullptr;
    EXPECT_EQ(axis->get_Name(&name), S_OK);
    EXPECT_EQ(std::wstring(name), L"Y");
    SysFreeString(name);
    grid->Release();
    title->Release();
    max->Release();
    axis->Release();
    a1->Release();
    a2->Release();
    ca->Release();
}

}  // namespace
