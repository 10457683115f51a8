// The data object's interfaces: errors as status codes with error
// information (bound and detached), out-of-memory, the series and points
// handed out as their dual interfaces, and calls by name through IDispatch.
#include "data_fixture.h"

#include <limits>
#include <utility>

namespace {

// Calls go through the data object's COM interfaces, and results are checked both in the returned
// status and in the object or engine behind them. Query obtains an interface whose reference the
// caller must release, while Call runs one method and gathers its status with the error
// information it left. The tests cover failing calls on detached and bound objects, then series
// and points, then access by name and number through IDispatch.
template <class Itf>
Itf* Query(CCmdTarget* object, REFIID iid)
{
    Itf* p = nullptr;
    EXPECT_EQ(object->GetIDispatch(false)->QueryInterface(iid, reinterpret_cast<void**>(&p)), S_OK);
    return p;
}

struct Status {
    HRESULT hr;
    std::wstring text;
    GUID guid;
};

// Error information belongs to the thread and outlives the call that set it, so it is cleared
// before fn runs; otherwise an earlier failure could be read as this one's. GetErrorInfo hands
// over the reference, which is released here. When fn leaves no information, text stays empty and
// guid stays GUID_NULL.
template <class Fn>
Status Call(Fn&& fn)
{
    SetErrorInfo(0, nullptr);
    Status s = { fn(), L"", GUID_NULL };
    IErrorInfo* info = nullptr;
    if (GetErrorInfo(0, &info) == S_OK && info) {
        BSTR text = nullptr;
        info->GetDescription(&text);
        // A description may be null, and a wstring cannot be assigned from a null pointer;
        // SysFreeString accepts one.
        if (text)
            s.text = text;
        SysFreeString(text);
        info->GetGUID(&s.guid);
        info->Release();
    }
    return s;
}

class DataDual : public DataFixture {};

TEST_F(DataDual, DetachedAndBoundErrorsReturnTheirStatus)
{
    DataRef detached;
    IPlexaData_Dual* d = Query<IPlexaData_Dual>(detached.p, IID_IPlexaData_Dual);
    Status s = Call([&] { return d->put_Layout((DataLayoutConstants)4); });
    // Detached, the error number is offset by 0x200: 10002 is 0x2712, giving 0x80042912. Bound,
    // the same number appears without the offset as 0x800A2712, and 0x800A2717 is 10007.
    EXPECT_EQ(s.hr, (HRESULT)(0x80040000 | (10002 + 0x200)));
    EXPECT_EQ(s.text, L"Value is not within allowable range.");
    EXPECT_TRUE(IsEqualGUID(s.guid, IID_IPlexaData_Dual));
    d->Release();

    CData* bound = Bind();
    d = Query<IPlexaData_Dual>(bound, IID_IPlexaData_Dual);
    EXPECT_EQ(Call([&] { return d->put_RowCount(-1); }).hr, (HRESULT)0x800A2712);
    // Starting from 1.0 shows that the failing getter itself wrote the zero.
    double v = 1.0;
    EXPECT_EQ(Call([&] { return d->get_Value(1, 1, &v); }).hr, (HRESULT)0x800A2717);
    EXPECT_EQ(v, 0.0) << "a failed getter leaves its out value cleared";
    bound->SetMemoryLimit(1000);
    // The columns fit under the limit while there are no rows; 20 rows would then need 20 x 20 =
    // 400 values. The refused write leaves the row count at 0.
    EXPECT_EQ(d->put_ColumnCount(20), S_OK);
    EXPECT_EQ(Call([&] { return d->put_RowCount(20); }).hr, E_OUTOFMEMORY);
    long rows = -1;
    EXPECT_EQ(d->get_RowCount(&rows), S_OK);
    EXPECT_EQ(rows, 0);
    d->Release();
}

TEST_F(DataDual, SeriesAndPointsComeAsTheirDualInterfaces)
{
    CData* bound = Bind();
    IPlexaData_Dual* d = Query<IPlexaData_Dual>(bound, IID_IPlexaData_Dual);
    ASSERT_EQ(d->put_Layout(tq3dDataPoint), S_OK);
    ASSERT_EQ(d->put_NumSeries(1), S_OK);
    IDataCoordCollection_Dual* series = nullptr;
    ASSERT_EQ(d->get_PointSeries(1, &series), S_OK);
    IDataCoord_Dual* point = nullptr;
    ASSERT_EQ(series->Add(1.0, 2.0, 3.0, &point), S_OK);
    EXPECT_EQ(point->put_Z(30.0), S_OK);
    // Series are numbered from 1 in the interface but from 0 in the engine, so series 1 is
    // series[0]. The point writes through: its z goes from 3.0 to 30.0.
    EXPECT_EQ(Shown()->point.series[0].points[0].z, 30.0);
    IDispatch* parent = nullptr;
    EXPECT_EQ(point->get_Parent(&parent), S_OK);
    ASSERT_NE(parent, nullptr);
    parent->Release();

    VARIANT omitted;
    VariantInit(&omitted);
    // VT_ERROR with DISP_E_PARAMNOTFOUND is how Automation marks an optional argument as left out.
    V_VT(&omitted) = VT_ERROR;
    V_ERROR(&omitted) = DISP_E_PARAMNOTFOUND;
    IDataCoord_Dual* none = nullptr;
    EXPECT_EQ(Call([&] { return series->get_Item(omitted, &none); }).hr, (HRESULT)0x800A2717);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(Call([&] { return point->put_X(std::numeric_limits<double>::quiet_NaN()); }).hr,
              (HRESULT)0x800A2712);

    IUnknown* e = nullptr;
    ASSERT_EQ(series->get__NewEnum(&e), S_OK);
    IEnumVARIANT* items = nullptr;
    ASSERT_EQ(e->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&items)), S_OK);
    VARIANT got[2];
    ULONG fetched = 0;
    // Two items are asked for and one point exists, so Next returns S_FALSE with one fetched. Only
    // got[0] was filled; got[1] is uninitialised and must not be cleared.
    EXPECT_EQ(items->Next(2, got, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 1u);
    VariantClear(&got[0]);
    items->Release();
    e->Release();

    ISupportErrorInfo* sei = Query<ISupportErrorInfo>(bound, IID_ISupportErrorInfo);
    EXPECT_EQ(sei->InterfaceSupportsErrorInfo(IID_IPlexaData_Dual), S_OK);
    EXPECT_EQ(sei->InterfaceSupportsErrorInfo(IID_IDataCoord_Dual), S_FALSE);
    sei->Release();
    point->Release();
    series->Release();
    d->Release();
}

TEST_F(DataDual, ValueByNameAndAsTheDefaultMember)
{
    CData* bound = Bind();
    bound->SetRowCount(2);
    bound->SetColumnCount(2);
    IDispatch* disp = bound->GetIDispatch(false);
    DISPID id = 0;
    LPOLESTR name = const_cast<LPOLESTR>(L"Value");
    ASSERT_EQ(disp->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK);
    EXPECT_EQ(id, 19);
    // Member 19 and the default member, DISPID_VALUE (0), must reach the same property. Adding the
    // member number writes 23.5 and then 4.5, so the second pass cannot succeed on the first one's
    // value.
    for (DISPID member : { (DISPID)19, (DISPID)DISPID_VALUE }) {
        SCOPED_TRACE(member);
        VARIANT args[3];
        for (VARIANT& a : args)
            VariantInit(&a);
        /* Arguments last first: the value, column 2, row 1. */
        V_VT(&args[0]) = VT_R8;
        V_R8(&args[0]) = 4.5 + member;
        V_VT(&args[1]) = VT_I4;
        V_I4(&args[1]) = 2;
        V_VT(&args[2]) = VT_I4;
        V_I4(&args[2]) = 1;
        // A property put must name its new value with DISPID_PROPERTYPUT; that one named argument
        // is args[0].
        DISPID put = DISPID_PROPERTYPUT;
        DISPPARAMS params = { args, &put, 3, 1 };
        ASSERT_EQ(disp->Invoke(member, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr), S_OK);
        EXPECT_EQ(bound->GetDataValue(1, 2), 4.5 + member);
        // Skipping args[0] leaves column 2 and row 1, the two arguments the getter takes.
        DISPPARAMS get = { args + 1, nullptr, 2, 0 };
        VARIANT result;
        VariantInit(&result);
        ASSERT_EQ(disp->Invoke(member, IID_NULL, 0, DISPATCH_PROPERTYGET, &get, &result, nullptr, nullptr), S_OK);
        EXPECT_EQ(V_R8(&result), 4.5 + member);
    }
    const wchar_t* names[] = { L"Parent", L"IsBatched", L"IsSaved", L"FileName", L"Layout", L"HoleValue",
                               L"RowCount", L"ColumnCount", L"RowOrigin", L"ColumnOrigin" };
    // The names are listed in dispatch number order, so names[0] must be 1 and names[9] must be
    // 10. Clients may store these numbers, so changing one breaks them.
    for (DISPID i = 0; i < 10; ++i) {
        name = const_cast<LPOLESTR>(names[i]);
        ASSERT_EQ(disp->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK);
        EXPECT_EQ(id, i + 1) << names[i];
    }
    const std::pair<const wchar_t*, DISPID> later[] = { { L"RowDelta", 17 }, { L"ColumnDelta", 18 },
                                                        { L"DataPath", 24 }, { L"NumSeries", 25 },
                                                        { L"PointSeries", 26 } };
    for (const auto& m : later) {
        name = const_cast<LPOLESTR>(m.first);
        ASSERT_EQ(disp->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK);
        EXPECT_EQ(id, m.second) << m.first;
    }
}

}  // namespace
